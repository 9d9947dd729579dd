#pragma once
// One string table of one locale: key -> text. `error` is set when its file could not be
// read; the table is then empty and lookups fall back (see LocalizationSettings).
#include <string>
#include <unordered_map>

struct StringTable {
    std::string name;      // "Localizatiion"
    std::string localeId;  // "EN"
    std::string source;    // the file it came from
    std::string error;
    std::unordered_map<std::string, std::string> entries;

    bool ok() const { return error.empty(); }
    // The text of a key, or nullptr.
    const std::string* Find(const std::string& key) const {
        auto it = entries.find(key);
        return it == entries.end() ? nullptr : &it->second;
    }
};
