/*
 * Builds two repeatable test scenes from engine objects: a canvas full of animated, clickable rows
 * and a camera with random sprites. Both builders create objects in the running engine, so the
 * engine must be initialised before they are called. BuildScreen makes panels, rows, labels and
 * icons through Element and returns how many it made; the row buttons feed the shared click
 * counter. BuildScene draws from a fixed seed, so its layout depends on the sprite count alone.
 */
#pragma once
// Scenes shared by the drawing and UI benchmarks: a screen of 2,000 UI elements and a world
// of sprites.
#include <string>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bench {
using namespace engine;
using namespace engine::ui;
using engine::draw::Camera;
using engine::draw::Shape;
using engine::draw::SpriteRenderer;

// Being an inline variable, this is a single counter for the whole program even when several
// source files include this header.
inline int g_clicks = 0;

// Adds the RectTransform before any other component and hands back the object, so callers can go
// on adding graphics and layout to it.
inline GameObject* Element(const std::string& name, Transform* parent, Vector2 size) {
    auto* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>()->SetSizeDelta(size);
    return go;
}

// 50 panels in a grid, each a vertical layout of 13 rows; a row is a button with a label and
// an icon. Panels and one icon per panel animate. Answers the element count.
inline int BuildScreen() {
    int count = 0;
    auto* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>();
    auto* grid = canvasGo->AddComponent<GridLayoutGroup>();
    grid->cellSize = {180, 1080 / 5.0f - 4};
    grid->spacing = {4, 4};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Ten columns put the 50 panels in 5 rows. A cell is 1080 / 5 - 4 = 212 high, so 5 cells and 4
    // gaps of 4 take 1076 of 1080.
    grid->constraintCount = 10;

    AnimationClip pulse("pulse");
    pulse.wrapMode = AnimationWrap::PingPong;
    pulse.AddTrack("", AnimationTrack::Property::Alpha, {AnimationCurve::Linear(0, 0.6f, 1, 1)});
    AnimationClip spin("spin");
    spin.wrapMode = AnimationWrap::Loop;
    // The turn ends at 360 degrees, the same pose as 0, so the loop restarts without a visible
    // jump.
    spin.AddTrack("", AnimationTrack::Property::Rotation, {AnimationCurve::Linear(0, 0, 2, 360)});

    for (int p = 0; p < 50; ++p) {
        auto* panel = Element("panel" + std::to_string(p), &canvasGo->transform(), {180, 200});
        panel->AddComponent<Image>()->color = Color(0.1f, 0.15f, 0.2f, 1);
        panel->AddComponent<CanvasGroup>();
        auto* v = panel->AddComponent<VerticalLayoutGroup>();
        v->padding = {4, 4, 4, 4};
        v->spacing = 1;
        v->childControlWidth = true;
        v->childControlHeight = true;
        auto* anim = panel->AddComponent<Animation>();
        anim->AddClip(pulse);
        anim->Play("pulse");
        ++count;
        for (int r = 0; r < 13; ++r) {
            auto* row = Element("row", &panel->transform(), {170, 12});
            row->AddComponent<Image>()->color = Color(0.3f, 0.5f, 0.8f, 1);
            row->AddComponent<Button>()->onClick.Add([] { ++g_clicks; });
            auto* label = Element("label", &row->transform(), {0, 0});
            RectTransform::Of(label)->Stretch();
            auto* t = label->AddComponent<Text>();
            t->text = "Row " + std::to_string(r);
            t->fontSize = 10;
            // The label is stretched over the whole row; left as a raycast target it could take
            // the hit meant for the row's button.
            t->raycastTarget = false;
            auto* icon = Element("icon", &row->transform(), {10, 10});
            // Equal minimum and maximum anchors pin the icon to the middle of the row's right edge
            // instead of stretching it.
            RectTransform::Of(icon)->SetAnchors({1, 0.5f}, {1, 0.5f});
            icon->AddComponent<Image>()->shape = ImageShape::Rectangle;
            // One spinning icon per panel plus the panel's own pulse gives 2 x 50 = 100 running
            // animations.
            if (r == 0) {
                auto* a = icon->AddComponent<Animation>();
                a->AddClip(spin);
                a->Play("spin");
            }
            // Row, label and icon. With the panel itself that is 1 + 13 x 3 = 40 per panel, or
            // 2,000 in all; the canvas is not counted.
            count += 3;
        }
    }
    return count;
}

// Sprites of mixed shapes scattered over the camera view.
inline void BuildScene(int sprites) {
    // The constant seed repeats the same scene on each run. Adding, removing or reordering a draw
    // below shifts every later value and so changes the scene being measured.
    Random rng(42);
    GameObject::Create("cam")->AddComponent<Camera>()->orthographicSize = 10;
    for (int i = 0; i < sprites; ++i) {
        auto* go = GameObject::Create("sprite");
        go->transform().SetPosition({rng.Range(-17.0f, 17.0f), rng.Range(-9.5f, 9.5f)});
        go->transform().SetLocalRotation(rng.Range(0.0f, 360.0f));
        auto* s = go->AddComponent<SpriteRenderer>();
        Color c{rng.Value(), rng.Value(), rng.Value(), 1};
        float d = rng.Range(0.3f, 0.8f);
        // Cases 2 and 3 share the default, so 2,000 sprites are 500 circles, 500 rounded
        // rectangles and 1,000 plain ones.
        switch (i % 4) {
            case 0: s->SetShape(Shape::Circle(d, c)); break;
            case 1: s->SetShape(Shape::RoundedRectangle({d, d * 0.6f}, d * 0.15f, c)); break;
            default: s->SetShape(Shape::Rectangle({d, d}, c)); break;
        }
        // Orders 0 to 6 repeat out of step with the four shape cases, so each order holds a mix of
        // shapes.
        s->sortingOrder = i % 7;
    }
}

}  // namespace bench
