/*
 * Parses a dotted version into exactly four numbers, padding with zeros: "1.2" gives 1, 2, 0, 0,
 * while "1" and "1.2.3.4.5" are refused.
 */
#include "data/config/ConfigByVersion.h"

#include <charconv>

std::optional<std::vector<int>> ParseDottedVersion(std::string_view text) {
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        auto dot = text.find('.', start);
        auto piece = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // An empty piece comes from "1..2" or a trailing dot; nine digits still fit an int.
        if (piece.empty() || piece.size() > 9) return std::nullopt;
        int v = 0;
        auto res = std::from_chars(piece.data(), piece.data() + piece.size(), v);
        // The end pointer check refuses pieces with trailing text, such as "3a".
        if (res.ec != std::errc() || res.ptr != piece.data() + piece.size() || v < 0) return std::nullopt;
        parts.push_back(v);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    parts.resize(4, 0);
    return parts;
}
