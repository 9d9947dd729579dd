/*
 * Gives the UI tests a common fixture that fixes the screen size, builds canvases and elements,
 * and feeds in pointer events. The builders nest: an image is an element with an Image added,
 * placed under a canvas or another element. Gestures inject events at pixel positions and then run
 * frames so the UI system handles them; Centre supplies such a position from an element.
 */
#pragma once
// Helpers for the UI tests: canvases, elements and pointer gestures in screen pixels.
#include "support/EngineFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ui::Canvas::SetScreenSize({1280, 720});
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The screen size is shared by all tests, so one that changed it must not pass it on to
        // the next.
        engine::ui::Canvas::SetScreenSize({1280, 720});
    }

    static engine::ui::UISystem& ui() { return engine::ui::UISystem::Instance(); }

    static engine::GameObject* MakeCanvas(int order = 0, const char* name = "Canvas") {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::ui::RectTransform>();
        go->AddComponent<engine::ui::Canvas>()->sortingOrder = order;
        return go;
    }
    static engine::GameObject* MakeElement(const std::string& name, engine::GameObject* parent,
                                           engine::Vector2 pos = {0, 0}, engine::Vector2 size = {100, 100},
                                           engine::Vector2 anchor = {0.5f, 0.5f}) {
        auto* go = engine::GameObject::Create(name, &parent->transform());
        // Both anchors are the same point, so the size is taken literally and pos is the distance
        // of the element's centre from that point. The parent must not be null.
        go->AddComponent<engine::ui::RectTransform>()->Set(anchor, anchor, {0.5f, 0.5f}, pos, size);
        return go;
    }
    static engine::GameObject* MakeImage(const std::string& name, engine::GameObject* parent,
                                         engine::Vector2 pos = {0, 0}, engine::Vector2 size = {100, 100}) {
        auto* go = MakeElement(name, parent, pos, size);
        go->AddComponent<engine::ui::Image>();
        return go;
    }
    static engine::Vector2 Centre(engine::GameObject* go) {
        return engine::ui::RectTransform::Of(go)->GetScreenRect().center();
    }
    static void Pointer(engine::ui::PointerInput::Kind kind, engine::Vector2 p) {
        ui().InjectPointer({kind, p, 0, 0, {}});
    }
    static void Press(engine::Vector2 p) { Pointer(engine::ui::PointerInput::Kind::Down, p); }
    static void Release(engine::Vector2 p) { Pointer(engine::ui::PointerInput::Kind::Up, p); }
    static void Move(engine::Vector2 p) { Pointer(engine::ui::PointerInput::Kind::Move, p); }
    // Press and release at one point, handled in the next frame.
    static void Click(engine::Vector2 p) {
        Move(p);
        Press(p);
        Release(p);
        Frame();
    }
    // Press at a, move to b in steps, release at b; one frame per step.
    static void Drag(engine::Vector2 a, engine::Vector2 b, int steps = 5) {
        Move(a);
        Press(a);
        // The press gets a frame of its own, so it is handled before the pointer starts to move.
        Frame();
        for (int i = 1; i <= steps; ++i) {
            // The last step has a factor of 1 and lands exactly on b. Fewer steps make a faster
            // drag: 200 pixels in 4 steps is 50 per frame.
            Move(a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        Release(b);
        Frame();
    }
};
