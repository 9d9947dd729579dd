// The per-match draw of bot names by country.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/config/BotNameConfig.h"
#include "engine/Random.h"

namespace {

// Tests the draw of twenty bot names for a match, two to a country pick, and the shorter lists
// taken from it. Asset gives a config with forty US and forty Vietnamese names and no China list;
// the prefix of a name tells which list it came from. RandomNewBotName fills botNameList, which
// the later calls and checks read, so it has to run first. Fixed seeds make the draws repeatable.
BotNameConfig Asset() {
    BotNameConfig c;
    BotName us{"us", {}}, vn{"VN", {}};
    for (int i = 0; i < 40; ++i) us.NameList.push_back("us" + std::to_string(i));
    for (int i = 0; i < 40; ++i) vn.NameList.push_back("vn" + std::to_string(i));
    c.BotNameList = {us, vn};
    return c;
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test.
bool From(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

TEST(BotNamesTest, AChinaPickWithoutAChinaListTakesUsNamesMarkedCN) {
    BotNameConfig names = Asset();
    engine::Random::Global().Seed(11);
    int cnPicks = 0;
    for (int round = 0; round < 20; ++round) {
        names.RandomNewBotName("");
        ASSERT_EQ(names.botNameList.size(), 20u);
        for (const NameInfo& n : names.botNameList) {
            EXPECT_TRUE(n.Country == "US" || n.Country == "VN" || n.Country == "CN") << n.Country;  // upper case
            if (n.Country == "CN") {
                ++cnPicks;
                EXPECT_TRUE(From(n.Name, "us")) << n.Name;
            }
            if (n.Country == "VN") {
                EXPECT_TRUE(From(n.Name, "vn")) << n.Name;
            }
        }
    }
    // Without a China pick the checks inside the CN branch would pass by not running at all.
    EXPECT_GT(cnPicks, 0);
}

TEST(BotNamesTest, TheDistinctNamesAreOnePerCountryPickAndTheFirstNFollowTheDraw) {
    BotNameConfig names = Asset();
    engine::Random::Global().Seed(3);
    names.RandomNewBotName("");
    std::vector<NameInfo> distinct = names.GetDistinctBotName();
    ASSERT_EQ(distinct.size(), 10u);
    for (size_t i = 0; i < distinct.size(); ++i) {
        // Pick i fills entries 2i and 2i + 1: distinct[3] is entry 6, and entries 6 and 7 share a
        // country.
        EXPECT_EQ(distinct[i].Name, names.botNameList[2 * i].Name);
        EXPECT_EQ(names.botNameList[2 * i].Country, names.botNameList[2 * i + 1].Country);  // two names a pick
    }
    std::vector<NameInfo> five = names.GetDistinctBotName(5);
    ASSERT_EQ(five.size(), 5u);
    // With a count the pairs are not skipped, so entries 0 and 1 are both taken though they share
    // a country.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(five[i].Name, names.botNameList[i].Name);
    std::set<std::string> seen;
    for (const NameInfo& n : names.botNameList) EXPECT_TRUE(seen.insert(n.Name).second) << n.Name;
}

}  // namespace
