/*
 * Draws an index with a chance proportional to its weight, by walking the weights in shuffled
 * order and subtracting each from a random share of the total.
 */
#include "framework/util/RandomHelper.h"

#include <numeric>

int RandomHelper::WeightedIndex(const std::vector<float>& weights) {
    if (weights.empty()) throw std::invalid_argument("WeightedChoice: no weights");
    if (weights.size() == 1) return 0;
    float total = 0;
    for (float w : weights) total += w;
    auto& rnd = engine::Random::Global();
    if (total <= 0) return rnd.Range(0, static_cast<int>(weights.size()));
    float r = rnd.Value01() * total;
    std::vector<int> order(weights.size());
    std::iota(order.begin(), order.end(), 0);
    rnd.Shuffle(order);
    for (int i : order) {
        float w = weights[static_cast<size_t>(i)];
        // With weights 1 and 3 visited in that order, r = 2.5 passes the first, drops to 1.5 and
        // stops at the second.
        if (w > r) return i;
        r -= w;
    }
    // Reached when rounding leaves r at or above the last weight.
    return order.back();
}
