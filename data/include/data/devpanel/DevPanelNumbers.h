#pragma once
// Number text of the developer panel's inputs: plain decimal text out, trimmed strict
// parsing in (the whole text must be one finite number).
#include <optional>
#include <string>
#include <string_view>

struct DevPanelNumbers {
    // Blanks (space, tab, CR, LF) cut from both ends.
    static std::string Trim(std::string_view text);
    // The shortest plain decimal text that reads back as the same float ("2.5", "24", "0.005").
    static std::string Format(float value);
    static std::string Format(int value);
    // None for an empty text, trailing characters, an out-of-range value or a non-finite float.
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<int> ParseInt(std::string_view text);
};
