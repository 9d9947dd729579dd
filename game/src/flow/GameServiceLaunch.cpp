// GameService: launching a match and building its pools.
#include <algorithm>
#include <exception>

#include "FlowScreens.h"
#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "data/ports/LadderPort.h"
#include "data/ports/LeaderboardPort.h"
#include "data/ports/MatchPort.h"
#include "data/ports/SdkPort.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Scene.h"
#include "framework/services/LocationService.h"
#include "framework/util/SceneName.h"
#include "game/flow/GameService.h"
#include "game/match/ArenaSetup.h"
#include "game/ports/FishArtPort.h"

using engine::Port;

namespace {
bool IsEndlessMap(const MapData* map) { return map && map->MapMode == MapMode::Endless; }
// Needs both an active GamePlay scene and a match on the port, so a GamePlay scene whose match is
// not set up yet counts as not running.
bool GamePlayRunning() {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s && s->name() == SceneName::GamePlay && Port<MatchPort>::Get().HasMatch();
}
}  // namespace

// An open mini game takes precedence and returns before the session or the record changes.
// Otherwise the choices go into CurrentSession and the record, the record is saved, and the map's
// mode picks the launch path.
void GameService::PlayGame(const std::string& playerName, const std::string& fishId, const std::string& bladeId,
                           const std::string& mapId) {
    UserDataService* data = user_record::required::Service();
    if (CheckMiniGame()) {
        PlayMiniGame(data->userData->CurMiniGame);
        return;
    }
    if (GamePlayRunning()) Port<MatchPort>::Get().ClearAll();
    // The session carries the name as ShownPlayerName returns it, while the record below keeps
    // playerName as passed in. The trail is not a parameter, so it comes from the record's current
    // selection.
    CurrentSession = {UserData::ShownPlayerName(playerName), fishId, bladeId, data->userData->TrailIdSelected, mapId};
    auto& user = *data->userData;
    user.FishIdSelected = fishId;
    // CreatePool reads the map from this field and not from CurrentSession, so it has to be set
    // before the launch starts.
    user.MapIdSelected = mapId;
    user.AddFishIdPlayed(fishId);
    user.PlayerName = playerName;
    data->Save(true);
    MapData* map = GameConfigManager::Instance()->FishDataConfig.GetMapById(mapId);
    // A null map counts as not endless and launches as a normal match.
    if (!IsEndlessMap(map)) {
        Port<LeaderboardPort>::Get().CloseDb();
        ShowGamePlay();
    } else {
        ShowGamePlayEndless();
    }
    Port<SdkPort>::Get().CloseNativeAds();
}

// Rebuilds the session from the saved selections but leaves its PlayerName as it was, then
// launches by the map's mode.
void GameService::Replay() {
    UserDataService* data = user_record::required::Service();
    auto& user = *data->userData;
    // This check comes before the mini game one: with AB_OfflineOffer on, a player without IsNoAds
    // and without a network goes home even if a mini game is open. It is skipped while there is no
    // remote configuration.
    if (FirebaseRemoteConfig && FirebaseRemoteConfig->AB_OfflineOffer && !user.IsNoAds &&
        !engine::Device::IsNetworkReachable()) {
        Home();
        return;
    }
    if (CheckMiniGame()) {
        PlayMiniGame(user.CurMiniGame);
        return;
    }
    CurrentSession.FishId = user.FishIdSelected;
    CurrentSession.BladeId = user.BladeIdSelected;
    CurrentSession.TrailId = user.TrailIdSelected;
    CurrentSession.MapId = user.MapIdSelected;
    MapData* map = GameConfigManager::Instance()->FishDataConfig.GetMapById(CurrentSession.MapId);
    if (IsEndlessMap(map)) {
        ContinueEndless();
    } else {
        ShowGamePlay();
    }
}

// Shared by both launches. The caller has already set IsStartLoadGamePlay, and IStartLoadGamePlay
// clears it when it ends. An exception during preparation is logged and the load still starts,
// with whatever GameplayMode was set by then.
void GameService::LaunchPrepared(bool endless) {
    UserDataService* data = user_record::required::Service();
    auto* cfg = GameConfigManager::Instance();
    try {
        Port<LadderPort>::Get().RefreshProgressForMap(CurrentSession.MapId);
        // Counted before TutorialSession is asked below, so the match being launched is already
        // included there.
        data->AddUserPlayedCount();
        GameplayMode = endless ? GameMode::EndlessOffline : GameMode::Offline;
        cfg->BotLevelConfig.RandomBotAppear(data->UserPlayedCount());
        cfg->BotNameConfig.RandomNewBotName(LocationService::Instance()->GetCountryCode());
        if (endless) data->CheckEndlessData();
        // With 3 scripted fish, the third match raises the count to 3 and TutorialSession gives 0,
        // which is not enough. The fourth gives 3 - 4 = -1, so matching is allowed even with
        // AB_Matching off.
        bool matching = FirebaseRemoteConfig && (FirebaseRemoteConfig->AB_Matching || TutorialSession() < 0);
        if (IsFinishTutorial() && matching) {
            data->userData->GameCountBetweenLevelProgress += 1;
            // A normal match goes through the matching screen with or without a network. An
            // endless one needs the network for it; otherwise it stays EndlessOffline and shows
            // the loading ads screen.
            if (!endless || engine::Device::IsNetworkReachable()) {
                GameplayMode = endless ? GameMode::EndlessOnline : GameMode::Online;
                LocationService::Instance()->RefeshLocation();
                flow::CloseAll();
                flow::ShowMatching(cfg->BotNameConfig.GetDistinctBotName());
            } else {
                flow::ShowLoadingAds();
            }
        }
    } catch (const std::exception& e) {
        engine::log::Error("{}{}", endless ? "loading_gameplay_endless:: " : "loading_gameplay_normal:: ", e.what());
    }
    // Kept outside the try block so that the routine still runs, and clears the caller's flag,
    // after a failed preparation.
    StartCoroutine(IStartLoadGamePlay());
}

void GameService::ShowGamePlay() {
    // A second request during a load is dropped. The flag is set before LaunchPrepared so that
    // nothing called from there can start another load through this path.
    if (IsStartLoadGamePlay) return;
    IsStartLoadGamePlay = true;
    LaunchPrepared(false);
}

void GameService::ShowGamePlayEndless() {
    if (IsStartLoadGamePlay) return;
    IsStartLoadGamePlay = true;
    LaunchPrepared(true);
}

void GameService::ContinueEndless() {
    // Runs ahead of the guard in ShowGamePlayEndless, so the check happens even when a load is
    // under way and the launch itself is dropped.
    user_record::required::Service()->CheckEndlessData();
    ShowGamePlayEndless();
}

// Builds a fresh session from the first catalogue entries, then overrides parts of it by the
// played count. With n = 0 the fish is sessionTutorial.FishId[0] with the first blade and the
// default trail; with n = 1 it is FishId[1] with a random blade and trail. Past the end of that
// list the first catalogue fish stays.
void GameService::RestartGamePlayWithNewSkin() {
    auto& fdc = GameConfigManager::Instance()->FishDataConfig;
    UserDataService* data = user_record::required::Service();
    SessionData s;
    s.PlayerName = UserData::ShownPlayerName(data->userData->PlayerName);
    if (!fdc.FishDatas.empty()) s.FishId = fdc.FishDatas.front().Id;
    if (!fdc.BladeDatas.empty()) s.BladeId = fdc.BladeDatas.front().Id;
    if (!fdc.MapDatas.empty()) s.MapId = fdc.MapDatas.front().Id;
    if (auto t = fdc.GetDefaultTrail()) s.TrailId = t->Id;
    // Read before LaunchPrepared raises the count, so it serves as the zero-based index of the
    // coming match.
    int n = data->UserPlayedCount();
    if (FirebaseRemoteConfig && n >= 0 && n < static_cast<int>(FirebaseRemoteConfig->sessionTutorial.FishId.size()))
        s.FishId = FirebaseRemoteConfig->sessionTutorial.FishId[static_cast<size_t>(n)];
    if (n > 0) {
        if (auto b = fdc.RandomBaldeIntutorial()) s.BladeId = b->Id;
        if (auto t = fdc.RandomTrail()) s.TrailId = t->Id;
    }
    CurrentSession = s;
    data->AddFishOffer(s.FishId);
    data->userData->AddFishIdPlayed(s.FishId);
    data->Save(true);
    ShowGamePlay();
}

void GameService::StartLoadGamePlay() { StartCoroutine(IStartLoadGamePlay()); }

engine::Routine GameService::IStartLoadGamePlay() {
    co_await engine::WaitForEndOfFrame();
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (active && active->name() == SceneName::GamePlay) {
        // A replay starts inside GamePlay, so Main is loaded in between and the old match scene is
        // left before CreatePool removes and sets up pools.
        auto loadMain = ILoadScene(SceneName::Main, nullptr);
        co_await loadMain;
        co_await engine::NextFrame();
        co_await engine::WaitForEndOfFrame();
    } else {
        co_await engine::WaitForEndOfFrame();
    }
    try {
        CreatePool();
    } catch (const std::exception& e) {
        engine::log::Error("create_pool:: {}", e.what());
        // This early exit must clear the flag too, or ShowGamePlay and ShowGamePlayEndless would
        // drop each later request.
        IsStartLoadGamePlay = false;
        Home();
        co_return;
    }
    co_await engine::NextFrame();
    co_await engine::WaitForEndOfFrame();
    bool loaded = false;
    // The reference to loaded stays valid because this routine's frame lives on while it awaits
    // the load. If GamePlay cannot be loaded, ILoadScene goes Home without running the callback,
    // and the match set-up below is skipped.
    auto loadGamePlay = ILoadScene(SceneName::GamePlay, [&loaded] { loaded = true; });
    co_await loadGamePlay;
    co_await engine::WaitForEndOfFrame();
    if (loaded) {
        try {
            ArenaSetup::Begin(ArenaSetup::FromServices());
            Port<MatchPort>::Get().Init();
        } catch (const std::exception& e) {
            engine::log::Error("init_gameplay:: {}", e.what());
            Home();
        }
    }
    IsStartLoadGamePlay = false;
}

void GameService::InitPoolManager() { engine::PoolManager::Instance(); }

// Describes the pools the selected map needs, then compares their names with the previous list:
// with old {A, B} and new {B, C}, A is removed, and B and C go to InitPool. Art records with empty
// text get no pool.
void GameService::CreatePool() {
    auto* cfg = GameConfigManager::Instance();
    const auto& art = cfg->FishAssetsConfig;
    std::vector<std::string> old = CurPoolList;
    CurPoolList.clear();
    MapData* map = cfg->FishDataConfig.GetMapById(user_record::required::Service()->userData->MapIdSelected);
    std::vector<engine::PoolDescription> descs;
    auto add = [&](std::string name, int size, std::function<engine::GameObject*()> builder) {
        engine::PoolDescription d;
        d.name = std::move(name);
        d.initialSize = size;
        // The pool may grow, so the size passed in is a starting count and not a limit.
        d.canGrow = true;
        d.kind = "single";
        d.builder = std::move(builder);
        descs.push_back(std::move(d));
    };
    // Templates come from the art records through the arena's art port.
    auto part = [](std::string name, std::string kind, std::string artText, int level = 0) {
        // Captured by value, because the builder is stored in the description and may be called
        // after the loop variables it was made from are gone.
        return [name, kind, artText, level] {
            return engine::Port<FishArtPort>::Get().BuildPoolObject(kind, name, artText, level);
        };
    };
    for (auto& f : art.FishAssets) {
        if (!f.Body.empty()) add(f.Id + "Body", 2, part(f.Id + "Body", "Body", f.Body));
        if (!f.Head.empty()) add(f.Id + "Head", 1, part(f.Id + "Head", "Head", f.Head));
    }
    // Without a map the boss and the mode-specific pools are left out, while fish, blade and trail
    // pools are still built.
    if (map) {
        if (const auto* boss = art.FindBossAssetById(map->BossId)) {
            if (!boss->Body.empty()) add(boss->Id + "Body", 2, part(boss->Id + "Body", "BossBody", boss->Body));
            if (!boss->Head.empty()) add(boss->Id + "Head", 1, part(boss->Id + "Head", "Head", boss->Head));
        }
        if (map->MapMode == MapMode::Ruins)
            if (const auto* sheik = art.FindBossAssetById("sheikBigBoss"); sheik && !sheik->Body.empty())
                add("sheikBigBossBody", 5, part("sheikBigBossBody", "BossBody", sheik->Body));
    }
    for (auto& b : art.BladeAssets) {
        // One pool per level that has a sprite: a blade with Id "b" can give "b_1", "b_2" and
        // "b_3".
        for (int lv = 1; lv <= 3; ++lv)
            if (!b.GetSpriteByLevel(lv)->empty()) add(b.Id + "_" + std::to_string(lv), 2, part(b.Id + "_" + std::to_string(lv), "Blade", *b.GetSpriteByLevel(lv), lv));
    }
    if (map && map->MapMode == MapMode::Endless)
        for (auto& m : art.MiniFishAssets)
            if (!m.FishBody.empty()) add(m.Id + "_Asset", 2, part(m.Id + "_Asset", "MiniFish", m.FishBody));
    if (map && map->MapMode == MapMode::GoldenFish)
        for (auto& g : map->GoldenFishList)
            if (const auto* ga = art.FindGoldenFishAssetById(g.Id); ga && !ga->FishBody.empty())
                add(g.Id + "Body", 1, part(g.Id + "Body", "GoldenFish", ga->FishBody));
    for (auto& t : art.TrailAssets)
        if (!t.Trail.empty()) add(t.Id + "Trail", 2, part(t.Id + "Trail", "Trail", t.Trail));

    for (auto& d : descs) {
        old.erase(std::remove(old.begin(), old.end(), d.name), old.end());
        CurPoolList.push_back(d.name);
    }
    for (auto& name : old) engine::PoolManager::Instance().RemovePool(name);
    for (auto& d : descs) engine::PoolManager::Instance().InitPool(d);
}
