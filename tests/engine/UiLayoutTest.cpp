/*
 * Checks where the layout components put children and how large they make them. Each test adds a
 * layout component to the fixture's 1000x400 panel, fills it through Kids, runs a frame so the
 * layout happens, then reads the results through Inset and SizeOf. Expected numbers are written in
 * canvas units, which works because the fixture picks a screen size where one unit is one pixel.
 * The grid test also asks for the grid's dimensions directly, without a frame.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Offset of a child's screen rect from its parent's top-left corner (1920x1080: 1 px = 1 unit).
Vector2 Inset(GameObject* child) {
    // Screen rects have y growing downwards, so a larger y here means further below the parent's
    // top edge. The child must have a parent with a RectTransform.
    Rect p = RectTransform::Of(child->transform().parent()->gameObject())->GetScreenRect();
    Rect c = RectTransform::Of(child)->GetScreenRect();
    return {c.x - p.x, c.y - p.y};
}
Vector2 SizeOf(GameObject* go) {
    Rect r = RectTransform::Of(go)->rect();
    return {r.width, r.height};
}
}  // namespace

class UiLayout : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Has to come after the base SetUp, which sets 1280x720; at that size the canvas scales by
        // 2/3 and pixel insets would no longer equal units.
        Canvas::SetScreenSize({1920, 1080});
        canvas = MakeCanvas();
        panel = MakeElement("panel", canvas, {0, 0}, {1000, 400});
    }
    // The children all start centred on the panel, so any other position seen later was given by
    // the layout group.
    std::vector<GameObject*> Kids(int n, Vector2 size = {100, 50}) {
        std::vector<GameObject*> out;
        for (int i = 0; i < n; ++i) out.push_back(MakeImage("k" + std::to_string(i), panel, {0, 0}, size));
        return out;
    }
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(UiLayout, HorizontalPlacesChildrenInARow) {
    auto* g = panel->AddComponent<HorizontalLayoutGroup>();
    // The first two values pad horizontally and the last two vertically, so the first child lands
    // at x 10, y 20.
    g->padding = {10, 10, 20, 20};
    g->spacing = 10;
    g->childForceExpandWidth = false;
    g->childForceExpandHeight = false;
    auto kids = Kids(3);
    Frame();
    EXPECT_EQ(Inset(kids[0]), (Vector2{10, 20}));
    // 10 padding + 100 width + 10 spacing = 120; the next child is another 110 along.
    EXPECT_EQ(Inset(kids[1]), (Vector2{120, 20}));
    EXPECT_EQ(Inset(kids[2]), (Vector2{230, 20}));
    EXPECT_EQ(SizeOf(kids[2]), (Vector2{100, 50}));

    // Written after a finished layout, so the group must lay out again on the next frame to pass.
    g->childAlignment = TextAnchor::LowerRight;
    Frame();
    // Row of 320 ends at 1000 - 10; bottom at 400 - 20.
    EXPECT_EQ(Inset(kids[0]), (Vector2{670, 330}));
}

TEST_F(UiLayout, HorizontalControlsAndExpandsChildSizes) {
    auto* g = panel->AddComponent<HorizontalLayoutGroup>();
    g->padding = {20, 20, 0, 0};
    g->spacing = 30;
    g->childControlWidth = true;
    g->childControlHeight = true;
    auto kids = Kids(3);
    kids[2]->AddComponent<LayoutElement>()->flexibleWidth = 2;  // twice the share of the free space
    Frame();
    // 1000 - 40 padding - 60 spacing = 900, shared 1:1:2.
    EXPECT_FLOAT_EQ(SizeOf(kids[0]).x, 225);
    EXPECT_FLOAT_EQ(SizeOf(kids[2]).x, 450);
    EXPECT_FLOAT_EQ(SizeOf(kids[1]).y, 400);
    // 20 + 225 + 30 = 275, and one more 225 + 30 gives 530 for the last child.
    EXPECT_EQ(Inset(kids[1]), (Vector2{275, 0}));
    EXPECT_EQ(Inset(kids[2]), (Vector2{530, 0}));
}

TEST_F(UiLayout, VerticalStacksWithPreferredSizes) {
    auto* g = panel->AddComponent<VerticalLayoutGroup>();
    g->spacing = 5;
    g->childControlHeight = true;
    g->childForceExpandHeight = false;
    g->childForceExpandWidth = false;
    g->childAlignment = TextAnchor::UpperCenter;
    auto kids = Kids(3);
    kids[0]->AddComponent<LayoutElement>()->preferredHeight = 80;
    kids[1]->AddComponent<LayoutElement>()->preferredHeight = 60;
    auto* ignored = kids[2]->AddComponent<LayoutElement>();
    ignored->ignoreLayout = true;
    Frame();
    // Width is not controlled here, so the child keeps its 100 and is centred: (1000 - 100) / 2 =
    // 450. The second child starts at 80 + 5 = 85, using the preferred height instead of the 50 it
    // was made with.
    EXPECT_EQ(Inset(kids[0]), (Vector2{450, 0}));
    EXPECT_EQ(Inset(kids[1]), (Vector2{450, 85}));
    EXPECT_FLOAT_EQ(SizeOf(kids[1]).y, 60);
    // The ignored child keeps its own place at the centre.
    EXPECT_EQ(Inset(kids[2]), (Vector2{450, 175}));
}

TEST_F(UiLayout, GridFillsRowsWithAFixedColumnCount) {
    auto* g = panel->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 80};
    g->spacing = {10, 20};
    g->padding = {5, 5, 5, 5};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    auto kids = Kids(5);
    Frame();
    EXPECT_EQ(Inset(kids[0]), (Vector2{5, 5}));
    // Two columns along: 5 + 2 * (100 + 10) = 225. Child 3 wraps to the second row, at 5 + 80 + 20
    // = 105.
    EXPECT_EQ(Inset(kids[2]), (Vector2{225, 5}));
    EXPECT_EQ(Inset(kids[3]), (Vector2{5, 105}));
    EXPECT_EQ(SizeOf(kids[4]), (Vector2{100, 80}));
    // Flexible: as many columns as fit (1000 - 10 + 10) / 110 = 9.
    g->constraint = GridLayoutGroup::Constraint::Flexible;
    int cols, rows;
    // Twenty cells at nine per row need three rows, the last one partly filled. The
    // constraintCount of 3 set above has no effect in this mode.
    g->GridSize(20, {1000, 400}, cols, rows);
    EXPECT_EQ(cols, 9);
    EXPECT_EQ(rows, 3);
}

TEST_F(UiLayout, ContentSizeFitterWrapsAGroup) {
    auto* g = panel->AddComponent<VerticalLayoutGroup>();
    g->padding = {0, 0, 10, 10};
    g->spacing = 4;
    g->childForceExpandHeight = false;
    auto* fitter = panel->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Kids(4, {100, 50});
    Frame();
    // The panel shrinks from 400 to 232: vertical padding, four children at their own 50 height
    // and the three gaps between them.
    EXPECT_FLOAT_EQ(SizeOf(panel).y, 20 + 4 * 50 + 3 * 4);
}
