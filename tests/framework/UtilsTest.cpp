/*
 * Checks the small helpers for text, angles, polygons, weighted choice, transforms and dates with
 * fixed inputs and known answers. Most are plain calls that need no engine, so they use TEST,
 * while the transform case builds objects and needs the fixture. Many cases concentrate on the
 * edges: bad text, zero weights, coinciding points, or a date already on the week's first day.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/util/DateTime.h"
#include "framework/util/DateTimeUtil.h"
#include "framework/util/PolygonUtils.h"
#include "framework/util/RandomHelper.h"
#include "framework/util/Utils.h"
#include "support/EngineFixture.h"

using engine::Vector2;

TEST(UtilsTest, CalTimePadsMinutesAndSecondsAndHoursBelowTen) {
    // Fractions are cut off, so 61.9 reads 01:01. Hours appear from 3600 on, and a negative time
    // is shown as zero.
    struct Case {
        double s;
        const char* text;
    } cases[] = {{0, "00:00"}, {59, "00:59"}, {61.9, "01:01"}, {3599, "59:59"},
                 {3600, "01:00:00"}, {36000, "10:00:00"}, {-5, "00:00"}};
    for (auto& c : cases) EXPECT_EQ(Utils::CalTime(c.s), c.text) << c.s;
}

TEST(UtilsTest, ToAngleCountsFromUpCounterClockwiseInZeroTo360) {
    // Turning counter-clockwise from up meets left at 90, down at 180 and right at 270. Straight
    // up itself gives 360 and not 0.
    struct Case {
        Vector2 v;
        float deg;
    } cases[] = {{{0, 1}, 360}, {{1, 0}, 270}, {{0, -1}, 180}, {{-1, 0}, 90}, {{-1, 1}, 45}};
    for (auto& c : cases) EXPECT_NEAR(Utils::ToAngle(c.v), c.deg, 1e-3) << c.v.x << "," << c.v.y;
    // Positive degrees turn counter-clockwise here as well, so right becomes up.
    Vector2 r = Utils::Rotate({1, 0}, 90);
    EXPECT_NEAR(r.x, 0, 1e-5);
    EXPECT_NEAR(r.y, 1, 1e-5);
}

TEST(UtilsTest, Vector2TextRoundTripsAndRejectsBadText) {
    EXPECT_EQ(Utils::Vector2ToString({1.5f, -2}), "1.5:-2");
    auto v = Utils::StringToVector2("1.5:-2");
    ASSERT_TRUE(v);
    EXPECT_FLOAT_EQ(v->y, -2);
    // Empty text, a missing colon, letters and a missing second number each give no value, not a
    // zero vector.
    for (const char* bad : {"", "1.5", "a:b", "1:"}) EXPECT_FALSE(Utils::StringToVector2(bad)) << bad;
}

TEST(UtilsTest, PointInPolygonCountsEdgesAsInside) {
    std::vector<Vector2> sq{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    EXPECT_TRUE(PolygonUtils::isInside(sq, 4, {2, 2}));
    EXPECT_TRUE(PolygonUtils::isInside(sq, 4, {4, 2}));  // on an edge
    EXPECT_FALSE(PolygonUtils::isInside(sq, 4, {5, 2}));
    // The second argument is the number of points to use: the vector holds four, but with two
    // there is no area to be inside.
    EXPECT_FALSE(PolygonUtils::isInside(sq, 2, {2, 2}));  // fewer than three points
    // The top edge dips to (3, 2). At x = 3 the shape ends at y = 2, so (3, 4) lies in the notch
    // although it is within the bounding box.
    std::vector<Vector2> concave{{0, 0}, {6, 0}, {6, 6}, {3, 2}, {0, 6}};
    EXPECT_FALSE(PolygonUtils::isInside(concave, 5, {3, 4}));
    EXPECT_TRUE(PolygonUtils::isInside(concave, 5, {1, 1}));
}

TEST(UtilsTest, WeightedChoiceFollowsTheWeights) {
    // A fixed seed makes the draws repeatable, so the statistical checks below give the same
    // result on each run.
    engine::Random::Global().Seed(42);
    std::vector<int> items{10, 20};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(RandomHelper::WeightedChoice(items, {0, 0}));
    EXPECT_EQ(seen.size(), 2u);  // uniform when every weight is zero
    for (int i = 0; i < 200; ++i) EXPECT_EQ(RandomHelper::WeightedChoice(items, {1, 0}), 10);
    EXPECT_EQ(RandomHelper::WeightedChoice(std::vector<int>{7}, {0.5f}), 7);
    // Fewer weights than items is a caller's error and throws; no uniform choice is made instead.
    EXPECT_THROW(RandomHelper::WeightedChoice(items, {}), std::invalid_argument);
    int firsts = 0;
    for (int i = 0; i < 4000; ++i) firsts += RandomHelper::WeightedChoice(items, {3, 1}) == 10;
    // The expected share is 3 / (3 + 1). With 4000 draws the standard deviation is about 0.007, so
    // 0.04 is a wide margin.
    EXPECT_NEAR(firsts / 4000.0, 0.75, 0.04);
}

TEST(UtilsTest, PerpendicularFootAndDirectionTests) {
    Vector2 n, foot;
    Utils::GetPointPerpendicular({0, 0}, {4, 0}, {2, 3}, n, foot);
    // The normal is the segment (4, 0) turned a quarter counter-clockwise and keeps its length of
    // 4; it is not a unit vector.
    EXPECT_EQ(n, Vector2(0, 4));
    EXPECT_NEAR(foot.x, 2, 1e-5);
    engine::log::Capture cap;
    // Both ends are the same point, so the line has no direction and the call logs instead of
    // finding a foot.
    Utils::GetPointPerpendicular({1, 1}, {1, 1}, {2, 3}, n, foot);
    EXPECT_TRUE(cap.Contains(" q can not be equal 0 "));
    // The y parts 5 and -1 disagree, yet the answer is true: in these cases the sign of the x
    // parts decides, here 1 and 2.
    EXPECT_TRUE(Utils::Is2VectorSameDiraction({1, 5}, {2, -1}));
    EXPECT_FALSE(Utils::Is2VectorSameDiraction({1, 5}, {-2, 1}));
    EXPECT_FALSE(Utils::Is2VectorSameDiraction({1, 5}, {0, 1}));  // zero divisor
    EXPECT_EQ(Utils::CenterPointOfPoints(nullptr), Vector2(0, 0));
}

TEST(UtilsTest, SheetLinkUsesTheConfiguredHost) {
    std::string link = Utils::GetGoogleSheetLink("abc", "7");
    EXPECT_NE(link.find("/spreadsheets/d/abc/export?format=csv&gid=7"), std::string::npos);
}

class UtilsTransformTest : public EngineTest {};

TEST_F(UtilsTransformTest, ChildrenComeInPreOrderAndTransformsReset) {
    using engine::GameObject;
    GameObject* root = GameObject::Create("r");
    GameObject* a = GameObject::Create("a", &root->transform());
    GameObject* a1 = GameObject::Create("a1", &a->transform());
    GameObject* b = GameObject::Create("b", &root->transform());
    // The root itself is left out, and a's child comes before a's sibling.
    auto all = Utils::GetAllChilds(root->transform());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], &a->transform());
    EXPECT_EQ(all[1], &a1->transform());
    EXPECT_EQ(all[2], &b->transform());
    a->transform().SetLocalPosition({3, 3, 0});
    a->transform().SetLocalScale({2, 2, 2});
    Utils::ResetTransform(a->transform());
    EXPECT_EQ(a->transform().localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(a->transform().localScale(), engine::Vector3(1, 1, 1));
    root->transform().SetLocalScale({2, 2, 1});
    // The root scales by 2 and a was reset to 1, so a1 needs a local x scale of 0.5 to reach 1 in
    // the world.
    Utils::SetGlobalScale(a1->transform(), {1, 1, 1});
    EXPECT_NEAR(a1->transform().lossyScale().x, 1, 1e-5);
    Utils::SetLayerAllChild(root, "MapUI", false);
    // a1 is a grandchild, so this shows that the layer goes deeper than the direct children.
    EXPECT_EQ(a1->layer(), root->layer());
    EXPECT_NE(root->layer(), 0);
}

TEST(DateTimeTest, ParsesFormatsAndConverts) {
    auto d = DateTime::Parse("2024-02-29T23:59:30Z");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(d->ToString("yyyy-MM-dd HH:mm:ss"), "2024-02-29 23:59:30");
    EXPECT_EQ(d->GetDayOfWeek(), DayOfWeek::Thursday);
    // Half a minute before midnight on a leap day, so the sum carries through the day and month
    // into March 1.
    EXPECT_EQ(d->AddSeconds(30).ToString("yyyy-MM-dd HH:mm:ss"), "2024-03-01 00:00:00");
    auto off = DateTime::Parse("2024-01-01T08:00:00+08:00");
    ASSERT_TRUE(off);
    // The offset is taken off to reach UTC: 08:00 at +08:00 is 00:00.
    EXPECT_EQ(off->ToString("yyyy-MM-dd HH:mm"), "2024-01-01 00:00");
    auto us = DateTime::Parse("3/7/2023 1:05:09 PM");
    ASSERT_TRUE(us);
    // Slashed dates are read month first, so 3/7 is March 7, and 1 PM becomes 13.
    EXPECT_EQ(us->ToString(), "03/07/2023 13:05:09");
    for (const char* bad : {"", "2023-02-30", "hello", "2023-13-01", "13/40/2020"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    DateTime u = DateTime::UtcNow();
    EXPECT_LE(std::abs((u.ToLocalTime().ToUniversalTime() - u).TotalSeconds()), 1.0);
    // Taken before the call, because unreadable text falls back to a time no earlier than this
    // moment.
    auto before = DateTime::UtcNow();
    auto fallback = Utils::StringToDateTime("garbage");
    EXPECT_GE(fallback, before);
}

TEST(DateTimeTest, WeekBoundaries) {
    DateTime wed(2024, 5, 15, 13, 0, 0);  // a Wednesday
    DateTime mon = DateTimeUtil::GetFirstDayOfWeek(wed, DayOfWeek::Monday);
    EXPECT_EQ(mon.ToString("yyyy-MM-dd HH:mm"), "2024-05-13 00:00");
    // The result is the Monday after the week, 13 + 7 = 20, and not Sunday the 19th. Callers
    // should treat it as an exclusive end.
    EXPECT_EQ(DateTimeUtil::GetLastDayOfWeek(wed, DayOfWeek::Monday).ToString("yyyy-MM-dd"), "2024-05-20");
    EXPECT_EQ(DateTimeUtil::GetFirstDayOfWeek(wed, "SUNDAY").ToString("yyyy-MM-dd"), "2024-05-12");
    // A date already on the first day at midnight stays as it is and does not slip back a week.
    EXPECT_EQ(DateTimeUtil::GetFirstDayOfWeek(mon, DayOfWeek::Monday), mon);
}
