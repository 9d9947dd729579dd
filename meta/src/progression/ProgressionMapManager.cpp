/*
 * Moves the player along the main ladder of collectable steps. Init copies the configured rows
 * into progressMap, and the saved user record holds the position, the current target and its
 * fragment count. RefreshProgressStatus drives the cycle: once the target is complete,
 * PassCurrentItem records it and SetupNextProgress writes the next target into the record. These
 * methods return early while there is no map or no user record, so Init has to run first. The
 * LadderPort methods at the end answer for the main ladder and hand event ladders to
 * ProgressionMapEventManager when one exists.
 */
#include "meta/progression/ProgressionMapManager.h"

#include <cstdint>
#include <limits>

#include "data/config/GameConfigManager.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "progression/LadderRecord.h"
#include "meta/progression/ProgressionMapEventManager.h"
#include "sdk/grants/IAPManager.h"

namespace {

constexpr const char* kAtlanticOffer = "com.kelvane.offer1000gold";

using user_record::User;

ProgressionMapEventManager* Events() { return ProgressionMapEventManager::TryInstance(); }

ProgressUnlockItem CopyRow(const ProgressUnlockInOrder& r) {
    return ProgressUnlockItem{r.level, r.id, r.type, r.fragmentRequire, r.coinPlus, r.coinProgression};
}

// Whether the catalogue has an entry of that kind for the row's id. Maps and mini-games fall
// back to the catalogue's first entry, so their rows are always kept.
bool CatalogueHas(FishDataConfig& cat, const ProgressUnlockInOrder& row) {
    using M = ProgressionMapManager;
    if (row.type == M::mapType) return cat.GetMapById(row.id) != nullptr;
    if (row.type == M::fishType) return cat.GetFishById(row.id).has_value();
    if (row.type == M::bladeType) return cat.GetBladeById(row.id).has_value();
    if (row.type == M::trailType) return cat.GetTrailById(row.id).has_value();
    if (row.type == M::miniGameType) return cat.GetMiniGameById(row.id) != nullptr;
    // Coin rows end up here as well, because they have no catalogue entry. Init therefore tests
    // for coinType before it calls this function.
    return false;
}

}  // namespace

void ProgressionMapManager::OnEnable() { engine::Port<LadderPort>::Provide(this); }

void ProgressionMapManager::OnDisable() { engine::Port<LadderPort>::Withdraw(this); }

// An item counts as collected if it was passed on the ladder or unlocked in another way;
// mini-games only have the passed state. Coins, unknown types and a missing user record all give
// false.
bool ProgressionMapManager::IsItemCollected(const std::string& type, const std::string& id) {
    auto* s = user_record::Service();
    if (!s || !s->userData) return false;
    if (type == fishType) return s->IsFishPassProgresison(id) || s->IsFishUnlocked(id);
    if (type == bladeType) return s->IsBladePassProgression(id) || s->IsBladeUnlocked(id);
    if (type == trailType) return s->IsTrailPassProgression(id) || s->IsTrailUnlocked(id);
    if (type == mapType) return s->IsMapUnlocked(id) || s->IsMapPassProgression(id);
    if (type == miniGameType) return s->IsMiniGamePassProgression(id);
    return false;
}

// Builds the new map in a local and moves it in at the end, so progressMap is never seen half
// filled. Saved positions index the kept rows only: a row dropped here moves every later row down
// by one. Loop rows are copied without the catalogue check.
void ProgressionMapManager::Init() {
    auto* config = GameConfigManager::Instance();
    if (!config) return;
    const auto& data = config->ProgressionDataConfig.Data;
    ProgressionMap map;
    map.minLevelCoin = 5;
    map.stepLevelCoin = 4;
    map.coinPlusLoop = 100;
    map.FragmentRequirePlusForCollected = data.FragmentRequirePlusForCollected;
    for (const auto& row : data.ListProgressUnlockInOrder) {
        if (row.type == coinType || CatalogueHas(config->FishDataConfig, row)) {
            map.ListProgressUnlockInOrder.push_back(CopyRow(row));
        } else {
            engine::log::Error("ProgressionMapManager:  not found:: type:: {} ::id:: {}", row.type, row.id);
        }
    }
    for (const auto& row : data.ListProgressLoop) map.ListProgressLoop.push_back(CopyRow(row));
    progressMap = std::move(map);
    // Drops the cached step. The saved index may be unchanged while the row behind it is new, and
    // CurrentProgressItem compares only the index.
    cachedIndex_ = -1;
    RefreshProgressStatus(true);
}

// Finds the step at the saved index and caches it until the index changes. The coin bonus is
// applied to a copy, so the cached step keeps the coinPlus of its own row. Returns nullopt without
// a map, a user record or a step at that index.
std::optional<ProgressUnlockItem> ProgressionMapManager::CurrentProgressItem() {
    UserData* u = User();
    if (!progressMap || !u) return std::nullopt;
    int index = u->CurrentIndexProgression;
    if (index != cachedIndex_) {
        std::optional<ProgressUnlockItem> step = ladder::StepAt(*progressMap, index);
        // A failed lookup leaves the cache as it was, so the next call tries again.
        if (!step) return std::nullopt;
        cachedIndex_ = index;
        cachedItem_ = *step;
        engine::log::Info("_currentProgressUnlockItem::level: {}", index + 1);
    }
    ProgressUnlockItem answer = cachedItem_;
    // Levels count from 1 and indexes from 0. The sum is made in 64 bits because adding 1 to the
    // largest int would overflow.
    const int64_t level = int64_t{index} + 1;
    const ProgressionMap& m = *progressMap;
    // With the values set in Init, 5 and 4, this picks levels 9, 14, 19 and so on, whose remainder
    // by 5 is 4, and gives them 100 coins. Level 4 has the same remainder but is not above 5, so
    // it keeps its own value. Testing for a positive minLevelCoin first also prevents a division
    // by zero.
    if (m.minLevelCoin > 0 && level > m.minLevelCoin && level % m.minLevelCoin == m.stepLevelCoin) {
        answer.coinPlus = m.coinPlusLoop;
        engine::log::Debug("_currentProgressUnlockItem::coinPlus2: {}", answer.coinPlus);
    }
    return answer;
}

// Makes nextIndex the current position and writes its target into the user record. An ordinary
// item or coin step is used as it stands; a step with no id, or one whose item is already
// collected, becomes a filler that borrows another item from the ladder.
void ProgressionMapManager::SetupNextProgress(int nextIndex) {
    UserData* u = User();
    if (!progressMap || !u) return;
    // The flag is set even if a loop step can still serve this index. From then on
    // RefreshProgressStatus moves forward only when CheckNewData agrees.
    if (nextIndex >= static_cast<int>(progressMap->ListProgressUnlockInOrder.size())) isFinishProgressMap = true;
    // The index must be stored before CurrentProgressItem is called below, since that method reads
    // it from the record.
    u->CurrentIndexProgression = nextIndex;
    u->CurrentFragmentProgression = 0;
    if (auto* service = user_record::Service()) service->SetDirty();
    std::optional<ProgressUnlockItem> step = CurrentProgressItem();
    if (!step) {
        // Past the ordered steps with no loop to repeat: nothing more to collect.
        isFinishProgressMap = true;
        engine::log::Error("ProgressionMapManager: no step at index {}; the ladder has no loop", nextIndex);
        return;
    }
    bool owned = false;
    // An empty id makes the step a filler from the start; an owned item makes it one further down.
    // The two differ only in the fragments they ask for.
    bool filler = step->id.empty();
    if (!step->id.empty()) {
        if (ladder::IsItemKind(step->type)) {
            if (IsItemCollected(step->type, step->id)) {
                owned = true;
                filler = true;
            } else {
                u->CurrentIDProgression = step->id;
                u->CurrentCoinPlusProgression = step->coinPlus;
                u->TargetFragmentProgression = step->fragmentRequire;
                u->CurrentTypeProgression = step->type;
                u->IsFillterProgression = false;
            }
        } else if (step->type == coinType) {
            u->CurrentIDProgression = step->id;
            // A coin step pays through CurrentCoinProgression, so the extra-coin field is cleared
            // and keeps nothing from the step before.
            u->CurrentCoinPlusProgression = 0;
            u->TargetFragmentProgression = step->fragmentRequire;
            u->CurrentTypeProgression = coinType;
            u->IsFillterProgression = false;
            u->CurrentCoinProgression = step->coinProgression;
        }
    }
    if (filler) {
        // The borrowed item supplies only the id and type. Coins and fragments still come from the
        // step at this index.
        if (auto next = GetRandomForNext()) {
            u->CurrentIDProgression = (*next)[0];
            u->CurrentTypeProgression = (*next)[1];
            u->CurrentCoinPlusProgression = step->coinPlus;
            u->IsFillterProgression = true;
            // If a step asks for 20 fragments and the configured extra is 10, an already owned
            // item makes the target 30, while a step without an id stays at 20.
            u->TargetFragmentProgression =
                step->fragmentRequire + (owned ? progressMap->FragmentRequirePlusForCollected : 0);
        } else {
            // With nothing left to borrow, the id and type of the previous target stay in the
            // record, and its fragment count has already been reset to 0.
            isFinishProgressMap = true;
        }
    }
    engine::log::Info("CurrentID Collect: {} Index: {}", u->CurrentIDProgression, u->CurrentIndexProgression);
}

// Returns the id and type of the first ordered step that has not been passed, so the same record
// gives the same answer. Only the passed state is tested, so an item that was unlocked another way
// can still be chosen. Coin steps count as passed and are never returned.
std::optional<std::array<std::string, 2>> ProgressionMapManager::GetRandomForNext() const {
    auto* s = user_record::Service();
    if (!progressMap || !s || !s->userData) return std::nullopt;
    for (const auto& step : progressMap->ListProgressUnlockInOrder) {
        bool passed = true;
        if (step.type == fishType) passed = s->IsFishPassProgresison(step.id);
        else if (step.type == bladeType) passed = s->IsBladePassProgression(step.id);
        else if (step.type == trailType) passed = s->IsTrailPassProgression(step.id);
        else if (step.type == miniGameType) passed = s->IsMiniGamePassProgression(step.id);
        else if (step.type == mapType) passed = s->IsMapPassProgression(step.id);
        if (!passed) return std::array<std::string, 2>{step.id, step.type};
    }
    return std::nullopt;
}

// Records the current target as passed. Each item branch first checks that this has not been done,
// so calling it again for the same target repeats neither the pass nor its side effects.
void ProgressionMapManager::PassCurrentItem(UserData& u) {
    auto* s = user_record::required::Service();
    auto* config = GameConfigManager::Instance();
    if (!s || !config) return;
    const std::string id = u.CurrentIDProgression;
    const std::string& type = u.CurrentTypeProgression;
    if (type == fishType) {
        if (!s->IsFishPassProgresison(id)) s->PassProgressFish(id);
    } else if (type == bladeType) {
        if (!s->IsBladePassProgression(id)) s->PassProgressBlade(id);
    } else if (type == trailType) {
        if (!s->IsTrailPassProgression(id)) s->PassProgressTrail(id);
    } else if (type == miniGameType) {
        if (!s->IsMiniGamePassProgression(id)) {
            u.CurMiniGame = id;
            // The mini-game's level is replaced only if the catalogue knows the id; otherwise the
            // record keeps the level it had.
            if (MiniGameData* game = config->FishDataConfig.GetMiniGameById(id)) u.CurrMiniGameLevel = game->MiniGameLevel;
            s->PassProgressMinigame(id);
        }
    } else if (type == mapType) {
        // A map step does more than mark progress: it also unlocks the map, turns on online mode
        // if the map is PvP, and saves at once.
        if (!s->IsMapPassProgression(id)) {
            if (id == "atlantic") IAPManager::SetPackExpire(kAtlanticOffer);
            u.IsActiveMapOcean = true;
            s->PassProgressMap(id);
            s->UnlockMap(id);
            MapData* map = config->FishDataConfig.GetMapById(id);
            if (map && map->MapMode == MapMode::PvP) s->ActiveOnlineMode();
            s->Save(true);
        }
    } else if (type == coinType) {
        // The panel grants a coin step's coins.
    } else {
        engine::log::Error("unknow type {}", type);
    }
}

// Checks the current target and, when it is complete, records it. With isMoveToNextProgress false
// the position stays put, and a later call with true can still advance, because passing the same
// item twice is harmless.
void ProgressionMapManager::RefreshProgressStatus(bool isMoveToNextProgress) {
    UserData* u = User();
    auto* s = user_record::Service();
    if (!progressMap || !u || !s) return;
    // An empty id means that no target has been set up yet, so the ladder starts at its first
    // step.
    if (u->CurrentIDProgression.empty()) {
        SetupNextProgress(0);
        return;
    }
    // RecheckOldLevel sets isCatchUp once it gets through, so earlier steps are walked once and
    // not on every refresh.
    if (!isCatchUp) RecheckOldLevel();
    if (!s->IsCompleteProgress()) return;
    PassCurrentItem(*u);
    if (!isMoveToNextProgress) return;
    // Both the key below and the move forward add 1 to the index, which would overflow at this
    // value.
    if (u->CurrentIndexProgression == std::numeric_limits<int>::max()) {
        engine::log::Error("ProgressionMapManager: the saved position {} cannot move on", u->CurrentIndexProgression);
        return;
    }
    // The key uses the level counted from 1: finishing index 4 marks progress_level_up_5. It is
    // written only while still 0.
    std::string key = fmt::format("{0}_{1}", "progress_level_up", u->CurrentIndexProgression + 1);
    if (PlayerPrefsHelper::GetInt(key, 0) == 0) {
        PlayerPrefsHelper::SetInt(key, 1);
        PlayerPrefsHelper::Save();
    }
    u->GameCountBetweenLevelProgress = 0;
    if (!isFinishProgressMap || s->CheckNewData()) {
        SetupNextProgress(u->CurrentIndexProgression + 1);
    } else {
        engine::log::Info("Out of new content");
        isFinishProgressMap = true;
    }
}

// Goes over the ordered steps before the current one and hands each to PassEarlierStep. The
// current step is left to the completion check.
void ProgressionMapManager::RecheckOldLevel() {
    UserData* u = User();
    auto* s = user_record::Service();
    if (!progressMap || !u || !s) return;
    const auto& steps = progressMap->ListProgressUnlockInOrder;
    // In the loop part the index runs past the ordered list: index 30 with 20 steps covers 0 to
    // 19. A negative index covers nothing.
    int end = std::min<int>(u->CurrentIndexProgression, static_cast<int>(steps.size()));
    for (int i = 0; i < end; ++i) ladder::PassEarlierStep(*s, *u, steps[static_cast<std::size_t>(i)]);
    isCatchUp = true;
}

// Returns the place in the ordered list, counted from 1, and not the row's own level field. Gives
// -1 if there is no match or no map.
int ProgressionMapManager::GetLevelUnlockItem(const std::string& id, const std::string& type) const {
    if (!progressMap) return -1;
    int position = 0;
    for (const auto& step : progressMap->ListProgressUnlockInOrder) {
        ++position;
        if (step.type == type && step.id == id) return position;
    }
    return -1;
}

// Collects the steps after curMapId up to the next map step, which is left out. If the id is not
// found, the search starts at the top and yields the steps before the first map.
std::vector<ProgressUnlockItem> ProgressionMapManager::GetAllItemInMap(const std::string& curMapId) const {
    std::vector<ProgressUnlockItem> items;
    if (!progressMap) return items;
    const auto& steps = progressMap->ListProgressUnlockInOrder;
    std::size_t start = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].id == curMapId) {
            start = i + 1;
            break;
        }
    }
    for (std::size_t i = start; i < steps.size() && steps[i].type != mapType; ++i) items.push_back(steps[i]);
    return items;
}

// ---------------------------------------------------------------- LadderPort

void ProgressionMapManager::InitEvents(std::function<void()> done) {
    if (auto* events = Events()) {
        events->Init({}, std::move(done));
    } else if (done) {
        // Without an event manager the callback runs at once, so a caller waiting for it can
        // continue.
        done();
    }
}

void ProgressionMapManager::RefreshProgressForMap(const std::string& mapId) {
    auto* config = GameConfigManager::Instance();
    if (!config) return;
    MapData* map = config->FishDataConfig.GetMapById(mapId);
    // A map that is unknown or has no shop data counts as Default and so belongs to the main
    // ladder.
    MapEvent ev = map && map->ShopData ? map->ShopData->MapEvent : MapEvent::Default;
    auto* events = Events();
    // Set for Default too, so that going back to an ordinary map replaces the previous event.
    if (events) events->CurrentMapEvent = ev;
    if (ev != MapEvent::Default) {
        if (events) events->RefreshProgressStatus(true, ev);
    } else {
        RefreshProgressStatus(true);
    }
}

void ProgressionMapManager::RefreshEventProgress(bool moveNext, MapEvent mapEvent) {
    if (auto* events = Events()) events->RefreshProgressStatus(moveNext, mapEvent);
}

int ProgressionMapManager::MainStepCount() {
    return progressMap ? static_cast<int>(progressMap->ListProgressUnlockInOrder.size()) : 0;
}

std::vector<EventLadderEnd> ProgressionMapManager::ActiveEventLadders() {
    std::vector<EventLadderEnd> ends;
    auto* events = Events();
    if (!events) return ends;
    // A ladder without steps still gets an entry, with stepCount 0 and its last-step fields left
    // at their defaults.
    for (const auto& [ev, map] : events->ListProgressionActive) {
        EventLadderEnd end;
        end.mapEvent = ev;
        end.stepCount = static_cast<int>(map.ListProgressUnlockInOrder.size());
        if (!map.ListProgressUnlockInOrder.empty()) {
            const auto& last = map.ListProgressUnlockInOrder.back();
            end.lastStepId = last.id;
            end.lastStepType = last.type;
            end.lastStepFragmentRequire = last.fragmentRequire;
        }
        ends.push_back(end);
    }
    return ends;
}

void ProgressionMapManager::FinishEventLadder(MapEvent mapEvent) {
    if (auto* events = Events()) events->FinishProgressMap(mapEvent);
}
