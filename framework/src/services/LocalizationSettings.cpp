/*
 * Keeps the selected language and answers text lookups from string tables that are read on first
 * use and then cached. All state sits in one process-wide object. Initialize picks the device
 * language unless a locale was already selected; SelectLocale loads that locale's table and then
 * tells subscribers. A lookup tries the requested locale, then English if that table could not be
 * read, then the built-in texts, and finally returns the key itself.
 */
#include "framework/services/LocalizationSettings.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <utility>

#include "engine/Device.h"
#include "engine/Log.h"
#include "framework/services/StringTableReader.h"
#include "framework/util/TextCase.h"

#ifndef SKEWERSEA_ASSETS_DIR
#define SKEWERSEA_ASSETS_DIR "assets"
#endif

namespace {

struct State {
    bool initialized = false;
    // Index into AvailableLocales; -1 until a locale is selected.
    int selected = -1;
    std::filesystem::path folder;
    std::map<std::pair<std::string, std::string>, StringTable> tables;  // (table, identifier)
    // Misses already logged, as table|locale|key, so a text that is refreshed often warns once.
    std::set<std::string> loggedMisses;
    engine::Event<void(const Locale&)> changed;
};

State& S() {
    static State s;
    return s;
}

using fw::Upper;

// Texts every screen may need even when no table file could be read.
const std::map<std::string, std::string>& BuiltIn() {
    static const std::map<std::string, std::string> m = {
        {"ID_GUI_COMMON_WARNING_TITLE", "Warning"},
        {"ID_GUI_COMMON_NOAD_MESSAGE", "No video is available right now. Please try again later."},
        {"ID_GUI_COMMON_OK", "OK"},
        {"ID_GUI_COMMON_CLOSE", "Close"},
        {"ID_GUI_COMMON_LOADING", "Loading..."},
        {"ID_GUI_COMMON_MATCHING", "Finding players..."},
    };
    return m;
}

int IndexOf(const std::string& identifier) {
    const auto& l = LocalizationSettings::AvailableLocales();
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i].identifier == identifier) return static_cast<int>(i);
    return -1;
}

std::string StartupIdentifier() {
    switch (engine::Device::GetSystemLanguage()) {
        case engine::SystemLanguage::ChineseSimplified: return "cn";
        case engine::SystemLanguage::Japanese: return "ja";
        case engine::SystemLanguage::Korean: return "ko";
        case engine::SystemLanguage::Vietnamese: return "vi";
        default: return "en";
    }
}

}  // namespace

const std::vector<Locale>& LocalizationSettings::AvailableLocales() {
    static const std::vector<Locale> l = {{"cn", "Chinese (Simplified) (cn)"},
                                          {"en", "English (en)"},
                                          {"ja", "Japanese (ja)"},
                                          {"ko", "Korean (ko)"},
                                          {"vi", "Vietnamese (vi)"}};
    return l;
}

const Locale* LocalizationSettings::GetLocale(const std::string& identifier) {
    int i = IndexOf(identifier);
    return i < 0 ? nullptr : &AvailableLocales()[static_cast<size_t>(i)];
}

void LocalizationSettings::Initialize() {
    if (S().initialized) return;
    // Set before SelectLocale, so a subscriber that calls Initialize from the event returns at
    // once.
    S().initialized = true;
    if (S().selected < 0) SelectLocale(StartupIdentifier());
}

bool LocalizationSettings::IsInitialized() { return S().initialized; }

const Locale* LocalizationSettings::SelectedLocale() {
    return S().selected < 0 ? nullptr : &AvailableLocales()[static_cast<size_t>(S().selected)];
}

bool LocalizationSettings::SelectLocale(const std::string& identifier) {
    int i = IndexOf(identifier);
    if (i < 0) {
        engine::log::Warn("Localization:: no locale \"{}\"", identifier);
        return false;
    }
    // Choosing the current locale again counts as success but sends no event.
    if (i == S().selected) return true;
    // The new index is stored and the table loaded before the event, because subscribers read
    // their texts through SelectedLocale while it runs.
    S().selected = i;
    const Locale& l = AvailableLocales()[static_cast<size_t>(i)];
    (void)GetTable("Localizatiion", l.identifier);
    S().changed.Invoke(l);
    return true;
}

engine::Event<void(const Locale&)>& LocalizationSettings::SelectedLocaleChanged() { return S().changed; }

// The result is cached even when the read failed, so a missing file is not tried again until the
// cache is cleared. The returned reference holds until then too, since inserting into a std::map
// moves no existing entry.
const StringTable& LocalizationSettings::GetTable(const std::string& table, const std::string& identifier) {
    auto key = std::make_pair(table, identifier);
    auto it = S().tables.find(key);
    if (it != S().tables.end()) return it->second;
    std::string id = Upper(identifier);
    StringTable t = StringTableReader::ReadTable(TablesFolder(), table, id);
    return S().tables.emplace(key, std::move(t)).first->second;
}

std::string LocalizationSettings::GetLocalizedString(const std::string& table, const std::string& key) {
    const Locale* l = SelectedLocale();
    return GetLocalizedString(table, key, l ? l->identifier : "en");
}

std::string LocalizationSettings::GetLocalizedString(const std::string& table, const std::string& key,
                                                     const std::string& identifier) {
    if (key.empty()) return {};
    const StringTable& t = GetTable(table, identifier);
    if (const std::string* s = t.Find(key)) return *s;
    // English is tried only when the requested table itself is not ok. A key absent from a
    // readable Japanese table goes straight to the built-in texts.
    if (!t.ok() && identifier != "en")
        if (const std::string* s = GetTable(table, "en").Find(key)) return *s;
    if (auto b = BuiltIn().find(key); b != BuiltIn().end()) return b->second;
    if (S().loggedMisses.insert(table + "|" + identifier + "|" + key).second)
        engine::log::Warn("Localization:: missing key \"{}\" in table \"{}\" ({})", key, table, Upper(identifier));
    return key;
}

std::filesystem::path LocalizationSettings::TablesFolder() {
    if (!S().folder.empty()) return S().folder;
    return std::filesystem::path(SKEWERSEA_ASSETS_DIR) / "localization";
}

// Clearing both caches makes the next lookup read from the new folder, and ends references handed
// out by GetTable. No change event is sent, so texts already shown stay as they are until
// something refreshes them.
void LocalizationSettings::SetTablesFolder(const std::filesystem::path& folder) {
    S().folder = folder;
    S().tables.clear();
    S().loggedMisses.clear();
}

// The chosen folder and the subscribers survive a reset.
void LocalizationSettings::Reset() {
    S().initialized = false;
    S().selected = -1;
    S().tables.clear();
    S().loggedMisses.clear();
}
