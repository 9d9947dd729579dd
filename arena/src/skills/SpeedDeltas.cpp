/*
 * Keeps a list of named float shares and reports every edit as the change it makes to their sum,
 * so a caller can adjust a running speed without adding everything up again.
 */
#include "arena/skills/SpeedDeltas.h"

#include <algorithm>

namespace {
template <class V>
auto FindShare(V& shares, std::string_view key) {
    return std::find_if(shares.begin(), shares.end(), [key](const auto& s) { return s.first == key; });
}
}  // namespace

// Setting a key to 2 and then to 5 returns 2, then 3. An amount of 0 still keeps the entry, so Has
// stays true until Take.
float SpeedDeltas::Set(std::string_view key, float amount) {
    auto it = FindShare(shares_, key);
    if (it == shares_.end()) {
        shares_.emplace_back(std::string(key), amount);
        return amount;
    }
    float change = amount - it->second;
    it->second = amount;
    return change;
}

// Returns the negated share, -5 for a stored 5; an unknown key gives 0, so taking twice changes
// nothing more.
float SpeedDeltas::Take(std::string_view key) {
    auto it = FindShare(shares_, key);
    if (it == shares_.end()) return 0;
    float change = -it->second;
    shares_.erase(it);
    return change;
}

float SpeedDeltas::Get(std::string_view key) const {
    auto it = FindShare(shares_, key);
    return it == shares_.end() ? 0 : it->second;
}

bool SpeedDeltas::Has(std::string_view key) const { return FindShare(shares_, key) != shares_.end(); }

float SpeedDeltas::Total() const {
    float total = 0;
    for (const auto& s : shares_) total += s.second;
    return total;
}
