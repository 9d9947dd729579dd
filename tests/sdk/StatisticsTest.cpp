// Statistics events: one JSON line each in statistics.jsonl, and one log line.
#include <gtest/gtest.h>

#include <fstream>

#include "SdkFixture.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "sdk/desktop/StatisticsLog.h"
#include "sdk/stats/YtAnalysis.h"

namespace {

// Events sent through YtAnalysis are read back from the file in the fixture's data folder and
// checked line by line, in the order they were sent. Boot comes first, and the log capture opens
// before the first event so that it sees them all.
std::vector<engine::Json> Lines(const std::filesystem::path& file) {
    std::vector<engine::Json> out;
    std::ifstream in(file);
    // A line that is not complete JSON makes parse throw, which fails the test.
    for (std::string line; std::getline(in, line);) out.push_back(engine::Json::parse(line));
    return out;
}

class StatisticsTest : public SdkTest {};

TEST_F(StatisticsTest, EachEventIsOneLineWithItsAttributesAndLocalTime) {
    Boot(Config("common"));
    engine::log::Capture cap;
    YtAnalysis::OnTjCustom("app_loading_show");
    YtAnalysis::OnTjCustom("self_map", {{"level", "atlantic"}, {"time", "3"}});
    YtAnalysis::OnTjCustom("self_uplock", "skin", "4");

    auto lines = Lines(dataDir / StatisticsLog::kFileName);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "app_loading_show");
    // An event sent without attributes still reads back as empty.
    EXPECT_TRUE(lines[0]["attributes"].empty());
    EXPECT_EQ(lines[1]["event"], "self_map");
    EXPECT_EQ(lines[1]["attributes"]["level"], "atlantic");
    EXPECT_EQ(lines[1]["attributes"]["time"], "3");
    EXPECT_EQ(lines[2]["attributes"]["skin"], "4");  // one attribute travels as a map
    for (auto& l : lines) EXPECT_GE(l["time"].get<std::string>().size(), 19u);

    EXPECT_TRUE(cap.Contains("Qm埋点    app_loading_show"));
    // The log joins pairs with commas, each as key:value.
    EXPECT_TRUE(cap.Contains("Qm埋点    self_map = level:atlantic,time:3"));
}

}  // namespace
