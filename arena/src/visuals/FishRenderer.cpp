/*
 * Builds and moves the look of one fish: body, blade, crown, trail, name tag, shield rings and
 * off-screen marker. Create lays out a fixed skeleton, Init fills it with parts borrowed from the
 * pools, and ReturnToPool hands them back. The body has to come first, because trail, blade, crown
 * and snow ball hang from anchors inside it. Update turns rootAngles toward the heading in
 * currentAngles and mirrors the art to match. While drawing is on, LateUpdate places the marker
 * and the name tag, which both sit outside the turning Root.
 */
#include "arena/visuals/FishRenderer.h"

#include <algorithm>
#include <cmath>

#include "VisualContext.h"
#include "arena/fish/FishSnowBall.h"
#include "arena/visuals/Blade.h"
#include "arena/visuals/FishArt.h"
#include "arena/visuals/FishBody.h"
#include "arena/visuals/FishCrown.h"
#include "arena/visuals/FishName.h"
#include "arena/visuals/FishTrail.h"
#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/hud/Existing.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchFish.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::draw::Shape;
using engine::draw::SpriteRenderer;

namespace {
engine::PoolManager& Pools() { return engine::PoolManager::Instance(); }
constexpr Color kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
constexpr Color kRed{1, 0, 0, 1};

// A null parent gives an object without a parent transform.
GameObject* Child(GameObject* parent, const char* name) {
    return GameObject::Create(name, parent ? &parent->transform() : nullptr);
}

SpriteRenderer* Look(GameObject* go, const Shape& shape, const char* layer, int order) {
    auto* s = go->AddComponent<SpriteRenderer>();
    s->SetShape(shape);
    s->SetSortingLayer(layer);
    s->sortingOrder = order;
    return s;
}

// Pooled objects come back with the pose of their last use, so each part is reset after it is put
// under its new parent.
void ResetLocal(engine::Transform& t, Vector3 pos = {}) {
    t.SetLocalPosition(pos);
    t.SetLocalRotation(0);
    t.SetLocalScale({1, 1, 1});
}

// Critically damped approach (the usual smooth-damp), per axis.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite when a frame has zero length.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // True when the step went past the target or landed on it from above. The value then snaps to
    // the target and the velocity drops to zero, so the follower does not swing back and forth.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

// Art of a random catalogue fish or boss (the body fallback).
const FishAsset* RandomBodyArt(bool boss) {
    // Bosses and ordinary fish are drawn from separate lists and resolved in separate asset
    // tables, so the flag must pick the same side both times. The result is null without a
    // configuration, without a pick or without art for the pick.
    auto* cfg = Existing<GameConfigManager>();
    if (!cfg) return nullptr;
    auto pick = boss ? cfg->FishDataConfig.RandomBoss() : cfg->FishDataConfig.RandomFish();
    if (!pick) return nullptr;
    return boss ? cfg->FishAssetsConfig.FindBossAssetById(pick->Id) : cfg->FishAssetsConfig.FindFishAssetById(pick->Id);
}
}  // namespace

// Makes only the skeleton, with every overlay hidden. Body, blade, trail and name appear when Init
// runs. Without withMarker the sign handles stay empty, and the code that uses them skips its
// work.
FishRenderer* FishRenderer::Create(GameObject* fish, bool withMarker) {
    auto* go = Child(fish, "FishRenderer");
    auto* r = go->AddComponent<FishRenderer>();
    auto* root = Child(go, "Root");
    auto* art = Child(root, "Renderer");
    // The art lies a quarter turn inside Root. ApplyRenderer keeps restoring this 90, so Root's
    // angle alone carries the heading.
    art->transform().SetLocalRotation(90);
    r->Root = root;
    r->Renderer = art;
    r->rendererAngles = {0, 0, 90};

    auto* shield = Child(root, "Shield");
    Look(shield, Shape::Ring(3.4f, 3.0f, Color::FromHex("#7FDBFFB0")), "Effect", 1);
    Look(Child(shield, "Glow"), Shape::Circle(3.2f, Color::White()).WithRadialGradient(Color::FromHex("#7FDBFF00"), Color::FromHex("#7FDBFF55")),
         "Effect", 0);
    shield->SetActive(false);
    r->ShieldGo = shield;
    auto* invincible = Child(root, "ShieldInvincible");
    Look(invincible, Shape::Ring(3.4f, 3.0f, Color::FromHex("#FFD23FC0")), "Effect", 1);
    Look(Child(invincible, "Glow"), Shape::Circle(3.2f, Color::White()).WithRadialGradient(Color::FromHex("#FFD23F00"), Color::FromHex("#FFD23F55")),
         "Effect", 0);
    invincible->SetActive(false);
    r->ShieldInvincibleGo = invincible;
    // Hung beside Root rather than under it, so the target ring does not spin when the fish turns.
    auto* target = Child(go, "Target");
    Look(target, Shape::Ring(3.0f, 2.7f, Color::FromHex("#FF3B3BD0")), "Effect", 2);
    // Each tick is an empty pivot turned by 0, 90, 180 or 270 degrees. Its bar sits 1.6 along the
    // pivot's own x axis, which spreads the four bars evenly around the centre.
    for (int i = 0; i < 4; ++i) {
        auto* tick = Child(target, "tick");
        tick->transform().SetLocalRotation(static_cast<float>(i) * 90);
        auto* bar = Child(tick, "bar");
        bar->transform().SetLocalPosition({1.6f, 0, 0});
        Look(bar, Shape::Rectangle({0.5f, 0.12f}, Color::FromHex("#FF3B3B")), "Effect", 2);
    }
    target->SetActive(false);
    r->TargetGo = target;

    if (withMarker) {
        auto* sign = Child(go, "Sign");
        auto* normal = Child(sign, "SignNormal");
        Look(normal, Shape::Triangle({0.9f, 0.9f}, Color::White()).WithOutline(Color::FromHex("#00000080"), 0.08f), "UI", 5);
        auto* tgt = Child(sign, "SignTarget");
        Look(tgt, Shape::RegularPolygon(4, {1, 1}, Color::FromHex("#FF3B3B")).WithOutline(Color::White(), 0.08f), "UI", 6);
        r->SignTran = sign;
        r->SignNormalGo = normal;
        r->SignTargetGo = tgt;
        sign->SetActive(false);
    }
    return r;
}

Blade* FishRenderer::GetBlade() const { return blade.Get(); }

std::vector<std::string> FishRenderer::GetLishHead() const {
    if (auto* b = blade.Get()) return b->GetListHead();
    return {};
}

engine::Transform* FishRenderer::GetFishBody() const {
    auto* b = fishBody.Get();
    return b ? &b->transform() : nullptr;
}

// Dresses the skeleton for a new owner and can run again on a reused object, since each Create
// step first returns the part it replaces. Owner and isBoss are set at the top because the name
// colour and the choice of body art read them.
void FishRenderer::Init(MatchFish* owner, const std::string& username, const std::string& fishAssetId,
                        const std::string& bladeAssetId, int bladeLevel, bool boss, const std::string& countryCode,
                        const std::string& trailAssetId) {
    isBoss = boss;
    Owner = owner;
    isOwnerControl = true;
    isSyncInFishBehavior = false;
    trailAssetId_ = trailAssetId;
    if (auto* root = Root.Get()) {
        rootAngles = root->transform().localEulerAngles();
        // The wanted heading starts equal to the present one, so the fish does not turn until a
        // new heading is set.
        currentAngles = rootAngles.z;
    }
    if (auto* art = Renderer.Get()) {
        rendererAngles = art->transform().localEulerAngles();
        // The mirror is stored on the transform as a negative height, not as a rotation about y,
        // so the y angle has to be worked out from the scale.
        rendererAngles.y = art->transform().localScale().y < 0 ? 180.0f : 0.0f;
    }
    if (auto* s = ShieldGo.Get()) {
        s->SetActive(false);
        float k = isBoss ? 2.0f : 1.0f;
        s->transform().SetLocalScale({k, k, 1});
    }
    if (auto* s = ShieldInvincibleGo.Get()) {
        s->SetActive(false);
        s->transform().SetLocalScale({2, 2, 1});
    }
    if (auto* t = TargetGo.Get()) t->SetActive(false);

    // The order matters from here: trail and blade look up their anchors in the body, and
    // SetFishState only logs an error when there is no body.
    CreateFishName(username, countryCode);
    CreateBody(fishAssetId);
    CreateTrail(trailAssetId);
    CreateBlade(bladeAssetId, bladeLevel, false);
    SetFishState(FishState::Move);

    if (SignTran) {
        if (auto* t = SignTargetGo.Get()) t->SetActive(false);
        if (auto* n = SignNormalGo.Get()) {
            n->SetActive(true);
            if (auto* s = n->GetComponent<SpriteRenderer>()) s->color = isBoss ? kRed : kYellow;
        }
        float k = isBoss ? 0.8f : 0.5f;
        SignTran->transform().SetLocalScale({k, k, 1});
    }
    // Mirrors the art for the starting heading at once instead of leaving it to the first Update.
    ApplyRenderer();
}

// Replaces the body, taking it from the pool named by the id plus "Body". If the pool has none,
// one is built from catalogue art: the asked id first, then a random fish or boss of the same
// kind. If that fails too, fishBody stays null, and the methods that need a body do nothing or
// return null.
void FishRenderer::CreateBody(const std::string& assetId) {
    ReturnFishBodyToPool();
    // Parts are taken straight under their parent, so their colliders join the fish's body.
    engine::Transform* parent = Renderer ? &Renderer->transform() : &transform();
    GameObject* go = Pools().Get(assetId + "Body", parent);
    if (!go) {
        engine::log::Error("CreateBody:: Didn't found this body, {} ", assetId);
        auto* cfg = Existing<GameConfigManager>();
        const FishAsset* art = nullptr;
        if (cfg) art = isBoss ? cfg->FishAssetsConfig.FindBossAssetById(assetId) : cfg->FishAssetsConfig.FindFishAssetById(assetId);
        if (!art || art->Body.empty()) art = RandomBodyArt(isBoss);
        if (!art || art->Body.empty()) return;
        go = FishArt::BuildBody(art->Id + "Body", art->Body);
        if (!go) return;
    }
    auto* body = go->GetComponent<FishBody>();
    if (!body) {
        Pools().Return(go);
        return;
    }
    // A pooled body already has its parent, but one built above was given none and is attached
    // here.
    if (auto* art = Renderer.Get()) go->transform().SetParent(&art->transform(), false);
    ResetLocal(go->transform());
    body->OnCollider2D = OnFishBodyCollider2D;
    body->Init();
    go->SetActive(true);
    fishBody = body;
}

// Replaces the trail. An empty id just removes the old one, and a missing pool is logged with no
// substitute. A body must exist, since the trail hangs from its anchor.
void FishRenderer::CreateTrail(const std::string& assetId) {
    ReturnTrailToPool();
    if (assetId.empty()) return;
    auto* body = fishBody.Get();
    if (!body) return;
    GameObject* go = Pools().Get(assetId + "Trail", body->GetTrailParent());
    if (!go) {
        engine::log::Error("CreateTrail not find trail name: {}", assetId);
        return;
    }
    auto* t = go->GetComponent<FishTrail>();
    if (!t) {
        Pools().Return(go);
        return;
    }
    go->transform().SetParent(body->GetTrailParent(), false);
    // Children of the anchor: the trail must be its first child.
    go->transform().SetAsFirstSibling();
    body->SetupOldEffect();
    body->GetParticleSystem();
    ResetLocal(go->transform(), {-0.7f, -0.3f, 0});
    go->SetActive(true);
    trail = t;
}

// Replaces the blade with the one for this level. The horn effect of an upgrade is started only
// while this object is active in the hierarchy, as it runs as a coroutine here.
void FishRenderer::CreateBlade(const std::string& bladeAssetId, int level, bool isUpgrade) {
    if (isUpgrade && gameObject()->activeInHierarchy())
        if (auto* body = fishBody.Get()) StartCoroutine(body->PlayHornEffect(1));
    // Returned before the id is checked, so calling with an empty id is a way to take the blade
    // off.
    ReturnBladeToPool();
    if (bladeAssetId.empty()) return;
    // Every level has its own pool, for example the id followed by "_2" for level 2.
    std::string poolName = bladeAssetId + "_" + std::to_string(level);
    // Prefers the body's blade anchor, then the art object, then this object, so a blade can be
    // shown even without a body.
    engine::Transform* anchor = fishBody ? fishBody->GetBladeParent() : nullptr;
    if (!anchor) anchor = Renderer ? &Renderer->transform() : &transform();
    GameObject* go = Pools().Get(poolName, anchor);
    if (!go) {
        engine::log::Error("CreateBlade not found !: {}", poolName);
        auto* cfg = Existing<GameConfigManager>();
        const BladeAsset* art = cfg ? cfg->FishAssetsConfig.FindBladeAssetById(bladeAssetId) : nullptr;
        // Catalogue art counts only when all three levels have a sprite. Otherwise a random blade
        // replaces it, and that one is checked just for the level asked for.
        auto complete = [](const BladeAsset* a) { return a && !a->Lv1.empty() && !a->Lv2.empty() && !a->Lv3.empty(); };
        if (!complete(art) && cfg) {
            art = nullptr;
            if (auto pick = cfg->FishDataConfig.RandomBlade()) art = cfg->FishAssetsConfig.FindBladeAssetById(pick->Id);
        }
        if (!art) return;
        const std::string* tmpl = art->GetSpriteByLevel(level);
        if (!tmpl || tmpl->empty()) return;
        go = FishArt::BuildBlade(art->Id + "_" + std::to_string(level), *tmpl, level);
        if (!go) return;
    }
    auto* b = go->GetComponent<Blade>();
    if (!b) {
        Pools().Return(go);
        return;
    }
    go->transform().SetParent(anchor, false);
    ResetLocal(go->transform());
    b->OnCollider2D = OnBladeCollider2D;
    b->Init(level);
    go->SetActive(true);
    blade = b;
    // On snow ball maps the blade's polygon is switched off. It is set both ways because a pooled
    // blade may still carry the setting of an earlier map, and the search includes inactive
    // children.
    if (auto* poly = go->GetComponentInChildren<engine::PolygonCollider2D>(true)) poly->SetEnabled(!visuals::IsSnowBallMap());
}

// Null when no match is live or it has no name layer; the tag is then left without a parent.
engine::Transform* FishRenderer::NameLayer() const {
    if (auto* gm = GamePlayManager::Live())
        if (auto* layer = gm->UIName.Get()) return &layer->transform();
    return nullptr;
}

// Borrows a name tag and ties it to this fish. The tag is placed under the name layer, not under
// the fish, so it neither turns nor scales with it and has to be moved by UpdateUserNamePosition.
void FishRenderer::CreateFishName(const std::string& name, const std::string& countryCode) {
    ReturnUsernameToPool();
    GameObject* go = Pools().Get(FishArt::NameTagPool, NameLayer());
    if (!go) {
        engine::log::Error("CreateFishName:: is null !!{}  :: country: {}", name, countryCode);
        return;
    }
    auto* tag = go->GetComponent<FishName>();
    if (!tag) {
        Pools().Return(go);
        return;
    }
    // This back link marks who uses the tag. UpdateUserNamePosition refuses to move a tag that
    // points elsewhere, so it must be set before the forced placement below.
    tag->FishRenderer = gameObject();
    go->SetName(name);
    go->transform().SetParent(NameLayer(), false);
    go->transform().SetLocalPosition({0, 0, 0});
    tag->Init(name, countryCode);
    MatchFish* owner = Owner.Get();
    tag->SetColor(owner && owner->CoinPlus() > 0 ? kYellow : Color::White());
    UserName = tag;
    tag->SetActive(true);
    // Puts the tag over the fish before its object is activated, so it does not glide in from
    // where it was last used.
    UpdateUserNamePosition(true);
    go->SetActive(true);
    auto* uds = Existing<UserDataService>();
    // The ticket flags belong to the local user's record, so they colour only the tag of the
    // match's own player, not those of other fish.
    auto* gm = GamePlayManager::Live();
    if (uds && uds->userData && (uds->userData->xmas.isBuyTicket || uds->userData->xmas.isBuyTicketVip) && gm && owner &&
        gm->Player() == owner)
        tag->SetColor(kYellow);
}

// Swaps the body while keeping blade and crown. They hang inside the old body and are moved out
// first, or they would go to the pool with it. The trail is made anew from the id kept by Init. If
// no new body can be made, blade and crown stay directly under this object.
void FishRenderer::ChangeBody(const std::string& fishAssetId) {
    if (auto* b = blade.Get()) b->transform().SetParent(&transform(), false);
    if (auto* c = crown.Get()) c->transform().SetParent(&transform(), false);
    CreateBody(fishAssetId);
    CreateTrail(trailAssetId_);
    if (auto* body = fishBody.Get()) body->SetState(FishState::Move);
    auto* body = fishBody.Get();
    if (auto* b = blade.Get(); b && body) {
        b->transform().SetParent(body->GetBladeParent(), false);
        ResetLocal(b->transform());
    }
    if (auto* c = crown.Get(); c && body) {
        c->transform().SetParent(body->GetCrownParent(), false);
        ResetLocal(c->transform());
    }
}

// Ranks from 4 up never give a crown to a fish without one, but a fish that wears one still gets
// the update: rank 5 does nothing on a bare head, yet passes 5 to SetCrown if a crown is present.
void FishRenderer::CreateCrown(int rank) {
    if ((rank >= 4 && !crown) || !fishBody) return;
    ReturnCrownToPool();
    GameObject* go = Pools().Get(FishArt::CrownPool, fishBody->GetCrownParent());
    if (!go) {
        engine::log::Error("CreateCrown:: is null !!{}", rank);
        return;
    }
    auto* c = go->GetComponent<FishCrown>();
    if (!c) {
        Pools().Return(go);
        return;
    }
    go->transform().SetParent(fishBody->GetCrownParent(), false);
    ResetLocal(go->transform());
    c->SetCrown(rank);
    go->SetActive(true);
    crown = c;
}

// Puts a new ball at the blade anchor, returning one that is still there. The ball is not stored
// in a field: the caller gets it, and ReturnSnowBallToPool finds it again by searching the body.
// Null means no body or no pooled ball.
FishSnowBall* FishRenderer::CreateSnowBall() {
    auto* body = fishBody.Get();
    if (!body) return nullptr;
    ReturnSnowBallToPool();
    GameObject* go = Pools().Get("snowBall", body->GetBladeParent());
    if (!go) {
        engine::log::Error("snowBall = null");
        return nullptr;
    }
    go->transform().SetParent(body->GetBladeParent(), false);
    go->transform().SetLocalRotation(0);
    go->transform().SetLocalScale({1, 1, 1});
    // The ball's position is changed only if a blade with a spawn spot is found; otherwise it
    // stays as the pool left it.
    if (auto* b = GetComponentInChildren<Blade>())
        if (auto* spot = b->posSpawnSnowBall.Get()) go->transform().SetLocalPosition(spot->transform().localPosition());
    go->SetActive(true);
    return go->GetComponent<FishSnowBall>();
}

void FishRenderer::ReturnSnowBallToPool() {
    // A ball still at the blade would otherwise go back to the body's pool inside the body.
    if (auto* body = fishBody.Get())
        if (auto* ball = body->GetComponentInChildren<FishSnowBall>(true)) ball->ReturnToPool();
}

// Heads are collected on the blade, so without one nothing is taken from the pool. GetLishHead
// reads the same blade, which means the list goes away with it.
void FishRenderer::AddHead(const std::string& fishAssetId) {
    auto* b = blade.Get();
    if (!b) return;
    GameObject* head = Pools().Get(fishAssetId + "Head", &b->transform());
    if (!head) {
        engine::log::Error("AddHead:: is null !!{}", fishAssetId);
        return;
    }
    b->AddHead(head, fishAssetId);
}

void FishRenderer::SetFishState(FishState state) {
    auto* body = fishBody.Get();
    if (!body) {
        engine::log::Error("FishBody is null in fish: {}", name());
        return;
    }
    body->SetState(state);
}

void FishRenderer::PlayBite() {
    if (auto* body = fishBody.Get()) body->PlayBite();
}

// At most one ring shows: the invincible one replaces the plain one, and isInvincible has no
// effect while isActive is false.
void FishRenderer::SetShield(bool isActive, bool isInvincible) {
    if (!ShieldGo && !ShieldInvincibleGo) return;
    if (auto* s = ShieldGo.Get()) s->SetActive(isActive && !isInvincible);
    if (auto* s = ShieldInvincibleGo.Get()) s->SetActive(isActive && isInvincible);
}

// Switches the ring on the fish and swaps the two marker shapes. Whether the marker itself is
// visible is decided by UpdateMarker.
void FishRenderer::SetTarget(bool isActive) {
    if (auto* t = TargetGo.Get()) t->SetActive(isActive);
    if (auto* t = SignTargetGo.Get()) t->SetActive(isActive);
    if (auto* n = SignNormalGo.Get()) n->SetActive(!isActive);
}

void FishRenderer::SetActiveUsername(bool isActive) {
    if (auto* tag = UserName.Get()) tag->SetActive(isActive);
}

void FishRenderer::SetFishNameColor(Color color) {
    if (auto* tag = UserName.Get()) tag->SetColor(color);
}

// scalePlus is added to 1, not to the current scale: 0.5 gives 1.5, a second call with 0.5 still
// gives 1.5, and 0 restores the normal size. It acts on the anchor, so everything hanging there
// grows too.
void FishRenderer::SetScaleBlade(float scalePlus) {
    auto* body = fishBody.Get();
    if (!body) return;
    if (auto* anchor = body->GetBladeParent()) anchor->SetLocalScale({1 + scalePlus, 1 + scalePlus, 1 + scalePlus});
}

void FishRenderer::ResetFishBodyEffect() {
    if (auto* body = fishBody.Get()) body->ResetEffect();
}

// Call this after Init, which sets both flags back to their local defaults.
void FishRenderer::MultiplayerSync(MatchFish* fishParent, bool isInControl) {
    Owner = fishParent;
    isOwnerControl = isInControl;
    isSyncInFishBehavior = true;
}

void FishRenderer::ReturnToPool() {
    // Must come before the body is returned, because the ball is found through fishBody and that
    // handle is cleared in the next step.
    ReturnSnowBallToPool();
    ReturnFishBodyToPool();
    ReturnBladeToPool();
    ReturnCrownToPool();
    ReturnTrailToPool();
    ReturnUsernameToPool();
}

// Clearing the handle makes a second call harmless; the other part methods below follow the same
// pattern.
void FishRenderer::ReturnFishBodyToPool() {
    if (auto* body = fishBody.Get()) body->ReturnToPool();
    fishBody = nullptr;
}

void FishRenderer::ReturnBladeToPool() {
    if (auto* b = blade.Get()) b->ReturnToPool();
    blade = nullptr;
}

void FishRenderer::ReturnCrownToPool() {
    if (auto* c = crown.Get()) c->ReturnToPool();
    crown = nullptr;
}

void FishRenderer::ReturnTrailToPool() {
    if (auto* t = trail.Get()) t->ReturnToPool();
    trail = nullptr;
}

void FishRenderer::ReturnUsernameToPool() {
    if (auto* tag = UserName.Get()) {
        // The link is dropped only if it still names this fish, so one that has since been set to
        // another fish is kept.
        if (tag->FishRenderer.Get() == gameObject()) tag->FishRenderer = nullptr;
        tag->ReturnToPool();
    }
    UserName = nullptr;
}

// Moves the root at most maxDegrees along the shorter arc. From 350 toward 10 with a limit of 5 it
// reaches 355; with a limit of 30 it stops exactly at 10.
void FishRenderer::TurnToward(float maxDegrees) {
    rootAngles.z = visuals::TurnAngle(rootAngles.z, currentAngles, maxDegrees);
    // Written only on a change: a rotation dirties the whole look below the root.
    if (auto* root = Root.Get(); root && root->transform().localRotation() != rootAngles.z)
        root->transform().SetLocalEulerAngles(rootAngles);
    ApplyRenderer();
}

// Mirrors the art while the root angle lies strictly between 0 and 180, so the fish is not drawn
// upside down. At 90 the height is -1; at 0, 180 and 270 it is 1.
void FishRenderer::ApplyRenderer() {
    float y = visuals::FacesLeft(rootAngles.z) ? 180.0f : 0.0f;
    Vector3 want{0, y, 90};
    auto* art = Renderer.Get();
    if (!art) return;
    bool mirrored = art->transform().localScale().y < 0;
    // Compares the remembered angles and also the transform itself, so a pose changed from
    // elsewhere is put right, while an unchanged one is not written again.
    bool differs = rendererAngles.y != want.y || rendererAngles.z != want.z || mirrored != (y == 180) ||
                   art->transform().localRotation() != want.z;
    rendererAngles = want;
    if (!differs) return;
    // A turn of 180 degrees about the art's long axis is a flip of its height.
    art->transform().SetLocalRotation(want.z);
    // Writes the whole scale, so any other size put on the art object is lost at the next flip.
    art->transform().SetLocalScale({1, y == 180 ? -1.0f : 1.0f, 1});
}

// The speed is in degrees per second: 300 with a frame of 0.02 seconds allows a turn of 6 degrees.
void FishRenderer::Update() { TurnToward(visuals::RotateSpeed() * engine::Time::deltaTime()); }

// A point exactly on the border counts as inside.
bool FishRenderer::InsideCameraBound(engine::Vector2 p, engine::Vector2 c, engine::Vector2 h) {
    return p.x >= c.x - h.x && p.x <= c.x + h.x && p.y >= c.y - h.y && p.y <= c.y + h.y;
}

// Shows the sign only while the fish's position is out of view, pinned to the nearest point of the
// view's edge. With the camera at the origin and a half view of 16 by 10, a fish at (20, 5) puts
// the sign at (16, 5).
void FishRenderer::UpdateMarker() {
    auto* sign = SignTran.Get();
    if (!sign) return;
    auto* cam = engine::draw::Camera::main();
    if (!cam) return;
    Vector3 c = cam->transform().position();
    // orthographicSize is half the view's height; multiplying by the aspect ratio gives half its
    // width.
    engine::Vector2 half{cam->aspect() * cam->orthographicSize, cam->orthographicSize};
    Vector3 pos = Owner ? Owner->transform().position() : transform().position();
    curTranPos = pos;
    if (InsideCameraBound(pos, c, half)) {
        sign->SetActive(false);
        return;
    }
    sign->SetActive(true);
    Vector3 clamped{std::clamp(pos.x, c.x - half.x, c.x + half.x), std::clamp(pos.y, c.y - half.y, c.y + half.y), pos.z};
    sign->transform().SetPosition(clamped);
    // The arrow points from the view toward the fish.
    engine::Vector2 d{pos.x - c.x, pos.y - c.y};
    // The factor turns radians into degrees. The triangle points up when unrotated, hence the 90
    // taken off: a fish straight to the right gives 0 - 90 = -90.
    sign->transform().SetRotation(std::atan2(d.y, d.x) * 57.29578f - 90);
}

// Keeps the tag above the fish by twice its scale, so a fish at scale 3 has its name 6 units up.
void FishRenderer::UpdateUserNamePosition(bool isForce) {
    auto* tag = UserName.Get();
    if (!tag || tag->FishRenderer.Get() != gameObject()) return;
    engine::Transform& fish = Owner ? Owner->transform() : transform();
    float sx = fish.localScale().x;
    Vector3 target = fish.position() + Vector3{0, 2 * sx, 0};
    curUserNamePos = target;
    engine::Transform& t = tag->transform();
    // After frames without following (drawing off, the fish hidden) the tag jumps to it.
    const int frame = engine::Time::frameCount();
    // The same frame is accepted as well as the next one, because the forced call in
    // CreateFishName may be followed by LateUpdate in that very frame.
    if (frame != userNameFrame + 1 && frame != userNameFrame) isForce = true;
    userNameFrame = frame;
    if (isForce) {
        t.SetPosition(target);
        velocity = {};
    } else {
        float dt = engine::Time::deltaTime();
        Vector3 p = t.position();
        // With the frame time as smoothing time, the share covered hardly depends on the frame
        // rate: starting at rest, one step closes about 56 percent of the gap.
        p.x = SmoothDamp(p.x, target.x, velocity.x, dt, dt);
        p.y = SmoothDamp(p.y, target.y, velocity.y, dt, dt);
        p.z = target.z;
        t.SetPosition(p);
    }
    // The text grows by only a tenth of the fish's growth: scale 3 gives 1 + 2 * 0.1 = 1.2.
    float k = 1 + (sx - 1) * 0.1f;
    curUserNameScale = {k, k, 1};
    if (t.localScale().x != k || t.localScale().y != k) t.SetLocalScale(curUserNameScale);
}

void FishRenderer::LateUpdate() {
    // Marker and tag only follow the fish on screen; headless runs skip them.
    if (!engine::draw::DrawSystem::Instance().drawEnabled) return;
    UpdateMarker();
    UpdateUserNamePosition(false);
}
