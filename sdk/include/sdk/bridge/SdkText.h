#pragma once
// Text helpers of the SDK layer for the "#"-joined answers of the native side.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdktext {
// Splits at `sep` into at most `maxParts` parts; the last part keeps the rest.
std::vector<std::string> Split(std::string_view text, char sep, size_t maxParts);
// A whole decimal int (optional sign, surrounding blanks allowed), or nothing.
std::optional<int> ParseInt(std::string_view text);
// A decimal number, or nothing (also for inf and nan).
std::optional<double> ParseNumber(std::string_view text);
bool IsBlank(std::string_view text);
}  // namespace sdktext
