#pragma once
// The one seedable random source: xoshiro128** seeded through splitmix64, with
// range mappings of our own so a seed gives the same draws everywhere.
//
// Reversed ranges:
//   Range(float a, float b) with a > b draws between b and a (bounds swapped).
//   Range(int a, int b)     with a > b draws in [b + 1, a]; a == b answers a.
//
// At start-up the global source is seeded from the clock; the app reseeds it
// when asked for a fixed seed.
#include "engine/Math.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Random {
public:
    Random();  // seeded from the clock
    explicit Random(uint64_t seed) { Seed(seed); }

    static Random& Global();

    void Seed(uint64_t seed);
    uint64_t GetSeed() const { return seed_; }

    uint32_t NextUInt();
    // Uniform in [0, bound), unbiased; bound 0 answers 0.
    uint32_t Below(uint32_t bound);

    float Value();    // [0, 1], both ends reachable
    float Value01();  // [0, 1)
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    bool Chance(float p);  // true with probability p (never for p <= 0, always for p >= 1)
    Vector2 InsideUnitCircle();
    Vector2 OnUnitCircle();

    // Fisher-Yates on our own Range.
    template <class T>
    void Shuffle(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i) {
            std::size_t j = Below(static_cast<uint32_t>(i));
            using std::swap;
            swap(v[i - 1], v[j]);
        }
    }

private:
    std::array<uint32_t, 4> s_{};
    uint64_t seed_ = 0;
};

}  // namespace engine
