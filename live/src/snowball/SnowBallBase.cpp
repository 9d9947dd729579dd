/*
 * Drives a pooled snowball from its birth on a fish to its burst. Build assembles the object once
 * with everything hidden, Init prepares it for an owner, and ReturnToPool puts it back. While
 * isPush is set, Update flies the ball until its time is up, and OnBallCollider2D reacts to fish
 * and other balls. Only a ball that is both full size and pushed survives a hit, and it may then
 * carry the heads of its victims in a few slots around the rim.
 */
#include "live/snowball/SnowBallBase.h"

#include <algorithm>
#include <cmath>

#include "Shown.h"
#include "arena/fish/ArenaMatch.h"
#include "arena/fish/FishBehavior.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/services/AudioController.h"
#include "framework/util/TagName.h"
#include "game/hud/UIGamePlay.h"
#include "game/match/GamePlayManager.h"
#include "live/snowball/SnowBallBar.h"
#include "live/snowball/SnowBallTrigger.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::draw::Shape;
using engine::draw::SpriteRenderer;

namespace {
constexpr const char* kLayer = "Fish";
constexpr float kHeadScale = 0.7f;
constexpr float kExplosionScale = 2.0f;

void Play(const char* clip) {
    // Sounds are skipped when no audio controller exists.
    if (AudioController::IsInstanceValid()) AudioController::Instance()->PlaySFX(clip);
}

void Hide(const engine::Ref<GameObject>& go) { snowball::SetShown(go, false); }

SpriteRenderer* Sprite(GameObject* go, const Shape& shape, int order) {
    auto* s = go->AddComponent<SpriteRenderer>();
    s->SetShape(shape);
    s->SetSortingLayer(kLayer);
    s->sortingOrder = order;
    return s;
}

// The parent of thrown balls and bursts: the match controller's object, else the scene.
engine::Transform* MatchParent() {
    GamePlayManager* gm = ArenaMatch::Manager();
    return gm ? &gm->transform() : nullptr;
}
}  // namespace

void SnowBallBase::Init(FishBehavior* fish) {
    // A pooled ball may come back with its last look, so the parts are hidden before the new owner
    // is set.
    Hide(TrailIce);
    Hide(Ball);
    Hide(effectBorn);
    owner = fish;
    currentTime = 0;
    // A ball let go before it rolled has no lifetime of its own: it bursts at once.
    DestroyTimeout = 0;
    Speed = ArenaMatch::Setup().snowBall.speedPushBall;
    isMaxSize = isPush = isPlaySound = false;
    isInit = true;
    lishHead.clear();
}

void SnowBallBase::ReturnToPool() {
    // Heads are pooled objects of their own, parented under the ball. They go back first, or they
    // would stay attached to a ball waiting in the pool.
    ReturnHeadToPool();
    // With this cleared, Update and OnBallCollider2D return at once, so late contacts cannot burst
    // a ball that has already been returned.
    isInit = false;
    isPush = false;
    Hide(TrailIce);
    Hide(Ball);
    Hide(effectBorn);
    engine::PoolManager::Instance().Return(gameObject());
}

void SnowBallBase::Update() {
    FishBehavior* fish = owner.Get();
    if (!isInit || !fish) return;
    // The isPlaySound flag makes this happen once per Init, and only for the player's own ball.
    if (isMaxSize && !isPlaySound && fish->isPlayer) {
        Play("Full_size");
        if (SnowBallBar* bar = SnowBallBar::OfMatch()) bar->ShowFullBar();
        isPlaySound = true;
    }
    if (isPush) {
        if (GameObject* trail = TrailIce.Get(); trail && trail->activeSelf()) {
            // The trail takes the ball's current scale, so it matches however large the ball has
            // grown; without a ball object it falls back to 1.
            GameObject* visual = Ball.Get();
            float size = visual ? visual->transform().localScale().x : 1.0f;
            trail->transform().SetLocalScale({size, size, 1});
            // atan2 gives radians and the rotation is in degrees: a direction of (0, 1) gives 90,
            // which turns the puffs on local -x to lie below the ball.
            trail->transform().SetLocalRotation(std::atan2(Direction.y, Direction.x) * 180.0f / 3.14159265f);
        }
        float dt = engine::Time::deltaTime();
        // Scaling by the frame time keeps the speed the same at any frame rate: speed 10 over 0.02
        // seconds moves 0.2 units along a direction of length 1.
        transform().Translate(Direction * (Speed * dt));
        // The match setup caps the flight time: a timeout of 5 with a cap of 3 becomes 3, and a
        // shorter one is left alone.
        DestroyTimeout = std::min(DestroyTimeout, ArenaMatch::Setup().snowBall.timeMaxBotSnowBall);
        currentTime += dt;
        if (currentTime >= DestroyTimeout) {
            // The burst is placed before the ball goes back to the pool, while its position is
            // still that of the flight.
            SpawnExplosion(transform().position());
            ReturnToPool();
            // Leaving here keeps the dead-owner check below from returning the same ball to the
            // pool twice.
            return;
        }
    }
    if (fish->IsDead()) {
        currentTime += 1000;
        ReturnToPool();
    }
}

void SnowBallBase::OnBallCollider2D(engine::Collider2D* collider, FishBehavior* killed) {
    if (!isInit || !collider) return;
    const bool otherBall = collider->CompareTag(TagName::SnowBall);
    // Contacts other than another snowball or a fish body are ignored, so the ball passes through
    // them.
    if (!otherBall && !collider->CompareTag(TagName::FishBody)) return;
    FishBehavior* fish = owner.Get();
    // A ball never meets its own fish.
    if (!otherBall && fish && collider->GetComponentInParent<FishBehavior>() == fish) return;
    if (fish && fish->isPlayer) {
        // Done for the player's ball on each accepted hit, including those that the ball survives.
        if (GamePlayManager* gm = ArenaMatch::Manager())
            if (UIGamePlay* ui = gm->UIGame.Get()) ui->UpdateSizeBallBar(0, 1);
        if (otherBall) {
            static const char* kImpacts[] = {"Snow_Impact", "Snow_Impact_2", "Snow_Impact_3"};
            // There are three clips, so the drawn index has to stay between 0 and 2.
            Play(kImpacts[engine::Random::Global().Range(0, 3)]);
        }
    }
    SpawnExplosion(collider->transform().position());
    // A ball still growing, or pushed before reaching full size, ends with its first hit. A full
    // one flies on, so one throw can hit several fish.
    if (!(isMaxSize && isPush)) {
        ReturnToPool();
        return;
    }
    // The killed fish is null when the hit killed nobody; then no head is added.
    if (killed) AddHeadToSnowBall(killed->Data.FishData.AssetId);
}

void SnowBallBase::AddHeadToSnowBall(const std::string& fishAssetId) {
    // The number of heads is also the index of the next free slot: with two heads, the third goes
    // to lishPos[2]. Once all slots are taken, further heads are dropped.
    if (!(isMaxSize || isPush) || lishHead.size() >= lishPos.size()) return;
    GameObject* head = engine::PoolManager::Instance().Get(fishAssetId + "Head");
    if (!head) {
        engine::log::Error("AddHead:: is null !!{}", fishAssetId);
        return;
    }
    SnowBallTrigger* holder = trigger.Get();
    GameObject* slot = lishPos[lishHead.size()].Get();
    // Slots are children of the object that carries the trigger, so with that object as parent the
    // slot's local position fits the head unchanged, and the head moves and scales with the ball.
    head->transform().SetParent(holder ? &holder->transform() : &transform(), false);
    head->transform().SetLocalPosition(slot ? slot->transform().localPosition() : Vector3{});
    head->transform().SetLocalRotation(0);
    // Pooled heads may keep values from their last use, so position, rotation and scale are all
    // set again.
    head->transform().SetLocalScale({kHeadScale, kHeadScale, 1});
    head->SetActive(true);
    lishHead.emplace_back(head);
}

void SnowBallBase::ReturnHeadToPool() {
    auto& pm = engine::PoolManager::Instance();
    for (auto& h : lishHead)
        if (GameObject* go = h.Get()) pm.Return(go);
    // Emptying the list also makes the next head start at the first slot.
    lishHead.clear();
}

void SnowBallBase::SpawnExplosion(Vector3 worldPosition) {
    GameObject* burst = engine::PoolManager::Instance().Get(ExplosionPool);
    // An empty result only costs the visual effect; the hit itself is still handled by the caller.
    if (!burst) return;
    burst->transform().SetParent(MatchParent(), false);
    // The world position is set after the parent, because changing the parent with local values
    // kept would move the burst.
    burst->transform().SetPosition(worldPosition);
    burst->transform().SetLocalScale({kExplosionScale, kExplosionScale, 1});
    burst->SetActive(true);
}

GameObject* SnowBallBase::Build() {
    auto* go = GameObject::Create(PoolName);
    // Its own body, so the ball meets fish bodies wherever it is parented.
    go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* base = go->AddComponent<SnowBallBase>();

    // Puffs of ice behind the ball, along local -x: the flight turns the trail to follow.
    auto* trail = GameObject::Create("TrailIce", &go->transform());
    // Each puff lies further back, smaller, fainter and lower in draw order: the first sits at x
    // -0.73 with size 0.70 and alpha 0.64, the fourth at -1.87 with 0.25 and 0.16.
    for (int i = 1; i <= 4; ++i) {
        auto* puff = GameObject::Create("puff" + std::to_string(i), &trail->transform());
        float f = static_cast<float>(i);
        puff->transform().SetLocalPosition({-0.35f - 0.38f * f, 0, 0});
        Sprite(puff, Shape::Circle(0.85f - 0.15f * f, Color(0.82f, 0.95f, 1.0f, 0.8f - 0.16f * f)), 4 - i);
    }
    base->TrailIce = trail;

    auto* ball = GameObject::Create("Ball", &go->transform());
    // This tag is how another ball's OnBallCollider2D tells a ball from a fish.
    ball->SetTag(TagName::SnowBall);
    Sprite(ball, Shape::Circle(1.0f, Color::FromHex("#f4fbff")).WithOutline(Color::FromHex("#3f7fb6"), 0.07f), 5);
    auto* shade = GameObject::Create("shade", &ball->transform());
    shade->transform().SetLocalPosition({0.1f, -0.12f, 0});
    Sprite(shade, Shape::Circle(0.62f, Color(0.72f, 0.86f, 0.97f, 0.8f)), 6);
    auto* shine = GameObject::Create("shine", &ball->transform());
    shine->transform().SetLocalPosition({-0.17f, 0.18f, 0});
    Sprite(shine, Shape::Circle(0.22f, Color(1, 1, 1, 0.95f)), 7);
    auto* collider = ball->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(0.5f);
    collider->SetIsTrigger(true);
    auto* trig = ball->AddComponent<SnowBallTrigger>();
    // Linked both ways: the trigger can reach the ball logic, and AddHeadToSnowBall uses the
    // trigger's object as the parent for heads.
    trig->ballBase = base;
    base->trigger = trig;
    base->Ball = ball;
    // Four head slots around the rim, in fill order.
    for (int k = 0; k < 4; ++k) {
        auto* slot = GameObject::Create("pos" + std::to_string(k), &ball->transform());
        // Slots start at the top and go round in quarter turns: k = 0 is 90 degrees, at (0, 0.42),
        // and k = 1 is 180 degrees, at (-0.42, 0).
        float a = (90.0f + 90.0f * static_cast<float>(k)) * 3.14159265f / 180.0f;
        slot->transform().SetLocalPosition({0.42f * std::cos(a), 0.42f * std::sin(a), 0});
        base->lishPos.emplace_back(slot);
    }

    auto* born = GameObject::Create("effectBorn", &go->transform());
    Sprite(born, Shape::Ring(3.4f, 3.0f, Color(1.0f, 0.95f, 0.55f, 0.85f)), 8);
    for (int k = 0; k < 6; ++k) {
        auto* ray = GameObject::Create("ray" + std::to_string(k), &born->transform());
        // Six rays, 60 degrees apart, fill the circle; turning the ray swings its tip, which sits
        // 1.9 out on the ray's own x axis.
        ray->transform().SetLocalRotation(60.0f * static_cast<float>(k));
        auto* tip = GameObject::Create("tip", &ray->transform());
        tip->transform().SetLocalPosition({1.9f, 0, 0});
        Sprite(tip, Shape::Triangle({0.4f, 0.35f}, Color(1.0f, 0.98f, 0.7f, 0.9f)), 8);
    }
    base->effectBorn = born;

    // Everything visible starts hidden, the same state that Init and ReturnToPool restore.
    trail->SetActive(false);
    ball->SetActive(false);
    born->SetActive(false);
    return go;
}
