// The fish with its number, and the bonuses and enemies it meets inside a bubble.
#include <cmath>
#include <cstdlib>

#include "arena/visuals/FishBody.h"
#include "engine/Log.h"
#include "engine/draw/TextMesh.h"
#include "framework/util/Utils.h"
#include "Mini8Kit.h"
#include "minigames/minigame8/Mini8.h"

using engine::Vector2;
using engine::Vector3;

using mini8::Sfx;
using mini8::Show;

namespace {
Vector2 Flat(Vector3 v) { return {v.x, v.y}; }
// The z scale is written as 1 whatever it was before, and a missing object is skipped, so callers
// can pass the result of Get() straight in.
void ScaleNow(engine::GameObject* go, float s) {
    if (go) go->transform().SetLocalScale({s, s, 1});
}
// Turns the holder to the heading; the picture lies on its side and is mirrored across its
// length while the heading points left, so the fish stays belly down.
Vector3 TurnTo(Vector2 dir, engine::GameObject* holder, engine::GameObject* picture, Vector3 storedRenderer) {
    // The picture keeps its own 90 inside the holder, so a holder angle of 90 gives it a half
    // turn: art drawn facing right then points left but upside down, and the negative y scale sets
    // it upright. r.y is not applied as a rotation; its 180 merely selects that sign.
    Vector3 root{0, 0, Utils::ToAngle(dir)};
    if (holder) holder->transform().SetLocalRotation(root.z);
    Vector3 r{storedRenderer.x, root.z > 0 && root.z < 180 ? 180.f : 0.f, 90};
    if (picture) {
        engine::Transform& t = picture->transform();
        Vector3 s = t.localScale();
        // Taking the absolute value first keeps repeated calls from flipping the picture back and
        // forth, since the Turn methods run on tween updates.
        const float wantY = r.y == 180 ? -std::abs(s.y) : std::abs(s.y);
        // The x test catches a picture still mirrored lengthwise, as enemies are when built or
        // after Rest; during a swim left and right come from the holder's angle instead.
        if (t.localEulerAngles().z != r.z || s.y != wantY || s.x < 0) {
            t.SetLocalRotation(r.z);
            t.SetLocalScale({std::abs(s.x), wantY, s.z});
        }
    }
    return root;
}
// The picture at rest: upright, facing right, or mirrored to face left.
void Rest(engine::GameObject* holder, engine::GameObject* picture, bool faceLeft) {
    if (holder) holder->transform().SetLocalRotation(0);
    if (!picture) return;
    engine::Transform& t = picture->transform();
    Vector3 s = t.localScale();
    // Clears the 90 that TurnTo gave the picture. The next line also drops its y mirror, so facing
    // left or right now rests on the sign of x alone.
    t.SetLocalRotation(0);
    t.SetLocalScale({faceLeft ? -std::abs(s.x) : std::abs(s.x), std::abs(s.y), s.z});
}
// Coinciding points have no direction, so the result is a zero vector; both Turn methods take that
// as a sign to keep the last pose.
Vector2 Heading(Vector3 from, Vector3 to) {
    Vector2 d = Flat(to - from);
    return d.SqrMagnitude() > 0 ? d.Normalized() : Vector2{};
}
// The number counts from `from` to `to` over 0.5 s; a running count stops where it is.
engine::TweenHandle CountTo(engine::Component* owner, engine::TweenHandle running, int from, int to, int* shown,
                            engine::Ref<engine::draw::TextMesh> label) {
    running.Kill(false);
    // `shown` is a raw pointer into the owner, hence the link that ties the tween to the owner's
    // life. The label is looked up at each step and may be gone by then.
    return engine::tweens()
        .Int(from, to, 0.5f, [shown, label](int v) {
            *shown = v;
            if (auto* t = label.Get()) t->text = std::to_string(v);
        })
        .SetEase(engine::Ease::Linear)
        .SetLink(owner)
        .Handle();
}
}  // namespace

// ---- player ----

void Mini8PlayerControl::Start() {
    rootAngle = transform().localEulerAngles();
    if (auto* h = bodyRenderer.Get()) rendererAngle = h->transform().localEulerAngles();
    lastPoint = currentPoint;
    if (auto* t = textPoint.Get()) t->text = std::to_string(currentPoint);
    // With no target set, the fish becomes its own target, so a move leads to where it already is.
    if (!taget.Get()) taget = gameObject();
}

void Mini8PlayerControl::UpdateTaget(engine::Transform* t) { taget = t ? t->gameObject() : nullptr; }

// Completion is reported from two places: a trip to another bubble calls back when the tween ends,
// a trip with bonuses when CheckBuff has finished adding them. Combat passes neither callback nor
// list and keeps time in its own coroutine.
void Mini8PlayerControl::MoveToPos(std::function<void()> completeMoveing,
                                   std::vector<engine::Ref<Mini8BotControler>>* listObject, bool moveToOtherBubble) {
    listBuff = listObject;
    onFinishMoving = std::move(completeMoveing);
    isMoveToOtherBubble = moveToOtherBubble;
    FishEmotion(Emotion::Normal);
    if (auto* b = fishBody.Get()) b->SetState(FishState::Move);
    if (listBuff && !listBuff->empty()) {
        // A collection still in progress is stopped first, so that two coroutines do not add from
        // the list side by side.
        StopCoroutine(eating);
        eating = StartCoroutine(CheckBuff());
    }
    Vector3 to = taget.Get() ? taget.Get()->transform().position() : transform().position();
    // The old swim is dropped without completing; otherwise its end could set the idle pose and
    // call back in the middle of the new move.
    swim.Kill(false);
    swim = engine::tweens()
               .Move(transform(), to, MoveTime)
               .SetEase(engine::Ease::Linear)
               .OnUpdate([this] { Turn(); })
               .OnComplete([this] {
                   if (auto* b = fishBody.Get()) b->SetState(FishState::Idle);
                   Rest(bodyRenderer.Get(), fishPicture.Get(), false);
                   if (isMoveToOtherBubble && onFinishMoving) {
                       // Called through a copy because the callback may start another MoveToPos,
                       // which replaces onFinishMoving while it would still be running.
                       auto done = onFinishMoving;
                       done();
                   }
               })
               .Handle();
}

void Mini8PlayerControl::Turn() {
    if (!taget.Get()) return;
    dir = Heading(transform().position(), taget.Get()->transform().position());
    if (dir.SqrMagnitude() == 0) return;
    rootAngle = TurnTo(dir, bodyRenderer.Get(), fishPicture.Get(), rendererAngle);
}

// Runs beside the swim: with MoveTime 1 the bonuses set off at 0.6 s, before the fish arrives, the
// number starts counting at 2.6 s and the callback comes at 3.1 s.
engine::Routine Mini8PlayerControl::CheckBuff() {
    PrepareAddPoint();
    co_await engine::WaitForSeconds(0.6f * MoveTime);
    // listBuff points at the caller's own vector, which must therefore outlive the wait above.
    if (listBuff) {
        for (size_t i = 0; i < listBuff->size(); ++i) {
            Mini8BotControler* bonus = (*listBuff)[i].Get();
            if (!bonus) continue;
            // A non-zero multiplier takes precedence over the addend, and list order matters: 5
            // with +3 then x2 gives 16, with x2 then +3 it gives 13.
            currentPoint = bonus->Multiple != 0 ? currentPoint * bonus->Multiple : currentPoint + bonus->currentPoint;
            bonus->UpdateTaget(&transform());
            bonus->MoveToPos();
            engine::tweens().Scale(bonus->transform(), {0, 0, 1}, 0.5f);
        }
    }
    FishEmotion(Emotion::Happy);
    PlayEffecUpgrade(true);
    co_await engine::WaitForSeconds(2);
    UpdatePoint();
    // Matches the half second CountTo takes, so the final number is reached before the callback
    // runs.
    co_await engine::WaitForSeconds(0.5f);
    FishEmotion(Emotion::Normal);
    PlayEffecUpgrade(false);
    if (onFinishMoving) {
        auto done = onFinishMoving;
        done();
    }
}

// Must run before currentPoint changes: UpdatePoint counts from lastPoint, so the old total has to
// be kept there.
void Mini8PlayerControl::PrepareAddPoint() { lastPoint = currentPoint; }

void Mini8PlayerControl::UpdatePoint() {
    // lastPoint goes in twice, as the starting value and as the address the tween writes each
    // shown number to, so it ends equal to the total counted to.
    tCountPoint = CountTo(this, tCountPoint, lastPoint, currentPoint, &lastPoint, textPoint);
}

void Mini8PlayerControl::ShowFishDead() {
    Show(boneEffect, true);
    if (auto* t = textPoint.Get()) t->gameObject()->SetActive(false);
    if (auto* b = fishBody.Get()) b->SetState(FishState::Dead);
    FishEmotion(Emotion::Sad);
    Invoke("HideBone", 2.5f, [this] { Show(boneEffect, false); });
}

void Mini8PlayerControl::PlayEffecUpgrade(bool isPlay) {
    if (!effectUpgrade.Get()) return;
    Show(effectUpgrade, isPlay);
    if (isPlay) Sfx("Magnet");
}

void Mini8PlayerControl::PlayEffecCombat(bool isPlay) { Show(effectCombat, isPlay); }

void Mini8PlayerControl::FishEmotion(Emotion emotion) {
    switch (emotion) {
        case Emotion::Happy: Show(happyEye, true); Show(sadEye, false); break;
        case Emotion::Sad: Show(happyEye, false); Show(sadEye, true); break;
        case Emotion::Normal: Show(happyEye, false); Show(sadEye, false); break;
    }
}

// Scales the holder and the number but not the fish's own object, so the combat effect, a child of
// that object, stays visible while the fish is at scale 0.
void Mini8PlayerControl::ScaleBodyNow(float scale) {
    ScaleNow(bodyRenderer.Get(), scale);
    if (auto* t = textPoint.Get()) ScaleNow(t->gameObject(), scale);
}

void Mini8PlayerControl::ShrinkBody(float time) {
    if (auto* h = bodyRenderer.Get()) engine::tweens().Scale(h->transform(), {0, 0, 1}, time);
}

// ---- bonuses and enemies ----

void Mini8BotControler::Start() {
    lastPoint = currentPoint;
    if (auto* t = textPoint.Get()) t->text = PointText();
    if (Type == Mini8ItemType::Enemy) {
        rootAngle = transform().localEulerAngles();
        if (auto* b = BodyRenderer.Get()) rendererAngle = b->transform().localEulerAngles();
    }
}

std::string Mini8BotControler::PointText() const {
    // Follows the same precedence as CheckBuff: a Multiple of 2 reads "x2" even beside an addend,
    // and a lone addend of 3 reads "+3".
    if (Type == Mini8ItemType::Buff) return Multiple != 0 ? "x" + std::to_string(Multiple) : "+" + std::to_string(currentPoint);
    return std::to_string(currentPoint);
}

void Mini8BotControler::UpdateTaget(engine::Transform* t) { taget = t ? t->gameObject() : nullptr; }

void Mini8BotControler::MoveToPos() {
    if (!taget.Get()) return;
    // The target's position is read once, so a bonus heads for where the fish was at that moment
    // and does not follow it further.
    engine::tweens().Move(transform(), taget.Get()->transform().position(), MoveTime).SetEase(engine::Ease::OutQuad);
}

void Mini8BotControler::Turn() {
    if (!taget.Get()) return;
    dir = Heading(transform().position(), taget.Get()->transform().position());
    if (dir.SqrMagnitude() == 0) return;
    rootAngle = TurnTo(dir, BodyRenderer.Get(), BotBody.Get(), rendererAngle);
}

void Mini8BotControler::ScaleBody(float scale, float time) {
    engine::GameObject* parts[] = {BotBody.Get(), textPoint.Get() ? textPoint.Get()->gameObject() : nullptr};
    for (auto* go : parts) {
        if (!go) continue;
        if (time <= 0) ScaleNow(go, scale);
        else engine::tweens().Scale(go->transform(), {scale, scale, 1}, time);
    }
}

bool Mini8BotControler::IsPlayerPointLarger() const {
    const auto* p = player.Get();
    return p && p->currentPoint > currentPoint;
}

void Mini8BotControler::Combat(std::function<void()> onCompleteCombat, Mini8PlayerControl* opponent) {
    onFinishCombat = std::move(onCompleteCombat);
    player = opponent;
    if (!opponent) return;
    StopCoroutine(combat);
    // The comparison is strict, so a tie goes against the fish: 5 against 5 runs KillPlayer.
    if (currentPoint < opponent->currentPoint) {
        engine::log::Info("Player is lager");
        combat = StartCoroutine(KillItsSefl(isBoss));
    } else {
        engine::log::Info("Player is smaller");
        combat = StartCoroutine(KillPlayer(isBoss));
    }
}

// The fish swims for its own MoveTime while the waits here use the enemy's, so the two values have
// to agree for the bite or the fight to meet the arrival.
engine::Routine Mini8BotControler::KillItsSefl(bool isCombatBoss) {
    if (auto* p = player.Get()) {
        p->UpdateTaget(&transform());
        p->MoveToPos(nullptr, nullptr, false);
    }
    if (isCombatBoss) {
        co_await engine::WaitForSeconds(0.8f * MoveTime);
        Sfx("Fighting");
        // The player is fetched anew after each wait, since it can be destroyed in the meantime.
        if (auto* p = player.Get()) {
            p->PlayEffecCombat(true);
            p->ScaleBodyNow(0);
        }
        ScaleBody(0, 0);
        co_await engine::WaitForSeconds(2);
        Sfx("EndFighting");
        if (auto* p = player.Get()) {
            p->PlayEffecCombat(false);
            p->ScaleBodyNow(1);
        }
        co_await engine::WaitForSeconds(0.5f);
        // Set before the callback, because the level's Decide reads isBossDead to choose between
        // Win and Lose.
        if (auto* m = Mini8Manager::TryInstance())
            if (auto* level = m->Level()) level->isBossDead = true;
    } else {
        co_await engine::WaitForSeconds(0.3f * MoveTime);
        if (auto* p = player.Get())
            if (auto* b = p->fishBody.Get()) b->PlayBite();
        ScaleBody(0, 0);
        // 0.3 and 0.7 add up to one MoveTime, so the points are not added until the swim is over.
        co_await engine::WaitForSeconds(0.7f * MoveTime);
    }
    co_await engine::WaitForSeconds(0.5f);
    AddPointToPlayer();
    co_await engine::WaitForSeconds(0.5f);
    if (onFinishCombat) {
        auto done = onFinishCombat;
        done();
    }
}

engine::Routine Mini8BotControler::KillPlayer(bool isCombatBoss) {
    if (isCombatBoss) {
        engine::log::Info("Is lose by boss");
        if (auto* p = player.Get()) {
            p->UpdateTaget(&transform());
            p->MoveToPos(nullptr, nullptr, false);
        }
        co_await engine::WaitForSeconds(0.8f * MoveTime);
        Sfx("Fighting");
        if (auto* p = player.Get()) {
            p->PlayEffecCombat(true);
            p->ScaleBodyNow(0);
        }
        ScaleBody(0, 0.5f);
        co_await engine::WaitForSeconds(2);
        Sfx("EndFighting");
        ScaleBody(1, 0);
        if (auto* p = player.Get()) p->PlayEffecCombat(false);
        co_await engine::WaitForSeconds(0.5f);
    } else {
        // An ordinary enemy swims to its own target, set beforehand through UpdateTaget; without
        // one it stays put and the bite still follows.
        if (taget.Get())
            engine::tweens()
                .Move(transform(), taget.Get()->transform().position(), MoveTime)
                .SetEase(engine::Ease::Linear)
                .OnUpdate([this] { Turn(); })
                .OnComplete([this] { Rest(BodyRenderer.Get(), BotBody.Get(), true); });
        co_await engine::WaitForSeconds(0.5f * MoveTime);
        Sfx("EatSushi");
        if (auto* b = fishBody.Get()) b->PlayBite();
        if (auto* p = player.Get()) p->ShrinkBody(0.5f);
    }
    if (auto* p = player.Get()) {
        p->ShowFishDead();
        // Decide tests this flag before anything else, so it has to be set before the callback
        // below.
        p->isDead = true;
    }
    co_await engine::WaitForSeconds(0.5f);
    AddPointToBot();
    co_await engine::WaitForSeconds(0.5f);
    if (onFinishCombat) {
        auto done = onFinishCombat;
        done();
    }
}

void Mini8BotControler::AddPointToPlayer() {
    auto* p = player.Get();
    if (!p) return;
    // The old total is saved first so the number can count up from it: a fish of 8 that beats a 3
    // counts from 8 to 11.
    p->PrepareAddPoint();
    p->currentPoint += currentPoint;
    p->UpdatePoint();
}

void Mini8BotControler::AddPointToBot() {
    auto* p = player.Get();
    lastPoint = currentPoint;
    currentPoint += p ? p->currentPoint : 0;
    tCountPoint = CountTo(this, tCountPoint, lastPoint, currentPoint, &lastPoint, textPoint);
}
