/*
 * Exercises the logging wrapper over spdlog by holding a Capture, which records each line that
 * passes the level filter as "[level] text" for as long as it lives. Captures may nest, and Init
 * may be called again to change the level.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace elog = engine::log;

namespace {

TEST(LogTest, CaptureRecordsLevelAndTextWhileAlive) {
    elog::Init();
    elog::Info("before capture");
    elog::Capture capture;
    elog::Info("loaded {} fish", 3);
    elog::Warn("slow frame {:.1f} ms", 20.0);
    elog::Error("missing '{}'", "map.json");
    elog::Debug("hidden at info level");
    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"[info] loaded 3 fish", "[warning] slow frame 20.0 ms",
                                                         "[error] missing 'map.json'"}));
    EXPECT_FALSE(capture.Contains("before capture"));
    EXPECT_TRUE(capture.Contains("fish"));
    EXPECT_EQ(capture.Count("[error]"), 1u);
    capture.Clear();
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(LogTest, WriteTakesTextLiterally) {
    elog::Capture capture;
    // Write does no formatting, so braces in the text are not taken as a placeholder for a missing
    // argument.
    elog::Write(spdlog::level::warn, "braces {} stay");
    EXPECT_EQ(capture.Lines(), std::vector<std::string>{"[warning] braces {} stay"});
}

TEST(LogTest, NestedCapturesEachSeeTheirOwnLifetime) {
    elog::Capture outer;
    elog::Info("one");
    {
        elog::Capture inner;
        elog::Info("two");
        EXPECT_EQ(inner.Count(""), 1u);
    }
    elog::Info("three");
    EXPECT_EQ(outer.Lines(), (std::vector<std::string>{"[info] one", "[info] two", "[info] three"}));
}

TEST(LogTest, InitSetsTheLevelAndIsRepeatable) {
    elog::Capture capture;
    // The capture is older than this call, so Init must not detach it.
    elog::Init(spdlog::level::debug);
    elog::Init(spdlog::level::debug);
    elog::Debug("visible");
    elog::Init(spdlog::level::warn);
    elog::Info("filtered");
    // Restores info, because the level outlives this test and others expect debug lines to be
    // hidden.
    elog::Init(spdlog::level::info);
    EXPECT_EQ(capture.Lines(), std::vector<std::string>{"[debug] visible"});
    EXPECT_EQ(&elog::Logger(), spdlog::get("skewersea").get());
}

}  // namespace
