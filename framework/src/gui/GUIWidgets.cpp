/*
 * Builds UI pieces in code: canvases, rects, gradient panels, labels and buttons, plus a small
 * colour palette. The larger pieces are made from the smaller: MakeButton puts a gloss panel and a
 * label on a panel, and both MakePanel and MakeLabel start from MakeRect. Apart from MakeCanvas,
 * the makers return a component, through which the game object is reached.
 */
#include "framework/gui/GUIWidgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIGradientImage.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

namespace {
// Scales the colour and keeps alpha: a red of 0.5 with f = 0.6 becomes 0.3. Nothing is clamped, so
// f above 1 can push a channel past 1.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
}  // namespace

Color GUIWidgets::Navy() { return Color::FromRGBA(10, 34, 72); }
Color GUIWidgets::Ocean() { return Color::FromRGBA(22, 118, 190); }
Color GUIWidgets::Foam() { return Color::FromRGBA(236, 248, 255); }
Color GUIWidgets::Gold() { return Color::FromRGBA(255, 196, 54); }
Color GUIWidgets::Coral() { return Color::FromRGBA(240, 92, 80); }

GameObject* GUIWidgets::MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<ui::RectTransform>();
    auto* canvas = go->AddComponent<ui::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->referenceResolution = {1920, 1080};
    canvas->matchWidthOrHeight = 1;
    return go;
}

ui::RectTransform* GUIWidgets::MakeRect(engine::Transform* parent, const std::string& name, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<ui::RectTransform>();
    // Anchors and pivot all sit at 0.5, so pos is the offset of the rect's centre from the centre
    // of its parent.
    rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    return rt;
}

ui::RectTransform* GUIWidgets::MakeFill(engine::Transform* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->Stretch();
    return rt;
}

GUIGradientImage* GUIWidgets::MakePanel(engine::Transform* parent, const std::string& name, Vector2 pos, Vector2 size,
                                        Color top, Color bottom, float radius) {
    auto* rt = MakeRect(parent, name, pos, size);
    auto* img = rt->gameObject()->AddComponent<GUIGradientImage>();
    img->topColor = top;
    img->bottomColor = bottom;
    // A radius of zero or less gives square corners.
    img->shape = radius > 0 ? ui::ImageShape::RoundedRectangle : ui::ImageShape::Rectangle;
    img->cornerRadius = radius;
    return img;
}

ui::Text* GUIWidgets::MakeLabel(engine::Transform* parent, const std::string& name, Vector2 pos, Vector2 size,
                                const std::string& text, float fontSize, Color color, ui::TextAnchor align) {
    auto* rt = MakeRect(parent, name, pos, size);
    auto* t = rt->gameObject()->AddComponent<ui::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = align;
    // Labels let pointer hits through, so text on a button does not block it.
    t->raycastTarget = false;
    // fontSize acts as the upper bound: text asked for at 40 may shrink to 20 to fit its box.
    t->resizeTextForBestFit = true;
    t->resizeTextMaxSize = fontSize;
    t->resizeTextMinSize = fontSize * 0.5f;
    return t;
}

ui::Button* GUIWidgets::MakeButton(engine::Transform* parent, const std::string& name, Vector2 pos, Vector2 size,
                                   Color top, Color bottom, const std::string& label, float fontSize) {
    // Proportions follow the size: at 200 by 100 the corner radius is 45, the gloss is 176 by 36
    // and raised by 20, and the label box is 170 by 88. The fixed margins mean a button must be
    // wider than 30 and taller than 12 for the label to have any room.
    auto* face = MakePanel(parent, name, pos, size, top, bottom, size.y * 0.45f);
    // A darker rim under the face gives the button its depth; the face draws it, so hiding
    // the button hides the rim too.
    face->rimDepth = 8;
    face->rimTopColor = Shade(bottom, 0.6f);
    face->rimBottomColor = Shade(bottom, 0.5f);
    auto* button = face->gameObject()->AddComponent<ui::Button>();
    auto* gloss = MakePanel(&face->transform(), "Gloss", {0, size.y * 0.2f}, {size.x - 24, size.y * 0.36f},
                            Color{1, 1, 1, 0.35f}, Color{1, 1, 1, 0.05f}, size.y * 0.18f);
    gloss->raycastTarget = false;
    auto* text = MakeLabel(&face->transform(), "Label", {0, 0}, {size.x - 30, size.y - 12}, label, fontSize,
                           Color::White());
    text->bold = true;
    text->outlineColor = Color{0, 0, 0, 0.45f};
    return button;
}

ui::Button* GUIWidgets::MakeCloseButton(engine::Transform* parent, const std::string& name, Vector2 pos, float diameter) {
    auto* rt = MakeRect(parent, name, pos, {diameter, diameter});
    auto* disc = rt->gameObject()->AddComponent<GUIGradientImage>();
    disc->shape = ui::ImageShape::Ellipse;
    disc->topColor = Color::FromRGBA(255, 128, 110);
    disc->bottomColor = Color::FromRGBA(200, 48, 48);
    auto* button = rt->gameObject()->AddComponent<ui::Button>();
    // Two equal bars turned 45 degrees each way form the cross. At diameter 100 a bar is 62 by 14
    // with radius 7, half its height, so its ends are fully round.
    for (float angle : {45.0f, -45.0f}) {
        auto* bar = MakeRect(&rt->transform(), "Cross", {0, 0}, {diameter * 0.62f, diameter * 0.14f});
        bar->transform().SetLocalRotation(angle);
        auto* img = bar->gameObject()->AddComponent<ui::Image>();
        img->shape = ui::ImageShape::RoundedRectangle;
        img->cornerRadius = diameter * 0.07f;
        img->color = Color::White();
        img->raycastTarget = false;
    }
    return button;
}
