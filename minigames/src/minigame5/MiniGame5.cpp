/*
 * Runs a fish-eating puzzle from loading its fish tables to the win or lose screen.
 * GamePlayManager_Minigame05 picks the level and has GameController_Minigame05 build the board. A
 * tap passes from Update through TapAt to a handler that tests damage and distance, then starts a
 * tween whose completion changes Damage and the fish shown. isCanClick shuts out further taps
 * while a move plays, and mySequence holds the current movement so that the next one can kill it.
 * The camera trails the player's x position and zooms at set points, and the end of a fight or the
 * chest calls Lose or Win.
 */
#include "minigames/minigame5/MiniGame5.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/config/AssetReader.h"
#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "data/ports/SdkPort.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/TextMesh.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/gui/GUIName.h"
#include "framework/services/AudioController.h"
#include "framework/util/Utils.h"
#include "data/ports/GameServicePort.h"
#include "game/match/ChestCollect.h"
#include "common/SceneKit.h"
#include "minigames/common/MiniGameRoad.h"
#include "minigames/common/UI_Win_Lose_Controller.h"

using engine::GameObject;
using engine::Vector3;

namespace {
using minigames::kit::Sfx;
using minigames::kit::Number;
using minigames::kit::AnyOf;
using minigames::kit::FindById;
using minigames::kit::FirstWith;
using minigames::kit::IndexOfId;
// ApplyColours uses green for a fish the player can beat and red for the others; a bot in
// list_Bots must also be within reach to turn green.
const engine::Color kGreen{0.1131f, 0.9192f, 0.091f, 1};
const engine::Color kRed{0.95f, 0.18f, 0.15f, 1};

// A missing or non-array key gives an empty list, and entries that are not objects are dropped, so
// list positions can differ from those in the JSON. Numbers of the wrong type become 0 and a wrong
// isBoss becomes false.
std::vector<FishData_Minigame05> ReadFish(const engine::json::Json& d, const char* key) {
    std::vector<FishData_Minigame05> out;
    if (!d.contains(key) || !d[key].is_array()) return out;
    for (const auto& e : d[key]) {
        if (!e.is_object()) continue;
        FishData_Minigame05 f;
        f.Id = e.value("Id", "");
        f.AssetId = e.value("AssetId", "");
        f.CurHeal = e.contains("CurHeal") && e["CurHeal"].is_number() ? e["CurHeal"].get<float>() : 0.f;
        f.Damage = e.contains("Damage") && e["Damage"].is_number() ? e["Damage"].get<float>() : 0.f;
        f.isBoss = e.contains("isBoss") && e["isBoss"].is_boolean() && e["isBoss"].get<bool>();
        out.push_back(f);
    }
    return out;
}
// Same tolerance as ReadFish, but numberUpgrade falls back to 1. It is a multiplier, so 1 leaves
// the player's Damage unchanged where 0 would wipe it out. A fractional value such as 2.5 is not
// an integer and also becomes 1.
std::vector<UpgradeData_Minigame05> ReadUpgrades(const engine::json::Json& d, const char* key) {
    std::vector<UpgradeData_Minigame05> out;
    if (!d.contains(key) || !d[key].is_array()) return out;
    for (const auto& e : d[key]) {
        if (!e.is_object()) continue;
        UpgradeData_Minigame05 u;
        u.Id = e.value("Id", "");
        u.AssetId = e.value("AssetId", "");
        u.numberUpgrade = e.contains("numberUpgrade") && e["numberUpgrade"].is_number_integer()
                              ? e["numberUpgrade"].get<int>()
                              : 1;
        out.push_back(u);
    }
    return out;
}
// A non-string entry becomes a blank string instead of being dropped, so the ids after it keep
// their positions.
std::vector<std::string> ReadIds(const engine::json::Json& d, const char* key) {
    std::vector<std::string> out;
    if (d.contains(key) && d[key].is_array())
        for (const auto& e : d[key]) out.push_back(e.is_string() ? e.get<std::string>() : std::string());
    return out;
}
}  // namespace

// ---- data ----

std::optional<FishData_Minigame05> FishDataConfig_Minigame05::RandomFish() const {
    return AnyOf(FishDatas_Minigame05);
}
// The first entry is the default, so the order of the list in the data matters. An empty list
// gives nullopt.
std::optional<FishData_Minigame05> FishDataConfig_Minigame05::GetDefaultFish() const {
    if (FishDatas_Minigame05.empty()) return std::nullopt;
    return FishDatas_Minigame05[0].Clone();
}
std::optional<FishData_Minigame05> FishDataConfig_Minigame05::GetFishById(const std::string& id) const {
    return FirstWith(FishDatas_Minigame05, id);
}
// Returns a pointer, not a copy as GetFishById does, so do not hold it across a Load, which
// replaces the list.
FishData_Minigame05* FishDataConfig_Minigame05::GetFishShopById(const std::string& id) {
    return FindById(FishDatas_Minigame05, id);
}
int FishDataConfig_Minigame05::GetFishIndexById(const std::string& id) const {
    return IndexOfId(FishDatas_Minigame05, id);
}
std::optional<FishData_Minigame05> FishDataConfig_Minigame05::RandomBoss() const {
    return AnyOf(FishBossDatas_Minigame05);
}
std::optional<FishData_Minigame05> FishDataConfig_Minigame05::GetBossById(const std::string& id) const {
    return FirstWith(FishBossDatas_Minigame05, id);
}

// Fails only when the file cannot be read as a JSON object, and then leaves the lists as they
// were. A missing data or assets section still counts as success and empties the lists that come
// from it.
bool GameConfig_Minigame05_Manager::Load(const std::string& path) {
    auto file = engine::json::LoadFile(path);
    if (!file || !file->is_object()) {
        engine::log::Error("{}", "minigame5: data missing or malformed (" + path + ")");
        return false;
    }
    // Static because d and a are references that may be bound to it when a section is absent.
    static const engine::json::Json kEmpty = engine::json::Json::object();
    const auto& d = file->contains("data") && (*file)["data"].is_object() ? (*file)["data"] : kEmpty;
    FishDataConfig.FishDatas_Minigame05 = ReadFish(d, "FishDatas_Minigame05");
    FishDataConfig.FishBossDatas_Minigame05 = ReadFish(d, "FishBossDatas_Minigame05");
    FishDataConfig.UpgradeDatas_Minigame05 = ReadUpgrades(d, "UpgradeDatas_Minigame05");
    FishDataConfig.FishDatas_Minigame05_Lv2 = ReadFish(d, "FishDatas_Minigame05_Lv2");
    FishDataConfig.FishBossDatas_Minigame05_Lv2 = ReadFish(d, "FishBossDatas_Minigame05_Lv2");
    FishDataConfig.UpgradeDatas_Minigame05_Lv2 = ReadUpgrades(d, "UpgradeDatas_Minigame05_Lv2");
    const auto& a = file->contains("assets") && (*file)["assets"].is_object() ? (*file)["assets"] : kEmpty;
    FishAssetConfig.FishAssetMiniGame05s = ReadIds(a, "FishAssetMiniGame05s");
    FishAssetConfig.FishBossAssetsMiniGame05 = ReadIds(a, "FishBossAssetsMiniGame05");
    FishAssetConfig.FishUpgradeAssetsMiniGame05 = ReadIds(a, "FishUpgradeAssetsMiniGame05");
    return true;
}

// ---- controllers ----

void PlayerController_Minigame05::Start() {
    if (auto* t = txt_Damage.Get()) t->text = Number(Data.Damage);
}
void BotController_Minigame05::Start() {
    if (auto* t = txt_Damage.Get()) t->text = Number(Data.Damage);
}
void UpgradeController_Minigame05::Start() {
    if (auto* t = txt_numUpgrade.Get()) t->text = "x" + std::to_string(Data.numberUpgrade);
}

// ---- checks ----

namespace {
// Climbs from the given object through its parents, so a collider on a child still leads to the
// fish that owns it. A null object gives null. PlayerOf below does not climb and needs the object
// that carries the component.
BotController_Minigame05* BotOf(GameObject* go) {
    for (engine::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<BotController_Minigame05>()) return c;
    return nullptr;
}
UpgradeController_Minigame05* UpgradeOf(GameObject* go) {
    for (engine::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<UpgradeController_Minigame05>()) return c;
    return nullptr;
}
PlayerController_Minigame05* PlayerOf(GameObject* go) {
    return go ? go->GetComponent<PlayerController_Minigame05>() : nullptr;
}
}  // namespace

// Equal damage is enough to eat: 20 against 20 passes, 19 against 20 does not. The answer is also
// stored in canEatBot, and that last answer is returned when either component is missing.
bool GameController_Minigame05::Check_CanEatBot(GameObject* player, GameObject* bot) {
    auto* p = PlayerOf(player);
    auto* b = BotOf(bot);
    if (!p || !b) return canEatBot;
    canEatBot = p->Data.Damage >= b->Data.Damage;
    return canEatBot;
}
// Decides reach from x alone. Equal local x means the same column, and a world difference of
// exactly -2 means the next column to the right: a player at -4 reaches a bot at -2. The
// comparisons are exact, so fish must come to rest on exact column positions.
bool GameController_Minigame05::Check_CanMoving(GameObject* player, GameObject* bot) {
    auto* p = PlayerOf(player);
    auto* b = BotOf(bot);
    if (!p || !b) return canMoving;
    const float dx = player->transform().position().x - bot->transform().position().x;
    if (player->transform().localPosition().x == bot->transform().localPosition().x) canMoving = true;
    else if (dx == -2) canMoving = true;
    else canMoving = dx >= -3 && b->Data.isBoss;
    return canMoving;
}
// The column rule of Check_CanMoving without the boss case. It writes the same canMoving field, so
// the field reflects whichever check ran last.
bool GameController_Minigame05::Check_CanMoving_Upgrade(GameObject* player, GameObject* upgrade) {
    if (!PlayerOf(player) || !UpgradeOf(upgrade)) return canMoving;
    const float dx = player->transform().position().x - upgrade->transform().position().x;
    canMoving = player->transform().localPosition().x == upgrade->transform().localPosition().x || dx == -2;
    return canMoving;
}
// True needs a neighbour exactly one unit away with equal local x; a bot one column to the right,
// or a boss not matched by that first test, gives false. In other layouts the previous answer
// stands. OnTapBot uses the result to choose who swims to whom.
bool GameController_Minigame05::Check_IsSameColums(GameObject* player, GameObject* bot) {
    auto* b = BotOf(bot);
    if (!PlayerOf(player) || !b) return isSameColums;
    const Vector3 a = player->transform().position(), c = bot->transform().position();
    const float dist = std::sqrt((a.x - c.x) * (a.x - c.x) + (a.y - c.y) * (a.y - c.y));
    if (dist == 1 && player->transform().localPosition().x == bot->transform().localPosition().x) isSameColums = true;
    else if (a.x - c.x == -2 || b->Data.isBoss) isSameColums = false;
    return isSameColums;
}
float GameController_Minigame05::CalculatingAngle(Vector3 from, Vector3 to) {
    engine::Vector2 d{to.x - from.x, to.y - from.y};
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // Two equal points have no direction, so the zero vector is kept and a division by zero
    // avoided.
    if (len > 0) d = {d.x / len, d.y / len};
    return Utils::ToAngle(d) + 90;
}
// Maps the number of bots plus upgrades on the board to its column count. The match is exact: 12
// gives 3, while 13 falls through to 6, so a level with a new total needs its own case.
int GameController_Minigame05::ColumnsFor(int n) {
    switch (n) {
        case 3: return 1;
        case 7: return 2;
        case 12: return 3;
        case 18: return 4;
        default: return 6;
    }
}

// ---- board ----

void GameController_Minigame05::Later(float seconds, std::function<void()> f) {
    engine::tweens().DelayedCall(seconds, std::move(f)).SetLink(this);
}
// Picks the transform to rotate. Turning the body child leaves the root, which the move tweens
// drive, unrotated. Without a body, the object's own transform is used.
engine::Transform* GameController_Minigame05::BodyOf(GameObject* fish) const {
    if (auto* p = PlayerOf(fish))
        if (auto* b = p->playerBody.Get()) return &b->transform();
    if (auto* b = BotOf(fish))
        if (auto* body = b->body.Get()) return &body->transform();
    return fish ? &fish->transform() : nullptr;
}

// The column count comes from the sizes of the bot and upgrade lists, so it must be worked out
// after InitBot and InitUpgrade. The camera needs both that count and the player before it can
// zoom or follow.
void GameController_Minigame05::Init_All(int level) {
    InitPlayer();
    InitBot(level);
    InitUpgrade(level);
    InitBoss(level);
    colums = ColumnsFor(int(list_Bots.size() + list_Upgrades.size()));
    auto* cam = CameraControl_Minigame05::TryInstance();
    if (cam) cam->number_colums = colums;
    UpdateTextColorAll(0);
    if (cam) cam->Player = Player;
    curtimeShowHandTutorial = timeShowHandTutorial;
    engine::log::Info("{}", "minigame5: board built, level " + std::to_string(level) + ", columns " + std::to_string(colums));
}

// Clears the old board completely before building the new one. The column count is not worked out
// again, so the camera keeps the one from Init_All.
void GameController_Minigame05::Restart() {
    for (auto& b : list_Bots)
        if (auto* go = b.Get()) engine::DestroyImmediate(go);
    for (auto& u : list_Upgrades)
        if (auto* go = u.Get()) engine::DestroyImmediate(go);
    list_Bots.clear();
    list_Upgrades.clear();
    if (auto* p = Player.Get()) engine::DestroyImmediate(p);
    if (auto* b = Boss.Get()) engine::DestroyImmediate(b);
    // Pending moves and delayed calls must go before the new board is built, or an effect timed
    // for the old fight could act on the new board.
    engine::tweens().Kill(this);
    mySequence.Kill();
    StopCountTime();
    if (auto* e = EffectFight.Get()) e->SetActive(false);
    if (auto* e = EffectDie.Get()) e->SetActive(false);
    if (auto* l = Line_Tutorial.Get()) l->SetActive(false);
    const auto* gm = GamePlayManager_Minigame05::TryInstance();
    const int level = gm ? gm->level : 1;
    InitPlayer();
    InitBot(level);
    InitUpgrade(level);
    InitBoss(level);
    UpdateTextColorAll(0);
    if (auto* cam = CameraControl_Minigame05::TryInstance()) {
        cam->Player = Player;
        cam->ResetZoom();
        // CustomZoomOutCamera may have switched following off on a small board, so it is switched
        // on again here.
        cam->isFollow = true;
    }
    // The calls that would have unlocked input may have been killed above, so the lock is released
    // by hand.
    isCanClick = true;
}

// Hides the hint and refills the countdown, but leaves isStartTimeTutorial alone: a countdown that
// is already running starts over instead of stopping.
void GameController_Minigame05::StopCountTime() {
    SequenceHand1.Kill();
    SequenceHand2.Kill();
    curtimeShowHandTutorial = timeShowHandTutorial;
    if (auto* h = Hand_Tutorial.Get()) h->SetActive(false);
}

void GameController_Minigame05::UpdateTextColorAll(float wait) {
    // Zero waits a frame, as the board's numbers are set by the controllers' start.
    Later(wait > 0 ? wait : 1.f / 120, [this] { ApplyColours(); });
}

// Rewrites the damage numbers as well as their colours, which is how the player's total appears
// after a meal. Hidden bots are skipped, so eaten ones drop out.
void GameController_Minigame05::ApplyColours() {
    GameObject* player = Player.Get();
    auto* pc = PlayerOf(player);
    if (!pc) return;
    if (auto* t = pc->txt_Damage.Get()) t->text = Number(pc->Data.Damage);
    for (auto& ref : list_Bots) {
        GameObject* bot = ref.Get();
        if (!bot || !bot->activeInHierarchy()) continue;
        auto* bc = BotOf(bot);
        const bool eat = Check_CanEatBot(player, bot);
        const bool reach = Check_CanMoving(player, bot);
        Check_IsSameColums(player, bot);
        if (auto* t = bc->txt_Damage.Get()) {
            t->text = Number(bc->Data.Damage);
            t->color = bc->Data.Damage <= pc->Data.Damage && eat && reach ? kGreen : kRed;
        }
    }
    if (auto* boss = BotOf(Boss.Get()))
        if (auto* t = boss->txt_Damage.Get()) {
            t->text = Number(boss->Data.Damage);
            // The boss is coloured by damage alone, so it can show green while still too far away
            // to tap.
            t->color = boss->Data.Damage <= pc->Data.Damage ? kGreen : kRed;
        }
}

// Counts down to the hand hint, then turns a mouse press into a world position for TapAt. The
// countdown runs before the tutorial test, so it does not depend on the tutorial being finished.
void GameController_Minigame05::Update() {
    if (isStartTimeTutorial) {
        curtimeShowHandTutorial -= engine::Time::deltaTime();
        if (curtimeShowHandTutorial <= 0) {
            ShowHint();
            isStartTimeTutorial = false;
            curtimeShowHandTutorial = timeShowHandTutorial;
        }
    }
    if (!engine::Port<GameServicePort>::Get().IsFinishMinigame05Tutorial()) return;
    if (!engine::Input::GetMouseButtonDown(0)) return;
    if (auto* gm = GamePlayManager_Minigame05::TryInstance())
        if (auto* tut = gm->UITutorial.Get(); tut && tut->TookTapThisFrame()) return;
    auto* camGo = MainCamera.Get();
    auto* cam = camGo ? camGo->GetComponent<engine::draw::Camera>() : nullptr;
    if (!cam) return;
    const engine::Vector2 p = engine::Input::mousePosition();
    TapAt(cam->ScreenToWorldPoint({p.x, p.y, 0}));
}

void GameController_Minigame05::TapAt(Vector3 world) {
    // Tweens move fish through their transforms, so the colliders are brought up to date before
    // the point query.
    engine::Physics2D::SyncTransforms();
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({world.x, world.y});
    if (!hit || !isCanClick) return;
    GameObject* go = hit->gameObject();
    if (go->CompareTag("Player")) target = go;
    else if (go->CompareTag("Bot")) OnTapBot(go);
    else if (go->CompareTag("Upgrade")) OnTapUpgrade(go);
}

// Takes the input lock first, and each early return gives it back. Once a move starts, the lock is
// held until the last step of PlayAllEffectInTime, 3 seconds after the fish meet.
void GameController_Minigame05::OnTapBot(GameObject* hit) {
    StopCountTime();
    isCanClick = false;
    auto* bc = BotOf(hit);
    GameObject* player = Player.Get();
    if (!bc || !player) {
        isCanClick = true;
        return;
    }
    GameObject* bot = bc->gameObject();
    target = bot;
    // All three checks run before the branch because each also updates its own field. Reach
    // decides whether anything happens, damage decides who wins, and the column decides who moves.
    const bool eat = Check_CanEatBot(player, bot);
    const bool reach = Check_CanMoving(player, bot);
    const bool same = Check_IsSameColums(player, bot);
    const float angle = CalculatingAngle(player->transform().position(), bot->transform().position());
    if (!reach) {
        isCanClick = true;
        return;
    }
    if (eat) MoveAndEatBot(bot, angle);
    else MoveAndWaitBotEat(bot, angle, same);
    DrawLinePlayerToBot(player->transform().position(), bot->transform().position());
}

// Follows OnTapBot but has no damage test, since an upgrade can be taken at any strength.
// MoveAndEatUpgrade releases the lock.
void GameController_Minigame05::OnTapUpgrade(GameObject* hit) {
    StopCountTime();
    isCanClick = false;
    auto* uc = UpgradeOf(hit);
    GameObject* player = Player.Get();
    if (!uc || !player) {
        isCanClick = true;
        return;
    }
    GameObject* up = uc->gameObject();
    target = up;
    if (!Check_CanMoving_Upgrade(player, up)) {
        isCanClick = true;
        return;
    }
    const float angle = CalculatingAngle(player->transform().position(), up->transform().position());
    MoveAndEatUpgrade(up, angle);
    DrawLinePlayerToBot(player->transform().position(), up->transform().position());
}

// Takes over mySequence, so calling it in the middle of a move would cancel that move. The callers
// use it once a move has completed.
void GameController_Minigame05::ResetRotate(float duration) {
    mySequence.Kill();
    engine::Transform* body = BodyOf(Player.Get());
    if (!body) return;
    auto& s = engine::tweens().NewSequence();
    s.Append(engine::tweens().LocalRotate(*body, 0, duration)).SetLink(this);
    mySequence = s.Handle();
}

// Turns for 0.5 seconds and swims for 1, so the meal happens 1.5 seconds after the tap. The target
// position is read when the tween is built.
void GameController_Minigame05::MoveAndEatBot(GameObject* bot, float angle) {
    mySequence.Kill();
    GameObject* player = Player.Get();
    engine::Transform* body = BodyOf(player);
    // A Ref is looked up again on completion, because the fish may have been destroyed by then and
    // a raw pointer would not show it.
    engine::Ref<GameObject> botRef = bot;
    const bool boss = BotOf(bot)->Data.isBoss;
    auto& s = engine::tweens().NewSequence();
    s.Append(engine::tweens().LocalRotate(*body, angle, 0.5f));
    s.Append(engine::tweens().Move(player->transform(), bot->transform().position(), 1));
    s.OnComplete([this, botRef, boss] {
        GameObject* b = botRef.Get();
        GameObject* p = Player.Get();
        if (!b || !p) return;
        PlayAllEffectInTime(p, b, boss, true, false);
        // The player gains the full damage of its prey: 30 eating 20 becomes 50. The number on
        // screen follows 1.9 seconds later, after the player has been shown again at 1.7.
        PlayerOf(p)->Data.Damage += BotOf(b)->Data.Damage;
        UpdateTextColorAll(1.9f);
        ResetRotate(0.5f);
    });
    s.SetLink(this);
    mySequence = s.Handle();
    if (!boss) return;
    // Counted from the tap, not from the meal: 1.5 seconds of travel leave 2.5 for the effects, so
    // the player is visible again before it heads for the chest. Reaching the chest 1.5 seconds
    // later is what wins the level.
    Later(4, [this] {
        GameObject* p = Player.Get();
        GameObject* chest = Chest.Get();
        if (!p || !chest) return;
        mySequence.Kill();
        auto& c = engine::tweens().NewSequence();
        c.Append(engine::tweens().LocalRotate(
            *BodyOf(p), CalculatingAngle(p->transform().position(), chest->transform().position()), 0.5f));
        c.Append(engine::tweens().Move(p->transform(), chest->transform().position(), 1));
        c.OnComplete([this] {
            if (auto* ch = Chest.Get())
                if (auto* open = ch->GetComponentInChildren<ChestCollect>()) open->DestroyInMinigame();
            ResetRotate(0.5f);
            if (auto* gm = GamePlayManager_Minigame05::TryInstance()) gm->Win();
        });
        c.SetLink(this);
        mySequence = c.Handle();
    });
}

// The losing move. In the same column the bot turns and swims to the player, taking 2 seconds;
// otherwise the player swims up to the bot and straightens, and then the bot closes the gap,
// taking 3.
void GameController_Minigame05::MoveAndWaitBotEat(GameObject* bot, float angle, bool same) {
    mySequence.Kill();
    GameObject* player = Player.Get();
    engine::Ref<GameObject> botRef = bot;
    const bool boss = BotOf(bot)->Data.isBoss;
    auto& s = engine::tweens().NewSequence();
    s.Append(engine::tweens().LocalRotate(*BodyOf(player), angle, 0.5f));
    if (same) {
        s.Append(engine::tweens().LocalRotate(*BodyOf(bot), angle, 0.5f));
        s.Append(engine::tweens().Move(bot->transform(), player->transform().position(), 1));
    } else {
        // Stops 0.7 to the left of the bot so the two do not overlap before the bite: a bot at x 2
        // gives a meeting point at 1.3.
        const Vector3 meet{bot->transform().position().x - 0.7f, bot->transform().position().y, 0};
        s.Append(engine::tweens().Move(player->transform(), meet, 1));
        s.Append(engine::tweens().LocalRotate(*BodyOf(player), 0, 0.5f));
        s.Append(engine::tweens().Move(bot->transform(), meet, 1));
    }
    s.OnComplete([this, botRef, boss, same] {
        GameObject* b = botRef.Get();
        GameObject* p = Player.Get();
        if (!b || !p) return;
        // The effects must start before the bot is hidden and its number raised below; they bring
        // it back at 1.7 seconds with the new total. Lose waits 2 seconds of its own, so the end
        // screen comes after that.
        PlayAllEffectInTime(p, b, boss, false, !same && boss);
        if (auto* gm = GamePlayManager_Minigame05::TryInstance()) gm->Lose();
        if (!same) b->SetActive(false);
        BotOf(b)->Data.Damage += PlayerOf(p)->Data.Damage;
        if (auto* t = BotOf(b)->txt_Damage.Get()) t->text = Number(BotOf(b)->Data.Damage);
    });
    s.SetLink(this);
    mySequence = s.Handle();
}

// Multiplies where a meal adds: 20 with x3 becomes 60. No fight effects follow, so the number
// changes at once and input is unlocked here. The upgrade is only hidden and stays in
// list_Upgrades until Restart destroys it.
void GameController_Minigame05::MoveAndEatUpgrade(GameObject* up, float angle) {
    mySequence.Kill();
    GameObject* player = Player.Get();
    engine::Ref<GameObject> upRef = up;
    auto& s = engine::tweens().NewSequence();
    s.Append(engine::tweens().LocalRotate(*BodyOf(player), angle, 0.5f));
    s.Append(engine::tweens().Move(player->transform(), up->transform().position(), 1));
    s.OnComplete([this, upRef] {
        GameObject* u = upRef.Get();
        GameObject* p = Player.Get();
        if (!u || !p) return;
        Sfx("BubblePop");
        isStartTimeTutorial = true;
        PlayerOf(p)->Data.Damage *= float(UpgradeOf(u)->Data.numberUpgrade);
        if (auto* t = PlayerOf(p)->txt_Damage.Get()) t->text = Number(PlayerOf(p)->Data.Damage);
        u->SetActive(false);
        UpdateTextColorAll(1.5f);
        ResetRotate(0.5f);
        isCanClick = true;
    });
    s.SetLink(this);
    mySequence = s.Handle();
}

void GameController_Minigame05::PlayAllEffectInTime(GameObject* player, GameObject* bot, bool boss, bool playerWins,
                                                    bool bossEatsPlayer) {
    Sfx("Fighting");
    engine::Ref<GameObject> p = player, b = bot;
    // Copied now because the effects start later and must appear where the fish met, even if the
    // player has moved or gone.
    const Vector3 at = player->transform().position();
    Later(0.2f, [this, p, b, at, boss] {
        if (auto* go = p.Get()) go->SetActive(false);
        if (auto* go = b.Get()) go->SetActive(false);
        if (auto* fx = EffectFight.Get()) {
            fx->transform().SetPosition(at);
            if (boss) fx->transform().SetLocalScale({0.3f, 0.3f, 0.3f});
            fx->SetActive(true);
        }
    });
    Later(1.7f, [this, p, b, playerWins] {
        if (auto* fx = EffectFight.Get()) fx->SetActive(false);
        if (auto* go = (playerWins ? p : b).Get()) go->SetActive(true);
    });
    Later(0.5f, [this, at, boss, bossEatsPlayer] {
        if (auto* fx = EffectDie.Get()) {
            fx->transform().SetPosition(at);
            if (boss && !bossEatsPlayer) fx->transform().SetLocalScale({0.3f, 0.3f, 0.3f});
            fx->SetActive(true);
        }
        // Restarts the idle countdown to the next hint, except when a boss has eaten a player that
        // swam to it.
        if (!bossEatsPlayer) isStartTimeTutorial = true;
    });
    Later(2.5f, [this] {
        if (auto* fx = EffectDie.Get()) fx->SetActive(false);
    });
    Later(3.0f, [this] { isCanClick = true; });
}

// Puts the line's parent at the start point and turns it towards the target, so the line only has
// to grow along its own y axis. With lineMultiple at 10, a distance of 2 gives a final scale of 2
// * 10 / 20 = 1. It is hidden after 0.5 seconds, just as the growth ends.
void GameController_Minigame05::DrawLinePlayerToBot(Vector3 from, Vector3 to) {
    GameObject* line = Line_Tutorial.Get();
    engine::Transform* parent = line ? line->transform().parent() : nullptr;
    if (!parent) return;
    parent->SetPosition(from);
    parent->SetLocalRotation(CalculatingAngle(from, to));
    line->transform().SetLocalScale({1, 0, 1});
    line->SetActive(true);
    const float dist = std::sqrt((to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y));
    // The line sprite is one unit long per lineMultiple of width.
    engine::tweens().Scale(line->transform(), Vector3{1, dist * lineMultiple / 20, 1}, 0.5f).SetLink(this);
    Later(0.5f, [this] {
        if (auto* l = Line_Tutorial.Get()) l->SetActive(false);
    });
}

// Points the hand at the first active bot in list order that can be both eaten and reached, and
// stays hidden if there is none. Upgrades and the separately held Boss are not considered.
void GameController_Minigame05::ShowHint() {
    GameObject* hand = Hand_Tutorial.Get();
    GameObject* player = Player.Get();
    if (!hand || !player) return;
    hand->SetActive(false);
    for (auto& ref : list_Bots) {
        GameObject* bot = ref.Get();
        if (!bot || !bot->activeInHierarchy()) continue;
        hand->transform().SetPosition(bot->transform().position());
        hand->transform().SetLocalScale({1, 1, 1});
        if (!Check_CanEatBot(player, bot) || !Check_CanMoving(player, bot)) continue;
        const bool same = Check_IsSameColums(player, bot);
        hand->SetActive(true);
        // Both handles are killed because the earlier hint may be in either one, and an endless
        // loop left running would fight over the hand's scale.
        SequenceHand1.Kill();
        SequenceHand2.Kill();
        Vector3 lp = hand->transform().localPosition();
        hand->transform().SetLocalPosition({lp.x, lp.y - 0.2f, lp.z});
        auto& s = engine::tweens().NewSequence();
        s.Append(engine::tweens().Scale(hand->transform(), 0.6f, 0.2f));
        s.Append(engine::tweens().Scale(hand->transform(), 1.f, 0.2f));
        s.SetLoops(-1).SetLink(this);
        (same ? SequenceHand1 : SequenceHand2) = s.Handle();
        return;
    }
}

// ---- camera ----

void CameraControl_Minigame05::Start() {
    engine::Port<SdkPort>::Get().HideBannerAds();
    mCamera = gameObject()->GetComponent<engine::draw::Camera>();
    if (auto* c = mCamera.Get()) orthographicSize = c->orthographicSize;
    originCameraY = transform().localPosition().y;
    isFollow = true;
}
void CameraControl_Minigame05::Update() { CustomZoomOutCamera(); }
void CameraControl_Minigame05::FixedUpdate() {
    if (isFollow)
        if (auto* p = Player.Get()) UpdatePos(p->transform().position(), false);
}
// When snapping, follows x alone, shifted by offset, and keeps the camera's height, which leaves y
// to the zoom tweens. Otherwise it follows x and y. A forced update jumps there without smoothing.
void CameraControl_Minigame05::UpdatePos(Vector3 position, bool force) {
    const Vector3 cur = transform().position();
    if (SnapWithBoundEnvironment) {
        auto* p = Player.Get();
        v = {(p ? p->transform().position().x : position.x) + offset, cur.y, cur.z};
    } else {
        v.x = position.x;
        v.y = position.y;
    }
    if (force) {
        transform().SetPosition(v);
        return;
    }
    // The share of the remaining distance covered in one physics step: smoothing 5 with a step of
    // 0.02 gives 0.1. Clamping to 1 prevents overshooting the target.
    const float k = std::clamp(offsetSmoothing * engine::Time::fixedDeltaTime(), 0.f, 1.f);
    transform().SetPosition(cur + (v - cur) * k);
}
// zoomFactor is added to the current size, so successive zooms build up, while valueDoMoveY is an
// absolute local height. Completion sets isZoomOutCamera again, which allows the next zoom.
void CameraControl_Minigame05::My_ZoomCamera(float duration, float zoomFactor, float valueDoMoveY) {
    auto* cam = mCamera.Get();
    if (!cam) return;
    ZoomSequence.Kill();
    auto& s = engine::tweens().NewSequence();
    s.Append(engine::tweens().To([cam] { return cam->orthographicSize; }, [cam](float f) { cam->orthographicSize = f; },
                                 cam->orthographicSize + zoomFactor, duration));
    Vector3 lp = transform().localPosition();
    s.Join(engine::tweens().LocalMove(transform(), {lp.x, valueDoMoveY, lp.z}, duration));
    s.OnComplete([this] { isZoomOutCamera = true; });
    s.SetLink(this);
    ZoomSequence = s.Handle();
}
void CameraControl_Minigame05::ResetZoom() {
    ZoomSequence.Kill();
    // Killing the sequence may skip its completion callback, so the flag is set here or zooming
    // could stay blocked.
    isZoomOutCamera = true;
    if (auto* cam = mCamera.Get()) cam->orthographicSize = orthographicSize;
    Vector3 lp = transform().localPosition();
    engine::tweens().LocalMove(transform(), {lp.x, originCameraY, lp.z}, 0.2f).SetLink(this);
}
// Zooms out as the player nears the columns at -4, -2 and 0. The narrow windows lie just to the
// left of each, so a player resting on a column does not trigger one. Clearing isZoomOutCamera
// keeps a zoom from starting again on the next frame.
void CameraControl_Minigame05::CustomZoomOutCamera() {
    GameObject* p = Player.Get();
    if (!p) return;
    const float x = p->transform().localPosition().x;
    if (isZoomOutCamera && number_colums > 2) {
        if (x > -4.1f && x < -4.05f) {
            isZoomOutCamera = false;
            My_ZoomCamera(1, 0.5f, 0.1f);
        } else if (x > -2.1f && x < -2.05f) {
            isZoomOutCamera = false;
            My_ZoomCamera(1, 0.5f, 0.6f);
        } else if (x > -0.1f && x < -0.05f) {
            isZoomOutCamera = false;
            My_ZoomCamera(1, 1, 1.5f);
        }
    }
    // With one or two columns the camera stops following near x -2 instead of zooming, and stays
    // still until Restart.
    if (number_colums <= 2 && x > -2.1f && x < -2.05f) isFollow = false;
}

// ---- tutorial and flow ----

void UITutorial_Minigame05::OnClickTutorial() {
    ++count;
    if (count == 1) {
        if (auto* s = step1.Get()) s->SetActive(false);
        if (auto* s = step2.Get()) s->SetActive(true);
    }
    if (count >= 2) {
        engine::Port<GameServicePort>::Get().SetIsFinishMinigame05Tutorial(true);
        if (auto* s = step2.Get()) s->SetActive(false);
        gameObject()->SetActive(false);
        closedFrame = engine::Time::frameCount();
        count = 0;
    }
}

// Covers both update orders: if the board updates first the overlay is still active, and if the
// manager updates first the overlay has closed but the frame number matches.
bool UITutorial_Minigame05::TookTapThisFrame() const {
    return gameObject()->activeInHierarchy() || closedFrame == engine::Time::frameCount();
}

void GamePlayManager_Minigame05::Start() {
    if (auto* a = AudioController::TryInstance()) a->PlayBgMusic("bgMusic");
    UserDataService* uds = UserDataService::TryInstance();
    const UserData* u = uds ? uds->UserData() : nullptr;
    curFishId = u ? u->FishIdSelected : "";
    const int stored = u ? u->CurrMiniGameLevel : 1;
    if (auto* tut = UITutorial.Get())
        tut->gameObject()->SetActive(stored == 1 && !engine::Port<GameServicePort>::Get().IsFinishMinigame05Tutorial());
    // A stored level of 0 is played as level 1. This is set before the level is activated, since
    // both ActivateLevel and Init_All take it, and Restart reads it again later.
    level = stored == 0 ? 1 : stored;
    gameController_Minigame05 = minigames::kit::ActivateLevel<GameController_Minigame05>(List_GameLevels, level, "minigame5");
    if (auto* gc = gameController_Minigame05.Get()) gc->Init_All(level);
}

void GamePlayManager_Minigame05::Update() {
    // While the overlay shows, a tap turns its page.
    auto* tut = UITutorial.Get();
    if (tut && tut->gameObject()->activeInHierarchy() && engine::Input::GetMouseButtonDown(0)) tut->OnClickTutorial();
}

// Completion is recorded at once, before the 4.6 seconds of celebration, so it does not depend on
// the sequence running to its end. Stopping the earlier routine keeps two end screens from being
// queued.
void GamePlayManager_Minigame05::Win() {
    MiniGameRoad::Complete();
    StopCoroutine(endRoutine);
    endRoutine = StartCoroutine(WinSequence());
}
void GamePlayManager_Minigame05::Lose() {
    StopCoroutine(endRoutine);
    endRoutine = StartCoroutine(LoseSequence());
}
void GamePlayManager_Minigame05::OnClickHome() { MiniGameRoad::Home(); }
void GamePlayManager_Minigame05::OnClickBtnReset() {
    if (auto* gc = gameController_Minigame05.Get()) gc->Restart();
}

// Waits 2 seconds before the win effect and another 2.6 before the reward screen opens. Going home
// is handed over as the callback for that screen.
engine::Routine GamePlayManager_Minigame05::WinSequence() {
    co_await engine::WaitForSeconds(2);
    if (auto* ui = UIMinigame5.Get()) ui->StarWinEffect();
    minigames::kit::PlayWinSounds();
    co_await engine::WaitForSeconds(2.6f);
    MiniGameRoad::OpenReward(&GamePlayManager_Minigame05::OnClickHome);
    openedScreen = GUIName::GUI_OfferMiniGameRewardHandler;
}
// Opens the retry screen right after the effect and sounds start, with no second wait as in
// WinSequence.
engine::Routine GamePlayManager_Minigame05::LoseSequence() {
    co_await engine::WaitForSeconds(2);
    if (auto* ui = UIMinigame5.Get()) ui->StarGameOverEffect();
    minigames::kit::PlayLoseSounds();
    MiniGameRoad::OpenRetry(&GamePlayManager_Minigame05::OnClickHome);
    openedScreen = GUIName::GUI_OfferRetryMiniGameHandler;
}
