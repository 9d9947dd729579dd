/*
 * Loads the texts of one table in one language from JSON files and merges them into a single
 * StringTable. ReadTable is the way in: it reads the main file in the folder, then the same-named
 * files in its direct subfolders, and adds their entries. ReadFile and Parse turn one file into a
 * table. A file that cannot be used goes through Failed, which logs the reason and hands back a
 * table with an error and no entries, so callers must check the result.
 */
#include "framework/services/StringTableReader.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"

namespace {
StringTable Failed(StringTable t, std::string reason) {
    t.error = std::move(reason);
    t.entries.clear();
    engine::log::Error("Localization:: table \"{}\" ({}) from {} not loaded: {}", t.name, t.localeId, t.source,
                       t.error);
    return t;
}
}  // namespace

std::filesystem::path StringTableReader::PathFor(const std::filesystem::path& folder, const std::string& table,
                                                 const std::string& localeId) {
    return folder / (table + "_" + localeId + ".json");
}

StringTable StringTableReader::ReadTable(const std::filesystem::path& folder, const std::string& table,
                                         const std::string& localeId) {
    StringTable t = ReadFile(PathFor(folder, table, localeId), table, localeId);
    std::vector<std::filesystem::path> parts;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error code keeps a failed check on one entry from ending the loop, which
        // stops as soon as ec is set.
        std::error_code dirEc;
        if (it->is_directory(dirEc) && std::filesystem::exists(PathFor(it->path(), table, localeId), dirEc))
            parts.push_back(PathFor(it->path(), table, localeId));
    }
    // Directory order is unspecified, so sorting settles which subfolder wins a shared key:
    // a/ui_en.json is merged before b/ui_en.json.
    std::sort(parts.begin(), parts.end());
    for (const auto& path : parts) {
        StringTable part = ReadFile(path, table, localeId);
        if (!part.ok()) continue;
        if (!t.ok()) {
            // The main file failed: keep its error, so the English fallback still applies.
            continue;
        }
        for (auto& [key, text] : part.entries) {
            // emplace leaves an existing key alone, so the main file beats the parts and an
            // earlier part beats a later one.
            if (!t.entries.emplace(key, text).second)
                engine::log::Warn("Localization:: {}: entry \"{}\" repeats a key already given; skipped",
                                  part.source, key);
        }
    }
    return t;
}

StringTable StringTableReader::ReadFile(const std::filesystem::path& path, std::string table, std::string localeId) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        StringTable t;
        t.name = std::move(table);
        t.localeId = std::move(localeId);
        t.source = path.string();
        return Failed(std::move(t), "cannot open the file");
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), path.string(), std::move(table), std::move(localeId));
}

StringTable StringTableReader::Parse(std::string_view text, std::string source, std::string table,
                                     std::string localeId) {
    StringTable t;
    t.name = std::move(table);
    t.localeId = std::move(localeId);
    t.source = std::move(source);
    auto parsed = engine::ParseJson(text, t.source);
    if (!parsed) return Failed(std::move(t), "not JSON, or nested too deep");
    const engine::Json& j = *parsed;
    if (!j.is_object()) return Failed(std::move(t), std::string("expected an object of texts, got ") + j.type_name());
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        // Keys that are empty or start with an underscore stay out of the table without a log
        // line.
        if (key.empty() || key[0] == '_') continue;
        // A value of the wrong type costs its own entry; the rest of the file still loads.
        if (!it->is_string()) {
            engine::log::Error("Localization:: {}: entry \"{}\" is {}, not a text; skipped", t.source, key,
                               it->type_name());
            continue;
        }
        t.entries[key] = it->get<std::string>();
    }
    return t;
}
