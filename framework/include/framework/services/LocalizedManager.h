#pragma once
// Chooses the game's display language among "CN", "EN", "JA", "KO" and "VI" and applies it
// to the localisation system, which updates every localised text at once. All on-screen
// texts are keys of the table "Localizatiion".
#include <string>
#include <utility>
#include <vector>

#include "engine/Device.h"
#include "engine/Routine.h"
#include "framework/services/Locale.h"
#include "framework/services/LocaleInfo.h"
#include "framework/util/SingletonMono.h"

class LocalizedManager : public SingletonMono<LocalizedManager> {
public:
    static constexpr const char* kTable = "Localizatiion";

    // System language -> game locale, in display order.
    static const std::vector<std::pair<engine::SystemLanguage, LocaleInfo>>& LOCALE_NAMES();

    std::vector<LocaleInfo> LocaleList;  // built by Init
    std::string CurrentLocale;           // the id last applied
    bool iWatingLocale = false;          // set when the localisation system reports a change

    // The locale of the device's system language, else "EN".
    static std::string GetDefaultLocaleId();
    static std::string GetDefaultLocaleId(engine::SystemLanguage language);

    // Start-up step: waits for the localisation system, then applies the saved locale.
    engine::Routine Init(std::string localeId);
    // Selects the locale whose identifier is the lower-case id; an unknown id selects nothing.
    void ChangeLocale(const std::string& localeId);

    // The text of a key of "Localizatiion" in the active locale; a missing key answers itself.
    static std::string GetText(const std::string& key);

    // Logs "OnSelectedLocaleChanged: " + the locale's name and sets iWatingLocale.
    void OnSelectedLocaleChanged(const Locale& locale);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};
