/*
 * Builds the pooled objects that fish skills drop or wear, and runs them from Init until they go
 * back to their pool. Dropped objects share FishSkillObjectTimed: Begin sets owner, lifetime and
 * look, Update advances the clock and calls Animate, and ReturnToPool ends the use. Attached
 * objects have no clock; they check their owner in each Update and call RecycleSelf when it is
 * dead or gone. In both groups isInit guards the time between uses, so Init must run after each
 * take from the pool. Pooled objects keep their old state, which is why Init and the return paths
 * reset what the last use changed.
 */
#include "arena/skills/SkillObjects.h"

#include <algorithm>
#include <cmath>

#include "arena/fish/ArenaMatch.h"
#include "arena/fish/FishBehavior.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Time.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/util/TagName.h"
#include "game/match/Collectable.h"
#include "game/match/EnvironmentManager.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::draw::Shape;
using engine::draw::SpriteRenderer;

namespace {
// Sorting layer given to each sprite by Sprite; the relic aura's glow moves itself to another one
// afterwards.
constexpr const char* kLayer = "Effect";

void ReturnObject(GameObject* go) {
    auto& pm = engine::PoolManager::Instance();
    pm.Return(go);
}

// The tag is checked first, so blades and pickups are turned away before the search up the tree.
// The fish's behaviour sits on the body or above it; null, or a collider with another tag, gives
// null.
FishBehavior* FishOf(engine::Collider2D* c) {
    if (!c || !c->CompareTag(TagName::FishBody)) return nullptr;
    return c->GetComponentInParent<FishBehavior>();
}

// An empty reference is accepted, so kinds without one of the looks can pass through the same
// code.
void SetShown(const engine::Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.Get()) g->SetActive(on);
}

// ---------------------------------------------------------------- looks

SpriteRenderer* Sprite(GameObject* go, const Shape& shape, int order) {
    auto* s = go->AddComponent<SpriteRenderer>();
    s->SetShape(shape);
    s->SetSortingLayer(kLayer);
    s->sortingOrder = order;
    return s;
}

GameObject* Child(GameObject* parent, const char* name) { return GameObject::Create(name, &parent->transform()); }

// The dropped objects only ever act on fish bodies: their layer meets the fish bodies' layer
// and nothing else (no pairs with blades, pickups or walls to test every step).
int DroppedLayer() {
    // Runs once, when the first dropped object is built, and the layer is kept after that.
    // Collisions are ignored for each layer except the one named "Player", the object's own
    // included, so two dropped objects do not meet. If the layer name is unknown, layer 0 is used
    // and the collision table stays as it was.
    static const int layer = [] {
        int l = engine::Layers::NameToLayer(SkillPools::DroppedLayer);
        int bodies = engine::Layers::NameToLayer("Player");
        if (l < 0) return 0;
        for (int i = 0; i < engine::Physics2D::kLayerCount; ++i) engine::Physics2D::IgnoreLayerCollision(l, i, i != bodies);
        return l;
    }();
    return layer;
}

// A trigger of its own body: the objects dropped in the arena stand still or fly by themselves.
void TriggerBody(GameObject* go, float radius) {
    // The layer goes on the root, where the collider is added too; the children carry the looks.
    go->SetLayer(DroppedLayer());
    go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(radius);
    c->SetIsTrigger(true);
}

// A four-pointed throwing star.
Shape Star(float size, Color c) {
    // Eight points, 45 degrees apart, alternate between tip and notch. At size 1.3 the tips lie
    // 0.65 from the centre and the notches about 0.22.
    std::vector<Vector2> pts;
    for (int i = 0; i < 8; ++i) {
        float a = static_cast<float>(i) * 3.14159265f / 4;
        float r = (i % 2 == 0) ? size / 2 : size / 6;
        pts.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return Shape::Polygon(std::move(pts), c);
}

// Both looks are built into the one object and Begin shows the fitting one, so player and bots can
// share a pool.
GameObject* BuildDartFloating() {
    auto* go = GameObject::Create(SkillPools::DartFloating);
    auto* player = Child(go, "PlayerMesh");
    Sprite(player, Star(1.3f, Color::FromHex("#7fe7ff")).WithOutline(Color::FromHex("#0b6e8c"), 0.08f), 5);
    auto* bot = Child(go, "BotMesh");
    Sprite(bot, Star(1.3f, Color::FromHex("#ff8a80")).WithOutline(Color::FromHex("#8c1b13"), 0.08f), 5);
    TriggerBody(go, 0.6f);
    auto* d = go->AddComponent<FishDartFloating>();
    d->PlayerMesh = player;
    d->BotMesh = bot;
    return go;
}

// The shape points along +x, which is angle 0 for the rotation set in Init. There is one look for
// all owners, so PlayerMesh and BotMesh stay empty and Init passes hasLooks as false.
GameObject* BuildDartForward() {
    auto* go = GameObject::Create(SkillPools::DartForward);
    auto* look = Child(go, "Mesh");
    Sprite(look, Shape::Polygon({{0.9f, 0}, {-0.6f, 0.28f}, {-0.35f, 0}, {-0.6f, -0.28f}}, Color::FromHex("#fff59d"))
                     .WithOutline(Color::FromHex("#f57f17"), 0.07f),
           6);
    auto* tail = Child(go, "Tail");
    tail->transform().SetLocalPosition({-0.8f, 0, 0});
    Sprite(tail, Shape::Ellipse({0.9f, 0.18f}, Color{1, 0.85f, 0.3f, 0.55f}), 5);
    TriggerBody(go, 0.45f);
    go->AddComponent<FishDartForward>();
    return go;
}

// A plain sprite without a behaviour of its own: the forward dart that took it scales it, hides it
// and returns it.
GameObject* BuildDartEffectShoot() {
    auto* go = GameObject::Create(SkillPools::DartEffectShoot);
    Sprite(go, Shape::Ring(1.6f, 1.0f, Color{1, 0.95f, 0.6f, 0.8f}), 4);
    return go;
}

GameObject* BuildInk() {
    auto* go = GameObject::Create(SkillPools::InkFloating);
    auto* cloud = Child(go, "Cloud");
    Sprite(cloud, Shape::Circle(4.2f, Color{0.18f, 0.08f, 0.28f, 0.85f}).WithRadialGradient(Color{0.1f, 0.02f, 0.16f, 0.95f}, Color{0.35f, 0.15f, 0.5f, 0.35f}), 3);
    for (int i = 0; i < 3; ++i) {
        auto* puff = Child(cloud, "Puff");
        // 2.1 radians is about 120 degrees, so the three puffs lie at roughly 0, 120 and 241
        // degrees round the cloud.
        float a = static_cast<float>(i) * 2.1f;
        puff->transform().SetLocalPosition({std::cos(a) * 1.5f, std::sin(a) * 1.5f, 0});
        Sprite(puff, Shape::Circle(2.2f, Color{0.22f, 0.1f, 0.34f, 0.7f}), 3);
    }
    TriggerBody(go, 2.1f);
    go->AddComponent<FishInkFloating>();
    return go;
}

GameObject* BuildChillyWave() {
    auto* go = GameObject::Create(SkillPools::ChillyWaveFloating);
    auto* player = Child(go, "PlayerMesh");
    Sprite(player, Shape::Ring(4.0f, 3.3f, Color{0.7f, 0.95f, 1, 0.9f}), 4);
    // The inner ring is a child of its look, so hiding PlayerMesh or BotMesh hides both rings
    // together.
    Sprite(Child(player, "Inner"), Shape::Ring(2.4f, 1.9f, Color{0.85f, 1, 1, 0.7f}), 4);
    auto* bot = Child(go, "BotMesh");
    Sprite(bot, Shape::Ring(4.0f, 3.3f, Color{0.45f, 0.75f, 1, 0.9f}), 4);
    Sprite(Child(bot, "Inner"), Shape::Ring(2.4f, 1.9f, Color{0.6f, 0.85f, 1, 0.7f}), 4);
    TriggerBody(go, 2.0f);
    auto* w = go->AddComponent<FishChillyWaveFloating>();
    w->PlayerMesh = player;
    w->BotMesh = bot;
    return go;
}

GameObject* BuildGiftBox() {
    auto* go = GameObject::Create(SkillPools::GiftBoxTrapFloating);
    auto box = [&](const char* name, Color body, Color ribbon) {
        auto* mesh = Child(go, name);
        Sprite(mesh, Shape::RoundedRectangle({1.5f, 1.3f}, 0.15f, body).WithOutline(Color::FromHex("#3e2723"), 0.07f), 4);
        Sprite(Child(mesh, "RibbonV"), Shape::Rectangle({0.25f, 1.3f}, ribbon), 5);
        auto* bow = Child(mesh, "Bow");
        bow->transform().SetLocalPosition({0, 0.75f, 0});
        Sprite(bow, Shape::Ring(0.6f, 0.3f, ribbon), 5);
        return mesh;
    };
    auto* player = box("PlayerMesh", Color::FromHex("#42a5f5"), Color::FromHex("#ffee58"));
    auto* bot = box("BotMesh", Color::FromHex("#ef5350"), Color::FromHex("#ffee58"));
    // The stun look hangs on the root and not on a box, because it has to show while both boxes
    // are hidden. It starts inactive; Init hides it again at each reuse.
    auto* stun = Child(go, "StunEffectMesh");
    Sprite(stun, Star(2.4f, Color{1, 0.92f, 0.3f, 0.9f}), 6);
    Sprite(Child(stun, "Ring"), Shape::Ring(2.6f, 2.2f, Color{1, 1, 0.6f, 0.8f}), 6);
    stun->SetActive(false);
    TriggerBody(go, 0.9f);
    auto* g = go->AddComponent<FishGiftBoxTrapFloating>();
    g->PlayerMesh = player;
    g->BotMesh = bot;
    g->StunEffectMesh = stun;
    return go;
}

// The arrow points along +x, so Init can turn it to the fish's heading with CurAngle alone.
GameObject* BuildTrailPiece() {
    auto* go = GameObject::Create(SkillPools::TrailBuffSpeedFloating);
    auto* player = Child(go, "PlayerMesh");
    Sprite(player, Shape::Polygon({{0.5f, 0}, {-0.3f, 0.4f}, {-0.1f, 0}, {-0.3f, -0.4f}}, Color{0.55f, 1, 0.45f, 0.85f}), 3);
    auto* bot = Child(go, "BotMesh");
    Sprite(bot, Shape::Polygon({{0.5f, 0}, {-0.3f, 0.4f}, {-0.1f, 0}, {-0.3f, -0.4f}}, Color{1, 0.8f, 0.35f, 0.85f}), 3);
    TriggerBody(go, 0.8f);
    auto* t = go->AddComponent<FishTrailBuffSpeed>();
    t->PlayerMesh = player;
    t->BotMesh = bot;
    return go;
}

GameObject* BuildTrailSelf() {
    auto* go = GameObject::Create(SkillPools::TrailBuffSpeed);
    auto* ps = go->AddComponent<engine::draw::ParticleSystem>();
    // Emission is started by FishTrailBuffSpeedSelf when the fish rushes, not by the object being
    // activated.
    ps->playOnAwake = false;
    ps->rateOverTime = 30;
    ps->lifetimeMin = 0.3f;
    ps->lifetimeMax = 0.6f;
    ps->speedMin = 0.2f;
    ps->speedMax = 0.8f;
    ps->radius = 0.4f;
    ps->startColor = Color{0.6f, 1, 0.5f, 0.9f};
    ps->endColor = Color{0.6f, 1, 0.5f, 0};
    ps->startSize = 0.45f;
    ps->endSize = 0.1f;
    ps->SetSortingLayer(kLayer);
    auto* self = go->AddComponent<FishTrailBuffSpeedSelf>();
    self->rootSystem = ps;
    return go;
}

// Does not go through TriggerBody: the dropped layer meets nothing but fish bodies, and this
// trigger has to notice pickups. Ring and Swirl are direct children, because Init collects those
// to scale them with the fish.
GameObject* BuildVacuum() {
    auto* go = GameObject::Create(SkillPools::VacuumAlgae);
    auto* ring = Child(go, "Ring");
    Sprite(ring, Shape::Ring(8.0f, 7.6f, Color{0.55f, 1, 0.6f, 0.45f}), 2);
    auto* inner = Child(go, "Swirl");
    Sprite(inner, Shape::Ring(5.0f, 4.8f, Color{0.55f, 1, 0.6f, 0.3f}, 0, 270), 2);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(4);
    c->SetIsTrigger(true);
    go->AddComponent<FishVacuumAlgae>();
    return go;
}

// The sprites are white so that the skill's colour set in Init shows unaltered. Update finds the
// children by the names "Ring" and "Glow", so a rename here must be made there as well.
GameObject* BuildRelicAura() {
    auto* go = GameObject::Create(SkillPools::RelicAura);
    auto* glow = Child(go, "Glow");
    // Under the fish: the glow lights the water around it, not the fish itself.
    Sprite(glow, Shape::Circle(5.5f, Color{1, 1, 1, 0.35f}).WithRadialGradient(Color{1, 1, 1, 0.05f}, Color{1, 1, 1, 0.45f}), 1)
        ->SetSortingLayer("Pickup");
    auto* ring = Child(go, "Ring");
    Sprite(ring, Shape::Ring(6.2f, 5.7f, Color{1, 1, 1, 0.9f}, 0, 300), 2);
    go->AddComponent<FishRelicAura>();
    return go;
}

// Looks alone, without a collider. Update finds the "Glow" child by its name to make it pulse.
GameObject* BuildFrontShield() {
    auto* go = GameObject::Create(SkillPools::FrontShield);
    auto* glow = Child(go, "Glow");
    Sprite(glow, Shape::Ring(3.4f, 2.4f, Color{0.5f, 0.9f, 1, 0.35f}, -60, 120), 7);
    auto* arc = Child(go, "Arc");
    Sprite(arc, Shape::Ring(3.0f, 2.6f, Color{0.8f, 0.97f, 1, 0.95f}, -55, 110), 8);
    go->AddComponent<FishFrontShield>();
    return go;
}
}  // namespace

// Ties each pool name to its build function and size. Pools that already exist are skipped, so a
// repeated call changes nothing.
void SkillPools::Declare() {
    auto& pm = engine::PoolManager::Instance();
    struct Row {
        const char* name;
        GameObject* (*build)();
        int size;
    };
    const Row rows[] = {{DartFloating, BuildDartFloating, 8},   {DartForward, BuildDartForward, 4},
                        {DartEffectShoot, BuildDartEffectShoot, 4}, {InkFloating, BuildInk, 6},
                        {ChillyWaveFloating, BuildChillyWave, 6}, {GiftBoxTrapFloating, BuildGiftBox, 4},
                        {TrailBuffSpeedFloating, BuildTrailPiece, 8}, {TrailBuffSpeed, BuildTrailSelf, 2},
                        {VacuumAlgae, BuildVacuum, 2},           {FrontShield, BuildFrontShield, 2},
                        {RelicAura, BuildRelicAura, 2}};
    for (const Row& r : rows)
        if (!pm.HasPool(r.name)) pm.InitPool({r.name, r.build, r.size, true, "skill"});
}

// Lists the same eleven pools as the rows in Declare. The two lists are separate, so a new pool
// has to be added to both.
std::vector<const char*> SkillPools::Names() {
    return {DartFloating, DartForward,            DartEffectShoot, InkFloating, ChillyWaveFloating,
            GiftBoxTrapFloating, TrailBuffSpeedFloating, TrailBuffSpeed, VacuumAlgae, FrontShield, RelicAura};
}

// ---------------------------------------------------------------- timed objects

bool FishSkillObjectTimed::OwnerAlive() const {
    // An empty owner reference counts as dead, so callers may use owner after a true result.
    FishBehavior* f = owner.Get();
    return f && !f->isDead;
}

// Starts one use of a pooled object. The clock and scale are reset because the last use left its
// own values behind. Animate(0) sets the opening pose before the first Update; it already runs the
// subclass's version, so that version must cope with fields which Init fills in after Begin.
void FishSkillObjectTimed::Begin(FishBehavior* fish, float lifetime, bool isFromPlayer, bool hasLooks) {
    owner = fish;
    isInit = true;
    currentTime = 0;
    DestroyTimeout = lifetime;
    if (hasLooks) {
        SetShown(PlayerMesh, isFromPlayer);
        SetShown(BotMesh, !isFromPlayer);
    }
    transform().SetLocalScale({1, 1, 1});
    Animate(0);
}

void FishSkillObjectTimed::Update() {
    if (!isInit) return;
    currentTime += engine::Time::deltaTime();
    // Adding 1000 pushes the clock past the lifetime, so the check below ends the object in this
    // same frame. It applies to kinds whose EndsWithOwner says so; the others play out their time
    // after the owner's death.
    if (EndsWithOwner() && owner.Get() && owner->isDead) currentTime += 1000;
    if (currentTime >= DestroyTimeout) {
        ReturnToPool();
        return;
    }
    Animate(currentTime);
}

// isInit is cleared before the object goes back, so Update and the trigger handlers do nothing
// until the next Begin.
void FishSkillObjectTimed::ReturnToPool() {
    isInit = false;
    ReturnObject(gameObject());
}

// The common filter of ink and chilly wave. It gives a fish when the object is in use, its owner
// lives, and the collider belongs to another living fish that can be caught at the moment;
// otherwise null.
FishBehavior* FishSkillObjectTimed::OtherCatchableFish(engine::Collider2D* other) const {
    if (!isInit || !OwnerAlive()) return nullptr;
    FishBehavior* fish = FishOf(other);
    if (!fish) return nullptr;
    if (fish == owner.Get()) {
        engine::log::Debug("Found Self");
        return nullptr;
    }
    if (fish->isDead || !fish->CanCatch()) return nullptr;
    return fish;
}

// Floating dart: cuts like the owner's blade until its time ends.
void FishDartFloating::Init(FishBehavior* fish, bool isFromPlayer) {
    Begin(fish, ArenaMatch::Config().DartFloatingTimeout, isFromPlayer, true);
}

// Hands the collider on unfiltered: the owner's collision handler decides what the touch means.
// Unlike the forward dart, this one does not set isFromDart and is not used up by a kill.
void FishDartFloating::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!isInit || !OwnerAlive()) return;
    owner->OnWordCollider2D(other);
}

// Minus 540 degrees a second, one and a half turns. The angle is taken from the clock, so it does
// not drift with the frame rate.
void FishDartFloating::Animate(float t) { transform().SetLocalRotation(-t * 540); }

// Forward dart: flies along the owner's heading; a kill ends it on the next frame.
void FishDartForward::Init(FishBehavior* fish, Vector2 direction) {
    const GamePlayConfig& cfg = ArenaMatch::Config();
    // Begin may run before Speed and Direction are set, because this class's Animate returns at
    // once for time 0.
    Begin(fish, cfg.DartForwardTimeout, true, false);
    Speed = cfg.DartForwardSpeed;
    // A fish without a heading shoots to the right, as a zero vector has no direction to normalise
    // and the dart would stand still.
    Direction = direction.SqrMagnitude() > 0 ? direction.Normalized() : Vector2{1, 0};
    Vector3 p = transform().position();
    // Starts two units ahead of the fish. With the fish at (5, 5) and heading (0, 1), the dart
    // begins at (5, 7) and is turned by 90 degrees; 57.29578 converts radians to degrees.
    transform().SetPosition({p.x + Direction.x * 2, p.y + Direction.y * 2, p.z});
    transform().SetLocalRotation(std::atan2(Direction.y, Direction.x) * 57.29578f);
    auto& pm = engine::PoolManager::Instance();
    // The flash is put under the environment, not under the dart, so it stays at the place of the
    // shot while the dart flies off.
    engine::Transform* env = EnvironmentManager::IsInstanceValid() ? &EnvironmentManager::Instance()->transform()
                                                                    : transform().parent();
    GameObject* fx = pm.HasPool(SkillPools::DartEffectShoot) ? pm.Get(SkillPools::DartEffectShoot, env) : nullptr;
    // The dart is fully set up by now, so without the flash it still flies and hits.
    if (!fx) {
        engine::log::Error("FishDartForward Init: is null !! dartEffectShoot");
        return;
    }
    fx->transform().SetParent(env, false);
    fx->transform().SetLocalRotation(0);
    Vector3 at = transform().position();
    fx->transform().SetPosition(at);
    fx->SetActive(true);
    sfxShot = fx;
}

void FishDartForward::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!isInit || !OwnerAlive()) return;
    // A kill pushes the clock past the lifetime, and the next Update returns the dart. It is not
    // returned here, in the middle of the collision callback.
    if (owner->TriggerCheckKillFromDart(other)) currentTime += 1000;
}

void FishDartForward::Animate(float t) {
    if (t <= 0) return;
    float dt = engine::Time::deltaTime();
    Vector3 p = transform().position();
    transform().SetPosition({p.x + Direction.x * Speed * dt, p.y + Direction.y * Speed * dt, p.z});
    if (GameObject* fx = sfxShot.Get()) {
        float k = std::min(1.0f, t / 0.3f);
        fx->transform().SetLocalScale({1 + k, 1 + k, 1});
        if (k >= 1) fx->SetActive(false);
    }
}

// The flash goes back first, since a dart can end before its 0.3 s are over. The reference is
// cleared so that a reused dart cannot move a flash that another one has taken meanwhile.
void FishDartForward::ReturnToPool() {
    if (GameObject* fx = sfxShot.Get()) {
        fx->SetActive(false);
        ReturnObject(fx);
    }
    sfxShot = nullptr;
    FishSkillObjectTimed::ReturnToPool();
}

// Ink cloud: spreads out, then thins away.
void FishInkFloating::Init(FishBehavior* fish) { Begin(fish, ArenaMatch::Config().InkFloatingTimeout, true, false); }

// Acts on entering, so a fish that stays inside is inked once and again after it has left and come
// back.
void FishInkFloating::OnTriggerEnter2D(engine::Collider2D* other) {
    if (FishBehavior* fish = OtherCatchableFish(other)) fish->OnFishGotInk();
}

// The scale rises from 0.4 to 1 in the first 0.6 s, for example 0.7 at 0.3 s, and holds there
// while the cloud turns by 20 degrees a second.
void FishInkFloating::Animate(float t) {
    float grow = 0.4f + 0.6f * std::min(1.0f, t / 0.6f);
    transform().SetLocalScale({grow, grow, 1});
    transform().SetLocalRotation(t * 20);
}

// Chilly wave: rings out from where it was dropped.
void FishChillyWaveFloating::Init(FishBehavior* fish, bool isFromPlayer) {
    Begin(fish, ArenaMatch::Config().ChillyWaveTimeout, isFromPlayer, true);
}

void FishChillyWaveFloating::OnTriggerEnter2D(engine::Collider2D* other) {
    if (FishBehavior* fish = OtherCatchableFish(other)) fish->passiveSkills.OnFishGotChillyWave();
}

// The scale runs from 0.6 to 1.1 and starts over each second: at 2.5 s the phase is 0.5 and the
// scale 0.85.
void FishChillyWaveFloating::Animate(float t) {
    float phase = std::fmod(t, 1.0f);
    float s = 0.6f + 0.5f * phase;
    transform().SetLocalScale({s, s, 1});
}

// Gift box: a touch shows the stun look; a catchable fish is stopped.
void FishGiftBoxTrapFloating::Init(FishBehavior* fish, bool isFromPlayer) {
    // A hide routine left from the last use would put out the stun look of the new one, so the
    // routines are stopped and their count is cleared together.
    stunWaits_ = 0;
    StopAllCoroutines();
    SetShown(StunEffectMesh, false);
    Begin(fish, ArenaMatch::Config().GiftBoxTrapTimeout, isFromPlayer, true);
}

void FishGiftBoxTrapFloating::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!isInit || !OwnerAlive()) return;
    FishBehavior* fish = FishOf(other);
    if (!fish) return;
    if (fish == owner.Get()) {
        engine::log::Debug("Found Self");
        return;
    }
    // The box opens for a touch by another fish even if that fish is dead or cannot be caught; the
    // check further down decides who is stopped. The trigger stays active until the lifetime ends,
    // so a second fish can still run into it.
    SetShown(PlayerMesh, false);
    SetShown(BotMesh, false);
    ActiveTimeStunEffect(3);
    if (!fish->isDead && fish->CanCatch()) fish->passiveSkills.OnFishGotGiftBoxTrap();
}

void FishGiftBoxTrapFloating::ActiveTimeStunEffect(float seconds) {
    SetShown(StunEffectMesh, true);
    // Counts the waits that are still open, as touches may overlap. With touches at 0 s and 2 s,
    // the first wait ends at 3 s and leaves the count at 1, so the look stays; the second ends at
    // 5 s and hides it.
    ++stunWaits_;
    StartCoroutine(HideStunLater(seconds));
}

engine::Routine FishGiftBoxTrapFloating::HideStunLater(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (--stunWaits_ <= 0) {
        stunWaits_ = 0;
        SetShown(StunEffectMesh, false);
    }
}

// The size swings between 0.94 and 1.06. The stun look turns half a circle a second, also while it
// is hidden.
void FishGiftBoxTrapFloating::Animate(float t) {
    float bob = 1 + 0.06f * std::sin(t * 6);
    transform().SetLocalScale({bob, bob, 1});
    if (GameObject* s = StunEffectMesh.Get()) s->transform().SetLocalRotation(t * 180);
}

// Trail piece: after its arming delay, speeds up only its owner.
void FishTrailBuffSpeed::Init(FishBehavior* fish, bool isFromPlayer) {
    const GamePlayConfig& cfg = ArenaMatch::Config();
    Begin(fish, cfg.TrailBuffSpeedTimeout, isFromPlayer, true);
    // The piece is dropped at its owner's own position, so without the delay it could speed up the
    // fish that is just leaving it.
    delayTime = cfg.TrailBuffDelay;
    if (fish) transform().SetLocalRotation(fish->CurAngle);
}

// A touch during the delay is dropped, not postponed: the owner has to enter again once the delay
// is over. Other fish are ignored.
void FishTrailBuffSpeed::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!isInit || !OwnerAlive() || delayTime > 0) return;
    if (FishOf(other) == owner.Get()) owner->passiveSkills.OnFishGotTrailBuffSpeed();
}

void FishTrailBuffSpeed::Animate(float t) {
    // The call from Begin, with time 0, must not use up any of the delay.
    if (t > 0) delayTime -= engine::Time::deltaTime();
    float left = DestroyTimeout - t;
    // In its last second the piece shrinks with the time left: 0.5 s gives scale 0.5, and it stops
    // at 0.2 to remain visible until the end.
    float s = left < 1 ? std::max(0.2f, left) : 1.0f;
    transform().SetLocalScale({s, s, 1});
}

// ---------------------------------------------------------------- attached objects

void FishTrailBuffSpeedSelf::Init(FishBehavior* fish) {
    owner = fish;
    isInit = true;
    if (auto* ps = rootSystem.Get()) ps->Stop(true);
    // Set to the opposite of the fish's state, so the first Update sees a change and starts or
    // stops the particles to match.
    isRushCheck = !(fish && fish->isRushing);
}

void FishTrailBuffSpeedSelf::Update() {
    if (!isInit) return;
    FishBehavior* f = owner.Get();
    if (!f || f->isDead) {
        RecycleSelf();
        return;
    }
    // Acts only when rushing begins or ends; calling Play or Stop in each frame is avoided that
    // way.
    if (f->isRushing == isRushCheck) return;
    isRushCheck = f->isRushing;
    if (auto* ps = rootSystem.Get()) {
        if (isRushCheck) ps->Play();
        else ps->Stop(false);
    }
}

void FishTrailBuffSpeedSelf::RecycleSelf() {
    if (auto* ps = rootSystem.Get()) ps->Stop(true);
    isInit = false;
    ReturnObject(gameObject());
}

// The collider is looked up at the first activation and kept for later uses. Spawning activates
// the object before Init, so it is there by then.
void FishVacuumAlgae::OnEnable() {
    if (!cirColli2D.Get()) {
        cirColli2D = GetComponent<engine::CircleCollider2D>();
        if (auto* c = cirColli2D.Get()) c->SetIsTrigger(true);
    }
}

void FishVacuumAlgae::Init(FishBehavior* fish) {
    owner = fish;
    isInit = true;
    // Pickups of the last use are forgotten here, since the pull in Update would otherwise reach
    // for them from the new place.
    listAlgae.clear();
    speedVacuum = ArenaMatch::Config().VacuumAlgaeSuckSpeed;
    listChild.clear();
    for (engine::Transform* c : transform().children()) listChild.emplace_back(c->gameObject());
}

// Collects energy pickups as they enter the circle; Update does the pulling. The search for an
// existing entry matters because a pickup listed twice would be moved two steps in one frame.
void FishVacuumAlgae::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!isInit || !other || !other->CompareTag(TagName::Collectable)) return;
    auto* pickup = other->GetComponent<Collectable>();
    if (!pickup || pickup->myCollectType != Collectable::TypeCollect::energy) return;
    engine::Ref<Collectable> ref(pickup);
    if (std::find(listAlgae.begin(), listAlgae.end(), ref) == listAlgae.end()) listAlgae.push_back(ref);
}

void FishVacuumAlgae::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other) return;
    auto* pickup = other->GetComponent<Collectable>();
    if (!pickup) return;
    engine::Ref<Collectable> ref(pickup);
    std::erase(listAlgae, ref);
}

void FishVacuumAlgae::Update() {
    if (!isInit) return;
    FishBehavior* f = owner.Get();
    if (!f || f->isDead) {
        RecycleSelf();
        return;
    }
    // The rings copy the fish's local scale on their own transforms. The first child's x stands
    // for all of them, since they are set together, and the writes are skipped while it matches.
    Vector3 ownerScale = f->transform().localScale();
    if (!listChild.empty())
        if (GameObject* first = listChild.front().Get(); first && first->transform().localScale().x != ownerScale.x)
            for (auto& c : listChild)
                if (GameObject* g = c.Get()) g->transform().SetLocalScale(ownerScale);
    // Has to come before the pull: the loop below uses each entry without a null check and relies
    // on this step having removed pickups that are gone, inactive or already caught.
    std::erase_if(listAlgae, [](const engine::Ref<Collectable>& r) {
        Collectable* c = r.Get();
        return !c || !c->gameObject()->activeInHierarchy() || !c->CanCatch();
    });
    Vector3 centre = transform().position();
    float step = speedVacuum * engine::Time::deltaTime();
    for (auto& r : listAlgae) {
        Collectable* c = r.Get();
        Vector3 p = c->transform().position();
        Vector2 to{centre.x - p.x, centre.y - p.y};
        float d = to.Magnitude();
        if (d <= 1e-4f) continue;
        // The step never goes past the centre. With a step of 0.12, a pickup 3 units away moves by
        // 0.04 of the way, and one at 0.05 lands exactly on the centre. The check above keeps the
        // distance from being zero in this division.
        float k = std::min(step, d) / d;
        c->transform().SetPosition({p.x + to.x * k, p.y + to.y * k, p.z});
    }
}

// The children's scale is put back here, because taking the object from the pool resets the root's
// transform and not theirs.
void FishVacuumAlgae::RecycleSelf() {
    for (auto& c : listChild)
        if (GameObject* g = c.Get()) g->transform().SetLocalScale({1, 1, 1});
    listAlgae.clear();
    isInit = false;
    ReturnObject(gameObject());
}

void FishFrontShield::Init(FishBehavior* fish) {
    owner = fish;
    isInit = true;
}

// Watches the owner and animates the light; the blocking itself is not done here. The pulse
// follows the global clock, so it runs between 0.92 and 1.08 whenever the shield was raised.
void FishFrontShield::Update() {
    if (!isInit) return;
    FishBehavior* f = owner.Get();
    if (!f || f->isDead) {
        RecycleSelf();
        return;
    }
    // The shield glows: a slow pulse of its outer light.
    float t = static_cast<float>(engine::Time::time());
    if (engine::Transform* glow = transform().Find("Glow")) {
        float s = 1 + 0.08f * std::sin(t * 5);
        glow->SetLocalScale({s, s, 1});
    }
}

void FishFrontShield::RecycleSelf() {
    isInit = false;
    ReturnObject(gameObject());
}

// The relic aura takes its skill's colour and turns while the skill runs.
void FishRelicAura::Init(FishBehavior* fish, int relicSkill) {
    owner = fish;
    isInit = true;
    skill = relicSkill;
    Color c = Color::FromHex("#ffffff");
    switch (static_cast<SkillsBladeEnum>(relicSkill)) {
        case SkillsBladeEnum::DemonBlood: c = Color::FromHex("#ff2d55"); break;
        case SkillsBladeEnum::CircleOfDeath: c = Color::FromHex("#ff8c1a"); break;
        case SkillsBladeEnum::DragonBless: c = Color::FromHex("#39e27a"); break;
        case SkillsBladeEnum::EngineHeart: c = Color::FromHex("#ffd23f"); break;
        case SkillsBladeEnum::PlasmaStrike: c = Color::FromHex("#7a5cff"); break;
        default: break;
    }
    for (engine::Transform* child : transform().children())
        if (auto* sprite = child->gameObject()->GetComponent<SpriteRenderer>()) {
            // Each child keeps its own opacity, so the faint glow and the strong ring take the
            // same colour without becoming equally bright.
            float a = sprite->color.a;
            sprite->color = c;
            sprite->color.a = a;
        }
}

// The aura has no time of its own: it stays as long as the owner's running skills hold its entry.
// A refreshed skill therefore keeps it, and it goes when the skill ends, when ClearRunning empties
// the list, or when the owner dies.
void FishRelicAura::Update() {
    if (!isInit) return;
    FishBehavior* f = owner.Get();
    if (!f || f->isDead || !f->relicSkills.ListSkillBladeEffect.count(static_cast<SkillsBladeEnum>(skill))) {
        RecycleSelf();
        return;
    }
    float t = static_cast<float>(engine::Time::time());
    // 240 degrees a second, one turn in 1.5 s. The ring is drawn with a gap, which makes the
    // turning visible.
    if (engine::Transform* ring = transform().Find("Ring")) ring->SetLocalRotation(-t * 240);
    if (engine::Transform* glow = transform().Find("Glow")) {
        float s = 1 + 0.1f * std::sin(t * 8);
        glow->SetLocalScale({s, s, 1});
    }
}

void FishRelicAura::RecycleSelf() {
    isInit = false;
    ReturnObject(gameObject());
}
