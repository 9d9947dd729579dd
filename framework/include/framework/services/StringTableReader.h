#pragma once
// Reads string table files. A table is one JSON object per locale, one entry a line:
//
//   {
//     "_format": "...",                      keys starting with "_" are notes, not texts
//     "ID_GUI_COMMON_WARNING_TITLE": "Warning",
//     ...
//   }
//
// stored as <folder>/<table>_<LOCALE>.json (Localizatiion_EN.json). A missing file or one
// that does not parse gives an empty table with `error` set, logged at error level with the
// file and the reason; an entry whose value is not a string is logged and skipped, the rest
// of the file still loads.
//
// A feature may keep its own texts in a subfolder (<folder>/<feature>/<table>_<LOCALE>.json);
// ReadTable merges them into the main file's table, subfolders in name order. A key already
// given keeps its first text and the repeat is logged; a bad part file is logged and skipped.
#include <filesystem>
#include <string>
#include <string_view>

#include "framework/services/StringTable.h"

class StringTableReader {
public:
    static std::filesystem::path PathFor(const std::filesystem::path& folder, const std::string& table,
                                         const std::string& localeId);
    // The main file and every subfolder's part of the same table and locale.
    static StringTable ReadTable(const std::filesystem::path& folder, const std::string& table,
                                 const std::string& localeId);
    static StringTable ReadFile(const std::filesystem::path& path, std::string table, std::string localeId);
    // `source` names the text in messages.
    static StringTable Parse(std::string_view text, std::string source, std::string table, std::string localeId);
};
