#pragma once
// Weighted random choice on the one random source.
#include <stdexcept>
#include <vector>

#include "engine/Random.h"

class RandomHelper {
public:
    // An index drawn from the weights: one weight answers 0, a total of 0 or less a uniform
    // index; otherwise r in [0, total) is walked through a freshly shuffled order.
    static int WeightedIndex(const std::vector<float>& weights);

    template <class T>
    static const T& WeightedChoice(const std::vector<T>& items, const std::vector<float>& weights) {
        if (weights.empty() || items.empty()) throw std::invalid_argument("WeightedChoice: no weights");
        int i = WeightedIndex(weights);
        if (static_cast<size_t>(i) >= items.size()) i = static_cast<int>(items.size()) - 1;
        return items[static_cast<size_t>(i)];
    }
};
