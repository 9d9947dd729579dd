/*
 * Turns the developer panel's text into numbers and back without using the locale. Parsing accepts
 * surrounding blanks and one leading plus, and yields nullopt unless the entire remaining text is
 * a number.
 */
#include "data/devpanel/DevPanelNumbers.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Trimmed, without one leading '+' (from_chars takes only '-').
std::string_view Prepare(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // "+5" becomes "5". A lone "+" and "+-5" keep their plus, so from_chars refuses them.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}
}  // namespace

std::string DevPanelNumbers::Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::string DevPanelNumbers::Format(float value) {
    char buf[64];
    // Without a precision this gives the shortest digits that read back as the same float, such as
    // "0.1" for 0.1f.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

std::string DevPanelNumbers::Format(int value) { return std::to_string(value); }

std::optional<float> DevPanelNumbers::ParseFloat(std::string_view text) {
    text = Prepare(text);
    if (text.empty()) return std::nullopt;
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    // "1.5x" fails the end test; "inf" and "nan" do parse, so isfinite refuses them.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> DevPanelNumbers::ParseInt(std::string_view text) {
    text = Prepare(text);
    if (text.empty()) return std::nullopt;
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // "1.5" stops at the dot and is refused; an overflowing number sets ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}
