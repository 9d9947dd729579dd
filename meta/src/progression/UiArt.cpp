/*
 * Draws item icons from simple coloured UI shapes. A descriptor string is parsed into a shape word
 * and colours, Build picks a drawing function by that word, and the function adds its pieces as
 * children of the holder through Shape. Pieces are placed in fractions of the holder's rect, so an
 * icon fits whatever size the holder has. The drawing functions add the back parts first and the
 * front parts last, so the order of their calls matters. Fill redraws an existing holder, while
 * Make creates a new one.
 */
#include "meta/progression/UiArt.h"

#include <vector>

#include "arena/visuals/FishArt.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

namespace ui_art {
namespace {

// Factors below 1 darken the colour; alpha is left alone.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// One shape, placed in fractions of the holder's rect (centre and size), rotated in degrees.
void Shape(GameObject* holder, const char* name, ui::ImageShape shape, Color color, Vector2 centre, Vector2 size,
           float rotation = 0, float radius = 0) {
    GameObject* go = GameObject::Create(name, &holder->transform());
    auto* rt = go->AddComponent<ui::RectTransform>();
    // The anchors lie half the size to each side of the centre: centre 0.5 with size 0.9 spans
    // 0.05 to 0.95. With a zero size delta the piece fills exactly that span and follows the
    // holder when it is resized.
    rt->SetAnchors({centre.x - size.x / 2, centre.y - size.y / 2}, {centre.x + size.x / 2, centre.y + size.y / 2});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    if (rotation != 0) go->transform().SetLocalRotation(rotation);
    auto* img = go->AddComponent<ui::Image>();
    img->shape = shape;
    img->cornerRadius = radius;
    img->color = color;
    // The pieces are decoration and must not catch presses meant for a button around or behind
    // them.
    img->raycastTarget = false;
}

bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

void Fish(GameObject* h, const ArtDescriptor& d) {
    const Color body = d.colors[0], fin = d.colors[1];
    const bool longFish = Has(d.shape, "long"), puff = Has(d.shape, "puff"), boss = Has(d.shape, "boss");
    // A shape word with both "long" and "puff" gets the long body. "boss" does not change the body
    // size; it only adds spikes.
    const float bw = longFish ? 0.72f : puff ? 0.6f : 0.62f, bh = longFish ? 0.36f : puff ? 0.6f : 0.46f;
    Shape(h, "TailTop", ui::ImageShape::RoundedRectangle, fin, {0.17f, 0.6f}, {0.22f, 0.14f}, 35, 12);
    Shape(h, "TailBottom", ui::ImageShape::RoundedRectangle, fin, {0.17f, 0.4f}, {0.22f, 0.14f}, -35, 12);
    // The fin follows the height of the body so that it stays attached: a puff body of height 0.6
    // puts its centre at 0.77, an ordinary one of 0.46 at 0.7.
    Shape(h, "Fin", ui::ImageShape::Ellipse, fin, {0.55f, 0.5f + bh / 2 - 0.03f}, {0.26f, 0.14f}, -15);
    Shape(h, "Body", ui::ImageShape::Ellipse, body, {0.56f, 0.5f}, {bw, bh});
    Shape(h, "Belly", ui::ImageShape::Ellipse, Color::Lerp(body, Color::White(), 0.45f), {0.6f, 0.5f - bh * 0.18f},
          {bw * 0.7f, bh * 0.4f});
    if (boss) {
        // The three spikes stand at x 0.42, 0.54 and 0.66, centred on the height of the body's top
        // edge.
        for (int i = 0; i < 3; ++i)
            Shape(h, "Spike", ui::ImageShape::RoundedRectangle, fin, {0.42f + 0.12f * i, 0.5f + bh / 2}, {0.06f, 0.14f},
                  0, 4);
    }
    Shape(h, "Eye", ui::ImageShape::Ellipse, Color::White(), {0.74f, 0.56f}, {0.11f, 0.11f});
    Shape(h, "Pupil", ui::ImageShape::Ellipse, Color::FromRGBA(16, 24, 40), {0.755f, 0.56f}, {0.055f, 0.055f});
}

void Head(GameObject* h, const ArtDescriptor& d) {
    Shape(h, "Head", ui::ImageShape::Ellipse, d.colors[0], {0.5f, 0.5f}, {0.9f, 0.78f});
    Shape(h, "Gill", ui::ImageShape::Ellipse, d.colors[1], {0.3f, 0.5f}, {0.16f, 0.5f});
    Shape(h, "Eye", ui::ImageShape::Ellipse, Color::White(), {0.62f, 0.6f}, {0.26f, 0.26f});
    // Two thin bars turned 45 degrees either way form an X over the eye.
    Shape(h, "Cross", ui::ImageShape::RoundedRectangle, Color::FromRGBA(16, 24, 40), {0.62f, 0.6f}, {0.2f, 0.05f}, 45,
          2);
    Shape(h, "Cross2", ui::ImageShape::RoundedRectangle, Color::FromRGBA(16, 24, 40), {0.62f, 0.6f}, {0.2f, 0.05f},
          -45, 2);
}

void BladeShape(GameObject* h, const ArtDescriptor& d) {
    Shape(h, "Handle", ui::ImageShape::RoundedRectangle, Shade(d.colors[1], 0.8f), {0.16f, 0.5f}, {0.24f, 0.12f}, 0,
          8);
    Shape(h, "Guard", ui::ImageShape::RoundedRectangle, Color::FromRGBA(255, 196, 54), {0.3f, 0.5f}, {0.06f, 0.34f},
          0, 6);
    Shape(h, "Edge", ui::ImageShape::RoundedRectangle, d.colors[0], {0.63f, 0.5f}, {0.64f, 0.16f}, 0, 14);
    Shape(h, "Shine", ui::ImageShape::RoundedRectangle, Color::Lerp(d.colors[0], Color::White(), 0.6f),
          {0.63f, 0.53f}, {0.56f, 0.04f}, 0, 4);
}

void Trail(GameObject* h, const ArtDescriptor& d) {
    // The five bubbles run from right to left, shrinking from 0.3 to 0.14 in width and fading from
    // alpha 1 to 0.36. Even ones sit a little below the middle and odd ones a little above it,
    // which gives the wavy line.
    for (int i = 0; i < 5; ++i) {
        Color c = d.colors[0];
        c.a = 1.0f - 0.16f * static_cast<float>(i);
        const float s = 0.3f - 0.04f * static_cast<float>(i);
        Shape(h, "Bubble", ui::ImageShape::Ellipse, c, {0.82f - 0.16f * i, 0.5f + (i % 2 ? 0.1f : -0.08f)}, {s, s * 1.6f});
    }
}

void MapShape(GameObject* h, const ArtDescriptor& d) {
    Shape(h, "Sea", ui::ImageShape::RoundedRectangle, d.colors[0], {0.5f, 0.5f}, {0.94f, 0.94f}, 0, 40);
    Shape(h, "Wave", ui::ImageShape::RoundedRectangle, Color::Lerp(d.colors[0], Color::White(), 0.35f),
          {0.5f, 0.25f}, {0.7f, 0.06f}, 0, 6);
    Shape(h, "Island", ui::ImageShape::Ellipse, Color::FromRGBA(240, 208, 130), {0.55f, 0.58f}, {0.46f, 0.26f});
    Shape(h, "Palm", ui::ImageShape::Ellipse, Color::FromRGBA(60, 170, 90), {0.6f, 0.72f}, {0.24f, 0.14f});
}

void Coin(GameObject* h, const ArtDescriptor& d) {
    // A diamond is a single square turned by 45 degrees and skips the coin pieces below.
    if (Has(d.shape, "diamond")) {
        Shape(h, "Gem", ui::ImageShape::RoundedRectangle, d.colors[0], {0.5f, 0.5f}, {0.55f, 0.55f}, 45, 10);
        return;
    }
    // The rim is as large as the face but sits 0.05 lower, so it shows as a darker edge
    // underneath.
    Shape(h, "Rim", ui::ImageShape::Ellipse, Shade(d.colors[0], 0.75f), {0.5f, 0.47f}, {0.78f, 0.78f});
    Shape(h, "Face", ui::ImageShape::Ellipse, d.colors[0], {0.5f, 0.52f}, {0.78f, 0.78f});
    Shape(h, "Mark", ui::ImageShape::RoundedRectangle, Shade(d.colors[0], 0.8f), {0.5f, 0.52f}, {0.12f, 0.4f}, 0, 6);
}

void Minigame(GameObject* h, const ArtDescriptor& d) {
    Shape(h, "Board", ui::ImageShape::RoundedRectangle, d.colors[0], {0.5f, 0.5f}, {0.9f, 0.8f}, 0, 30);
    for (int i = 0; i < 3; ++i)
        Shape(h, "Dot", ui::ImageShape::Ellipse, Color::White(), {0.28f + 0.22f * i, 0.5f}, {0.14f, 0.2f});
}

void Build(GameObject* h, const std::string& descriptor) {
    ArtDescriptor d = ArtDescriptor::Parse(descriptor);
    const std::string& s = d.shape;
    // The first match wins, so the order of the tests is part of the result: a word containing
    // both "fish" and "head" must reach the head test first, or it would be drawn as a whole fish.
    // A word that matches nothing gets the board.
    if (Has(s, "head")) Head(h, d);
    else if (Has(s, "fish") || Has(s, "boss") || Has(s, "mini")) Fish(h, d);
    else if (Has(s, "blade")) BladeShape(h, d);
    else if (Has(s, "trail")) Trail(h, d);
    else if (Has(s, "map") || Has(s, "cover")) MapShape(h, d);
    else if (Has(s, "coin") || Has(s, "diamond")) Coin(h, d);
    else Minigame(h, d);
}

}  // namespace

void Fill(GameObject* holder, const std::string& descriptor) {
    if (!holder) return;
    // The children are collected first because destroying them changes the list being walked. They
    // are destroyed immediately so that the old pieces are gone before Build adds new ones.
    std::vector<GameObject*> old;
    for (engine::Transform* c : holder->transform().children()) old.push_back(c->gameObject());
    for (GameObject* go : old) engine::DestroyImmediate(go);
    Build(holder, descriptor);
}

// The new holder gets a fixed position and size, unlike the pieces inside it, which are placed in
// fractions of that size.
GameObject* Make(engine::Transform* parent, const std::string& name, const std::string& descriptor, Vector2 pos,
                 Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    Build(go, descriptor);
    return go;
}

// Sets the same alpha on every graphic instead of scaling it, so differences between pieces, such
// as the fading bubbles of a trail, are lost.
void SetAlpha(GameObject* root, float alpha) {
    if (!root) return;
    for (auto* g : root->GetComponentsInChildren<ui::Graphic>(true)) g->color.a = alpha;
}

}  // namespace ui_art
