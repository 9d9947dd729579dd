/*
 * Runs the event ladders: loads one ladder per active event, keeps each event's saved entry in
 * step with it, passes completed items and moves to the next step. Init starts a coroutine that
 * loads and then refreshes the events one after another. RefreshProgressStatus is the central
 * call: it starts or catches up an entry, corrects it or passes its item, and hands over to
 * SetupNextProgress to advance. The saved entries live in the user record, while loaded ladders,
 * finished events and caught-up events are lists held by the manager.
 */
#include "meta/progression/ProgressionMapEventManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/config/AssetReader.h"
#include "data/config/ConfigRanges.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "meta/progression/ProgressionMapManager.h"
#include "progression/LadderRecord.h"

namespace {

using user_record::loaded::Service;

template <class T>
bool Has(const std::vector<T>& list, const T& v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Finds the event's entry, adding a default one first if there is none. The result refers to the
// record itself, so writing through it changes the saved data directly.
ProgressionUserInfo& EnsureEntry(UserData& u, MapEvent ev) {
    auto& list = u.ListCurrentProgressionData.ListProgressionUser;
    for (auto& e : list)
        if (e._MapEvent == ev) return e._ProgressionUserInfos;
    u.ListCurrentProgressionData.SetData(ev, ProgressionUserInfo{});
    for (auto& e : list)
        if (e._MapEvent == ev) return e._ProgressionUserInfos;
    return list.back()._ProgressionUserInfos;
}

void SaveUnforced(UserDataService& s) {
    s.SetDirty();
    s.Save(false);
}

}  // namespace

// ---------------------------------------------------------------- loading

void ProgressionMapEventManager::Init(std::vector<MapEvent> listMapActive, std::function<void()> OnCompleted) {
    // With nothing to load, the callback runs before Init returns; otherwise it runs at the end of
    // the coroutine, frames later.
    if (listMapActive.empty()) {
        CurrentMapEvent = MapEvent::Default;
        if (OnCompleted) OnCompleted();
        return;
    }
    initRoutine = StartCoroutine(IInit(std::move(listMapActive), std::move(OnCompleted)));
}

// The list and callback are taken by value so that the coroutine owns them across its waits, after
// Init has returned.
engine::Routine ProgressionMapEventManager::IInit(std::vector<MapEvent> listMapActive,
                                                  std::function<void()> OnCompleted) {
    for (MapEvent ev : listMapActive) {
        // Loading comes before the refresh, which looks the ladder up. A failed load does not stop
        // the loop: an event with no ladder and an empty saved id is put on the finished list by
        // the refresh.
        LoadLadder(ev);
        co_await engine::WaitForEndOfFrame();
        CurrentMapEvent = ev;
        RefreshProgressStatus(true, ev);
        co_await engine::WaitForEndOfFrame();
    }
    CurrentMapEvent = MapEvent::Default;
    if (OnCompleted) OnCompleted();
}

bool ProgressionMapEventManager::LoadLadder(MapEvent mapEvent) {
    std::string relative = std::string(kLadderFilePrefix) + MapEventName(mapEvent) + ".json";
    std::string text = AssetReader::ReadText(AssetReader::AssetsDir() / relative);
    if (text.empty()) {
        engine::log::Error("Unable to found file, load default");
        return false;
    }
    return LoadLadderText(mapEvent, text, relative);
}

bool ProgressionMapEventManager::LoadLadderText(MapEvent mapEvent, const std::string& text, const std::string& source) {
    // Parsing fills a local map, so a document that fails to parse leaves an earlier ladder for
    // the event untouched. A successful load replaces that ladder in place, keeping one ladder per
    // event.
    ProgressionMap map;
    engine::json::ReadScope scope(source, true);
    if (!engine::json::FromJsonOverwrite(text, map, source)) {
        engine::log::Error("Ladder file '{}' of {} is not a ladder document; no ladder for the event", source,
                           MapEventName(mapEvent));
        return false;
    }
    KeepRanges(map, source);
    for (auto& [ev, existing] : ListProgressionActive) {
        if (ev == mapEvent) {
            existing = std::move(map);
            return true;
        }
    }
    ListProgressionActive.emplace_back(mapEvent, std::move(map));
    return true;
}

// The pointer leads into ListProgressionActive, so don't hold it across another load, which may
// add to or replace that list's contents.
const ProgressionMap* ProgressionMapEventManager::FindLadder(MapEvent mapEvent) const {
    for (const auto& [ev, map] : ListProgressionActive)
        if (ev == mapEvent) return &map;
    return nullptr;
}

bool ProgressionMapEventManager::isMapActive(MapEvent mapEvent) const {
    if (mapEvent == MapEvent::Default) return true;
    // This event is decided by the saved unlock state alone, whether or not its ladder is loaded;
    // with no service it is inactive.
    if (mapEvent == MapEvent::Christmax) {
        auto* s = Service();
        return s && s->isChristmasMapUnlock();
    }
    return FindLadder(mapEvent) != nullptr;
}

// ---------------------------------------------------------------- steps

std::optional<ProgressUnlockItem> ProgressionMapEventManager::GetCurrentProgressItem(const ProgressionUserInfo& info,
                                                                                     MapEvent mapevent) const {
    const ProgressionMap* map = FindLadder(mapevent);
    if (!map) {
        engine::log::Error("Progression of {} is not loaded; no step", MapEventName(mapevent));
        return std::nullopt;
    }
    return ladder::StepAt(*map, info.CurrentIndexProgression);
}

void ProgressionMapEventManager::FinishProgressMap(MapEvent mapevent) {
    if (!Has(ListProgressMapFinished, mapevent)) ListProgressMapFinished.push_back(mapevent);
}

// Walks forward from nextIndex to the first step whose item is not yet collected, and saves it as
// the event's current step. If no such step is found, the event is marked finished.
void ProgressionMapEventManager::SetupNextProgress(int nextIndex, MapEvent mapevent) {
    if (mapevent == MapEvent::Default) {
        engine::log::Error("This should not setup while not yet set_CurrentMapEvent");
        return;
    }
    UserDataService* s = Service();
    if (!s) return;
    UserData& u = *s->userData;
    CurrentMapEvent = mapevent;
    const ProgressionMap* map = FindLadder(mapevent);
    // Owned steps are skipped; a ladder (or its loop) made only of owned items ends after one
    // walk through it instead of going round for ever.
    const int ordered = map ? static_cast<int>(map->ListProgressUnlockInOrder.size()) : 0;
    const int loop = map ? static_cast<int>(map->ListProgressLoop.size()) : 0;
    // With nextIndex 2, 5 ordered steps and 3 loop steps, the last try is 2 + 3 + 3 = 8, and
    // reaching 9 ends the walk. The 64-bit type keeps the sum and the counter from overflowing
    // near the int limit.
    const int64_t lastTry = int64_t{nextIndex} + std::max(0, ordered - nextIndex) + loop;
    for (int64_t at = nextIndex;; ++at) {
        const int index = static_cast<int>(std::min<int64_t>(at, std::numeric_limits<int>::max()));
        ProgressionUserInfo& info = EnsureEntry(u, mapevent);
        // Position and fragments are written before the step is looked up, so a ladder that ends
        // also saves where it ended. After the last of 4 steps with no loop, index 4 is stored
        // while the old id stays.
        info.CurrentIndexProgression = index;
        info.CurrentFragmentProgression = 0;
        std::optional<ProgressUnlockItem> step = GetCurrentProgressItem(info, mapevent);
        if (!step || at > lastTry || at > std::numeric_limits<int>::max()) {
            engine::log::Info("Is it the end? {}", MapEventName(mapevent));
            FinishProgressMap(mapevent);
            SaveUnforced(*s);
            return;
        }
        if (ladder::IsItemKind(step->type)) {
            if (ProgressionMapManager::IsItemCollected(step->type, step->id)) {
                engine::log::Error("Call IsItemCollected");
                continue;
            }
            // Starts from a blank entry so that nothing of the previous step, such as its
            // fragments, carries over.
            ProgressionUserInfo fresh;
            fresh.CurrentIndexProgression = index;
            fresh.CurrentIDProgression = step->id;
            fresh.CurrentCoinPlusProgression = step->coinPlus;
            fresh.TargetFragmentProgression = step->fragmentRequire;
            fresh.CurrentTypeProgression = step->type;
            u.ListCurrentProgressionData.SetData(mapevent, fresh);
        }
        SaveUnforced(*s);
        return;
    }
}

// Passes the items of the steps before the current one. The event is marked as caught up only
// after the walk, so a call that stops for lack of a ladder is tried again on a later refresh.
void ProgressionMapEventManager::RecheckOldLevel(MapEvent mapevent) {
    const ProgressionMap* map = FindLadder(mapevent);
    if (!map) {
        engine::log::Error("Progression didn't active, skip");
        return;
    }
    UserDataService* s = Service();
    if (!s) return;
    UserData& u = *s->userData;
    int index = EnsureEntry(u, mapevent).CurrentIndexProgression;
    // Limits the walk to ordered steps: saved index 7 with 5 ordered steps covers 0 to 4, and loop
    // steps are left out.
    int end = std::min<int>(index, static_cast<int>(map->ListProgressUnlockInOrder.size()));
    for (int i = 0; i < end; ++i) ladder::PassEarlierStep(*s, u, map->ListProgressUnlockInOrder[static_cast<std::size_t>(i)]);
    if (!Has(ListProgressionCatchUp, mapevent)) ListProgressionCatchUp.push_back(mapevent);
}

void ProgressionMapEventManager::RefreshProgressStatus(bool isMoveToNextProgress, MapEvent mapevent) {
    UserDataService* s = Service();
    if (!s) return;
    UserData& u = *s->userData;
    // An empty id means the entry has no step yet, so the ladder is set up from index 0; the
    // catch-up is needed only for an entry already under way.
    if (EnsureEntry(u, mapevent).CurrentIDProgression.empty()) {
        SetupNextProgress(0, mapevent);
    } else if (!Has(ListProgressionCatchUp, mapevent)) {
        RecheckOldLevel(mapevent);
    }
    // Read after the setup above so that it sees the new step. Being a copy, it also keeps the id
    // and type used below unchanged while the saved entry is rewritten.
    ProgressionUserInfo info = EnsureEntry(u, mapevent);
    if (!s->IsCompleteProgress(mapevent)) {
        std::optional<ProgressUnlockItem> step = GetCurrentProgressItem(info, mapevent);
        // The ladder wins over the saved step while that step is incomplete: if index 2 was saved
        // as "a" and the ladder now holds "b" there, the entry becomes "b" with its fragments back
        // at their default.
        if (step && step->id != info.CurrentIDProgression) {
            engine::log::Error("reverse to match progression {} == {}", info.CurrentIDProgression, step->id);
            ProgressionUserInfo synced;
            synced.CurrentIndexProgression = info.CurrentIndexProgression;
            synced.CurrentIDProgression = step->id;
            synced.CurrentCoinPlusProgression = step->coinPlus;
            synced.TargetFragmentProgression = step->fragmentRequire;
            synced.CurrentTypeProgression = step->type;
            u.ListCurrentProgressionData.SetData(mapevent, synced);
        }
        return;
    }
    // A completed step passes the item named in the saved entry, not the one the ladder now has at
    // that index.
    const std::string& id = info.CurrentIDProgression;
    const std::string& type = info.CurrentTypeProgression;
    if (type == "fish") {
        s->PassProgressFish(id);
    } else if (type == "blade") {
        s->PassProgressBlade(id);
    } else if (type == "trail") {
        s->PassProgressTrail(id);
    } else if (type == "minigame") {
        s->PassProgressMinigame(id);
    } else if (type == "map") {
        s->PassProgressMap(id);
        s->UnlockMap(id);
        u.IsActiveMapOcean = true;
        SaveUnforced(*s);
    } else {
        engine::log::Error("unknow type {}", type);
    }
    // Without moving on, the item is passed but the entry stays on the completed step.
    if (!isMoveToNextProgress) return;
    // An event already on the finished list goes further only when the service reports new data.
    if (Has(ListProgressMapFinished, mapevent) && !s->CheckNewData()) {
        engine::log::Error("Out of new content");
        FinishProgressMap(mapevent);
        return;
    }
    // Adding 1 to the largest int would overflow, so the entry stays where it is.
    if (info.CurrentIndexProgression == std::numeric_limits<int>::max()) {
        engine::log::Error("Progression of {}: the saved position cannot move on", MapEventName(mapevent));
        return;
    }
    SetupNextProgress(info.CurrentIndexProgression + 1, mapevent);
}
