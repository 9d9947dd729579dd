/*
 * Builds the game objects for fish, heads, blades, trails, name tags, crowns and bones out of
 * vector shapes and particles, coloured by strings such as fish_round:#3AA0FF:#FFFFFF. BuildPart
 * picks a builder by kind. For a body, ArtDescriptor::Parse splits the string, PlanFor turns the
 * shape name into proportions, and BuildBodyParts draws the parts and registers them with a
 * FishAnimator. Golden and mini fish wrap a body made by BuildBody. Each builder starts from
 * NewPoolObject and returns an inactive root.
 */
#include "arena/visuals/FishArt.h"

#include <algorithm>
#include <cmath>

#include "arena/companions/MinifishBehavior.h"
#include "arena/golden/GoldenFish.h"
#include "arena/visuals/Blade.h"
#include "arena/visuals/CheckActiveGlowBlade.h"
#include "arena/visuals/FishAnimator.h"
#include "arena/visuals/FishBody.h"
#include "arena/visuals/FishBone.h"
#include "arena/visuals/FishDragonController.h"
#include "arena/visuals/FishCrown.h"
#include "arena/visuals/FishName.h"
#include "arena/visuals/FishTrail.h"
#include "data/config/GameConfigManager.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextMesh.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/util/TagName.h"
#include "game/hud/Existing.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::draw::Shape;
using engine::draw::SpriteRenderer;
using Role = FishAnimator::Role;

namespace {
constexpr const char* kFishLayer = "Fish";

// Up to 1 the factor multiplies the channels and keeps alpha. Above 1 the excess is the share of
// white mixed in: 1.35 goes 35% of the way, and 2 or more gives plain white.
Color Shade(Color c, float f) {  // f < 1 darker, > 1 lighter (towards white)
    if (f <= 1) return {c.r * f, c.g * f, c.b * f, c.a};
    float t = std::min(f - 1, 1.0f);
    return Color::Lerp(c, Color::White(), t);
}

// Position and rotation are local to the parent. With a null parent the object is created without
// one.
GameObject* Node(GameObject* parent, const char* name, Vector3 pos = {}, float rot = 0) {
    auto* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    go->transform().SetLocalPosition(pos);
    go->transform().SetLocalRotation(rot);
    return go;
}

// Puts the sprite on its own child node, so it can be offset and turned inside a parent that acts
// as its pivot. Order counts within the "Fish" layer; callers that need another layer override it
// on the returned renderer.
SpriteRenderer* Sprite(GameObject* parent, const char* name, const Shape& shape, int order, Vector3 pos = {},
                       float rot = 0) {
    auto* go = Node(parent, name, pos, rot);
    auto* s = go->AddComponent<SpriteRenderer>();
    s->SetShape(shape);
    s->SetSortingLayer(kFishLayer);
    s->sortingOrder = order;
    return s;
}

Shape Poly(std::vector<Vector2> pts, Color fill, Color outline, float width) {
    return Shape::Polygon(std::move(pts), fill).WithOutline(outline, width);
}

// Proportions of a body kind, in art units; the fish faces +x.
struct BodyPlan {
    // These defaults matter: PlanFor sets just the fields that differ, so fish_mini, which names
    // neither tail nor fin, gets the forked tail and the arc fin.
    float length = 2.4f, height = 1.4f;
    enum class Tail { Fork, Round, Crescent, Flukes, Blunt } tail = Tail::Fork;
    enum class Fin { Arc, Tall, Long, Spikes, None } dorsal = Fin::Arc;
    bool spikes = false;    // puffer spines all around
    bool lure = false;      // angler's lamp
    bool teeth = false;
    bool stripes = false;   // clown bands in the second colour
    bool gills = false;
    bool brow = false;      // angry brow (bosses)
    bool horns = false;
    bool pointed = false;   // pointed snout polygon instead of an ellipse
    float eyeSize = 0.34f;
};

// Matches the whole shape name, not a prefix, so a misspelt or empty name falls through to the
// round fish without an error. The colour is used only by that last branch, to decide on bands.
BodyPlan PlanFor(const std::string& shape, Color main) {
    BodyPlan p;
    if (shape == "fish_long") {
        p.length = 3.0f, p.height = 1.0f, p.tail = BodyPlan::Tail::Crescent, p.dorsal = BodyPlan::Fin::Long;
        p.pointed = true, p.eyeSize = 0.28f;
    } else if (shape == "fish_puff") {
        p.length = 1.9f, p.height = 1.8f, p.tail = BodyPlan::Tail::Blunt, p.dorsal = BodyPlan::Fin::None;
        p.spikes = true, p.eyeSize = 0.42f;
    } else if (shape == "fish_angler") {
        p.length = 2.3f, p.height = 1.7f, p.tail = BodyPlan::Tail::Round, p.dorsal = BodyPlan::Fin::None;
        p.lure = true, p.teeth = true, p.eyeSize = 0.26f;
    } else if (shape == "fish_whale") {
        p.length = 3.0f, p.height = 1.55f, p.tail = BodyPlan::Tail::Flukes, p.dorsal = BodyPlan::Fin::None;
        p.eyeSize = 0.24f;
    } else if (shape == "fish_shark") {
        p.length = 3.0f, p.height = 1.25f, p.tail = BodyPlan::Tail::Crescent, p.dorsal = BodyPlan::Fin::Tall;
        p.pointed = true, p.gills = true, p.teeth = true, p.eyeSize = 0.24f;
    } else if (shape == "fish_boss") {
        p.length = 3.4f, p.height = 2.1f, p.tail = BodyPlan::Tail::Fork, p.dorsal = BodyPlan::Fin::Spikes;
        p.brow = true, p.horns = true, p.teeth = true, p.eyeSize = 0.36f;
    } else if (shape == "fish_dragon") {
        p.length = 3.0f, p.height = 1.3f, p.tail = BodyPlan::Tail::Crescent, p.dorsal = BodyPlan::Fin::Spikes;
        p.pointed = true, p.horns = true, p.eyeSize = 0.3f;
    } else if (shape == "fish_dragon_lv3") {
        p.length = 3.8f, p.height = 2.0f, p.tail = BodyPlan::Tail::Fork, p.dorsal = BodyPlan::Fin::Spikes;
        p.pointed = true, p.horns = true, p.teeth = true, p.brow = true, p.gills = true, p.eyeSize = 0.36f;
    } else if (shape == "fish_mini") {
        p.length = 1.2f, p.height = 0.8f, p.eyeSize = 0.26f;
    } else {  // fish_round and anything unknown
        // Only the main colour is tested for bands. #FF7A00 has red 1.0 and green about 0.48, so
        // it gets them; the default blue #3AA0FF has red about 0.23 and does not. The bands are
        // drawn in the second colour, whatever it is.
        p.length = 2.3f, p.height = 1.5f;
        // A white second colour on a warm fish reads as clown bands.
        p.stripes = main.r > 0.8f && main.g < 0.6f;
    }
    return p;
}

// All measures scale with size, so one layout serves every eye. It takes up the orders from order
// to order + 2, and order + 3 for an angry brow. The pupil and glint sit forward of the centre
// because the fish faces +x.
void AddEye(GameObject* parent, Vector3 pos, float size, int order, bool angry) {
    auto* eye = Node(parent, "eye", pos);
    Sprite(eye, "white", Shape::Circle(size, Color::White()).WithOutline(Color::FromHex("#10203a"), size * 0.08f), order);
    Sprite(eye, "pupil", Shape::Circle(size * 0.5f, Color::FromHex("#10203a")), order + 1, {size * 0.12f, 0, 0});
    Sprite(eye, "glint", Shape::Circle(size * 0.18f, Color::White()), order + 2, {size * 0.2f, size * 0.12f, 0});
    if (angry)
        Sprite(eye, "brow", Shape::RoundedRectangle({size * 1.2f, size * 0.22f}, size * 0.1f, Color::FromHex("#10203a")),
               order + 3, {0, size * 0.55f, 0}, -20);
}

// The body's parts under the animator node; answers the animator.
FishAnimator* BuildBodyParts(GameObject* anim, const BodyPlan& p, Color main, Color second) {
    // Each movable part is an empty node placed at its joint, with the sprites as children. The
    // animator turns the node, so the drawing swings about the joint rather than about its own
    // middle. Nodes must have their final position before AddPart, which stores it as the rest
    // pose.
    auto* animator = anim->AddComponent<FishAnimator>();
    const float L = p.length, H = p.height;
    const Color outline = Shade(main, 0.45f);
    const float ow = 0.06f;

    // Tail, pivoting at the body's rear.
    auto* tail = Node(anim, "tail", {-L * 0.42f, 0, 0});
    // The fin outlines begin at x = 0.1, slightly ahead of the pivot, and are drawn at order 0.
    // The torso skin at order 2 covers that root, so no gap opens when the tail swings.
    switch (p.tail) {
        case BodyPlan::Tail::Fork:
            Sprite(tail, "fin", Poly({{0.1f, 0}, {-0.9f, 0.7f}, {-0.6f, 0}, {-0.9f, -0.7f}}, second, outline, ow), 0);
            break;
        case BodyPlan::Tail::Round:
            Sprite(tail, "fin", Shape::Ellipse({1.0f, 1.1f}, second).WithOutline(outline, ow), 0, {-0.35f, 0, 0});
            break;
        case BodyPlan::Tail::Crescent:
            Sprite(tail, "fin",
                   Poly({{0.1f, 0}, {-0.5f, 0.3f}, {-1.0f, 0.95f}, {-0.7f, 0}, {-1.0f, -0.95f}, {-0.5f, -0.3f}}, second,
                        outline, ow),
                   0);
            break;
        case BodyPlan::Tail::Flukes:
            Sprite(tail, "fin", Poly({{0.1f, 0}, {-0.6f, 0.55f}, {-0.85f, 0.4f}, {-0.5f, 0}, {-0.85f, -0.4f}, {-0.6f, -0.55f}},
                                     main, outline, ow),
                   0);
            break;
        case BodyPlan::Tail::Blunt:
            Sprite(tail, "fin", Poly({{0.1f, 0}, {-0.45f, 0.4f}, {-0.45f, -0.4f}}, second, outline, ow), 0);
            break;
    }
    // The role, not the node name, decides how a part moves.
    animator->AddPart(tail, Role::Tail);

    // Dorsal and belly fins, pivoting where they meet the body.
    auto* finTop = Node(anim, "finTop", {-L * 0.05f, H * 0.42f, 0});
    switch (p.dorsal) {
        case BodyPlan::Fin::Arc:
            Sprite(finTop, "fin", Poly({{-0.5f, 0}, {-0.1f, 0.55f}, {0.45f, 0}}, second, outline, ow), 1);
            break;
        case BodyPlan::Fin::Tall:
            Sprite(finTop, "fin", Poly({{-0.45f, 0}, {-0.25f, 0.9f}, {0.35f, 0}}, main, outline, ow), 1);
            break;
        case BodyPlan::Fin::Long:
            Sprite(finTop, "fin", Poly({{-0.9f, 0}, {0.1f, 0.6f}, {0.7f, 0}}, second, outline, ow), 1);
            break;
        case BodyPlan::Fin::Spikes:
            for (int i = 0; i < 4; ++i) {
                // The spikes are centred at -0.75, -0.3, 0.15 and 0.6. Each is 0.44 wide at a
                // spacing of 0.45, so their bases almost touch without overlapping.
                float x = -0.75f + 0.45f * static_cast<float>(i);
                Sprite(finTop, "spike", Poly({{x - 0.22f, 0}, {x - 0.05f, 0.55f}, {x + 0.22f, 0}}, second, outline, ow), 1);
            }
            break;
        case BodyPlan::Fin::None:
            break;
    }
    // Registered even for Fin::None; the node is then empty and its motion shows nothing.
    animator->AddPart(finTop, Role::FinTop);
    auto* finBottom = Node(anim, "finBottom", {L * 0.02f, -H * 0.38f, 0});
    // A puffer has spines all round the body, so the belly fin is left out and its node stays
    // empty.
    if (!p.spikes) Sprite(finBottom, "fin", Poly({{-0.35f, 0}, {-0.15f, -0.4f}, {0.25f, 0}}, second, outline, ow), 1);
    animator->AddPart(finBottom, Role::FinBottom);

    // Torso: gradient from the belly up to the back.
    auto* torso = Node(anim, "torso");
    // Both branches give a skin about L long at order 2, so the details below can be placed by L
    // and H without knowing which outline was used.
    if (p.pointed) {
        std::vector<Vector2> pts;
        for (int i = 0; i <= 16; ++i) {  // upper arc from tail to snout, then lower back
            float t = static_cast<float>(i) / 16.0f;
            // Runs from -0.48 L at the tail to 0.5 L at the snout as t goes from 0 to 1.
            float x = -L * 0.48f + L * 0.98f * t;
            // The power shifts the thickest point toward the tail. The sine peaks where t to the
            // 0.8 is 0.5, at t of about 0.42, which leaves a longer taper toward the snout. The
            // height is about zero at both ends, so the outline closes in points.
            float y = H * 0.5f * std::sin(3.14159f * std::pow(t, 0.8f));
            pts.push_back({x, y});
        }
        // Goes from 15 down to 1 because the upper arc already holds both end points; repeating
        // them would put duplicate vertices in the polygon. That makes 17 + 15 = 32 points in one
        // continuous loop. The belly is slightly flatter, at 0.42 H against 0.5 H for the back.
        for (int i = 15; i >= 1; --i) {
            float t = static_cast<float>(i) / 16.0f;
            float x = -L * 0.48f + L * 0.98f * t;
            float y = -H * 0.42f * std::sin(3.14159f * std::pow(t, 0.8f));
            pts.push_back({x, y});
        }
        Sprite(torso, "skin", Shape::Polygon(pts, main).WithLinearGradient(Shade(main, 1.35f), Shade(main, 0.8f), 90)
                                  .WithOutline(outline, ow),
               2);
    } else {
        Sprite(torso, "skin", Shape::Ellipse({L, H}, main).WithLinearGradient(Shade(main, 1.35f), Shade(main, 0.8f), 90)
                                  .WithOutline(outline, ow),
               2);
    }
    // A translucent white patch lightens whatever colour lies under it, so it needs no colour from
    // the art string. As a child of the torso it stretches with the skin when the animator scales
    // the body.
    Sprite(torso, "belly", Shape::Ellipse({L * 0.62f, H * 0.36f}, Color{1, 1, 1, 0.35f}), 3, {L * 0.05f, -H * 0.2f, 0});
    if (p.stripes) {
        // The band positions are fixed in art units, not scaled by L. They suit the round body,
        // the one plan that sets stripes.
        for (float x : {-0.45f, 0.35f})
            Sprite(torso, "band", Shape::RoundedRectangle({0.28f, H * 0.82f}, 0.12f, second).WithOutline(Color::FromHex("#222222"), 0.05f),
                   3, {x, 0, 0});
    }
    if (p.gills) {
        // Stepped back from the head by 0.14 each: with L = 3 the slits sit at x = 0.36, 0.22 and
        // 0.08.
        for (int i = 0; i < 3; ++i)
            Sprite(torso, "gill", Shape::RoundedRectangle({0.06f, H * 0.35f}, 0.03f, Shade(main, 0.5f)), 3,
                   {L * 0.12f - 0.14f * static_cast<float>(i), -H * 0.02f, 0}, 8);
    }
    if (p.spikes) {
        // Twelve spines at 30 degree steps make a full ring. At order 1 they lie behind the skin,
        // which hides the inner half of their bases.
        for (int i = 0; i < 12; ++i) {
            float a = static_cast<float>(i) * 30.0f * 3.14159f / 180.0f;
            // A point on the ellipse of the skin, so the spines follow its outline when L and H
            // differ.
            Vector3 at{std::cos(a) * L * 0.5f, std::sin(a) * H * 0.5f, 0};
            // The spine is drawn pointing along +y, so 90 degrees are taken off to turn it
            // outward. At i = 0 it sits on the +x side and is turned by -90; at i = 3 it sits on
            // top and is not turned at all.
            Sprite(torso, "spine", Poly({{-0.1f, 0}, {0, 0.3f}, {0.1f, 0}}, second, outline, 0.03f), 1, at,
                   static_cast<float>(i) * 30.0f - 90.0f);
        }
    }
    if (p.horns) {
        // Order 1 tucks the base of the horn behind the skin, and the torso parent makes it tilt
        // with the body.
        Sprite(torso, "horn", Poly({{-0.15f, 0}, {0.2f, 0.7f}, {0.2f, 0}}, Color::FromHex("#F4F1E8"), outline, ow), 1,
               {L * 0.22f, H * 0.4f, 0}, -10);
    }
    animator->AddPart(torso, Role::Body);

    // Mouth: a jaw that opens on a bite.
    auto* jaw = Node(anim, "jaw", {L * 0.42f, -H * 0.12f, 0});
    // The lip and teeth use orders 4 and 5, above the belly, bands and gills at 3, so the mouth
    // stays visible on top of the skin.
    Sprite(jaw, "lip", Shape::RoundedRectangle({0.32f, 0.1f}, 0.05f, Shade(main, 0.45f)), 4, {-0.05f, 0, 0}, -12);
    if (p.teeth) {
        // The teeth hang down from the jaw node at x = -0.2, -0.09 and 0.02, and swing with it
        // during a bite.
        for (int i = 0; i < 3; ++i)
            Sprite(jaw, "tooth", Poly({{-0.06f, 0}, {0, -0.14f}, {0.06f, 0}}, Color::White(), outline, 0.02f), 5,
                   {-0.2f + 0.11f * static_cast<float>(i), 0.02f, 0});
    }
    animator->AddPart(jaw, Role::Jaw);

    if (p.lure) {
        auto* lure = Node(anim, "lure", {L * 0.2f, H * 0.45f, 0});
        Sprite(lure, "stalk", Shape::RoundedRectangle({0.06f, 0.7f}, 0.03f, Shade(main, 0.6f)), 1, {0.12f, 0.3f, 0}, -25);
        Sprite(lure, "lamp", Shape::Circle(0.28f, second).WithRadialGradient(Color::White(), second), 6, {0.32f, 0.62f, 0});
        // Several parts may share a role. The lure borrows the dorsal fin's motion and so sways
        // with it; the angler plan has no dorsal fin, so nothing else visible moves with that
        // role.
        animator->AddPart(lure, Role::FinTop);
    }

    auto* eye = Node(anim, "eyeRoot", {L * 0.26f, H * 0.12f, 0});
    // The eye goes in at the origin of eyeRoot, so scaling that node widens it about its own
    // centre. Orders from 7 up keep it above the jaw and the lure's lamp.
    AddEye(eye, {}, p.eyeSize, 7, p.brow);
    animator->AddPart(eye, Role::Eye);
    return animator;
}

// Gives a common particle setup that callers adjust through the returned pointer. A rate of 0 is
// for effects that emit from a burst set by the caller.
engine::draw::ParticleSystem* Bubbles(GameObject* parent, const char* name, Vector3 pos, Color c, float rate) {
    auto* go = Node(parent, name, pos);
    auto* ps = go->AddComponent<engine::draw::ParticleSystem>();
    ps->SetSortingLayer(kFishLayer);
    // Below order 0, so the particles appear behind the tail, fins and skin unless the caller
    // raises it.
    ps->sortingOrder = -1;
    ps->rateOverTime = rate;
    ps->lifetimeMin = 0.4f, ps->lifetimeMax = 0.8f;
    ps->speedMin = 0.4f, ps->speedMax = 1.2f;
    ps->startSize = 0.22f, ps->endSize = 0.05f;
    ps->startColor = c;
    // Same colour at alpha 0, so particles fade out without a shift in hue.
    ps->endColor = Color{c.r, c.g, c.b, 0};
    ps->shape = engine::draw::EmitterShape::Circle;
    ps->radius = 0.2f;
    ps->particleShape = Shape::Ring(1, 0.7f, Color::White());
    ps->maxParticles = 60;
    return ps;
}

// A blade pool or template named "<blade id>_<level>" whose catalogue record carries a skill.
bool IsRelicBlade(const std::string& name) {
    // Without a config the answer is no and the blade is built without its glow. The test runs
    // once, at build time, so the catalogue has to be there before the blade is built.
    auto* cfg = Existing<GameConfigManager>();
    if (!cfg) return false;
    // Cuts at the last underscore so that ids may contain underscores themselves: "ice_saw_2"
    // gives "ice_saw". A name without one is looked up whole.
    size_t cut = name.rfind('_');
    std::string id = cut == std::string::npos ? name : name.substr(0, cut);
    for (const auto& b : cfg->FishDataConfig.BladeDatas)
        if ((b.Id == id || b.AssetId == id) && b.skillInfo && b.skillInfo->skill != SkillsBladeEnum::None) return true;
    return false;
}

GameObject* NewPoolObject(const std::string& name) {
    // Built inactive so pooled parts start quiet.
    auto* go = GameObject::Create(name);
    // Child nodes may be switched on while the root is off; they show only once the root itself is
    // activated.
    go->SetActive(false);
    return go;
}
}  // namespace

ArtDescriptor ArtDescriptor::Parse(const std::string& text) {
    ArtDescriptor d;
    size_t start = 0;
    bool first = true;
    // The test is <= so that an empty last field is still visited, and so that empty text passes
    // through once and leaves an empty shape. After the last field start is text.size() + 1, which
    // ends the loop.
    while (start <= text.size()) {
        size_t end = text.find(':', start);
        if (end == std::string::npos) end = text.size();
        std::string part = text.substr(start, end - start);
        if (first) {
            d.shape = part;
            first = false;
        } else if (part.size() == 7 || part.size() == 9) {
            // Lengths 7 and 9 are #RRGGBB and #RRGGBBAA. A malformed field is logged and dropped,
            // not replaced, so later colours move up: in "fish_round:#12:#FFFFFF" white becomes
            // the first colour. Empty fields are skipped without a message.
            if (part[0] == '#' && part.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos)
                d.colors.push_back(Color::FromHex(part.c_str()));
            else
                engine::log::Error("ArtDescriptor:: bad colour \"{}\" in \"{}\"", part, text);
        } else if (!part.empty()) {
            engine::log::Error("ArtDescriptor:: bad colour \"{}\" in \"{}\"", part, text);
        }
        start = end + 1;
    }
    if (d.colors.empty()) d.colors.push_back(Color::FromHex("#3AA0FF"));
    if (d.colors.size() < 2) d.colors.push_back(Shade(d.colors[0], 0.6f));
    return d;
}

GameObject* FishArt::BuildBody(const std::string& name, const std::string& art) {
    ArtDescriptor d = ArtDescriptor::Parse(art);
    BodyPlan plan = PlanFor(d.shape, d.colors[0]);
    // The root carries the tag, layer, collider and FishBody, while the drawing goes into the
    // "Anim" child. The look can then be hidden or swapped without touching the physics or the
    // mounts.
    auto* go = NewPoolObject(name);
    go->SetTag(TagName::FishBody);
    go->SetLayer(engine::Layers::NameToLayer("Player"));
    auto* anim = Node(go, "Anim");
    FishAnimator* animator = BuildBodyParts(anim, plan, d.colors[0], d.colors[1]);

    auto* circle = go->AddComponent<engine::CircleCollider2D>();
    // Half the smaller dimension, so the circle stays inside the silhouette's height. A shark of
    // 3.0 by 1.25 gets radius 0.625, which leaves its snout and tail outside the circle.
    circle->SetRadius(std::min(plan.length, plan.height) * 0.5f);
    auto* body = go->AddComponent<FishBody>();
    body->animator = animator;
    body->circleColli2D = circle;

    // The mounts hang on the root rather than on "Anim", so they stay active when that node is
    // switched off. The blade mount at 0.46 L lies just inside the snout at 0.5 L.
    body->BladeParent = Node(go, "BladeParent", {plan.length * 0.46f, -plan.height * 0.05f, 0});
    // A quarter unit above the top of the body. The trail anchor below it undoes the trail's own
    // offset: with length 3 it stands at x = -0.8, and -0.7 more gives -1.5, the rear end.
    body->CrownParent = Node(go, "CrownParent", {0, plan.height * 0.5f + 0.25f, 0});
    // The renderer places the trail at (-0.7, -0.3) from this anchor: the tail's tip.
    body->TrailParent = Node(go, "trail_Parent", {-plan.length * 0.5f + 0.7f, 0.3f, 0});

    // Effects: slow bubbles while swimming, a burst of speed lines when rushing, a slash
    // when hit, and the horn flash when the blade levels up.
    Bubbles(anim, "Effect_wave_slow", {-plan.length * 0.5f, 0, 0}, Color{1, 1, 1, 0.6f}, 6);
    // The streaks sit under one node so that a single SetActive shows or hides all of them.
    auto* fast = Node(anim, "Effect_wave_fast", {-plan.length * 0.55f, 0, 0});
    // The three streaks are staggered backward by 0.3 each and spread to -0.3, 0 and 0.3 of the
    // body height.
    for (int i = 0; i < 3; ++i)
        Sprite(fast, "streak", Shape::Capsule({0.9f, 0.08f}, Color{1, 1, 1, 0.55f}), -1,
               {-0.3f * static_cast<float>(i), (static_cast<float>(i) - 1) * plan.height * 0.3f, 0});
    fast->SetActive(false);
    auto* slash = Node(anim, "Effect_Slash");
    Sprite(slash, "cut", Shape::Capsule({plan.length * 0.9f, 0.14f}, Color::FromHex("#FF3B3BE0")), 20, {}, 35);
    Sprite(slash, "cut2", Shape::Capsule({plan.length * 0.7f, 0.1f}, Color::FromHex("#FFFFFFE0")), 21, {}, -30);
    slash->SetActive(false);
    // Placed on the root, unlike the other effects, so it does not depend on "Anim" being active.
    auto* horn = Bubbles(go, "EffectBlade", {plan.length * 0.5f, 0, 0}, Color::FromHex("#FFE36A"), 0);
    horn->looping = false;
    horn->playOnAwake = false;
    horn->duration = 1;
    // With a rate of 0, this burst is the sole source of particles. As looping and playOnAwake are
    // off, it waits until something plays it.
    horn->bursts = {{0, 18}};
    horn->speedMin = 1.5f, horn->speedMax = 3.5f;
    horn->particleShape = Shape::RegularPolygon(5, {1, 1}, Color::White());
    horn->sortingOrder = 30;
    body->EffectBlade = horn;
    // Must come last: AddDragonForms reads the animator and the blade and crown mounts from body.
    // The exact match also means that a body asked for as fish_dragon_lv3 gets no second form.
    if (d.shape == "fish_dragon") AddDragonForms(go, body, anim, d);
    return go;
}

void FishArt::AddDragonForms(GameObject* go, FishBody* body, GameObject* lv1, const ArtDescriptor& d) {
    // The level-3 form: a larger, fiercer body in the same colours, hidden until the evolution.
    auto* lv3 = Node(go, "Anim_lv3");
    // The larger plan is 3.8 by 2.0 against 3.0 by 1.3. It shapes only this drawing; the collider
    // and the mounts on the root were sized from the smaller plan.
    BodyPlan big = PlanFor("fish_dragon_lv3", d.colors[0]);
    // Each form has its own animator, because an animator holds the rest poses of its own parts.
    FishAnimator* lv3Animator = BuildBodyParts(lv3, big, d.colors[0], d.colors[1]);
    // Not handed to AddPart, so the wing stays still while the other parts move. Order 1 puts its
    // root behind the skin.
    Sprite(lv3, "wing", Poly({{-0.6f, 0.2f}, {-1.4f, 1.5f}, {0.2f, 0.5f}}, Shade(d.colors[1], 1.2f), Shade(d.colors[0], 0.45f), 0.06f),
           1, {0, big.height * 0.3f, 0});
    // Switched off only after everything under it is built. The two forms overlap at the root's
    // origin, so just one should be shown at a time.
    lv3->SetActive(false);
    auto* fx = Node(go, "levelUp_Effect");
    Sprite(fx, "ring", Shape::Ring(2.6f, 2.2f, Color::FromHex("#FFE36AC0")), 25);
    // The sparks have a steady rate of 40, so it is the inactive fx node that keeps them from
    // showing.
    auto* sparks = Bubbles(fx, "sparks", {}, Color::FromHex("#FF8C42"), 40);
    sparks->particleShape = Shape::RegularPolygon(5, {1, 1}, Color::White());
    sparks->speedMin = 1.5f, sparks->speedMax = 4;
    sparks->radius = 1.2f;
    sparks->sortingOrder = 26;
    fx->SetActive(false);
    auto* dragon = go->AddComponent<FishDragonController>();
    dragon->fishDragon_lv1 = lv1;
    dragon->fishDragon_lv3 = lv3;
    dragon->levelUp_Effect = fx;
    // The controller gets the same mount objects that FishBody holds, not copies, so moving one
    // through either component affects both.
    dragon->blade_parent = body->BladeParent;
    dragon->crown_parent = body->CrownParent;
    dragon->animatorLv1 = body->animator;
    dragon->animatorLv3 = lv3Animator;
}

GameObject* FishArt::BuildGoldenFish(const std::string& name, const std::string& art) {
    ArtDescriptor d = ArtDescriptor::Parse(art);
    auto* go = NewPoolObject(name);
    // Kinematic bodies are moved by code and are not pushed by forces or contacts.
    go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* golden = go->AddComponent<GoldenFish>();
    // Without a config, or when the id is not found, boosterType simply keeps its default.
    if (auto* cfg = Existing<GameConfigManager>()) {
        // Turns a pool name into an asset id by dropping the suffix: "CoinBody" gives "Coin". The
        // length test keeps a bare "Body" from becoming an empty id. The booster is clamped to
        // 0..3 before the cast, so bad data cannot yield a value outside that range.
        std::string id = name.size() > 4 && name.ends_with("Body") ? name.substr(0, name.size() - 4) : name;
        if (const GoldenFishAsset* a = cfg->FishAssetsConfig.FindGoldenFishAssetById(id))
            golden->boosterType = static_cast<GoldenFish::GoldenFishBooster>(std::clamp(a->Booster, 0, 3));
    }
    auto* root = Node(go, "root");
    // A warm halo and sparkles behind the body so a golden fish reads as treasure.
    auto* halo = Sprite(root, "halo", Shape::Circle(3.4f, Color::FromHex("#FFD70070")).WithRadialGradient(Color::FromHex("#FFF3A0A0"), Color::FromHex("#FFD70000")),
                        -3);
    // Renames the object that Sprite created as "halo"; a lookup by name has to use "GoldenHalo".
    halo->gameObject()->SetName("GoldenHalo");
    auto* sparkle = Bubbles(root, "sparkle", {}, Color::FromHex("#FFF6C0"), 10);
    sparkle->particleShape = Shape::RegularPolygon(4, {1, 1}, Color::White());
    sparkle->radius = 1.2f;
    // Above the eye, whose orders end at 10, and below the slash effect at 20.
    sparkle->sortingOrder = 12;
    // The art string is parsed again inside BuildBody. The copy parsed here serves only the coin's
    // colours further down.
    GameObject* body = BuildBody(name + "_renderer", art);
    body->SetName("renderer");
    body->transform().SetParent(&root->transform(), false);
    // Bodies are drawn facing +x; the quarter turn makes this one face +y of its root.
    body->transform().SetLocalRotation(90);
    // BuildBody returns an inactive object, so a nested body has to be switched on or it would
    // stay hidden after the outer object is activated.
    body->SetActive(true);
    Sprite(body, "shine", Shape::Ellipse({1.2f, 0.35f}, Color{1, 1, 1, 0.55f}), 8, {0.1f, 0.35f, 0}, 8);
    golden->root = root;
    golden->fishRenderer = body;
    // This field holds the FishBody component, not the FishAnimator; the animator is reached
    // through it.
    golden->animator = body->GetComponent<FishBody>();
    // The off-screen sign: a gold coin with an arrow.
    auto* sign = Node(go, "SignTran");
    auto* coin = Sprite(sign, "coin", Shape::Circle(0.7f, d.colors[0]).WithOutline(Shade(d.colors[0], 0.5f), 0.08f), 50);
    // Sprite puts everything on the "Fish" layer, so the sign's two sprites are moved to "Effect"
    // one by one.
    coin->SetSortingLayer("Effect");
    auto* star = Sprite(sign, "star", Shape::RegularPolygon(5, {0.5f, 0.5f}, Color::White()), 51);
    star->SetSortingLayer("Effect");
    sign->SetActive(false);
    golden->SignTran = sign;
    return go;
}

GameObject* FishArt::BuildMiniFish(const std::string& name, const std::string& art) {
    auto* go = NewPoolObject(name);
    // Whatever shape the art string names is used; nothing here forces fish_mini, so the art data
    // decides the size of a companion.
    auto* mini = go->AddComponent<MinifishBehavior>();
    auto* root = Node(go, "Root");
    // The temporary name is replaced at once, so the child is found as "FishBody" whatever the
    // pool is called.
    GameObject* body = BuildBody(name + "_body", art);
    body->SetName("FishBody");
    body->transform().SetParent(&root->transform(), false);
    body->transform().SetLocalRotation(90);
    // A companion is never hit: its body is no target for blades.
    body->SetTag("Untagged");
    // The collider is turned off rather than removed, so the circle reference stored in FishBody
    // stays valid.
    if (auto* c = body->GetComponent<engine::CircleCollider2D>()) c->SetEnabled(false);
    body->SetActive(true);
    mini->Root = root;
    mini->FishBody = body;
    return go;
}

GameObject* FishArt::BuildHead(const std::string& name, const std::string& art) {
    ArtDescriptor d = ArtDescriptor::Parse(art);
    // Maps head names onto body names so that both share one table: "head_shark" becomes
    // "fish_shark". A name without the prefix is passed on unchanged.
    std::string shape = d.shape.rfind("head_", 0) == 0 ? "fish_" + d.shape.substr(5) : d.shape;
    if (shape == "fish_boss") shape = "fish_boss";
    BodyPlan p = PlanFor(shape, d.colors[0]);
    auto* go = NewPoolObject(name);
    const Color main = d.colors[0], outline = Shade(main, 0.45f);
    // Only the height of the plan is used. The cap keeps large fish in check: a boss at 2.1 counts
    // as 1.6 and gives 0.88, while a mini at 0.8 gives 0.44.
    const float h = std::min(p.height, 1.6f) * 0.55f;  // heads on a blade are small
    // The cut face toward the back, the snout toward the tip; pointing up the blade.
    auto* art_ = Node(go, "art", {0, 0, 0}, 90);
    Sprite(art_, "skin", Shape::Ellipse({h * 1.1f, h}, main).WithLinearGradient(Shade(main, 1.3f), Shade(main, 0.8f), 90)
                             .WithOutline(outline, 0.05f),
           0);
    Sprite(art_, "cut", Shape::Ellipse({h * 0.25f, h * 0.9f}, Color::FromHex("#E2585B")).WithOutline(Color::FromHex("#8E2A2D"), 0.03f),
           1, {-h * 0.5f, 0, 0});
    // Crossed-out eye.
    auto* eye = Node(art_, "eye", {h * 0.15f, h * 0.18f, 0});
    Sprite(eye, "white", Shape::Circle(h * 0.36f, Color::White()), 2);
    // Two equal bars turned by 45 and -45 degrees form the cross. They share an order because
    // their colour is the same and it does not matter which lies on top.
    Sprite(eye, "x1", Shape::Rectangle({h * 0.32f, h * 0.07f}, Color::FromHex("#10203a")), 3, {}, 45);
    Sprite(eye, "x2", Shape::Rectangle({h * 0.32f, h * 0.07f}, Color::FromHex("#10203a")), 3, {}, -45);
    return go;
}

GameObject* FishArt::BuildBlade(const std::string& name, const std::string& art, int level) {
    ArtDescriptor d = ArtDescriptor::Parse(art);
    // The clamp bounds the caller's level. A digit in the shape name then takes precedence, so
    // "blade_3" builds level 3 whatever was passed.
    level = std::clamp(level, 1, 3);
    if (d.shape.size() > 6 && d.shape.rfind("blade_", 0) == 0) {
        // One character is read, so "blade_12" counts as 1. The size test above ensures that the
        // character exists, and anything outside 1..3 leaves the clamped level alone.
        int fromArt = d.shape[6] - '0';
        if (fromArt >= 1 && fromArt <= 3) level = fromArt;
    }
    auto* go = NewPoolObject(name);
    const Color steel = d.colors[0], edge = Shade(steel, 1.45f), dark = Shade(steel, 0.45f);
    // Long enough for the heads it can carry: 2 x level + 1 at 0.6 apart from 0.7.
    const float len = 0.7f + 0.6f * static_cast<float>(2 * level + 1) + 0.4f;
    // The blade lies along +x from the hilt. By level the length is 2.9, 4.1 and 5.3, and the
    // width 0.21, 0.26 and 0.31.
    const float w = 0.16f + 0.05f * static_cast<float>(level);
    Sprite(go, "hilt", Shape::RoundedRectangle({0.34f, 0.14f}, 0.05f, Color::FromHex("#6A4218")), 0, {0.12f, 0, 0});
    Sprite(go, "guard", Shape::RoundedRectangle({0.12f, w * 2.4f}, 0.05f, dark).WithOutline(Shade(dark, 0.6f), 0.03f), 2,
           {0.32f, 0, 0});
    // Starts at 0.34, under the guard, which covers the joint at order 2. The last 1.6 widths
    // taper to the point at len.
    std::vector<Vector2> pts{{0.34f, -w * 0.5f}, {len - w * 1.6f, -w * 0.5f}, {len, 0}, {len - w * 1.6f, w * 0.5f}, {0.34f, w * 0.5f}};
    auto* sprite = Sprite(go, "blade", Shape::Polygon(pts, steel).WithLinearGradient(edge, steel, 90).WithOutline(dark, 0.035f), 1);
    Sprite(go, "fuller", Shape::Capsule({len * 0.6f, w * 0.2f}, Color{1, 1, 1, 0.45f}), 1, {0.34f + len * 0.33f, 0, 0});
    if (level >= 2) {
        for (int i = 0; i < level + 1; ++i) {  // barbs along the edge
            // Divides the usable stretch by the number of barbs, so the last one stays clear of
            // the tip. Level 2 has len 4.1 and three barbs, at x = 0.8, 1.7 and 2.6. Their bases
            // lie at 0.45 w, just inside the edge at 0.5 w, so they join the blade without a gap.
            float x = 0.8f + (len - 1.4f) * static_cast<float>(i) / static_cast<float>(level + 1);
            Sprite(go, "barb", Poly({{x, w * 0.45f}, {x - 0.22f, w * 0.45f + 0.22f}, {x + 0.1f, w * 0.45f}}, steel, dark, 0.03f), 1);
        }
    }
    if (level >= 3) {
        // This glow belongs to level 3 and is always drawn; the relic's glow below is a separate
        // node that can be switched.
        Sprite(go, "glow", Shape::Capsule({len * 0.95f, w * 2.6f}, steel).WithRadialGradient(Color{steel.r, steel.g, steel.b, 0.45f},
                                                                                             Color{steel.r, steel.g, steel.b, 0}),
               -1, {len * 0.52f, 0, 0});
        Sprite(go, "gem", Shape::RegularPolygon(4, {0.22f, 0.3f}, Color::FromHex("#FF4D6D")).WithOutline(Color::White(), 0.03f), 3,
               {0.32f, 0, 0});
    }
    // Decided by the pool name, not by the art string, so two blades with the same art can differ
    // here.
    if (IsRelicBlade(name)) {
        // A relic blade glows while its skill is ready and bursts when it starts.
        auto* glow = Node(go, "GlowBlade", {len * 0.5f, 0, 0});
        Sprite(glow, "halo", Shape::Capsule({len * 1.1f, w * 4.0f}, steel).WithRadialGradient(Color{edge.r, edge.g, edge.b, 0.6f},
                                                                                              Color{steel.r, steel.g, steel.b, 0}),
               -2);
        auto* holder = Node(go, "ActiveParticles", {len * 0.5f, 0, 0});
        // Rate 0 with a single burst and no autoplay: nothing is emitted until something plays the
        // system. The check component gets this pointer and the glow node directly.
        auto* burst = Bubbles(holder, "burst", {}, edge, 0);
        burst->looping = false;
        burst->playOnAwake = false;
        burst->bursts = {{0, 24}};
        burst->radius = len * 0.4f;
        burst->speedMin = 1, burst->speedMax = 3;
        burst->particleShape = Shape::RegularPolygon(4, {1, 1}, Color::White());
        burst->sortingOrder = 30;
        auto* check = go->AddComponent<CheckActiveGlowBlade>();
        check->glowBlade = glow;
        check->particle = burst;
    }
    // A marker node with no drawing, at 70% of the length.
    auto* snow = Node(go, "posSpawnSnowBall", {len * 0.7f, 0, 0});
    auto* poly = go->AddComponent<engine::PolygonCollider2D>();
    // Wider than the drawing on purpose of reach: at level 1 it spans 0.21 to either side near the
    // hilt, where the steel spans 0.105. It starts at 0.3, beyond the hilt, and ends square at
    // len.
    poly->SetPoints({{0.3f, -w}, {len, -w * 0.6f}, {len, w * 0.6f}, {0.3f, w}});
    poly->SetIsTrigger(true);
    auto* blade = go->AddComponent<Blade>();
    blade->Poly2D = poly;
    blade->bladeSprite = sprite;
    blade->posSpawnSnowBall = snow;
    // Stores the level actually built, which may differ from the argument when the art string
    // names its own.
    blade->bladeLevel = level;
    return go;
}

GameObject* FishArt::BuildTrail(const std::string& name, const std::string& art) {
    ArtDescriptor d = ArtDescriptor::Parse(art);
    auto* go = NewPoolObject(name);
    // Each trail gets both a line and a particle system on one object. Line and particles share
    // order -2, behind the body and its bubbles at -1.
    auto* line = go->AddComponent<engine::draw::LineRenderer>();
    line->SetSortingLayer(kFishLayer);
    line->sortingOrder = -2;
    line->startWidth = 0.55f, line->endWidth = 0.05f;
    line->startColor = Color{d.colors[0].r, d.colors[0].g, d.colors[0].b, 0.8f};
    line->endColor = Color{d.colors[1].r, d.colors[1].g, d.colors[1].b, 0};
    // Points are in world space, so those already laid down stay where they are when the trail's
    // object moves.
    line->useWorldSpace = true;
    // The line starts disabled and the particles do not play by themselves, so an activated trail
    // shows nothing until it is switched on.
    line->SetEnabled(false);
    auto* ps = go->AddComponent<engine::draw::ParticleSystem>();
    ps->SetSortingLayer(kFishLayer);
    ps->sortingOrder = -2;
    ps->playOnAwake = false;
    ps->rateOverTime = 30;
    ps->lifetimeMin = 0.3f, ps->lifetimeMax = 0.6f;
    ps->speedMin = 0.2f, ps->speedMax = 0.8f;
    ps->startSize = 0.3f, ps->endSize = 0.05f;
    ps->startColor = d.colors[0];
    ps->endColor = Color{d.colors[0].r, d.colors[0].g, d.colors[0].b, 0};
    ps->radius = 0.25f;
    // The shape name affects only the particles: "trail_line" gives discs, and any other name,
    // even an unknown one, gives five-pointed shapes.
    ps->particleShape = d.shape == "trail_line" ? Shape::Circle(1, Color::White()) : Shape::RegularPolygon(5, {1, 1}, Color::White());
    go->AddComponent<FishTrail>();
    return go;
}

GameObject* FishArt::BuildNameTag(const std::string& name) {
    auto* go = NewPoolObject(name);
    auto* tag = go->AddComponent<FishName>();
    auto* textGo = Node(go, "NameText", {0.25f, 0, 0});
    auto* text = textGo->AddComponent<engine::draw::TextMesh>();
    text->SetSortingLayer("Effect");
    text->sortingOrder = 10;
    text->fontSize = 0.62f;
    text->bold = true;
    text->outline = Color::FromHex("#0B1F3A");
    text->halign = engine::draw::HAlign::Center;
    tag->NameText = text;
    // Flag, name and code use orders 9, 10 and 11 on the "Effect" layer, so the texts are drawn
    // over the flag.
    auto* flagGo = Node(go, "Flag");
    auto* flag = flagGo->AddComponent<SpriteRenderer>();
    flag->SetShape(Shape::RoundedRectangle({0.62f, 0.42f}, 0.08f, Color::White()).WithOutline(Color::FromHex("#0B1F3A"), 0.05f));
    flag->SetSortingLayer("Effect");
    flag->sortingOrder = 9;
    tag->Flag = flag;
    // A child of the flag, so the letters move and hide together with it.
    auto* codeGo = Node(flagGo, "Code");
    auto* code = codeGo->AddComponent<engine::draw::TextMesh>();
    code->SetSortingLayer("Effect");
    code->sortingOrder = 11;
    code->fontSize = 0.26f;
    code->bold = true;
    code->color = Color::White();
    code->outline = Color::FromHex("#00000080");
    tag->CountryText = code;
    return go;
}

GameObject* FishArt::BuildCrown(const std::string& name) {
    auto* go = NewPoolObject(name);
    auto* crown = go->AddComponent<FishCrown>();
    // One row per crown, fill first and then rim. The row order is also the order in crownList, so
    // swapping rows changes which look an index selects.
    const char* colours[3][2] = {{"#FFD23F", "#B8860B"}, {"#D9DEE6", "#7D8796"}, {"#E09A5A", "#8A4E1F"}};
    for (int i = 0; i < 3; ++i) {
        auto* look = Node(go, i == 0 ? "crown1" : i == 1 ? "crown2" : "crown3", {0, 0.2f, 0});
        Color fill = Color::FromHex(colours[i][0]), rim = Color::FromHex(colours[i][1]);
        Sprite(look, "band", Poly({{-0.5f, -0.2f}, {0.5f, -0.2f}, {0.55f, 0.3f}, {0.27f, 0.05f}, {0, 0.42f}, {-0.27f, 0.05f}, {-0.55f, 0.3f}},
                                  fill, rim, 0.05f),
               40);
        Sprite(look, "gem", Shape::Circle(0.16f, Color::FromHex(i == 0 ? "#E63946" : i == 1 ? "#3A86FF" : "#2A9D8F")), 41, {0, -0.05f, 0});
        // The pearls follow the points of the band: the middle point is taller, so its pearl sits
        // at 0.44 instead of 0.32. Comparing with zero is exact here because the value comes
        // straight from the list.
        for (float x : {-0.55f, 0.0f, 0.55f})
            Sprite(look, "pearl", Shape::Circle(0.12f, Color::White()), 41, {x, x == 0 ? 0.44f : 0.32f, 0});
        crown->crownList.push_back(look);
        // All looks overlap in one place and start hidden, so the crown is blank until one of them
        // is activated.
        look->SetActive(false);
    }
    return go;
}

GameObject* FishArt::BuildBone(const std::string& name, bool boss) {
    auto* go = NewPoolObject(name);
    const Color bone = boss ? Color::FromHex("#E4572E") : Color::FromHex("#F4F1E8");
    const Color rim = boss ? Color::FromHex("#7B241C") : Color::FromHex("#8C8577");
    // Every dimension and offset is multiplied by s except the outline widths, so a boss bone is
    // 40% larger with equally thin lines.
    const float s = boss ? 1.4f : 1.0f;
    // Wraps Sprite to move each piece from the "Fish" layer to "Pickup", keeping the whole
    // skeleton on one layer.
    auto add = [&](const char* n, const Shape& sh, Vector3 pos, float rot) {
        auto* sp = Sprite(go, n, sh, 0, pos, rot);
        sp->SetSortingLayer("Pickup");
        return sp;
    };
    add("spine", Shape::RoundedRectangle({2.0f * s, 0.14f * s}, 0.07f * s, bone).WithOutline(rim, 0.03f), {}, 0);
    for (int i = 0; i < 4; ++i) {
        // Unscaled, the ribs stand at -0.55, -0.2, 0.15 and 0.5 along the spine, which reaches
        // from -1 to 1.
        float x = (-0.55f + 0.35f * static_cast<float>(i)) * s;
        add("rib", Shape::Capsule({0.1f * s, 0.8f * s}, bone).WithOutline(rim, 0.03f), {x, 0, 0}, 12);
    }
    add("skull", Shape::Ellipse({0.8f * s, 0.7f * s}, bone).WithOutline(rim, 0.04f), {1.1f * s, 0, 0}, 0);
    add("socket", Shape::Circle(0.22f * s, rim), {1.2f * s, 0.1f * s, 0}, 0);
    add("tail", Poly({{0, 0}, {-0.5f * s, 0.4f * s}, {-0.5f * s, -0.4f * s}}, bone, rim, 0.03f), {-1.0f * s, 0, 0}, 0);
    go->AddComponent<FishBone>();
    return go;
}

Color FishArt::FlagColor(const std::string& countryCode) {
    std::string upper = countryCode;
    // The cast to unsigned char is required: std::toupper is undefined for negative values, which
    // a plain char can hold for non-ASCII text.
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The lookup is given "US" as its fallback code. The fixed colour below is reached when there
    // is no config or the lookup returns null. Parse supplies at least one colour, so index 0
    // exists even for faulty art.
    if (auto* cfg = Existing<GameConfigManager>())
        if (const FlagSprite* f = cfg->FlagAssetsConfig.GetSpriteByCountryCode(upper, "US"))
            return ArtDescriptor::Parse(f->art).colors[0];
    return Color::FromHex("#3C3B6E");
}

GameObject* FishArt::BuildPart(const std::string& kind, const std::string& poolName, const std::string& art, int level) {
    if (kind == "GoldenFish") return BuildGoldenFish(poolName, art);
    if (kind == "MiniFish") return BuildMiniFish(poolName, art);
    // Both kinds are built alike; a boss looks different because its art string names another
    // shape.
    if (kind == "Body" || kind == "BossBody") return BuildBody(poolName, art);
    if (kind == "Head") return BuildHead(poolName, art);
    if (kind == "Blade") return BuildBlade(poolName, art, level);
    if (kind == "Trail") return BuildTrail(poolName, art);
    // An unknown kind is logged and gives an empty inactive object rather than null, so callers
    // still receive a valid pointer. The level argument matters only for blades.
    engine::log::Error("FishArt:: unknown part kind \"{}\" for pool {}", kind, poolName);
    return NewPoolObject(poolName);
}

// Covers the objects that need no art string. Each pool gets a factory that builds one object
// under the pool's own name, and the arguments set the sizes except for boss bones, which are
// fixed at 1.
void FishArt::DeclarePools(int nameTags, int crowns, int bones) {
    auto& pm = engine::PoolManager::Instance();
    pm.InitPool({NameTagPool, [] { return BuildNameTag(NameTagPool); }, nameTags, true, "single"});
    pm.InitPool({CrownPool, [] { return BuildCrown(CrownPool); }, crowns, true, "single"});
    pm.InitPool({BonePool, [] { return BuildBone(BonePool, false); }, bones, true, "single"});
    pm.InitPool({BossBonePool, [] { return BuildBone(BossBonePool, true); }, 1, true, "single"});
}
