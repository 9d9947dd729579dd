#pragma once
// The localisation system: the available locales, the selected one, the string tables of
// each locale (loaded from files on first use) and the change notification that localised
// texts listen to. Locales are identified by lower-case ids ("cn", "en", "ja", "ko", "vi");
// a table of locale "ko" is the file Localizatiion_KO.json of the tables folder.
//
// Lookup of a key: the selected locale's table; when that table failed to load, the English
// table; then a few built-in English texts; else the key itself, logged once per locale and key.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "framework/services/Locale.h"
#include "framework/services/StringTable.h"

class LocalizationSettings {
public:
    static const std::vector<Locale>& AvailableLocales();
    // nullptr for an unknown identifier.
    static const Locale* GetLocale(const std::string& identifier);

    // Selects the start-up locale (the system language's, else English); idempotent.
    static void Initialize();
    static bool IsInitialized();

    // nullptr before Initialize.
    static const Locale* SelectedLocale();
    // False (and nothing changes) for an identifier that is not available. Selecting another
    // locale loads its tables and raises SelectedLocaleChanged before returning.
    static bool SelectLocale(const std::string& identifier);
    static engine::Event<void(const Locale&)>& SelectedLocaleChanged();

    static std::string GetLocalizedString(const std::string& table, const std::string& key);
    static std::string GetLocalizedString(const std::string& table, const std::string& key,
                                          const std::string& identifier);
    // Loaded on first use; a file that failed stays failed until Reset.
    static const StringTable& GetTable(const std::string& table, const std::string& identifier);

    // SKEWERSEA_ASSETS_DIR/localization unless set.
    static std::filesystem::path TablesFolder();
    static void SetTablesFolder(const std::filesystem::path& folder);

    // Forgets tables, selection and logged misses (the listeners stay).
    static void Reset();
};
