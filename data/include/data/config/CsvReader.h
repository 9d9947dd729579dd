#pragma once
// Spreadsheet readers: CSV text into plain records by field name. Cells are converted by
// the type each field has in a default record (text, int, float, bool, list).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"

namespace TinyReader {

// Splits text into rows of cells at the separator and line breaks; quoted cells may hold
// separators, line breaks and doubled quotes.
std::vector<std::vector<std::string>> SplitRows(std::string_view content, char separateChar);
// One cell into the JSON value of a field shaped like `shape`; none (logged) when it does not
// convert. An empty cell answers none without a log.
std::optional<engine::json::Json> ConvertCell(const std::string& cell, const engine::json::Json& shape);
// Key and value per line, split at the first delimiter and trimmed.
std::vector<std::pair<std::string, std::string>> GetHorizontalData(std::string_view content, char delimiter);
std::string Trim(std::string_view s);

// Records from the content: the first row names the fields; each later row makes one T.
// With strict, a header that names no field of T fails the load (empty, logged).
template <class T>
std::vector<T> Load(std::string_view content, char separateChar, bool strict = false) {
    std::vector<T> out;
    auto rows = SplitRows(content, separateChar);
    if (rows.empty()) return out;
    engine::json::Json shape = T{};
    std::vector<std::string> header;
    for (auto& h : rows[0]) header.push_back(Trim(h));
    for (const auto& h : header)
        if (!h.empty() && !shape.contains(h)) {
            if (strict) {
                engine::log::Error("TinyReader: header '{}' names no field; nothing loaded", h);
                return {};
            }
            engine::log::Warn("TinyReader: header '{}' names no field; its column is skipped", h);
        }
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.size() == 1 && Trim(row[0]).empty()) continue;
        engine::json::Json obj = engine::json::Json::object();
        std::string line = "line[" + std::to_string(r) + "]: ";
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c >= header.size()) {
                engine::log::Warn("Songthing wrong, value out of attribute range");
                continue;
            }
            const auto& name = header[c];
            if (name.empty() || !shape.contains(name)) continue;
            line += name + ": " + row[c] + " - ";
            if (auto v = ConvertCell(row[c], shape[name])) obj[name] = std::move(*v);
        }
        engine::log::Info("{}", line);
        // Read straight from the cells' values: a text cell is any bytes, valid UTF-8 or not.
        T rec{};
        std::string err;
        if (!engine::json::detail::ReadValue(obj, rec, err)) engine::log::Error("TinyReader: {}{}", line, err);
        out.push_back(std::move(rec));
    }
    return out;
}

}  // namespace TinyReader

namespace CsvUtil {
// Reads a CSV file into records (see TinyReader::Load); empty (logged) when unreadable.
template <class T>
std::vector<T> LoadObjects(const std::filesystem::path& path, bool strict);
std::optional<std::string> ReadFile(const std::filesystem::path& path);

template <class T>
std::vector<T> LoadObjects(const std::filesystem::path& path, bool strict) {
    auto text = ReadFile(path);
    if (!text) {
        engine::log::Error("CsvUtil: cannot read '{}'", path.string());
        return {};
    }
    return TinyReader::Load<T>(*text, ',', strict);
}
}  // namespace CsvUtil
