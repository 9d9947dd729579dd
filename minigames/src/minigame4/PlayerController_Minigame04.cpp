// The player's fish decides every contact: it eats what is not stronger, is pushed back and
// eaten by what is, and is fed by magnets; the boss contact ends the game.
#include <algorithm>
#include <cmath>

#include "arena/visuals/FishBody.h"
#include "common/SceneKit.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/draw/TextMesh.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/minigame4/MiniGame4.h"

using engine::GameObject;
using engine::Vector3;
using minigames::kit::Number;
using minigames::kit::Sfx;
using minigames::kit::Show;

namespace {
// A missing service, missing user data and a stored 0 all count as level 1, so callers can compare
// the result with 2 and treat everything else as the first level.
int StoredLevel() {
    UserDataService* s = UserDataService::TryInstance();
    const int level = s && s->UserData() ? s->UserData()->CurrMiniGameLevel : 1;
    return level == 0 ? 1 : level;
}
// Contacts are switched off here as soon as their outcome is known, while the object itself stays
// visible for its animation. A null object or one without a collider is passed over.
void SetCollider(GameObject* go, bool on) {
    if (!go) return;
    if (auto* c = go->GetComponent<engine::Collider2D>()) c->SetEnabled(on);
}
// The effect is moved before it is switched on, so it does not flash at the place of its last use.
void ShowAt(GameObject* fx, Vector3 at) {
    if (!fx) return;
    fx->transform().SetPosition(at);
    fx->SetActive(true);
}
}  // namespace

// Names follow InitMagnet's numbering. Magnet_1 and any name not listed fall through to the last
// return of their level, so a fifth magnet in level 2 acts like the first.
MagnetEffect_Minigame04 PlayerController_Minigame04::MagnetEffectOf(int level, const std::string& name) {
    if (level == 2) {
        if (name == "Magnet_2") return {2, 0.5f, 1};
        if (name == "Magnet_3") return {2.5f, 0.5f, 1.2f};
        if (name == "Magnet_4") return {3, 0.5f, 1.7f};
        return {1, 0.1f, 0.7f};
    }
    if (name == "Magnet_2") return {3, 1, 1.5f};
    return {2, 0.2f, 1};
}

// The points are the four sides and four corners of a square around the magnet, not a circle, and
// the centre is not among them. For a magnet at (10, 2) and distance 2 they include (12, 2), (10,
// 4) and (12, 4).
std::vector<Vector3> PlayerController_Minigame04::GatherPoints(Vector3 m, float d) {
    return {{m.x, m.y + d, 0},     {m.x, m.y - d, 0},     {m.x + d, m.y, 0},     {m.x - d, m.y, 0},
            {m.x + d, m.y + d, 0}, {m.x + d, m.y - d, 0}, {m.x - d, m.y + d, 0}, {m.x - d, m.y - d, 0}};
}

// The winner takes the sum and the loser's record is left alone: a fish of 5 that eats a bot of 3
// becomes 8, and a bot that eats the fish gets the same 8. The label is rewritten here, but
// recolouring is left to the caller.
void PlayerController_Minigame04::AddDamage(PlayerController_Minigame04& fish, BotController_Minigame04& bot,
                                            bool toFish) {
    const float sum = fish.Data.Damage + bot.Data.Damage;
    FishData_Minigame04& to = toFish ? fish.Data : bot.Data;
    to.Damage = sum;
    if (auto* t = (toFish ? fish.txt_Damage : bot.txt_Damage).Get()) t->text = Number(sum);
}

// Growth is added and not multiplied, so each step is equally large whatever the size: ten steps
// of 0.01 take a scale of 1 to 1.1. The whole root grows, with body and number.
void PlayerController_Minigame04::ScaleUpPlayer(float n) {
    const Vector3 s = transform().localScale();
    transform().SetLocalScale({s.x + n, s.y + n, s.z + n});
}

// The values used here are filled in by InitPlayer right after the component is added. Until the
// animator is found, Bite does nothing.
void PlayerController_Minigame04::Start() {
    if (auto* t = txt_Damage.Get()) t->text = Number(Data.Damage);
    if (GameObject* body = playerBody.Get()) animator = body->GetComponentInChildren<FishBody>();
    if (auto* gc = gameController_Minigame04.Get()) gc->UpdateTextColorAll();
}

void PlayerController_Minigame04::Update() {
    auto* gc = gameController_Minigame04.Get();
    // The limits are not applied until the fish has finished its entry move, since its spawn place
    // may lie outside them.
    if (!IsEndMovedStartPos || !gc) return;
    const Vector3 p = transform().position();
    // std::clamp requires the low bound not to exceed the high one, so the corners are sorted
    // first. With corners (-14, 8) and (44, -8), a fish at (50, 3) is put back at (44, 3).
    const float lx = std::min(gc->lefttopPos.x, gc->rightbottomPos.x), hx = std::max(gc->lefttopPos.x, gc->rightbottomPos.x);
    const float ly = std::min(gc->rightbottomPos.y, gc->lefttopPos.y), hy = std::max(gc->rightbottomPos.y, gc->lefttopPos.y);
    const Vector3 clamped{std::clamp(p.x, lx, hx), std::clamp(p.y, ly, hy), 0};
    // The position is written only when something has to change; z is also brought back to 0, so
    // the fish stays in the board's plane.
    if (clamped.x != p.x || clamped.y != p.y || p.z != 0) transform().SetPosition(clamped);
}


void PlayerController_Minigame04::Bite() {
    if (auto* a = animator.Get()) a->PlayBite();
}

void PlayerController_Minigame04::OnTriggerEnter2D(engine::Collider2D* other) {
    // Once a boss or a stronger bot has been met the outcome is fixed, and later contacts are
    // ignored while the final animation runs.
    if (IsDecided || !other) return;
    GameObject* go = other->gameObject();
    if (go->CompareTag("Bot")) {
        engine::log::Error("{}", "----------------------------Other = " + go->tag());
        if (auto* bot = go->GetComponent<BotController_Minigame04>()) OnBot(*bot);
    } else if (go->CompareTag("Magnet")) {
        if (auto* magnet = go->GetComponent<MagnetController_Minigame04>()) OnMagnet(*magnet);
    }
}

void PlayerController_Minigame04::OnBot(BotController_Minigame04& bot) {
    auto* gc = gameController_Minigame04.Get();
    GameObject* other = bot.gameObject();
    // A tie goes to the player: with 10 against 10 the fish eats. The label colours should follow
    // the same comparison if it is ever changed.
    IsCanEat = Data.Damage >= bot.Data.Damage;
    // The effects last for seconds after this call, so they get a reference that can be checked
    // later instead of a bare pointer to a bot that may be gone.
    engine::Ref<GameObject> otherRef = other;
    if (bot.Data.isBoss) {
        IsStopMove = true;
        IsDecided = true;
        SetCollider(other, false);
        engine::Ref<BotController_Minigame04> bossRef = &bot;
        if (IsCanEat) {
            if (gc) gc->isCanClick = false;
            // The fight hides both fish for two seconds, and the victory routine waits equally
            // long before the bite. The sum is added at once, so the number already shows the new
            // value when the label comes back.
            StartCoroutine(PlayEffectFight(otherRef, true));
            StartCoroutine(SetAnim_BossLose_WithTime(bossRef));
            AddDamage(*this, bot, true);
            if (gc) gc->UpdateTextColorAll();
            engine::log::Error("{}", "WIN-------------");
            return;
        }
        // Any earlier movement is ended first, otherwise two tweens would pull the fish to
        // different places.
        mySequence.Kill();
        Sfx("ShapeHtting");
        const Vector3 at = transform().position();
        const Vector3 bossAt = other->transform().position();
        auto& s = engine::tweens().NewSequence();
        // The fish is thrown back 2 units in half a second, then charges for 1.5 seconds to a spot
        // beside the boss. With the boss at (40, 0) it ends at (35, 0.8), two seconds after the
        // contact, and only then does the fight begin.
        s.Append(engine::tweens().Move(transform(), {at.x - 2, at.y, 0}, 0.5f));
        s.Append(engine::tweens().Move(transform(), {bossAt.x - 5, bossAt.y + 0.8f, 0}, 1.5f));
        s.OnComplete([this, otherRef, bossRef] {
            BotController_Minigame04* boss = bossRef.Get();
            if (!boss) return;
            StartCoroutine(PlayEffectFightAndDie(otherRef, true));
            StartCoroutine(SetAnim_BossWin_WithTime(bossRef));
            AddDamage(*this, *boss, false);
            if (auto* g = gameController_Minigame04.Get()) g->UpdateTextColorAll();
            engine::log::Error("{}", "LOSE-------------BOSS EAT");
        });
        // The completion step uses the fish itself, so the sequence is tied to it and must not
        // outlive it.
        s.SetLink(this);
        mySequence = s.Handle();
        return;
    }
    if (IsCanEat) {
        Bite();
        Sfx("EatSushi");
        engine::log::Error("{}", "Play Anim");
        StartCoroutine(PlayEffectDie_Bot(otherRef, false));
        // This spot is remembered for a later defeat: a stronger bot drives the fish back to where
        // it last ate.
        lastPosCanEat = other->transform().position();
        // The collider goes off now although the bot is hidden only 0.4 seconds later; otherwise
        // the same bot could be touched and counted again in between.
        SetCollider(other, false);
        StartCoroutine(RemoveEatenBot(otherRef));
        AddDamage(*this, bot, true);
        if (gc) gc->UpdateTextColorAll();
        return;
    }
    IsStopMove = true;
    IsDecided = true;
    Sfx("ShapeHtting");
    mySequence.Kill();
    engine::Ref<BotController_Minigame04> botRef = &bot;
    auto& s = engine::tweens().NewSequence();
    // The fish needs one second to fall back; the bot then jumps there in no time, so the bite
    // happens with both at the same place.
    s.Append(engine::tweens().Move(transform(), lastPosCanEat, 1));
    s.Append(engine::tweens().Move(other->transform(), lastPosCanEat, 0));
    s.OnComplete([this, botRef] {
        BotController_Minigame04* b = botRef.Get();
        if (!b) return;
        if (auto* a = b->animator.Get()) a->PlayBite();
        Sfx("EatSushi");
        AddDamage(*this, *b, false);
        auto* g = gameController_Minigame04.Get();
        if (g) g->UpdateTextColorAll();
        if (GameObject* fx = g ? g->EffectDie.Get() : nullptr) ShowAt(fx, transform().position());
        engine::log::Error("{}", "LOSE-------------BOT EAT");
        // The loss is reported before the fish is switched off, because switching it off ends the
        // fish's own routines.
        if (auto* gm = GamePlayManager_Minigame04::TryInstance()) gm->Lose();
        gameObject()->SetActive(false);
    });
    s.SetLink(this);
    mySequence = s.Handle();
}

void PlayerController_Minigame04::OnMagnet(MagnetController_Minigame04& magnet) {
    Bite();
    Sfx("EatSushi");
    Sfx("Magnet");
    // Steering stops while the magnet draws the fish in, and the gathering routine gives it back
    // after one second. IsDecided stays unset because a magnet does not end the game.
    IsStopMove = true;
    GameObject* go = magnet.gameObject();
    engine::log::Error("{}", "----------------------------Other name = " + go->name());
    const int range = magnet.Data.RangeEffect;
    SetCollider(go, false);
    const MagnetEffect_Minigame04 e = MagnetEffectOf(StoredLevel(), go->name());
    StartCoroutine(CanCulatingBotsWithMagnetRange(go, range, e.distance, e.growth));
    StartCoroutine(PlayEffectMagnetWithSize(go->transform().position(), e.effectSize));
    // The magnet can vanish at once because both routines run on the fish and not on the magnet.
    go->SetActive(false);
    // Clearing the speed keeps the fish from drifting on its old course while the tween carries it
    // to the magnet.
    if (auto* body = rb.Get()) body->velocity = {};
}

engine::Routine PlayerController_Minigame04::CanCulatingBotsWithMagnetRange(engine::Ref<GameObject> magnet, int range,
                                                                           float distance, float growth) {
    list_MagnetTrigged.clear();
    GameObject* m = magnet.Get();
    const Vector3 at = m ? m->transform().position() : transform().position();
    // Only a range of 1 fills the list. With any other value no bot is pulled in, yet the fish
    // still moves to the magnet and grows.
    if (range == 1) list_MagnetTrigged = GatherPoints(at, distance);
    engine::tweens().Move(transform(), {at.x, at.y, 0}, 0.5f).SetLink(this);
    if (auto* gc = gameController_Minigame04.Get())
        for (auto& ref : gc->list_Bots) {
            GameObject* bot = ref.Get();
            // Bots already eaten or gathered have been made inactive but remain in the list, so
            // they are skipped here.
            auto* bc = bot && bot->activeInHierarchy() ? bot->GetComponent<BotController_Minigame04>() : nullptr;
            if (!bc) continue;
            const Vector3 p = bot->transform().position();
            for (const Vector3& point : list_MagnetTrigged) {
                // A bot has to stand on a point, not just near it. With a magnet at (10, 2) and
                // distance 2, a bot at (12, 2) is taken and one at (11.5, 2) is left, so bot and
                // magnet positions have to line up.
                if (std::fabs(p.x - point.x) >= 1e-5f || std::fabs(p.y - point.y) >= 1e-5f) continue;
                SetCollider(bot, false);
                // The strength is credited now, while the bot needs another 1.5 seconds to arrive.
                // Its collider is already off, so reaching the fish does not count it a second
                // time.
                AddDamage(*this, *bc, true);
                engine::Ref<GameObject> botRef = bot;
                engine::tweens()
                    .Move(bot->transform(), at, 1.5f)
                    .OnComplete([botRef] { Show(botRef, false); })
                    .SetLink(bot);
                engine::log::Error("{}", "AdDamage Margnet");
                break;
            }
        }
    // The fish arrives after half a second and is free again after one, so the gathered bots are
    // still on their way for the last half second.
    co_await engine::WaitForSeconds(1);
    if (GameObject* body = playerBody.Get()) body->transform().SetLocalRotation(0);
    IsStopMove = false;
    StartCoroutine(PlayEffectDie_Magnet(at, false));
    ScaleUpPlayer(growth);
    if (auto* gc = gameController_Minigame04.Get()) gc->UpdateTextColorAll();
}

engine::Routine PlayerController_Minigame04::PlayEffectMagnetWithSize(Vector3 at, float size) {
    auto* gc = gameController_Minigame04.Get();
    engine::Ref<GameObject> fx = gc ? gc->EffectMagnet : engine::Ref<GameObject>();
    if (GameObject* f = fx.Get()) {
        // The ring is shared by the board's magnets, so its size is set anew on each use.
        f->transform().SetLocalScale({size, size, size});
        ShowAt(f, at);
    }
    co_await engine::WaitForSeconds(2);
    Show(fx, false);
}

engine::Routine PlayerController_Minigame04::PlayEffectDie_Bot(engine::Ref<GameObject> target, bool boss) {
    auto* gc = gameController_Minigame04.Get();
    engine::Ref<GameObject> fx = gc ? gc->EffectDie : engine::Ref<GameObject>();
    GameObject* f = fx.Get();
    GameObject* t = target.Get();
    if (f && t) {
        auto* bc = t->GetComponent<BotController_Minigame04>();
        // In level 2 the burst is matched to the prey: 0.5 for a bot whose record has level 2 and
        // 0.2 for level 1. The position is read before the wait, while the bot is still where it
        // was eaten.
        if (StoredLevel() == 2 && bc && !bc->Data.isBoss && bc->Data.level == 2) f->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
        else if (StoredLevel() == 2 && bc && !bc->Data.isBoss && bc->Data.level == 1)
            f->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
        else if (boss) f->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
        ShowAt(f, t->transform().position());
    }
    co_await engine::WaitForSeconds(2);
    Show(fx, false);
}

// A position is passed instead of an object because the magnet has already been switched off when
// the burst appears.
engine::Routine PlayerController_Minigame04::PlayEffectDie_Magnet(Vector3 at, bool boss) {
    auto* gc = gameController_Minigame04.Get();
    engine::Ref<GameObject> fx = gc ? gc->EffectDie : engine::Ref<GameObject>();
    if (GameObject* f = fx.Get()) {
        if (boss) f->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
        ShowAt(f, at);
    }
    co_await engine::WaitForSeconds(2);
    Show(fx, false);
}

engine::Routine PlayerController_Minigame04::PlayEffectFight(engine::Ref<GameObject> bot, bool boss) {
    Sfx("Fighting");
    auto* gc = gameController_Minigame04.Get();
    engine::Ref<GameObject> fx = gc ? gc->EffectFight : engine::Ref<GameObject>();
    engine::Ref<GameObject> label = txt_Damage.Get() ? engine::Ref<GameObject>(txt_Damage.Get()->gameObject()) : engine::Ref<GameObject>();
    // Body and number are hidden one by one and the root stays active, since switching off the
    // root would end this routine before it could show them again.
    Show(playerBody, false);
    Show(label, false);
    Show(bot, false);
    if (GameObject* f = fx.Get()) {
        if (boss) f->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
        if (GameObject* b = bot.Get()) ShowAt(f, b->transform().position());
    }
    // The two routines that follow a boss fight wait the same two seconds on their own clocks, so
    // a change here has to be made there too.
    co_await engine::WaitForSeconds(2);
    Show(fx, false);
    Show(playerBody, true);
    Show(label, true);
    Show(bot, true);
}

engine::Routine PlayerController_Minigame04::PlayEffectFightAndDie(engine::Ref<GameObject> bot, bool boss) {
    engine::RoutineHandle fight = StartCoroutine(PlayEffectFight(bot, boss));
    // The burst must not start while the fight cloud still covers the boss, so this waits for the
    // fight routine to end.
    co_await engine::WaitFor(fight);
    StartCoroutine(PlayEffectDie_Bot(bot, !boss));
}

engine::Routine PlayerController_Minigame04::SetAnim_BossLose_WithTime(engine::Ref<BotController_Minigame04> boss) {
    co_await engine::WaitForSeconds(2);
    Bite();
    Sfx("EatSushi");
    engine::log::Error("{}", "Play Anim");
    if (BotController_Minigame04* b = boss.Get()) {
        if (auto* s = b->skeletonAnim.Get()) s->SetState(FishState::Dead, true);
        // Hiding the anchor removes the beaten boss's number, while its body stays in view in the
        // dead state.
        Show(b->Txt_Pos, false);
    }
    if (auto* gm = GamePlayManager_Minigame04::TryInstance()) gm->Win();
}

engine::Routine PlayerController_Minigame04::SetAnim_BossWin_WithTime(engine::Ref<BotController_Minigame04> boss) {
    co_await engine::WaitForSeconds(2);
    if (BotController_Minigame04* b = boss.Get())
        if (auto* s = b->skeletonAnim.Get()) s->PlayBite();
    Sfx("EatSushi");
    // The short pause lets the boss's bite be seen before the fish disappears. Counted from the
    // contact, the fish is gone after 2 + 2 + 0.2 = 4.2 seconds.
    co_await engine::WaitForSeconds(0.2f);
    Show(playerBody, false);
    if (auto* t = txt_Damage.Get()) t->gameObject()->SetActive(false);
    // The boss is fetched again after the pause, because it may have been removed while the
    // routine was waiting.
    if (BotController_Minigame04* b = boss.Get())
        if (auto* s = b->skeletonAnim.Get()) s->SetState(FishState::Idle, true);
    // The flow's routine outlives this one, which ends as the fish goes.
    if (auto* gm = GamePlayManager_Minigame04::TryInstance()) gm->Lose();
    gameObject()->SetActive(false);
}

engine::Routine PlayerController_Minigame04::RemoveEatenBot(engine::Ref<GameObject> bot) {
    // The delay leaves the prey visible during the bite. Only afterwards is it hidden and the fish
    // grown by 0.01, although its strength was already added on contact.
    co_await engine::WaitForSeconds(0.4f);
    Show(bot, false);
    ScaleUpPlayer(0.01f);
}
