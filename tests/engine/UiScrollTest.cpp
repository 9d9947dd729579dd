#include <gtest/gtest.h>

#include <map>

#include "UiTestSupport.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"

using namespace engine;
using namespace engine::ui;

class UiScroll : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Canvas::SetScreenSize({1920, 1080});
        canvas = MakeCanvas();
    }
    // A scroll view of the given size with a content child anchored at its top-left.
    ScrollRect* MakeScroll(Vector2 size, Vector2 contentSize) {
        auto* go = MakeImage("scroll", canvas, {0, 0}, size);
        go->AddComponent<RectMask2D>();
        auto* content = GameObject::Create("content", &go->transform());
        content->AddComponent<RectTransform>()->Set({0, 1}, {0, 1}, {0, 1}, {0, 0}, contentSize);
        auto* sr = go->AddComponent<ScrollRect>();
        sr->content = RectTransform::Of(content);
        return sr;
    }
    GameObject* canvas = nullptr;
};

TEST_F(UiScroll, RecyclingListMakesOnlyVisibleCellsAndRebindsOnScroll) {
    ScrollRect* sr = MakeScroll({400, 500}, {400, 0});
    sr->horizontal = false;
    auto* list = sr->gameObject()->AddComponent<RecyclingList>();
    list->itemSize = {400, 100};
    int created = 0;
    std::map<const GameObject*, int> bound;
    list->createItem = [&](Transform* parent) {
        ++created;
        auto* go = GameObject::Create("cell", parent);
        go->AddComponent<RectTransform>();
        go->AddComponent<Image>();
        return go;
    };
    list->bindItem = [&](GameObject* go, int index) { bound[go] = index; };
    list->SetItemCount(1000);
    Frame();
    EXPECT_EQ(created, 5);
    EXPECT_EQ(list->firstVisible(), 0);
    EXPECT_EQ(list->lastVisible(), 4);
    EXPECT_FLOAT_EQ(sr->content->rect().height, 100000);

    // Scroll by a row and a half: rows 1..6 are in view; the cell of row 0 shows a new row.
    GameObject* firstCell = list->CellFor(0);
    sr->content->SetAnchoredPosition({0, 150});
    Frame();
    EXPECT_EQ(list->firstVisible(), 1);
    EXPECT_EQ(list->lastVisible(), 6);
    EXPECT_EQ(created, 6);
    EXPECT_EQ(list->instantiatedCount(), 6);
    EXPECT_EQ(bound[firstCell], 5);  // the first new row reuses the recycled cell
    EXPECT_EQ(bound[list->CellFor(6)], 6);

    // Jump far: still six cells, bound to the rows in view.
    list->ScrollToIndex(500);
    Frame();
    EXPECT_EQ(list->firstVisible(), 500);
    EXPECT_EQ(created, 6);
    for (int i = 500; i <= list->lastVisible(); ++i) {
        ASSERT_NE(list->CellFor(i), nullptr);
        EXPECT_EQ(bound[list->CellFor(i)], i);
    }
    // A cell sits at its row in the content.
    EXPECT_FLOAT_EQ(RectTransform::Of(list->CellFor(500))->anchoredPosition().y, -50000);
}

TEST_F(UiScroll, RecyclingGridFillsRows) {
    ScrollRect* sr = MakeScroll({400, 300}, {400, 0});
    auto* list = sr->gameObject()->AddComponent<RecyclingList>();
    list->itemSize = {100, 100};
    list->constraintCount = 4;
    int created = 0;
    list->createItem = [&](Transform* parent) {
        ++created;
        auto* go = GameObject::Create("cell", parent);
        go->AddComponent<RectTransform>();
        return go;
    };
    list->SetItemCount(30);
    Frame();
    EXPECT_EQ(created, 12);  // three rows of four
    EXPECT_FLOAT_EQ(RectTransform::Of(list->CellFor(5))->anchoredPosition().x, 100);
    EXPECT_FLOAT_EQ(RectTransform::Of(list->CellFor(5))->anchoredPosition().y, -100);
}

TEST_F(UiScroll, DragScrollsWithElasticEdgeAndInertia) {
    ScrollRect* sr = MakeScroll({400, 400}, {400, 2000});
    sr->horizontal = false;
    Frame();
    Vector2 c = Centre(sr->gameObject());
    // Dragging down at the top pulls past the edge, then springs back.
    Drag(c, c + Vector2{0, 100});
    EXPECT_LT(sr->content->anchoredPosition().y, 0);
    Frames(120);
    EXPECT_NEAR(sr->content->anchoredPosition().y, 0, 0.5f);
    // A fast upward drag keeps moving after release.
    Drag(c, c - Vector2{0, 200}, 4);
    float atRelease = sr->content->anchoredPosition().y;
    Frames(10);
    EXPECT_GT(sr->content->anchoredPosition().y, atRelease + 1);
    EXPECT_GT(sr->verticalNormalizedPosition(), 0);
    EXPECT_LT(sr->verticalNormalizedPosition(), 1);
}

TEST_F(UiScroll, ScrollSnapSettlesOnPages) {
    ScrollRect* sr = MakeScroll({400, 300}, {1200, 300});
    sr->vertical = false;
    for (int i = 0; i < 3; ++i) {
        auto* page = GameObject::Create("page", &sr->content->transform());
        page->AddComponent<RectTransform>()->Set({0, 1}, {0, 1}, {0, 1}, {400.f * static_cast<float>(i), 0}, {400, 300});
    }
    auto* snap = sr->gameObject()->AddComponent<ScrollSnap>();
    std::vector<int> pages;
    snap->onPageChanged.Add([&](int p) { pages.push_back(p); });
    Frame();
    EXPECT_EQ(snap->Pages(), 3);
    Vector2 c = Centre(sr->gameObject());
    // A short swipe left moves one page on.
    Drag(c, c - Vector2{120, 0});
    EXPECT_EQ(snap->currentPage(), 1);
    EXPECT_TRUE(FramesUntil([&] { return !snap->isSnapping(); }, 600));
    EXPECT_NEAR(sr->horizontalNormalizedPosition(), 0.5f, 1e-3f);
    EXPECT_NEAR(sr->content->anchoredPosition().x, -400, 0.5f);
    // A tiny drag falls back to the page it started on.
    Drag(c, c + Vector2{30, 0}, 3);
    EXPECT_EQ(snap->currentPage(), 1);
    snap->NextPage();
    EXPECT_TRUE(FramesUntil([&] { return !snap->isSnapping(); }, 600));
    EXPECT_EQ(snap->currentPage(), 2);
    EXPECT_NEAR(sr->horizontalNormalizedPosition(), 1, 1e-3f);
    snap->NextPage();  // already last
    EXPECT_EQ(pages, (std::vector<int>{1, 2}));
}
