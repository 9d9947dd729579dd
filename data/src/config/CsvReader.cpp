/*
 * Turns delimited text into rows of cells, and cells into JSON values. SplitRows cuts the text and
 * honours quotes, and ConvertCell gives one cell the type of a sample value, or nothing when the
 * cell is empty or does not fit. GetHorizontalData is a simpler reader for one key and value per
 * line and knows no quotes.
 */
#include "data/config/CsvReader.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace TinyReader {

std::string Trim(std::string_view s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

std::vector<std::vector<std::string>> SplitRows(std::string_view content, char sep) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    // True once the current row has consumed a character. It lets a last row without a line break
    // be added, while text that ends in a line break gains no extra row.
    bool any = false;
    for (std::size_t i = 0; i < content.size(); ++i) {
        char c = content[i];
        any = true;
        if (quoted) {
            if (c == '"') {
                // Inside quotes a doubled quote stands for one, and the extra step of i skips the
                // second.
                if (i + 1 < content.size() && content[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
        } else if (c == '"' && cell.empty()) {
            // Quoting opens only at the start of a cell; a quote further in is kept as an ordinary
            // character. Until the closing quote, separators and line breaks belong to the cell.
            quoted = true;
        } else if (c == sep) {
            row.push_back(std::move(cell));
            cell.clear();
        } else if (c == '\n' || c == '\r') {
            // CRLF counts as one break, and a lone CR or LF also ends the row. A blank line gives
            // a row with one empty cell.
            if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
            any = false;
        } else {
            cell += c;
        }
    }
    if (any) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

namespace {
std::optional<int64_t> ParseInt(const std::string& s) {
    int64_t v = 0;
    auto t = Trim(s);
    auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole trimmed text has to be a number: "12a" and "1.5" fail, and so does "+3", since
    // from_chars takes no plus sign.
    if (t.empty() || res.ec != std::errc() || res.ptr != t.data() + t.size()) return std::nullopt;
    return v;
}
std::optional<double> ParseFloat(const std::string& s) {
    auto t = Trim(s);
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    // strtod also accepts "inf" and "nan" and overflows on "1e999", so the result has to be finite
    // as well.
    if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}
}  // namespace

// Only the type of shape matters, not its value.
std::optional<engine::json::Json> ConvertCell(const std::string& cell, const engine::json::Json& shape) {
    using engine::json::Json;
    if (cell.empty()) return std::nullopt;
    if (shape.is_string()) return Json(cell);
    if (shape.is_boolean()) {
        auto t = Trim(cell);
        // Any single character is accepted, with "1" as true and the rest as false; a word such as
        // "true" gives no value.
        if (t.size() != 1) return std::nullopt;
        return Json(t == "1");
    }
    if (shape.is_number_integer() || shape.is_number_unsigned()) {
        if (auto v = ParseInt(cell)) return Json(*v);
        engine::log::Error("Parse int fail: val {}", cell);
        return std::nullopt;
    }
    if (shape.is_number_float()) {
        if (auto v = ParseFloat(cell)) return Json(*v);
        engine::log::Error("Parse float fail: val {}", cell);
        return std::nullopt;
    }
    if (shape.is_array()) {
        Json arr = Json::array();
        std::vector<std::string> parts;
        std::stringstream ss(cell);
        std::string p;
        while (std::getline(ss, p, ',')) parts.push_back(Trim(p));
        // One part that is not an integer makes the whole array strings: "1, 2" gives the numbers
        // 1 and 2, "1,a" gives "1" and "a".
        bool ints = !parts.empty();
        for (auto& s : parts) ints = ints && ParseInt(s).has_value();
        for (auto& s : parts) arr.push_back(ints ? Json(*ParseInt(s)) : Json(s));
        return arr;
    }
    engine::log::Error("Unsupported type: {}", shape.type_name());
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> GetHorizontalData(std::string_view content, char delimiter) {
    std::vector<std::pair<std::string, std::string>> out;
    std::stringstream ss{std::string(content)};
    std::string line;
    while (std::getline(ss, line)) {
        // Only the first delimiter splits, so with '=' the line "a=b=c" gives "a" and "b=c". Lines
        // without one are skipped.
        auto d = line.find(delimiter);
        if (d == std::string::npos) continue;
        out.emplace_back(Trim(std::string_view(line).substr(0, d)), Trim(std::string_view(line).substr(d + 1)));
    }
    return out;
}

}  // namespace TinyReader

namespace CsvUtil {
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Unlike an empty file, a file that cannot be opened gives no value.
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace CsvUtil
