/*
 * Pins down the random generator from several sides: equal seeds give equal sequences, also across
 * processes, ranges keep their bounds, and chance, circle points and shuffles are spread as
 * expected. Draws turns a mix of calls into a list of words that the reproducibility tests compare
 * exactly. The statistical tests use fixed seeds, so a given generator passes or fails them the
 * same way on each run.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <set>

using engine::Random;

namespace {

std::vector<uint32_t> Draws(Random& r, int n) {
    std::vector<uint32_t> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(r.NextUInt());
        out.push_back(static_cast<uint32_t>(r.Range(-1000, 1000)));
        float f = r.Range(-5.0f, 5.0f);
        uint32_t bits;
        // Copying the bits makes the comparison exact: floats that differ in the last place, or 0
        // and -0, count as different draws.
        std::memcpy(&bits, &f, sizeof bits);
        out.push_back(bits);
    }
    return out;
}

TEST(RandomTest, SameSeedSameDraws) {
    Random a(1234), b(1234), c(1235);
    auto da = Draws(a, 500);
    EXPECT_EQ(da, Draws(b, 500));
    EXPECT_NE(da, Draws(c, 500));
    a.Seed(1234);  // reseeding restarts the sequence
    EXPECT_EQ(Draws(a, 500), da);
    EXPECT_EQ(a.GetSeed(), 1234u);
}

TEST(RandomTest, FixedSequenceForAKnownSeed) {
    // Guards against changes to the generator or its seeding: saved games and
    // replays depend on these exact numbers.
    Random r(42);
    std::vector<uint32_t> first;
    for (int i = 0; i < 6; ++i) first.push_back(r.NextUInt());
    EXPECT_EQ(first, (std::vector<uint32_t>{1776835114u, 4165204688u, 17111135u, 2317295270u, 2792088233u, 2554630222u}));
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(r.Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{68, 52, 83, 68, 73, 26, 80, 52}));
}

TEST(RandomTest, SameSeedSameDrawsInAnotherProcess) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        ::close(fds[0]);
        // The child seeds the shared Global generator while the parent later draws from a local
        // Random with the same seed, so equal lists also show that the two behave alike.
        Random::Global().Seed(987654321);
        auto d = Draws(Random::Global(), 256);
        const char* p = reinterpret_cast<const char*>(d.data());
        size_t left = d.size() * sizeof(uint32_t);
        // A write to a pipe may take fewer bytes than asked, so the loop advances by what was
        // taken. The child leaves through _exit, which skips the exit handlers and buffered output
        // it inherited from the test runner.
        while (left > 0) {
            ssize_t n = ::write(fds[1], p, left);
            if (n <= 0) ::_exit(1);
            p += n;
            left -= static_cast<size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::vector<uint32_t> child(256 * 3);
    char* p = reinterpret_cast<char*>(child.data());
    size_t left = child.size() * sizeof(uint32_t);
    // Reads until all 256 * 3 words are in or the pipe ends. The end can be seen because the
    // parent has closed its own write end; otherwise a child that died early would leave this read
    // waiting.
    while (left > 0) {
        ssize_t n = ::read(fds[0], p, left);
        if (n <= 0) break;
        p += n;
        left -= static_cast<size_t>(n);
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_EQ(left, 0u);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    Random mine(987654321);
    EXPECT_EQ(child, Draws(mine, 256));
}

TEST(RandomTest, IntRangesStayInBoundsAndReachEveryValue) {
    struct Case {
        int a, b, lo, hi;  // expected [lo, hi]
    } cases[] = {
        {0, 1, 0, 0},   {0, 10, 0, 9},  {-5, 5, -5, 4},  {3, 3, 3, 3},
        {5, 2, 3, 5},   {0, -3, -2, 0}, {-1, -4, -3, -1},  // reversed: [b + 1, a]
    };
    Random r(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Range(" << c.a << ", " << c.b << ")");
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = r.Range(c.a, c.b);
            ASSERT_GE(v, c.lo);
            ASSERT_LE(v, c.hi);
            seen.insert(v);
        }
        // Coverage is checked as well as bounds: Range(5, 2) must yield 3, 4 and 5, so `seen`
        // holds 5 - 3 + 1 = 3 values.
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.hi - c.lo + 1));
    }
}

TEST(RandomTest, ExtremeIntRanges) {
    Random r(11);
    for (int i = 0; i < 1000; ++i) {
        // The span from INT_MIN to INT_MAX is 2^32 - 1, so a width computed in int would overflow.
        // The second bound stays excluded in both directions: INT_MAX here, INT_MIN in the
        // reversed call.
        int v = r.Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        int w = r.Range(INT_MAX, INT_MIN);
        EXPECT_GT(w, INT_MIN);
    }
}

TEST(RandomTest, IntMappingIsEven) {
    Random r(99);
    std::map<int, int> counts;
    const int n = 60000;
    for (int i = 0; i < n; ++i) counts[r.Range(0, 3)]++;
    // With 60000 draws over three values, 20000 of each are expected and a deviation of 600 is
    // allowed.
    for (auto [v, count] : counts) EXPECT_NEAR(count, n / 3, n / 3 * 0.03) << v;
}

TEST(RandomTest, FloatRangesStayInBounds) {
    struct Case {
        float a, b, lo, hi;
    } cases[] = {
        {0.f, 1.f, 0.f, 1.f}, {-2.f, 3.f, -2.f, 3.f}, {5.f, -1.f, -1.f, 5.f},  // reversed: swapped
        {2.f, 2.f, 2.f, 2.f}, {-3.4e38f, 3.4e38f, -3.4e38f, 3.4e38f},
    };
    Random r(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Range(" << c.a << ", " << c.b << ")");
        float mn = c.hi, mx = c.lo;
        for (int i = 0; i < 5000; ++i) {
            float v = r.Range(c.a, c.b);
            ASSERT_GE(v, c.lo);
            ASSERT_LE(v, c.hi);
            mn = std::min(mn, v);
            mx = std::max(mx, v);
        }
        // Draws must come within 1 percent of both ends: for -2 to 3 the smallest is at most -1.95
        // and the largest at least 2.95.
        EXPECT_LE(mn, c.lo + (c.hi - c.lo) * 0.01f);
        EXPECT_GE(mx, c.hi - (c.hi - c.lo) * 0.01f);
    }
}

TEST(RandomTest, UnitValuesAndChance) {
    Random r(5);
    int hits = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = r.Value();
        ASSERT_TRUE(v >= 0.f && v <= 1.f);
        float u = r.Value01();
        ASSERT_TRUE(u >= 0.f && u < 1.f);
        ASSERT_FALSE(r.Chance(0.f));
        ASSERT_FALSE(r.Chance(-1.f));
        ASSERT_TRUE(r.Chance(1.f));
        hits += r.Chance(0.3f);
    }
    // Between 5600 and 6400 hits out of 20000 pass.
    EXPECT_NEAR(hits / 20000.0, 0.3, 0.02);
}

TEST(RandomTest, CirclePoints) {
    Random r(8);
    for (int i = 0; i < 5000; ++i) {
        ASSERT_LE(r.InsideUnitCircle().SqrMagnitude(), 1.0f);
        ASSERT_NEAR(r.OnUnitCircle().Magnitude(), 1.0f, 1e-5f);
    }
}

TEST(RandomTest, ShuffleIsAPermutationAndCoversAllOrders) {
    Random r(13);
    std::vector<int> v(50);
    for (int i = 0; i < 50; ++i) v[i] = i;
    auto shuffled = v;
    r.Shuffle(shuffled);
    EXPECT_NE(shuffled, v);
    auto sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, v);

    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> three{1, 2, 3};
        r.Shuffle(three);
        orders[three]++;
    }
    ASSERT_EQ(orders.size(), 6u);
    // Three elements have 6 orders, so 6000 shuffles should give about 1000 of each; 880 to 1120
    // is accepted.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 120);

    std::vector<int> empty, one{4};
    r.Shuffle(empty);
    r.Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{4});
}

}  // namespace
