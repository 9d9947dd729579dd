/*
 * Takes a finished mini game to its next screen: a win or loss first passes an interstitial check,
 * then opens the reward or retry popup with the home action inside its data. The pending id in the
 * user record links the steps, since the record lookup, completion, reward progress and result
 * report read it again at each call. It must therefore still name the game just played when a
 * delayed ad callback arrives. Skipping takes a separate path through a rewarded video and settles
 * the game in that callback.
 */
#include "minigames/common/MiniGameRoad.h"

#include <map>
#include <utility>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "data/ports/GameServicePort.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/util/Tracking.h"
#include "game/flow/GameService.h"
#include "game/match/MatchRunOptions.h"
#include "minigames/common/OfferMiniGameReward.h"
#include "minigames/common/OfferRetryMiniGame.h"
#include "sdk/ads/AdsManager.h"

namespace MiniGameRoad {
namespace {

// Keyed by scene name, not by mini game id, so all levels of one scene share an entry and a later
// registration replaces the earlier one.
std::map<std::string, engine::Ref<engine::GameObject>>& LosePanels() {
    static std::map<std::string, engine::Ref<engine::GameObject>> panels;
    return panels;
}

void Show(int screen, const GUIParams& params) {
    if (GUIManagerBase* gui = GUIManagerBase::instance()) gui->ShowGUI(screen, params);
    else engine::log::Error("MiniGameRoad:: no screen manager for screen {}", screen);
}

}  // namespace

std::string PendingId() {
    UserDataService* s = user_record::Service();
    return s && s->UserData() ? s->UserData()->CurMiniGame : std::string();
}

std::string AdPlacement(int gameNumber) { return "minigame" + std::to_string(gameNumber); }

// Runs the continuation after the interstitial closes with either result, or at once when no ad is
// due or no ads manager exists. A missing user service counts as 0 games played.
void MiniGameAdGate(int gameNumber, std::function<void()> then) {
    AdsManager* ads = AdsManager::TryInstance();
    UserDataService* s = user_record::Service();
    const int played = s ? s->UserPlayedCount() : 0;
    if (ads && ads->IsInterstitialDue(played)) {
        ads->ShowInterstitialAds(AdPlacement(gameNumber), [then = std::move(then)](bool) {
            if (then) then();
        });
        // The continuation was moved into the ad callback, so falling through would use a
        // moved-from function.
        return;
    }
    if (then) then();
}

// Returns null without a config or a pending id, so callers must check the result before reading
// it.
const MiniGameData* CurrentRecord() {
    GameConfigManager* cfg = GameConfigManager::TryInstance();
    const std::string id = PendingId();
    if (!cfg || id.empty()) return nullptr;
    return cfg->FishDataConfig.GetMiniGameById(id);
}

void Complete() {
    UserDataService* s = user_record::Service();
    const std::string id = PendingId();
    if (s && !id.empty()) s->CompleteMiniGame(id);
}

void PassReward() {
    UserDataService* s = user_record::Service();
    const MiniGameData* game = CurrentRecord();
    if (!s || !game) return;
    switch (game->ReWardType) {
        case ItemType::Trail: s->PassProgressTrail(game->IDReward); break;
        case ItemType::Blade: s->PassProgressBlade(game->IDReward); break;
        case ItemType::Fish: s->PassProgressFish(game->IDReward); break;
        default: break;
    }
}

static void Report(const std::string& result) { MatchRunOptions::Current().MiniGameEnded(PendingId(), result); }

// A null result opens the popup without reporting, which Skip uses for a game that was already
// settled. Without a game record the popup keeps its default RewardID.
void OpenReward(std::function<void()> homeAction, const char* result) {
    if (result) Report(result);
    OfferMiniGameReward::Data d;
    if (const MiniGameData* game = CurrentRecord()) d.RewardID = game->IDReward;
    d.ActionFinishWatchVideo = std::move(homeAction);
    Show(GUIName::GUI_OfferMiniGameRewardHandler, {d});
}

void OpenRetry(std::function<void()> homeAction) {
    Report("lose");
    OfferRetryMiniGame::Data d;
    d.ActionFinishWatchVideo = std::move(homeAction);
    Show(GUIName::GUI_OfferRetryMiniGameHandler, {d});
}

void Win(int gameNumber, std::function<void()> homeAction, std::function<void()> hideBanner) {
    // The banner is hidden only after the ad gate, just before the reward popup opens.
    MiniGameAdGate(gameNumber, [home = std::move(homeAction), hide = std::move(hideBanner)] {
        if (hide) hide();
        OpenReward(home);
    });
}

void Lose(int gameNumber, std::function<void()> homeAction) {
    MiniGameAdGate(gameNumber, [home = std::move(homeAction)] { OpenRetry(home); });
}

void Skip(bool openReward, std::function<void()> homeAction) {
    AdsManager* ads = AdsManager::TryInstance();
    auto done = [openReward, home = std::move(homeAction)](bool, const std::string&) {
        UserDataService* s = user_record::Service();
        // Read before Complete() runs, because afterwards it could no longer tell a repeated skip
        // from the first one.
        const bool settled = s && s->IsMiniGameComplete(PendingId());
        Complete();
        PassReward();
        // A second press of the skip while its video ran settles nothing new.
        if (openReward) {
            OpenReward(home, settled ? nullptr : "skip");
        } else {
            if (!settled) Report("skip");
            if (home) home();
        }
    };
    if (ads) ads->ShowRewardVideoAds(TrackingValue::MiniGame_Skip, done);
    else done(false, "no ads");
}

void Home() {
    if (AdsManager* ads = AdsManager::TryInstance()) ads->StartCount = false;
    engine::Port<GameServicePort>::Get().Home();
}

void SetLosePanel(const std::string& sceneName, engine::Ref<engine::GameObject> panel) {
    LosePanels()[sceneName] = panel;
}

void HideLosePanelOf(const std::string& miniGameId) {
    auto it = LosePanels().find(SceneOf(miniGameId));
    if (it == LosePanels().end()) return;
    // The handle may outlive its panel, so a destroyed one is passed over.
    if (engine::GameObject* go = it->second.Get()) go->SetActive(false);
}

// Cuts the id at its first underscore: "puzzle_12" gives "puzzle". Without an underscore find
// returns npos and the whole id comes back.
std::string SceneOf(const std::string& miniGameId) { return miniGameId.substr(0, miniGameId.find('_')); }

void StartFromDevPanel(const std::string& miniGameId, int level) {
    UserDataService* s = user_record::Service();
    if (s && s->UserData()) {
        // The id and level go into the user record before the game starts, because the end-of-game
        // functions read the pending id from there.
        s->UserData()->CurMiniGame = miniGameId;
        s->UserData()->CurrMiniGameLevel = level;
        if (!s->IsMiniGamePassProgression(miniGameId)) s->PassProgressMinigame(miniGameId);
    }
    engine::Port<GameServicePort>::Get().PlayMiniGame(miniGameId);
}

}  // namespace MiniGameRoad
