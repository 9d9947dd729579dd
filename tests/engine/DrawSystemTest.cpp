/*
 * Checks what the draw system collects for a frame, without looking at pixels. Renderers are set
 * up on game objects, Frame() runs, and the tests then inspect the resulting world and screen
 * command lists: their order, size, vertices and text boxes. The lists describe the latest frame,
 * so a change to a renderer shows up after another Frame(). The sorting layers, draw system and
 * tweens are reached through shared state, which is why some tests undo what they add.
 */
#include <gtest/gtest.h>

#include "DrawFixture.h"
#include "engine/Tween.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SortingLayers.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextMesh.h"

using namespace engine;
using namespace engine::draw;

namespace {
// Sprites are enabled as they are created, so the order of calls to this helper is the submission
// order that breaks ties in sorting.
SpriteRenderer* Sprite(const char* name, const char* layer, int order, Vector3 pos = {}) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition(pos);
    auto* s = go->AddComponent<SpriteRenderer>();
    s->SetShape(Shape::Rectangle({1, 1}, Color::White()));
    s->SetSortingLayer(layer);
    s->sortingOrder = order;
    return s;
}
}  // namespace

class DrawSystemTest : public PlatformTest {
protected:
    // The null mode still fills the command lists, which is all these tests read, so no display or
    // picture is needed.
    void SetUp() override {
        PlatformTest::SetUp();
        Use(PlatformMode::Null);
    }
};

TEST_F(DrawSystemTest, SortingLayersRunFromBackgroundToUi) {
    std::vector<std::string> expected = {"Background", "Default", "Map", "Pickup", "Fish", "Effect", "UI"};
    EXPECT_EQ(SortingLayers::Names(), expected);
    // Default is fixed at 0 and the values rise strictly along the list, so Background has to be
    // negative.
    EXPECT_EQ(SortingLayers::Value("Default"), 0);
    for (size_t i = 1; i < expected.size(); ++i)
        EXPECT_LT(SortingLayers::Value(expected[i - 1]), SortingLayers::Value(expected[i])) << expected[i];
    int top = SortingLayers::Add("Overlay");
    EXPECT_GT(top, SortingLayers::Value("UI"));
    // Adding a name twice gives back the first value and does not create a second layer.
    EXPECT_EQ(SortingLayers::Add("Overlay"), top);
    log::Capture cap;
    // An unknown name falls back to 0, the same value as Default. Two lookups log one warning, so
    // a bad name used every frame does not flood the log.
    EXPECT_EQ(SortingLayers::Value("Nope"), 0);
    EXPECT_EQ(SortingLayers::Value("Nope"), 0);
    EXPECT_EQ(cap.Count("Unknown sorting layer \"Nope\""), 1u);
    // The layer table is static, so Overlay would otherwise remain and spoil the exact comparison
    // of names in a later run.
    SortingLayers::Reset();
}

TEST_F(DrawSystemTest, CommandsSortByLayerThenOrderThenSubmission) {
    // The orders are chosen to contradict the layers: Background has 50 and Effect has -5, yet
    // Background must come first and Effect last. Creation order differs from the result too.
    Sprite("fish-2", "Fish", 2);
    Sprite("map-9", "Map", 9);
    Sprite("fish-1a", "Fish", 1);
    Sprite("bg", "Background", 50);
    Sprite("fish-1b", "Fish", 1);
    Sprite("effect", "Effect", -5);
    Frame();
    auto& list = DrawSystem::Instance().world();
    ASSERT_EQ(list.size(), 6u);
    std::vector<std::pair<int, int>> got;
    for (auto* c : list.Sorted()) got.push_back({c->sortingLayer, c->order});
    int fish = SortingLayers::Value("Fish");
    std::vector<std::pair<int, int>> want = {{SortingLayers::Value("Background"), 50},
                                             {SortingLayers::Value("Map"), 9},
                                             {fish, 1},
                                             {fish, 1},
                                             {fish, 2},
                                             {SortingLayers::Value("Effect"), -5}};
    EXPECT_EQ(got, want);
    // Equal layer and order: submission (enable) order.
    auto sorted = list.Sorted();
    // The two fish commands with order 1 compare equal as pairs above, so the sequence number is
    // what shows that they kept their submission order.
    EXPECT_LT(sorted[2]->seq, sorted[3]->seq);
}

TEST_F(DrawSystemTest, OnlyActiveEnabledRenderersAreCollected) {
    auto* a = Sprite("a", "Default", 0);
    auto* b = Sprite("b", "Default", 0);
    auto* c = Sprite("c", "Default", 0);
    // Two different ways to hide a sprite: b has its component disabled, c has its whole object
    // inactive. That leaves a alone in the list.
    b->SetEnabled(false);
    c->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(DrawSystem::Instance().world().size(), 1u);
    // The survivor changes while the count stays at 1: a is destroyed, b comes back and c is still
    // inactive.
    Destroy(a->gameObject());
    b->SetEnabled(true);
    Frame();
    EXPECT_EQ(DrawSystem::Instance().world().size(), 1u);
    EXPECT_EQ(DrawSystem::Instance().drawableCount(), 1);
}

TEST_F(DrawSystemTest, TheDrawListStaysSmallWhenObjectsGoOnAndOffWithoutDrawing) {
    auto& ds = DrawSystem::Instance();
    ds.drawEnabled = false;  // headless runs collect nothing
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < 50; ++i) sprites.push_back(Sprite("s", "Default", i));
    const int live = ds.drawableCount();
    const size_t start = ds.drawableListSize();
    for (int round = 0; round < 200; ++round) {
        for (auto* s : sprites) s->gameObject()->SetActive(false);
        for (auto* s : sprites) s->gameObject()->SetActive(true);
    }
    EXPECT_EQ(ds.drawableCount(), live);
    // The sprites are switched on 50 * 200 = 10000 times. A list that appended an entry at each
    // switch, without dropping stale ones, would far exceed this bound; with a start of 50 it is
    // 230.
    EXPECT_LE(ds.drawableListSize(), 2 * start + 130);
    // The order of the survivors is kept: drawing resumes with every sprite, in order.
    ds.drawEnabled = true;
    Frame();
    ASSERT_EQ(ds.world().size(), sprites.size());
}

// One large mesh (a particle burst, a map) among many small ones, at a different place in
// the list every frame: the buffers kept between frames must not each grow to its size.
TEST_F(DrawSystemTest, DrawListKeepsBuffersNearWhatAFrameUses) {
    constexpr int kCommands = 300, kSmall = 6, kLarge = 20000;
    // One frame needs 299 * 6 + 20000 = 21794 vertices. If each of the 300 buffers grew to the
    // large size they would hold 6 million, against a limit of 8 * 21794 = 174352.
    const size_t frameVertices = static_cast<size_t>(kCommands - 1) * kSmall + kLarge;
    struct Case {
        const char* name;
        int step;  // where the large mesh moves each frame
    };
    for (const Case& c : {Case{"in place", 0}, Case{"moving by one", 1}, Case{"jumping", 137}}) {
        DrawList list;
        for (int frame = 0; frame < 400; ++frame) {
            list.Clear();
            // With a step of 137 the large mesh goes to 0, 137, 274, then 411 - 300 = 111. As 137
            // and 300 share no factor, it visits all 300 places within the 400 frames, and so does
            // a step of 1.
            const int large = (frame * c.step) % kCommands;
            for (int i = 0; i < kCommands; ++i) {
                Command& cmd = list.Add(Space::World, 0, i);
                cmd.vertices.resize(i == large ? kLarge : kSmall);
            }
        }
        // Clearing ends the last frame, so its buffers count as spare when the capacity is
        // measured.
        list.Clear();
        EXPECT_LE(list.spareCapacity(), 8 * frameVertices) << c.name;
        // The large buffer is still kept: the next frame need not allocate it again.
        EXPECT_GE(list.spareCapacity(), static_cast<size_t>(kLarge)) << c.name;
    }
}

TEST_F(DrawSystemTest, SpriteVerticesFollowTheWorldMatrix) {
    auto* s = Sprite("s", "Default", 0, {10, 5});
    s->size = {2, 4};
    s->transform().SetLocalRotation(90);
    s->color = {1, 0, 0, 0.5f};
    Frame();
    auto& cmd = DrawSystem::Instance().world().commands().at(0);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (auto& v : cmd.vertices) {
        minX = std::min(minX, v.pos.x); maxX = std::max(maxX, v.pos.x);
        minY = std::min(minY, v.pos.y); maxY = std::max(maxY, v.pos.y);
        EXPECT_EQ(v.color, (Color{1, 0, 0, 0.5f}));
    }
    // 2 wide, 4 tall, turned a quarter: 4 wide, 2 tall around (10, 5).
    EXPECT_NEAR(minX, 8, 1e-4f);
    EXPECT_NEAR(maxX, 12, 1e-4f);
    EXPECT_NEAR(minY, 4, 1e-4f);
    EXPECT_NEAR(maxY, 6, 1e-4f);
}

TEST_F(DrawSystemTest, ScreenLayersRunInSortingOrderAndCanBeRemoved) {
    std::vector<int> calls;
    auto& ds = DrawSystem::Instance();
    // The layer with order 10 is registered first on purpose: the callbacks must run by order, -1
    // before 10, not by registration.
    int a = ds.AddScreenLayer([&](DrawList& l) { calls.push_back(10); DrawList::Rect(l.Add(Space::Screen, 10, 0), {0, 0, 5, 5}, Color::White()); }, 10);
    int b = ds.AddScreenLayer([&](DrawList& l) { calls.push_back(-1); DrawList::Rect(l.Add(Space::Screen, -1, 0), {0, 0, 5, 5}, Color::White()); }, -1);
    Frame();
    EXPECT_EQ(calls, (std::vector<int>{-1, 10}));
    EXPECT_EQ(ds.screen().size(), 2u);
    ds.RemoveScreenLayer(a);
    ds.RemoveScreenLayer(b);
    calls.clear();
    Frame();
    EXPECT_TRUE(calls.empty());
    // The list is rebuilt for the frame, so commands from the removed layers do not linger.
    EXPECT_EQ(ds.screen().size(), 0u);
}

TEST_F(DrawSystemTest, FadeSpriteReachesItsAlphaAndDiesByTarget) {
    auto* s = Sprite("s", "Default", 0);
    FadeSprite(*s, 0, 0.5f).SetEase(Ease::Linear);
    // Fifteen frames of 1/60 s are 0.25 s, half of the linear fade, so alpha has gone from 1 to
    // about 0.5.
    Frames(15);
    EXPECT_NEAR(s->alpha(), 0.5f, 0.05f);
    // The tween is found by its target, the sprite pointer, and the result is the number killed.
    // Alpha must then hold its value for 30 frames, which is longer than the rest of the fade.
    EXPECT_EQ(TweenManager::Instance().Kill(s), 1);
    Frames(30);
    EXPECT_NEAR(s->alpha(), 0.5f, 0.05f);
    FadeSprite(*s, 0, 0.2f);
    Destroy(s->gameObject());
    Frames(20);  // the link ends it with the sprite
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(DrawSystemTest, LineAreaFollowsWidthAndLength) {
    auto* go = GameObject::Create("line");
    auto* line = go->AddComponent<LineRenderer>();
    line->points = {{0, 0}, {2, 0}, {2, 2}};
    line->SetWidth(0.2f);
    Frame();
    // The mesh here is just a calculator: it takes the command's vertices so that Area() can add
    // up their triangles.
    ShapeMesh m;
    m.vertices = DrawSystem::Instance().world().commands().at(0).vertices;
    EXPECT_NEAR(m.Area(), 0.8f, 0.02f);  // two 2-long segments, mitred corner
    line->loop = true;
    line->points = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    Frame();
    m.vertices = DrawSystem::Instance().world().commands().at(0).vertices;
    // The closed line is a square ring. Half the width lies on either side of the path, giving 2.2
    // outside and 1.8 inside: 4.84 - 3.24 = 1.6.
    EXPECT_NEAR(m.Area(), 2.2f * 2.2f - 1.8f * 1.8f, 1e-3f);
}

TEST_F(DrawSystemTest, MeshSkipsTrianglesWithBadIndices) {
    auto* go = GameObject::Create("mesh");
    auto* mr = go->AddComponent<MeshRenderer>();
    mr->mesh.positions = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // The third triangle uses index 9 with just four positions. It is dropped as a whole, while
    // the two valid ones give 2 * 3 = 6 vertices.
    mr->mesh.indices = {0, 1, 2, 1, 3, 2, 0, 9, 2};
    Frame();
    EXPECT_EQ(DrawSystem::Instance().world().commands().at(0).vertices.size(), 6u);
}

TEST_F(DrawSystemTest, TextMeshBoxIsAnchoredByAlignment) {
    auto* go = GameObject::Create("text");
    go->transform().SetPosition({3, 1});
    auto* t = go->AddComponent<TextMesh>();
    t->text = "abcd";
    t->fontSize = 1;
    t->halign = HAlign::Left;
    t->valign = VAlign::Bottom;
    Frame();
    auto& cmd = DrawSystem::Instance().world().commands().at(0);
    // The text is optional in a command, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(cmd.text);
    // With left and bottom alignment the box starts exactly at the object's position and extends
    // right and up from it.
    EXPECT_FLOAT_EQ(cmd.text->box.x, 3);
    EXPECT_FLOAT_EQ(cmd.text->box.y, 1);
    EXPECT_NEAR(cmd.text->box.width, 4 * 0.55f, 1e-4f);  // the null back end's estimate
    EXPECT_NEAR(cmd.text->box.height, 1.2f, 1e-4f);
}
