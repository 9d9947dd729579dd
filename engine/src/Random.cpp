/*
 * Generates repeatable pseudo-random numbers with xoshiro128**, whose four state words are filled
 * from one seed by SplitMix64. NextUInt advances the state and the other draws are built on it, so
 * the same seed and the same sequence of calls give the same results.
 */
#include "engine/Random.h"

#include <chrono>

namespace engine {

namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be 1 to 31, as a shift by 32 is undefined.
constexpr uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint64_t ClockSeed() {
    auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<uint64_t>(now) ^ (static_cast<uint64_t>(wall) * 0x9E3779B97F4A7C15ull);
}

}  // namespace

Random::Random() { Seed(ClockSeed()); }

Random& Random::Global() {
    static Random instance;
    return instance;
}

void Random::Seed(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    uint64_t a = SplitMix64(x), b = SplitMix64(x);
    s_ = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
          static_cast<uint32_t>(b >> 32)};
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;  // the all-zero state never moves
}

// The steps update the state in place and depend on one another, so changing their order changes
// the sequence.
uint32_t Random::NextUInt() {
    const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

uint32_t Random::Below(uint32_t bound) {
    if (bound == 0) return 0;
    // Lemire's multiply-and-reject.
    uint64_t m = static_cast<uint64_t>(NextUInt()) * bound;
    auto low = static_cast<uint32_t>(m);
    if (low < bound) {
        // This is 2^32 mod bound, the number of low values to reject for an even spread. For bound
        // 6 it is 4, so low values 0-3 are drawn again.
        const uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextUInt()) * bound;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<uint32_t>(m >> 32);
}

// The top 24 bits divided by 2^24 - 1, so 1.0 can come up; Value01 divides by 2^24 and stays below
// 1.
float Random::Value() { return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f); }

float Random::Value01() { return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    // Swapped bounds still include the first and exclude the second: Range(5, 2) has lo 3 and span
    // 3, giving 3, 4 or 5. The 64-bit arithmetic keeps the widest span from overflowing.
    const int64_t lo = minInclusive < maxExclusive ? minInclusive : static_cast<int64_t>(maxExclusive) + 1;
    const int64_t span = minInclusive < maxExclusive ? static_cast<int64_t>(maxExclusive) - minInclusive
                                                     : static_cast<int64_t>(minInclusive) - maxExclusive;
    return static_cast<int>(lo + Below(static_cast<uint32_t>(span)));
}

float Random::Range(float minInclusive, float maxInclusive) {
    float lo = minInclusive, hi = maxInclusive;
    if (lo > hi) std::swap(lo, hi);
    const double t = Value();
    const auto v = static_cast<float>(static_cast<double>(lo) + (static_cast<double>(hi) - lo) * t);
    // Rounding back to float could step just past a bound.
    return std::clamp(v, lo, hi);
}

bool Random::Chance(float p) {
    // Written this way so that NaN counts as no chance. The certain answers here and below draw no
    // number and leave the sequence where it was.
    if (!(p > 0.0f)) return false;
    if (p >= 1.0f) return true;
    return Value01() < p;
}

Vector2 Random::InsideUnitCircle() {
    // Points of the square outside the disc are thrown away, so the number of draws varies, with
    // about 79% of the tries accepted.
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 Random::OnUnitCircle() {
    // A point of the disc pushed out to the rim: no trigonometry, so the same
    // seed gives the same bits with any maths library.
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        const float sq = p.SqrMagnitude();
        // Points very near the centre are refused because dividing by a tiny length would lose
        // precision, or divide by zero.
        if (sq > 1e-4f && sq <= 1.0f) return p / std::sqrt(sq);
    }
}

}  // namespace engine
