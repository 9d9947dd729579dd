#pragma once
// Named sorting layers, drawn from the lowest value to the highest. "Default" is 0;
// "Background" sits below it, the game's layers above it in order.
#include <string>
#include <string_view>
#include <vector>

namespace engine::draw {

class SortingLayers {
public:
    // Value of a layer; an unknown name logs once and answers Default's 0.
    static int Value(std::string_view name);
    static bool Has(std::string_view name);
    // Appends a layer above all others and answers its value (an existing name keeps its own).
    static int Add(std::string_view name);
    // Names from the bottom to the top.
    static std::vector<std::string> Names();
    // Back to the built-in list.
    static void Reset();
};

}  // namespace engine::draw
