/*
 * Checks the triangles, draw commands and text sizes that UI graphics produce, without rendering
 * them. The image tests call PopulateMesh with a fixed 100 x 50 rect and measure the result
 * through area and bounds, so they do not depend on the order or number of vertices. The draw list
 * test builds a scene of two canvases and reads the sorted commands, in which canvas units have
 * become screen pixels at a scale of 2/3. The text tests rest on the estimator's fixed glyph
 * widths, so the expected sizes can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEstimator.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Sums half the cross product of each vertex triple. The absolute value keeps triangles of
// opposite winding from cancelling out, and overlapping triangles count twice, so an overlap shows
// up as too much area.
float Area(const std::vector<draw::Vertex>& v) {
    float a = 0;
    // Written as i + 2 < size because size() - 2 would wrap around for an empty list; an empty
    // list gives 0.
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        Vector2 p = v[i].pos, q = v[i + 1].pos, r = v[i + 2].pos;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / 2;
    }
    return a;
}
struct Bounds {
    // Starts inside out, so the first vertex replaces all four values. An empty mesh leaves it
    // that way, which is why bounds are compared just for cases with an area.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};
Bounds BoundsOf(const std::vector<draw::Vertex>& v) {
    Bounds b;
    for (auto& p : v) {
        b.x0 = std::min(b.x0, p.pos.x);
        b.x1 = std::max(b.x1, p.pos.x);
        b.y0 = std::min(b.y0, p.pos.y);
        b.y1 = std::max(b.y1, p.pos.y);
    }
    return b;
}
struct FillCase {
    const char* name;
    FillMethod method;
    // Its meaning depends on the method: in the cases below 1 is the right edge for Horizontal but
    // the top edge for Vertical, and Radial360 counts 0 as the bottom and 2 as the top.
    int origin;
    float amount;
    float area;  // of a 100 x 50 rect (5000)
    Bounds bounds;
};
}  // namespace

class UiFill : public UiTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(UiFill, FillAmountGeometry) {
    auto* canvas = MakeCanvas();
    auto* img = MakeImage("img", canvas)->GetComponent<Image>();
    img->type = ImageType::Filled;
    img->fillMethod = GetParam().method;
    img->fillOrigin = GetParam().origin;
    img->SetFillAmount(GetParam().amount);
    std::vector<draw::Vertex> v;
    // The rect is x, y, width and height, centred on the origin with y pointing up.
    img->PopulateMesh(v, {-50, -25, 100, 50}, Color::White());
    EXPECT_NEAR(Area(v), GetParam().area, 0.5f);
    if (GetParam().area > 0) {
        Bounds b = BoundsOf(v), e = GetParam().bounds;
        EXPECT_NEAR(b.x0, e.x0, 1e-3f);
        EXPECT_NEAR(b.x1, e.x1, 1e-3f);
        EXPECT_NEAR(b.y0, e.y0, 1e-3f);
        EXPECT_NEAR(b.y1, e.y1, 1e-3f);
    } else {
        // A zero fill must give no vertices at all; triangles without area would pass the area
        // check above.
        EXPECT_TRUE(v.empty());
    }
}

// The vertical case keeps the top 30 percent: 15 of 50 units, from y = 10 to 25, times 100 is
// 1500. The radial eighth shows that angles are true ones and not stretched to the rect's corners:
// the 45 degree ray from the centre meets the bottom edge at (-25, -25), which leaves a triangle
// of 25 * 25 / 2 = 312.5.
INSTANTIATE_TEST_SUITE_P(
    Ui, UiFill,
    ::testing::Values(FillCase{"horizontalHalf", FillMethod::Horizontal, 0, 0.5f, 2500, {-50, -25, 0, 25}},
                      FillCase{"horizontalFromRight", FillMethod::Horizontal, 1, 0.25f, 1250, {25, -25, 50, 25}},
                      FillCase{"verticalFromTop", FillMethod::Vertical, 1, 0.3f, 1500, {-50, 10, 50, 25}},
                      FillCase{"empty", FillMethod::Vertical, 0, 0, 0, {}},
                      FillCase{"full", FillMethod::Radial360, 0, 1, 5000, {-50, -25, 50, 25}},
                      // Clockwise from the bottom: a quarter covers the lower-left quadrant.
                      FillCase{"radialQuarter", FillMethod::Radial360, 0, 0.25f, 1250, {-50, -25, 0, 0}},
                      FillCase{"radialHalfFromTop", FillMethod::Radial360, 2, 0.5f, 2500, {0, -25, 50, 25}},
                      FillCase{"radialEighth", FillMethod::Radial360, 0, 0.125f, 312.5f, {-25, -25, 0, 0}}),
    [](const ::testing::TestParamInfo<FillCase>& i) { return std::string(i.param.name); });

TEST_F(UiTest, ShapesAndSlicedCornersAreRounded) {
    auto* canvas = MakeCanvas();
    auto* img = MakeImage("img", canvas)->GetComponent<Image>();
    std::vector<draw::Vertex> v;
    img->shape = ImageShape::Ellipse;
    img->PopulateMesh(v, {-50, -25, 100, 50}, Color::White());
    EXPECT_NEAR(Area(v), kPi * 50 * 25, kPi * 50 * 25 * 0.01f);
    // Area adds up whatever is in the list, so each mesh starts with an empty one.
    v.clear();
    img->shape = ImageShape::Rectangle;
    img->type = ImageType::Sliced;
    img->cornerRadius = 10;
    img->PopulateMesh(v, {-50, -25, 100, 50}, Color::White());
    // The four rounded corners together take away a square of side 20 less a circle of radius 10,
    // about 86 units. Straight segments cut off some 3.6 more, which the tolerance of 5 allows
    // for.
    EXPECT_NEAR(Area(v), 5000 - (4 - kPi) * 100, 5);  // arcs of six segments
    v.clear();
    img->type = ImageType::Simple;
    img->preserveAspect = true;
    img->aspectRatio = 1;
    img->PopulateMesh(v, {-50, -25, 100, 50}, Color::White());
    // The largest square in 100 x 50 is 50 x 50. The corner radius is still set, so this also
    // shows that the Simple type takes no notice of it.
    EXPECT_NEAR(Area(v), 2500, 0.01f);
}

TEST_F(UiTest, DrawListSortsCanvasesAndAppliesGroupsAndMasks) {
    // The higher canvas is made first, so creation order alone would give the wrong result.
    auto* high = MakeCanvas(5, "high");
    auto* low = MakeCanvas(1, "low");
    auto* a = MakeImage("a", high, {0, 0}, {300, 150});
    a->GetComponent<Image>()->color = Color(1, 0, 0, 1);
    auto* holder = MakeElement("holder", low, {0, 0}, {600, 300});
    holder->AddComponent<CanvasGroup>()->alpha = 0.5f;
    holder->AddComponent<RectMask2D>();
    auto* b = MakeImage("b", holder, {0, 0}, {900, 900});
    b->GetComponent<Image>()->color = Color(0, 0, 1, 0.8f);
    auto* label = MakeElement("label", high, {0, 100}, {600, 90});
    auto* text = label->AddComponent<Text>();
    text->text = "Hello";
    text->fontSize = 60;
    text->language = "EN";
    draw::DrawList list;
    ui().BuildDrawList(list);
    auto sorted = list.Sorted();
    ASSERT_EQ(sorted.size(), 3u);
    // The low canvas first, clipped by its mask and faded by its group.
    EXPECT_EQ(sorted[0]->sortingLayer, 1);
    EXPECT_EQ(sorted[0]->space, draw::Space::Screen);
    ASSERT_TRUE(sorted[0]->clip.has_value());
    // The 600 wide holder is 400 pixels at 2/3, centred on x = 640, so it starts at 440. The image
    // inside is 900 wide and would reach past it without the clip.
    EXPECT_NEAR(sorted[0]->clip->x, 440, 0.01f);
    EXPECT_NEAR(sorted[0]->clip->width, 400, 0.01f);
    // The image's own alpha times the group's: 0.8 * 0.5.
    EXPECT_NEAR(sorted[0]->vertices[0].color.a, 0.4f, 1e-5f);
    EXPECT_EQ(sorted[1]->sortingLayer, 5);
    EXPECT_EQ(sorted[1]->vertices.size(), 6u);
    EXPECT_EQ(sorted[1]->vertices[0].color, Color(1, 0, 0, 1));
    ASSERT_TRUE(sorted[2]->text.has_value());
    const draw::TextRun& run = *sorted[2]->text;
    EXPECT_EQ(run.utf8, "Hello");
    EXPECT_NEAR(run.size, 40, 1e-4f);
    // Screen y points down: the centre is 100 units above the middle at 360, and half the height
    // is 45 * 2/3 = 30.
    EXPECT_NEAR(run.box.y, 360 - 100.f * 2 / 3 - 30, 0.01f);
    EXPECT_EQ(run.language, "EN");

    // Consecutive images of one canvas share a command.
    MakeImage("c", high, {100, 0}, {50, 50});
    MakeImage("d", high, {200, 0}, {50, 50});
    list.Clear();
    ui().BuildDrawList(list);
    // The text lies between the first image and the two new ones, so the new pair gets a command
    // of its own, with two quads of six vertices, and does not join the first.
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(list.Sorted().back()->vertices.size(), 12u);
}

TEST_F(UiTest, TextEstimateAndBestFit) {
    TextEstimator est;
    draw::TextRun run;
    run.utf8 = "abcd";
    run.size = 20;
    // A Latin glyph counts as 0.55 of the size, a CJK glyph as the full size, and a line as 1.2
    // times the size.
    EXPECT_NEAR(est.Measure(run).x, 4 * 0.55f * 20, 1e-4f);
    EXPECT_NEAR(est.Measure(run).y, 24, 1e-4f);
    run.utf8 = "你好a";
    EXPECT_NEAR(est.Measure(run).x, 2 * 20 + 0.55f * 20, 1e-4f);
    run.utf8 = "aaaa aaaa";
    run.wrap = true;
    run.box = {0, 0, 50, 0};
    // One word is 44 wide and fits into 50; both with the space would be 99.
    EXPECT_NEAR(est.Measure(run).y, 48, 1e-4f);  // two lines

    auto* canvas = MakeCanvas();
    auto* label = MakeElement("label", canvas, {0, 0}, {300, 60});
    auto* text = label->AddComponent<Text>();
    text->text = "0123456789";
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 10;
    text->resizeTextMaxSize = 80;
    // 10 glyphs at 0.55 x size fit 300 wide up to size 54; the height allows 50.
    EXPECT_EQ(text->ResolvedSize({300, 60}), 50);
    // A height of 200 would allow 166, so the width decides now.
    EXPECT_EQ(text->ResolvedSize({300, 200}), 54);
}

// A wrapped best fit shrinks a word that is too wide for its line instead of breaking it;
// CJK texts still break between glyphs.
TEST_F(UiTest, WrappedBestFitKeepsWordsWhole) {
    auto* canvas = MakeCanvas();
    auto* text = MakeElement("label", canvas, {0, 0}, {100, 80})->AddComponent<Text>();
    text->horizontalOverflow = HorizontalWrapMode::Wrap;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 10;
    text->resizeTextMaxSize = 40;
    struct Case {
        const char* text;
        float size;
    };
    // The first case needs 5.5 * size <= 100. In the other two the height decides: two lines take
    // 2.4 * size <= 80, so 33, at which five Latin glyphs are 90.75 wide and three CJK glyphs 99.
    for (const Case& c : {Case{"abcdefghij", 18},  // 10 glyphs in 100: 18 at most
                          Case{"abcde abcde", 33},  // two lines of five
                          Case{"你好你好你好", 33}}) {  // three glyphs a line, two lines
        text->text = c.text;
        EXPECT_EQ(text->ResolvedSize({100, 80}), c.size) << c.text;
    }
}
