/*
 * Sends a giant fish across the ruins map, from one side to the other, as match time and boss
 * kills allow. Update feeds those two values to Step, which decides when to call StartSweep; the
 * ISweep coroutine then sounds the siren, spawns the giant, moves it and returns it to the pool.
 * The first completed sweep also releases the bosses whose kills Step counts. Step and ISweep
 * share isSpawnBoss, which Step or InstanceBot raises and ISweep drops when the sweep ends.
 */
#include "game/match/MapRuinsMode.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "engine/Tween.h"
#include "framework/services/AudioController.h"
#include "game/hud/UIGamePlay.h"
#include "game/hud/UITimeRuins.h"
#include "game/match/EnvironmentRuins.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchFish.h"
#include "game/match/MatchLog.h"
#include "game/ports/FishSpawnPort.h"

using engine::Vector2;

namespace {
FishSpawnPort& Arena() { return engine::Port<FishSpawnPort>::Get(); }

UIGamePlay* Display() {
    GamePlayManager* gm = GamePlayManager::Live();
    return gm ? gm->UIGame.Get() : nullptr;
}
}  // namespace

void MapRuinsMode::Awake() {
    if (!IsInstanceValid()) singleton = this;
}

void MapRuinsMode::Log(const std::string& text) {
    engine::log::Info("{}", text);
    MatchLog::Write("ruins", {{"msg", text}});
}

void MapRuinsMode::Update() {
    GamePlayManager* gm = GamePlayManager::Live();
    if (!gm || gm->CurMapMode() != MapMode::Ruins || gm->CurState() != GameState::Playing) return;
    Step(gm->TimeGamePlay(), Arena().KillBossCount());
}

// t is the time left and falls during the match, so t >= kDeadline means early. Reaching kBosses
// kills early is remembered in isKill3BossInTime; with fewer kills, sweeps repeat once the
// deadline has passed and the first bosses are out.
void MapRuinsMode::Step(float t, int k) {
    if (t <= kEventStart && !isBeginEvent) {
        isBeginEvent = true;
        StartSweep();
    }
    if (t >= kDeadline && k == kBosses) {
        isKill3BossInTime = true;
    } else if (t <= kDeadline && k <= kBosses - 1 && !isSpawnBoss && spawnBossFirstTime) {
        StartSweep();
        isSpawnBoss = true;
    }
    if (isSpawnBoss && GiantIsOut()) Arena().HoldBladeLevel(botController.Get(), 3);
    if (k <= kBosses)
        if (UIGamePlay* ui = Display()) ui->UpdateKillBossRuins(k);
    // At exactly kBosses kills the sweeps follow one another, until one more kill takes the count
    // to kBosses + 1.
    if (k == kBosses && !isSpawnBoss) {
        StartSweep();
        isSpawnBoss = true;
    }
    if (k == kBosses + 1)
        if (EnvironmentRuins* env = EnvironmentRuins::TryInstance()) env->HideWarnings();
}

void MapRuinsMode::StartSweep() {
    // One sweep at a time: the flags above start the next one after this one ends.
    if (sweep_.IsRunning()) return;
    sweep_ = StartCoroutine(ISweep());
}

bool MapRuinsMode::GiantIsOut() const {
    MatchFish* giant = botController.Get();
    // The pointer alone proves little, because a pooled giant can still be a live object. It must
    // also be alive, active and parented here, where InstanceBot put it.
    return giant && !giant->IsDead() && giant->gameObject()->activeSelf() && giant->transform().parent() == &transform();
}

engine::Routine MapRuinsMode::ISweep() {
    if (AudioController::IsInstanceValid()) AudioController::Instance()->PlaySFX("siren");
    auto siren = engine::WaitForSeconds(0.5f);
    co_await siren;
    if (UIGamePlay* ui = Display()) ui->StartBossAppearEffect();
    auto banner = engine::WaitForSeconds(3);
    co_await banner;
    MatchFish* giant = SpawnBoss();
    if (!giant) {
        // No giant this time: a later frame starts the sweep again.
        isSpawnBoss = false;
        co_return;
    }
    // Same height, mirrored x: a giant that enters at x = -100 leaves at x = 100.
    endPos = {-firstPos.x, firstPos.y};
    EnvironmentRuins* env = EnvironmentRuins::TryInstance();
    int band = env ? env->ShowWarning(firstPos.x) : 0;
    Log("come " + std::to_string(band));
    engine::tweens().Move(giant->transform(), {endPos.x, endPos.y, 0}, moveTime);
    auto crossing = engine::WaitForSeconds(moveTime);
    co_await crossing;
    // The giant may have died or gone back to the pool during the crossing, so its state is
    // checked again before it is returned.
    if (GiantIsOut()) botController->ReturnToPool();
    if (env) env->HideWarnings();
    isSpawnBoss = false;
    // spawnBossFirstTime lets this block run once, so later sweeps bring only the giant.
    if (Arena().KillBossCount() <= kBosses - 1 && !spawnBossFirstTime) {
        if (UIGamePlay* ui = Display()) {
            if (auto* group = ui->UIRuinsMode.Get()) {
                auto* timer = group->GetComponent<UITimeRuins>();
                if (!timer) timer = group->AddComponent<UITimeRuins>();
                timer->Bind();
                group->SetActive(true);
            }
            ui->StartBossRuinsAppearEffect();
            if (auto* count = ui->killBossRuinsCount.Get()) count->SetActive(true);
        }
        for (int i = 1; i <= kBosses; ++i) {
            Arena().SpawnBoss();
            Log("spawn boss " + std::to_string(i));
        }
        spawnBossFirstTime = true;
    }
}

Vector2 MapRuinsMode::RandomCouplePosition() {
    Vector2 player{};
    if (GamePlayManager* gm = GamePlayManager::Live()) player = gm->GetPlayerPos();
    EnvironmentRuins* env = EnvironmentRuins::TryInstance();
    if (!env) {
        engine::log::Error("MapRuinsMode:: the map has no ruins entry points");
        // Enter on the side away from the player: for a player at x = -5 the giant starts at x =
        // 100.
        return {player.x < 0 ? 100.0f : -100.0f, player.y};
    }
    return env->RandomCouplePoint(player);
}

MatchFish* MapRuinsMode::InstanceBot() {
    firstPos = RandomCouplePosition();
    MatchFish* giant = Arena().InstanceRuinsGiant(&transform(), firstPos);
    if (!giant) return nullptr;
    bossIns = giant->gameObject();
    botController = giant;
    // Step does not raise this flag for the opening sweep, so it is raised here, and Step can then
    // hold the blade level of that giant too.
    isSpawnBoss = true;
    return giant;
}

MatchFish* MapRuinsMode::SpawnBoss() {
    MatchFish* giant = InstanceBot();
    if (!giant) {
        engine::log::Error("botController is null");
        return nullptr;
    }
    engine::log::Info("spawnBoss");
    if (Arena().KillBossCount() == kBosses && isKill3BossInTime) Arena().MakeKillable(giant);
    return giant;
}
