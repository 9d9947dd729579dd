/*
 * Checks how anchors, pivot, position and size turn into rectangles, both in local units and in
 * screen pixels. A table of cases drives one parameterised test across several window sizes, and
 * the remaining tests cover nesting, edge insets, copying, and rotation with scale. Local rects
 * and anchored positions have y pointing up, while screen rects have y pointing down from the
 * top-left, so expected values change sign between the two.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"

using namespace engine;
using namespace engine::ui;

namespace {

// One row of the table. Position and size are in canvas units with y up; only the expected rect is
// in pixels.
struct RectCase {
    const char* name;
    Vector2 screen;
    Vector2 anchorMin, anchorMax, pivot, pos, size;
    Rect expected;  // screen pixels, top-left origin
};

void ExpectRectNear(const Rect& a, const Rect& b) {
    EXPECT_NEAR(a.x, b.x, 0.05f);
    EXPECT_NEAR(a.y, b.y, 0.05f);
    EXPECT_NEAR(a.width, b.width, 0.05f);
    EXPECT_NEAR(a.height, b.height, 0.05f);
}

}  // namespace

// Combines the usual UI fixture, whose TearDown puts the screen size back after each case, with
// access to the case's parameter.
class UiRectLayout : public UiTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(UiRectLayout, ScreenRectFollowsAnchorsPivotAndScaler) {
    const RectCase& c = GetParam();
    Canvas::SetScreenSize(c.screen);
    auto* canvas = MakeCanvas();
    auto* go = GameObject::Create("el", &canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    // For offCentre1080 the anchor is at pixel (960, 540). Moving by (100, 50) puts the pivot at
    // (1060, 490), since up means a smaller screen y. The pivot is the bottom-left corner, so the
    // top is 490 - 150 = 340. For stretch720 the size is relative to the anchored area: 1920 - 100
    // = 1820 units, then times 2/3.
    rt->Set(c.anchorMin, c.anchorMax, c.pivot, c.pos, c.size);
    Frame();
    ExpectRectNear(rt->GetScreenRect(), c.expected);
}

// Reference 1920x1080, matched on height: 1280x720 scales by 2/3, 1920x1080 by 1, and a
// wider 2560x1080 window keeps the scale and widens the canvas.
INSTANTIATE_TEST_SUITE_P(
    Ui, UiRectLayout,
    ::testing::Values(
        RectCase{"centre720", {1280, 720}, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {300, 150}, {540, 310, 200, 100}},
        RectCase{"centre1080", {1920, 1080}, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {300, 150}, {810, 465, 300, 150}},
        RectCase{"offCentre1080", {1920, 1080}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {300, 150}, {1060, 340, 300, 150}},
        RectCase{"stretch720", {1280, 720}, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-100, -100}, {100.f / 3, 100.f / 3, 1820 * 2.f / 3, 980 * 2.f / 3}},
        RectCase{"stretch1080", {1920, 1080}, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-100, -100}, {50, 50, 1820, 980}},
        RectCase{"topLeft720", {1280, 720}, {0, 1}, {0, 1}, {0, 1}, {30, -60}, {300, 150}, {20, 40, 200, 100}},
        RectCase{"topLeft1080", {1920, 1080}, {0, 1}, {0, 1}, {0, 1}, {30, -60}, {300, 150}, {30, 60, 300, 150}},
        RectCase{"bottomRight720", {1280, 720}, {1, 0}, {1, 0}, {1, 0}, {-30, 60}, {300, 150}, {1060, 580, 200, 100}},
        RectCase{"bottomRight1080", {1920, 1080}, {1, 0}, {1, 0}, {1, 0}, {-30, 60}, {300, 150}, {1590, 870, 300, 150}},
        RectCase{"bottomRightWide", {2560, 1080}, {1, 0}, {1, 0}, {1, 0}, {-30, 60}, {300, 150}, {2230, 870, 300, 150}},
        RectCase{"topStretch720", {1280, 720}, {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 120}, {0, 0, 1280, 80}}),
    [](const ::testing::TestParamInfo<RectCase>& i) { return std::string(i.param.name); });

TEST_F(UiTest, NestedRectsFollowTheirParentAndResize) {
    auto* canvas = MakeCanvas();
    auto* panel = MakeElement("panel", canvas, {0, 0}, {800, 400});
    auto* child = GameObject::Create("child", &panel->transform());
    auto* rt = child->AddComponent<RectTransform>();
    rt->Stretch();
    // The minimum offset is the left and bottom inset, the maximum the right and top one, negative
    // when it points inwards.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    // 800 - 10 - 30 = 760 wide and 400 - 20 - 40 = 340 high. The rect is relative to the child's
    // own pivot at its centre, hence the start at minus half of each. No frame has run yet, so the
    // rect must follow from the current values.
    EXPECT_EQ(rt->rect(), (Rect{-380, -170, 760, 340}));
    RectTransform::Of(panel)->SetSizeDelta({1000, 400});
    EXPECT_FLOAT_EQ(rt->rect().width, 960);
    Canvas::SetScreenSize({1920, 1080});
    Frame();
    // Panel 1000x400 at the centre of 1920x1080; child inset 10 left, 40 top.
    Rect s = rt->GetScreenRect();
    // The panel's left edge is at (1920 - 1000) / 2 = 460 and its top at (1080 - 400) / 2 = 340,
    // before the child's insets are added.
    EXPECT_NEAR(s.x, 470, 0.01f);
    EXPECT_NEAR(s.y, 380, 0.01f);
}

TEST_F(UiTest, EdgeInsetSizeWithAnchorsAndCopy) {
    auto* canvas = MakeCanvas();
    auto* panel = MakeElement("panel", canvas, {0, 0}, {800, 400});
    auto* a = MakeElement("a", panel);
    auto* rt = RectTransform::Of(a);
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 50, 200);
    // Each call sets one axis only; the checks below fail if this one disturbs the horizontal
    // result of the first.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 80);
    // Relative to the panel's pivot (its centre): right edge 400 - 50, top edge 200 - 10.
    Vector2 p = rt->LocalPositionInParent();
    Rect r = rt->rect();
    EXPECT_FLOAT_EQ(p.x + r.xMax(), 350);
    EXPECT_FLOAT_EQ(p.y + r.yMax(), 190);
    EXPECT_FLOAT_EQ(r.width, 200);

    auto* b = MakeElement("b", panel);
    auto* brt = RectTransform::Of(b);
    brt->SetAnchors({0, 0}, {1, 1});
    brt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(brt->rect().width, 300);
    // With anchors spread over the whole parent, sizeDelta is the difference from the parent's
    // size: 300 - 800 = -500.
    EXPECT_FLOAT_EQ(brt->sizeDelta().x, -500);

    // Replaces the stretched anchors as well as the size. The rects can be compared because both
    // elements have the same parent.
    brt->CopyFrom(*rt);
    EXPECT_EQ(brt->anchorMin(), rt->anchorMin());
    EXPECT_EQ(brt->anchoredPosition(), rt->anchoredPosition());
    EXPECT_EQ(brt->rect(), rt->rect());
}

TEST_F(UiTest, RotationAndScaleReachTheWorldCorners) {
    Canvas::SetScreenSize({1920, 1080});
    auto* canvas = MakeCanvas();
    auto* el = MakeElement("el", canvas, {0, 0}, {200, 100});
    el->transform().SetLocalRotation(90);
    el->transform().SetLocalScale({2, 2, 1});
    Rect s = RectTransform::Of(el)->GetScreenRect();
    // The element is 400x200 after scaling, and the quarter turn swaps the sides. The screen rect
    // encloses the turned corners, and the centre stays put because the pivot is there.
    EXPECT_NEAR(s.width, 200, 0.01f);
    EXPECT_NEAR(s.height, 400, 0.01f);
    EXPECT_NEAR(s.center().x, 960, 0.01f);
}
