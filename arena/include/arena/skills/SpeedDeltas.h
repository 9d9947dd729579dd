#pragma once
// Speed changes that several effects make at once. Each effect keeps its own share under a
// key: setting a key again replaces its share (a repeat refreshes, never stacks) and taking
// it back removes exactly that share, so the end of one effect never undoes another.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class SpeedDeltas {
public:
    // Sets the share of key; answers the change to add to the total.
    float Set(std::string_view key, float amount);
    // Removes the share of key; answers the change to add to the total (0 when absent).
    float Take(std::string_view key);
    float Get(std::string_view key) const;
    bool Has(std::string_view key) const;
    float Total() const;
    bool Empty() const { return shares_.empty(); }
    void Clear() { shares_.clear(); }

private:
    std::vector<std::pair<std::string, float>> shares_;  // insertion order
};
