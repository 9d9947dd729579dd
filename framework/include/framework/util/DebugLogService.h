#pragma once
// An on-screen log text: the newest line on top. Enabled when a text sink is attached.
#include <functional>
#include <string>
#include <string_view>

#include "framework/util/SingletonMono.h"

class DebugLogService : public SingletonMono<DebugLogService> {
public:
    // The text component of the screen, as a setter of its whole text.
    void SetTextSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
    bool IsEnabledService() const { return static_cast<bool>(sink_) && isActiveAndEnabled(); }
    const std::string& Text() const { return text_; }

    static void Log(std::string_view line);
    static void LogWarning(std::string_view line);
    static void LogError(std::string_view line);

private:
    void Put(const std::string& line);
    std::function<void(const std::string&)> sink_;
    std::string text_;
};
