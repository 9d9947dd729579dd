/*
 * Custom events enter through a singleton manager and go on to an implementation object behind a
 * common base. The base gives each call an empty body, so a platform overrides what it supports
 * and the rest does nothing.
 */
#pragma once
// The SDK layer's statistics facade: hands each custom event to its platform implementation.
#include <map>
#include <memory>
#include <string>

#include "sdk/bridge/YtSingleton.h"

class TjBase {
public:
    virtual ~TjBase() = default;
    virtual void init() {}
    // An overload left un-overridden drops its event silently; call through the base type, since
    // overriding one overload hides its siblings.
    virtual void TJCustomEvent(const std::string& eventId) {}
    virtual void TJCustomEvent(const std::string& eventId, const std::string& label) {}
    virtual void TJCustomEvent(const std::string& eventId, const std::map<std::string, std::string>& attributes) {}
};
std::unique_ptr<TjBase> MakeTjAndroid();

class TjManager : public Yt::Extend::MonoSingleton<TjManager, TjBase> {
public:
    void init() override;
    void TJCustomEvent(const std::string& eventId);
    void TJCustomEvent(const std::string& eventId, const std::string& label);
    void TJCustomEvent(const std::string& eventId, const std::map<std::string, std::string>& attributes);
    // {"key":"value",...} ("{}" when empty)
    static std::string AttributesText(const std::map<std::string, std::string>& attributes);
};
