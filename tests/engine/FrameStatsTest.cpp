// Frame-time percentiles by nearest rank, and the beat window frames start on.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/FrameStats.h"

using engine::FrameStats;

// Nearest rank picks an actual sample, the one at position p * n rounded up in sorted order. For
// {1, 2}, p50 is position 1, value 1, and p90 is 1.8 rounded up to 2, value 2. An empty list gives
// zeros.
TEST(FrameStatsTest, PercentilesByNearestRank) {
    struct Case {
        std::vector<double> ms;
        double p50, p90, p99, max;
    };
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i) hundred.push_back(i);  // unsorted on purpose
    const Case cases[] = {
        {{}, 0, 0, 0, 0},
        {{7}, 7, 7, 7, 7},
        {{1, 2}, 1, 2, 2, 2},
        {{5, 1, 3, 2, 4}, 3, 5, 5, 5},
        {hundred, 50, 90, 99, 100},
    };
    for (const Case& c : cases) {
        FrameStats::Summary s = FrameStats::Summarize(c.ms);
        EXPECT_EQ(s.p50, c.p50) << c.ms.size() << " frames";
        EXPECT_EQ(s.p90, c.p90) << c.ms.size() << " frames";
        EXPECT_EQ(s.p99, c.p99) << c.ms.size() << " frames";
        EXPECT_EQ(s.max, c.max) << c.ms.size() << " frames";
    }
}

TEST(FrameStatsTest, ReportCountsTheRecordedFrames) {
    FrameStats stats;
    for (int i = 0; i < 3; ++i) {
        stats.BeginFrame();
        stats.EndFrame();
    }
    EXPECT_EQ(stats.frames(), 3);
    // A search limited to position 0 is a prefix test. The text stops before the first time, since
    // measured values vary from run to run.
    EXPECT_EQ(stats.Report().rfind("frame-stats: 3 frames; frame ms p50 ", 0), 0u) << stats.Report();
}

TEST(FrameStatsTest, FramesStartOnAFixedBeat) {
    constexpr double kBeat = 1.0 / 60;
    struct Case {
        const char* name;
        double start, now, next;
    };
    const Case cases[] = {
        {"work done early: the next beat", 1.0, 1.005, 1.0 + kBeat},
        {"work past the beat: the beat still, no wait", 1.0, 1.02, 1.0 + kBeat},
        {"more than a beat behind: a new beat from now", 1.0, 1.05, 1.05},
    };
    // The next start is start + beat, about 1.0167, even if that has just passed. At 1.02 the loop
    // is 0.0033 late and keeps the beat; at 1.05 it is 0.033 late, more than one beat, so it
    // restarts from now.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(engine::Engine::NextFrameStart(c.start, c.now, kBeat), c.next) << c.name;
}
