/*
 * Runs timed special events during a match in the skill-event mode. Start loads the event list,
 * subscribes to match and spawn notifications and launches the Schedule coroutine, which waits for
 * each entry's start time, draws a random event kind, announces it, runs it and stops it again. An
 * event either gives one skill to all ordinary fish or brings in a single special fish, and
 * EventSkill decides which. Fish that spawn while an event runs are caught by OnSpawnBotAction,
 * which reads the isEventRunning and curMapSkill state kept by Schedule.
 */
#include "game/match/MapSkillEventManager.h"

#include <algorithm>

#include "data/config/RemoteConfig.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "game/hud/UIGamePlay.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchFish.h"
#include "game/match/MatchLog.h"
#include "game/match/UIMapSkillEvent.h"
#include "game/ports/FishSpawnPort.h"

std::string_view MapSkillEventName(MapSkillEventEnum kind) {
    switch (kind) {
        case MapSkillEventEnum::DeadlyShadow: return "DeadlyShadow";
        case MapSkillEventEnum::SnowFall: return "SnowFall";
        case MapSkillEventEnum::LongTusk: return "LongTusk";
        case MapSkillEventEnum::UnlimitedRush: return "UnlimitedRush";
        case MapSkillEventEnum::TheWanted: return "TheWanted";
        case MapSkillEventEnum::FishHunting: return "FishHunting";
        case MapSkillEventEnum::BossKiller: return "BossKiller";
    }
    return "";
}

// An empty result is meaningful: it tells RunSkill and StopSkill that the event is not a shared
// skill, so they take the single-fish path instead.
std::optional<SkillEnum> MapSkillEventManager::EventSkill(MapSkillEventEnum kind) {
    switch (kind) {
        case MapSkillEventEnum::DeadlyShadow: return SkillEnum::RushSpawnDart;
        case MapSkillEventEnum::SnowFall: return SkillEnum::RushSpawnChillyWave;
        case MapSkillEventEnum::LongTusk: return SkillEnum::RushIncreaseBladeSize;
        case MapSkillEventEnum::UnlimitedRush: return SkillEnum::NoStaminaComsume;
        default: return std::nullopt;
    }
}

void MapSkillEventManager::Start() {
    GamePlayManager* gm = GamePlayManager::Live();
    GamePlayManagerInstance = gm;
    EventList = CurrentRemoteConfig().MapSkillEventData;
    curEventCount = 0;
    curMapSkill.reset();
    // True only when a match manager exists, which is why the code below may use gm without
    // testing it again.
    IsMapSkillEvent = gm && gm->CurMapMode() == MapMode::SkillEvent;
    isEventRunning = false;
    curMapSkillList.clear();
    if (!UIMapSkill.Get() && IsMapSkillEvent) {
        UIGamePlay* ui = gm->UIGame.Get();
        UIMapSkill = UIMapSkillEvent::Create(ui ? &ui->transform() : nullptr);
    }
    if (IsMapSkillEvent) {
        // Removing before adding keeps a single subscription if Start runs more than once;
        // otherwise each notification would arrive twice.
        gm->OnGameStateChanged.Remove(ENGINE_DELEGATE(void(GameState), this, OnGameStateChanged));
        gm->OnGameStateChanged.Add(ENGINE_DELEGATE(void(GameState), this, OnGameStateChanged));
        auto& spawned = engine::Port<FishSpawnPort>::Get().OnSpawnBotAction();
        spawned.Remove(ENGINE_DELEGATE(void(MatchFish*), this, OnSpawnBotAction));
        spawned.Add(ENGINE_DELEGATE(void(MatchFish*), this, OnSpawnBotAction));
        subscribed_ = true;
        if (UIMapSkillEvent* ui = UIMapSkill.Get()) ui->Init();
        // A working copy, because Schedule erases the kinds it has used and the configured list
        // must stay whole. It has to be filled before the coroutine starts.
        curMapSkillList = MapSkillConfig;
        StartCoroutine(Schedule());
    }
    if (UIMapSkillEvent* ui = UIMapSkill.Get()) ui->gameObject()->SetActive(IsMapSkillEvent);
}

void MapSkillEventManager::OnDestroy() {
    // In other modes nothing was subscribed, so there is nothing to undo and the spawn port is not
    // touched.
    if (!subscribed_) return;
    subscribed_ = false;
    if (GamePlayManager* gm = GamePlayManagerInstance.Get())
        gm->OnGameStateChanged.Remove(ENGINE_DELEGATE(void(GameState), this, OnGameStateChanged));
    engine::Port<FishSpawnPort>::Get().OnSpawnBotAction().Remove(
        ENGINE_DELEGATE(void(MatchFish*), this, OnSpawnBotAction));
}

float MapSkillEventManager::TimeLeft() const {
    GamePlayManager* gm = GamePlayManagerInstance.Get();
    // Without a match manager the time left reads 0, which ends any wait for a start time of 0 or
    // more.
    return gm ? gm->TimeGamePlay() : 0;
}

// Entries run strictly one after another in list order, and start times are compared with the time
// left. An entry at 120 starts once 120 seconds or fewer remain. With a delay of 5 and a duration
// of 20 it ends near 95, so a next entry at 100 is already due and starts almost at once.
engine::Routine MapSkillEventManager::Schedule() {
    co_await engine::WaitForSeconds(9);
    while (IsMapSkillEvent && curEventCount < static_cast<int>(EventList.size())) {
        // Copied, since the coroutine is suspended several times below and a reference would
        // dangle if EventList were replaced meanwhile.
        SkillEventData e = EventList[static_cast<size_t>(curEventCount)];
        while (TimeLeft() > static_cast<float>(e.TimeStartEvent)) co_await engine::WaitForSeconds(engine::Time::deltaTime());
        // More scheduled entries than kinds: the schedule ends.
        if (curMapSkillList.empty()) co_return;
        isEventRunning = true;
        int pick = engine::Random::Global().Range(0, static_cast<int>(curMapSkillList.size()));
        MapSkillEventEnum kind = curMapSkillList[static_cast<size_t>(pick)];
        // Erasing the drawn kind keeps it from coming up again in this match, unless the
        // configuration lists it more than once.
        curMapSkillList.erase(curMapSkillList.begin() + pick);
        curMapSkill = kind;
        MatchLog::Write("skill_event", {{"event", std::string(MapSkillEventName(kind))}, {"left", static_cast<double>(TimeLeft())}});
        if (UIMapSkillEvent* ui = UIMapSkill.Get()) ui->ShowEventSkill(kind, static_cast<float>(e.TimeDelayToActive));
        co_await engine::WaitForSeconds(static_cast<float>(e.TimeDelayToActive));
        if (UIMapSkillEvent* ui = UIMapSkill.Get()) ui->ShowEventTimeCount(kind, static_cast<float>(e.TimeDurationEvent));
        RunSkill(kind);
        co_await engine::WaitForSeconds(static_cast<float>(e.TimeDurationEvent));
        if (UIMapSkillEvent* ui = UIMapSkill.Get()) ui->HideEventTimeCount();
        StopSkill(kind);
        MatchLog::Write("skill_event_end", {{"event", std::string(MapSkillEventName(kind))}});
        isEventRunning = false;
        curMapSkill.reset();
        ++curEventCount;
        co_await engine::WaitForSeconds(engine::Time::deltaTime());
    }
}

// Returns a separate list, so callers can change fish without looping over the manager's own
// registry. Bosses are left out, so shared skills do not reach them.
std::vector<MatchFish*> MapSkillEventManager::OrdinaryFish() const {
    std::vector<MatchFish*> out;
    if (GamePlayManager* gm = GamePlayManagerInstance.Get())
        for (MatchFish* f : gm->RegisteredFish())
            if (f && !f->IsBoss()) out.push_back(f);
    return out;
}

void MapSkillEventManager::RunSkill(MapSkillEventEnum skill) {
    FishSpawnPort& spawner = engine::Port<FishSpawnPort>::Get();
    if (auto given = EventSkill(skill)) {
        for (MatchFish* f : OrdinaryFish()) f->AddSkillEvent(*given, false);
        return;
    }
    // Forget any earlier special fish first; if the spawner returns null, the handle stays empty
    // and StopSkill has nothing to act on.
    botController = nullptr;
    botControllerId.clear();
    if (skill == MapSkillEventEnum::FishHunting) {
        if (MatchFish* bot = spawner.CreateBotEvent()) {
            botController = bot;
            // The id is stored beside the handle so that StopSkill can tell whether the object is
            // still the same fish.
            botControllerId = bot->FishId();
        }
    } else if (skill == MapSkillEventEnum::BossKiller) {
        if (MatchFish* boss = spawner.SpawnBoss()) {
            botController = boss;
            botControllerId = boss->FishId();
            boss->AddSkillEvent(SkillEnum::SpawnMiniBoss, true);
        }
    }
}

void MapSkillEventManager::StopSkill(MapSkillEventEnum skill) {
    if (auto given = EventSkill(skill)) {
        // The list is gathered afresh, so fish that joined during the event lose the skill too.
        for (MatchFish* f : OrdinaryFish()) f->RemoveSkillEvent(*given);
        return;
    }
    MatchFish* bot = botController.Get();
    // Still the same bot and still alive: a pooled bot may have come back as another fish.
    bool alive = bot && !bot->IsDead() && bot->FishId() == botControllerId;
    // The hunting bot stays in the match and is only reset, while the event boss is removed
    // outright.
    if (alive && skill == MapSkillEventEnum::FishHunting) bot->ResetFishEvent();
    if (alive && skill == MapSkillEventEnum::BossKiller) engine::Port<FishSpawnPort>::Get().ForceKilled(bot);
    botController = nullptr;
    botControllerId.clear();
}

// Brings one late fish into a running event. Null fish, bosses and events without a shared skill
// are ignored, so the join is logged only when a skill was really given.
void MapSkillEventManager::RunSkill(MapSkillEventEnum skill, MatchFish* fish) {
    auto given = EventSkill(skill);
    if (!given || !fish || fish->IsBoss()) return;
    fish->AddSkillEvent(*given, false);
    MatchLog::Write("skill_event_join", {{"id", fish->FishId()}, {"event", std::string(MapSkillEventName(skill))}});
}

void MapSkillEventManager::OnSpawnBotAction(MatchFish* fish) {
    // The group version of RunSkill reaches only fish registered at that moment, so later arrivals
    // are handled here. The optional is tested before it is read.
    if (isEventRunning && curMapSkill) RunSkill(*curMapSkill, fish);
}
