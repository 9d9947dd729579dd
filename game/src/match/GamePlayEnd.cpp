// GamePlayManager: the end of the match — losing, reviving, winning, rewards, clearing.
#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>

#include "GamePlayInternal.h"
#include "data/config/GameConfigManager.h"
#include "data/devpanel/GameConfig.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Port.h"
#include "engine/Settings.h"
#include "engine/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIBase.h"
#include "framework/events/MessageBus.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "game/flow/AutoplayRoad.h"
#include "game/flow/GameService.h"
#include "game/hud/UIGamePlay.h"
#include "game/hud/UITimeSkillBlade.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchFish.h"
#include "game/match/MatchLog.h"
#include "game/match/MatchRunOptions.h"
#include "game/match/MatchScreenData.h"
#include "data/ports/SdkPort.h"
#include "game/match/CameraController.h"
#include "game/ports/FishSpawnPort.h"
#include "game/ports/PopupSchedulePort.h"
#include "game/ports/MultiplayerPort.h"
#include "game/ports/RoomMatchPort.h"
#include "game/ports/TutorialPort.h"

using namespace match;

namespace {

void AnnounceCoinBalance() {
    if (Existing<MessageBus>()) MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
}

void SaveNow() {
    if (UserDataService* d = Data()) d->Save(true);
}

// Live() gives null once the manager is gone, so a result-screen button pressed late skips the
// clearing. When the ending has already cleared the match, ClearAll stops at its isClearAll check.
void ClearMatchIfLive() {
    if (GamePlayManager* m = GamePlayManager::Live()) m->ClearAll();
}

void RetryAfterMatch() {
    ClearMatchIfLive();
    GameService* gs = Flow();
    if (!gs) return;
    // A session of 0 or below replays directly. From 1 upwards the ads loading screen is opened
    // first and the match restarts with a new skin.
    if (gs->TutorialSession() <= 0) {
        gs->Replay();
    } else {
        if (GUIManagerBase* gui = Gui()) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler, {});
        gs->RestartGamePlayWithNewSkin();
    }
}

// Autoplay's next match without the autoplay road (test runs): the retry, except that the
// saved selection is played again even where the retry would go home (an offline offer
// check), so a run plays all its matches.
void AutoplayNextMatch() {
    GameService* gs = Flow();
    UserData* user = User();
    // RetryAfterMatch does its own clearing, so this branch returns before ClearMatchIfLive runs a
    // second time.
    if (!gs || !user || gs->TutorialSession() > 0) {
        RetryAfterMatch();
        return;
    }
    ClearMatchIfLive();
    gs->PlayGame(user->PlayerName, user->FishIdSelected, user->BladeIdSelected, user->MapIdSelected);
}

// After a room match: back to the lobby, reconnecting first when the room left the client
// without a connection; home when that fails.
constexpr float kReconnectAfterMatch = 10;

void RetryAfterRoomMatch() {
    ClearMatchIfLive();
    MultiplayerPort& online = engine::Port<MultiplayerPort>::Get();
    if (online.IsReadyToJoinLobby()) {
        online.SceneToLobby();
        return;
    }
    // The callbacks capture nothing and look up the port and the flow when they run, because the
    // match that started the reconnect has been cleared by then.
    online.TryToReconnect([] { engine::Port<MultiplayerPort>::Get().SceneToLobby(); },
                          [] {
                              if (GameService* gs = Flow()) gs->Home();
                          },
                          kReconnectAfterMatch);
}

void HomeAfterMatch() {
    ClearMatchIfLive();
    if (GameService* gs = Flow()) gs->Home();
}

void ShopAfterMatch() {
    ClearMatchIfLive();
    if (GameService* gs = Flow()) gs->Shop();
}

}  // namespace

// The gate that keeps one ending running at a time: true means the caller may start its coroutine,
// false means an ending is already under way. isLosing stays set until RevivePlayer or
// ReviveFromPassiveSkill clears it, so a second Lose during the death animation changes nothing.
bool GamePlayManager::BeginEnd(bool isDead, bool forbidPausePopup) {
    if (isLosing) {
        engine::log::Info("Lose({}) ignored: the end of the match is already running", isDead);
        return false;
    }
    isLosing = true;
    // Leaving Playing stops the countdown in Update. StoreState changes the state without telling
    // the coin manager or the OnGameStateChanged listeners.
    StoreState(GameState::End);
    engine::Port<SdkPort>::Get().SetAdsStartCount(false);
    StopLoopingSound();
    if (UIGamePlay* ui = UIGame.Get()) {
        ui->StopAllEffect();
        ui->ShowInputBtn(false);
        SetActive(ui->activeSkillBtn, false);
        if (forbidPausePopup) ui->CanShowPausePopup = false;
    }
    // Open screens are closed here, before the coroutine opens the revive popup or the result,
    // which would otherwise be closed with them.
    if (GUIManagerBase* gui = Gui()) gui->CloseAll();
    return true;
}

// isDead is true for a death and false when the clock ran out, as WaitingContinue passes it. Room
// matches have their own coroutine, without revive or ads, and leave the pause popup setting
// alone.
void GamePlayManager::Lose(bool isDead) {
    if (setup.mode == GameMode::Multiplayer) {
        MultiplayerLose(isDead);
        return;
    }
    if (BeginEnd(isDead, true)) loseProcess = StartCoroutine(ILoseProcess(isDead));
}

void GamePlayManager::MultiplayerLose(bool isDead) {
    if (BeginEnd(isDead, false)) loseProcess = StartCoroutine(ILoseOnlineProgress(isDead));
}

// Ends a running blade skill before a revive or a normal result and puts its HUD timer back to
// ready. A fish whose BladeSkill is 0 has nothing to end.
void GamePlayManager::EndPlayerBladeEffects() {
    MatchFish* p = player.Get();
    if (!p || p->BladeSkill() == 0) return;
    p->CheckSkillBladeEffect(1000);
    if (UIGamePlay* ui = UIGame.Get())
        if (UITimeSkillBlade* timer = ui->timeSkillBlade.Get()) timer->ReadyStatus();
}

// Runs the ending in order: death animation, charm, revive popup, then banner, ad, rewards, result
// screen and clearing. A revive leaves through co_return before any reward is paid, and the match
// goes on. Scene objects are fetched again after the waits, since they may have gone meanwhile.
engine::Routine GamePlayManager::ILoseProcess(bool isDead) {
    const GamePlayConfig& cfg = setup.config;
    const bool endless = setup.IsEndless();
    // The id is copied before the first wait, so RemovePlayer can still name the player if the
    // fish disappears. The fallback "0" is the id CreatePlayer gives the local player.
    const std::string playerId = player ? player->FishId() : std::string("0");

    // 1. the death animation, and the early-death mark
    if (isDead) {
        if (MatchFish* p = player.Get()) p->HideCloneCrown();
        auto deadAnim = engine::WaitForSeconds(cfg.TimeDeadAnim);
        co_await deadAnim;
        // The difference is the time played: a match of 90 with 80 left gives 10, which sets the
        // mark if TimeplayToRevive is 15. Init clears the mark for the next match.
        if (totalTimeGamePlay - timeGamePlay < cfg.TimeplayToRevive)
            if (UserData* user = User()) user->isLoseBefore15s = true;
    }

    // 2. the revive charm, once a match
    UserData* user = User();
    // The charm comes before the popup and works once a match: isReviveByReviveCharm sends a
    // second death on to step 3. The charm flag in the user record is not cleared here, so
    // IsShowRevive still counts it.
    if (isDead && user && user->isGetRevideCharm && !isReviveByReviveCharm) {
        UIGamePlay* ui = UIGame.Get();
        if (ui) {
            SetActive(ui->reviveCharmIcon, false);
            SetActive(ui->reviveCharmEffect, true);
        }
        Sound("reviveCharm");
        auto charm = engine::WaitForSeconds(2.2f);
        co_await charm;
        EndPlayerBladeEffects();
        RevivePlayer();
        engine::log::Info("revive charm ----> ");
        // The HUD is looked up again because 2.2 seconds have passed since the first pointer was
        // taken.
        if ((ui = UIGame.Get())) {
            ui->CanShowPausePopup = true;
            SetActive(ui->reviveCharmEffect, false);
        }
        isReviveByReviveCharm = true;
        co_return;
    }

    // 3. the revive popup
    if (isDead && IsShowRevive()) {
        if (UIGamePlay* ui = UIGame.Get()) ui->CanShowPausePopup = false;
        // This must run before the popup data is filled in, because DiamondPrice copies the price
        // it works out.
        CheckDiamondReviveForPayUser();
        // Both callbacks and the wait share this record, so a button pressed late still writes to
        // live memory. The first answer stands, since a callback changes the value only while it
        // is 0: 1 is revive, 2 is skip.
        auto answer = std::make_shared<ScreenAnswer>();
        RevivePopupData d;
        // With a cap of 5 and 2 endless revives already used, the popup shows 3. Normal modes, or
        // a missing user record, show 0.
        d.NumberOfReviveLeft = endless && user ? cfg.EndlessReviveCap - user->reviveInEndless : 0;
        d.DiamondPrice = diamondUserPayForRevive;
        d.OnRevive = [answer] {
            if (answer->value == 0) answer->value = 1;
        };
        d.OnSkip = [answer] {
            if (answer->value == 0) answer->value = 2;
        };
        // Without a screen manager shown stays false and ScreenGone ends the wait at once. The
        // value is then still 0, which is treated like a skip, as is a popup closed without an
        // answer.
        answer->shown = ShowScreen(GUIName::GUI_ReviveHandler, d);
        auto answered = engine::WaitUntil([answer] { return ScreenGone(GUIName::GUI_ReviveHandler, *answer); });
        co_await answered;
        if (answer->value == 1) {
            EndPlayerBladeEffects();
            RevivePlayer();
            if (UIGamePlay* ui = UIGame.Get()) ui->CanShowPausePopup = true;
            // Endless revives are counted in the user record across matches, because IsShowRevive
            // compares them with EndlessReviveCap. The count is saved at once so that it does not
            // depend on how the match ends.
            if (endless)
                if (UserData* u = User()) {
                    u->reviveInEndless += 1;
                    engine::log::Info("Count Revive: {}", u->reviveInEndless);
                    SaveNow();
                }
            co_return;
        }
    }

    // In normal modes a win needs both survival and rank 1: a player who outlives the clock at
    // rank 2 gets the game-over banner.
    if (!endless) {
        // 4. normal modes: win at rank 1 when the clock ran out, else game over
        const bool win = !isDead && playerRanking == 1;
        EndPlayerBladeEffects();
        RemovePlayer(playerId);
        if (win) {
            CheckFirstWin();
            auto show = IWinShow(false);
            co_await show;
        } else {
            // A survivor below rank 1 is still on the map, so the fish is hidden here before the
            // game-over banner.
            if (!isDead)
                if (MatchFish* p = player.Get()) p->gameObject()->SetActive(false);
            auto show = IGameOverShow();
            co_await show;
        }
        // The ad comes before the rewards and the result screen. When no ad is due, the callback
        // runs at once and this wait ends without one.
        auto ads = IShowFullAds();
        co_await ads;
        // The order matters: UpdateEndGame resets coinsGranted and pays the collected coins, then
        // ShowEndGame adds the bonus and logs the total. With 40 coins and no doubling, a win logs
        // 340. The other way round, the reset would wipe the bonus from the total.
        UpdateEndGame(win);
        ShowEndGame(win);
        SetCurState(GameState::Pausing);
        // Clearing comes last because the rewards and the log above read coins, kills and points
        // from the player's fish, which goes back to its pool here.
        ClearAll();
    } else {
        // 5. endless modes
        RemovePlayer(playerId);
        // Endless modes ignore the rank: surviving the clock is a win.
        if (isDead) {
            engine::Port<TutorialPort>::Get().SetPlayerDead();
            auto show = IGameOverShow();
            co_await show;
        } else {
            auto show = IWinShow(true);
            co_await show;
            // The test uses levelEndless before it is raised below: with EndlessCapLevel 5,
            // surviving level 4 still brings a companion and surviving level 5 does not.
            if (IsWaitForMiniFish()) {
                AddRandomMiniFish();
                UserData* u = User();
                if (u && !u->listEndlessMiniFish.empty()) {
                    if (UIGamePlay* ui = UIGame.Get()) ui->CanShowPausePopup = false;
                    auto answer = std::make_shared<ScreenAnswer>();
                    BonusMiniFishPopupData d;
                    d.FishId = u->listEndlessMiniFish.back();
                    d.IsFirstMiniFish = u->listEndlessMiniFish.size() == 1;
                    d.OnClose = [answer] { answer->value = 1; };
                    answer->shown = ShowScreen(GUIName::GUI_BonusMiniFishHandler, d);
                    // Under autoplay nobody presses the close button, so the answer is filled in
                    // and the wait ends at once.
                    if (MatchRunOptions::Current().autoplay) answer->value = 1;
                    auto closed =
                        engine::WaitUntil([answer] { return ScreenGone(GUIName::GUI_BonusMiniFishHandler, *answer); });
                    co_await closed;
                    if (UIGamePlay* ui = UIGame.Get()) ui->CanShowPausePopup = true;
                }
            }
        }
        if (UserData* u = User()) {
            UserDataService* data = Data();
            // The points are kept for the next endless match, where CreatePlayer starts the fish
            // with them. They must be read before ClearAll returns the fish.
            if (MatchFish* p = player.Get()) u->pointEndless = p->GetPoint();
            if (data) data->CheckEndlessHighestPoint();
            // The next ReadSetup takes this level and MatchLength turns it into the duration:
            // going from 0 to 1 changes 20 to 40.
            u->levelEndless += 1;
            if (isDead) {
                u->isFinishEndless = true;
                u->isPlayingEndless = true;
                if (data) data->FireEndEndlessEvent();
                if (PlayerPrefsHelper::GetInt("FirstTimeEndlessEnd", 0) == 0) {
                    PlayerPrefsHelper::SetInt("FirstTimeEndlessEnd", 1);
                    engine::Settings::Instance().Flush();
                }
            } else {
                u->isFinishEndless = false;
            }
        }
        auto ads = IShowFullAds();
        co_await ads;
        UpdateEndGame(!isDead);
        ShowEndgameEndless(isDead);
        SetCurState(GameState::Pausing);
        ClearAll();
    }

    // With --autoplay the road presses the result screen's buttons; a run without the road
    // answers its own result screen while matches remain.
    MatchRunOptions& run = MatchRunOptions::Current();
    // The check follows the result, whose FinishMatchLog reports the match to run. With
    // autoplayMatches 3, another match starts while matchesEnded is 1 or 2 and none at 3.
    if (run.autoplay && run.matchesEnded < run.autoplayMatches &&
        !engine::GameObject::FindObjectOfType<AutoplayRoad>())
        AutoplayNextMatch();
}

// A room match: no revive; the room is left before the result; a survivor of the clock wins.
engine::Routine GamePlayManager::ILoseOnlineProgress(bool isDead) {
    engine::Port<RoomMatchPort>::Get().SetFinishGame();
    if (isDead) {
        auto deadAnim = engine::WaitForSeconds(setup.config.TimeDeadAnim);
        co_await deadAnim;
    }
    // Points and kills are copied before EndRoomMatch, because the player's fish may be gone
    // afterwards. FinishMatchLog falls back on these copies when the player reference is empty.
    if (MatchFish* p = player.Get()) {
        keptPoints = p->GetFishPoint().fPoint;
        keptKills = p->GetCurKill();
    }
    // This route does not pass through UpdateEndGame, so the collected heads are added to the
    // ladder here, for non-tutorial matches only.
    if (IsFinishTutorialNow(setup) && setup.tutorialSession < 0) AddHeadsToLadder();
    else engine::log::Info("Skip for tutorial");

    if (CameraController* cam = Existing<CameraController>()) cam->StopFollowCamera();
    engine::Port<RoomMatchPort>::Get().EndRoomMatch();
    const bool win = !isDead;
    SaveNow();
    // The rank plays no part here. The banner is played directly rather than through IWinShow,
    // which would also call RemoveAllPlayer.
    if (win) {
        StoreState(GameState::Win);
        auto beforeWin = engine::WaitForSeconds(0.5f);
        co_await beforeWin;
        if (UIGamePlay* ui = UIGame.Get()) ui->StarWinEffect();
        if (MatchFish* p = player.Get()) p->gameObject()->SetActive(false);
        StopMusic();
        Sound("win");
        auto winShow = engine::WaitForSeconds(3.0f);
        co_await winShow;
    }
    ShowEndGame(win);
    SetCurState(GameState::Pausing);
    auto beforeClear = engine::WaitForSeconds(0.5f);
    co_await beforeClear;
    ClearAll();
}

// Decides whether a death is offered the popup. The remote switch AB_Revive overrides everything,
// paying users included. totalRevive counts charm revives too, so the charm raises the limit from
// 1 to 2: after a charm revive it is 1, still below 2, and the popup can appear.
bool GamePlayManager::IsShowRevive() {
    if (!Remote().AB_Revive) return false;
    UserData* user = User();
    const bool pays = user && user->isPayUser;
    const bool charm = user && user->isGetRevideCharm;
    const float played = totalTimeGamePlay - timeGamePlay;
    GamePlayConfig& cfg = setup.config;
    if (!setup.IsEndless()) {
        if (pays) return true;
        cfg.TotalRevivePerMap = charm ? 2 : 1;
        // The comparison is strict: a death at exactly TimeplayToRevive gets no popup. Paying
        // users returned above, without a time or count limit.
        return played > cfg.TimeplayToRevive && totalRevive < cfg.TotalRevivePerMap;
    }
    // In endless modes a paying user is offered the popup while totalRevive is 0 to 4.
    // EndlessReviveCap applies to the other users, and no minimum time is asked of either group.
    if (pays) return totalRevive < 5;
    cfg.TotalRevivePerMap = charm ? 2 : 1;
    return totalRevive < cfg.TotalRevivePerMap && user && user->reviveInEndless < cfg.EndlessReviveCap;
}

// The price doubles with each popup offered to a paying user in a match, whether or not it is
// accepted: 1, 2, 4, 8. Other users leave the price unchanged.
void GamePlayManager::CheckDiamondReviveForPayUser() {
    UserData* user = User();
    if (!user || !user->isPayUser) return;
    // Both numbers stop at INT_MAX. If the count wrapped round it could reach 1 again and bring
    // the price back to the start.
    if (payUserReviveCount < INT_MAX) payUserReviveCount += 1;
    if (payUserReviveCount == 1) diamondUserPayForRevive = 1;
    else diamondUserPayForRevive = diamondUserPayForRevive > INT_MAX / 2 ? INT_MAX : diamondUserPayForRevive * 2;
}

// BeginEnd hid the skill button, so a revive has to bring it back. This applies on relic maps with
// a blade skill, and the timer slider goes back to 0.
void GamePlayManager::ShowBladeSkillButtonAgain() {
    if (setup.map.MapMode != MapMode::Relic || skillBlade == 0) return;
    UIGamePlay* ui = UIGame.Get();
    if (!ui) return;
    SetActive(ui->activeSkillBtn, true);
    if (UITimeSkillBlade* timer = ui->timeSkillBlade.Get()) timer->SetSlider(timer->TimeSlider.Get(), 0.0f);
}

// Puts the match back in play for the charm and the popup. The bots are moved away before the fish
// revives, so that it does not come back among them, and the shield lasts ReviveShieldTimeout.
void GamePlayManager::RevivePlayer() {
    engine::Port<FishSpawnPort>::Get().MoveBotAwayfromPlayer();
    MatchFish* p = player.Get();
    if (p) p->Revive(setup.config.ReviveShieldTimeout);
    totalRevive += 1;
    // Without this reset BeginEnd would refuse the next death or the end of the clock, and the
    // match could not finish.
    isLosing = false;
    MatchLog::Write("revive", {{"id", p ? p->FishId() : std::string("0")}});
    // SetCurState is used so that the coin manager and the listeners hear of the return to play.
    // Update then resumes the countdown from the time that was left.
    SetCurState(GameState::Playing);
    if (UIGamePlay* ui = UIGame.Get()) ui->CanShowPausePopup = true;
    ShowUIWithState(GameState::Playing);
    ShowBladeSkillButtonAgain();
    Sound("bgStartGame");
}

// Unlike RevivePlayer, this does not raise totalRevive, so a passive-skill revive uses up none of
// the popup's allowance. The bots stay where they are and the shield has its own duration.
void GamePlayManager::ReviveFromPassiveSkill() {
    MatchFish* p = player.Get();
    if (p) p->Revive(setup.config.TimeSheildAfterReviveFromPassiveSkill);
    isLosing = false;
    MatchLog::Write("revive", {{"id", p ? p->FishId() : std::string("0")}});
    ShowBladeSkillButtonAgain();
    SetCurState(GameState::Playing);
    ShowUIWithState(GameState::Playing);
    Sound("bgStartGame");
}

void GamePlayManager::EnableReviveCharm(bool isOn) {
    if (UserData* user = User()) user->isGetRevideCharm = isOn;
}

// Tutorial sessions do not count as a first win. The flag is set in memory here and stored by the
// Save at the end of UpdateEndGame.
void GamePlayManager::CheckFirstWin() {
    UserData* user = User();
    if (setup.tutorialSession < 0 && user && !user->isFirstWin) {
        user->isFirstWin = true;
        engine::log::Error("----> Check first win :: {}", user->isFirstWin);
    }
}

// Books the match into the user record: level, ladder, relic progress and event for non-tutorial
// matches, then the coins for tutorial matches as well. Without a data service or a user nothing
// is booked.
void GamePlayManager::UpdateEndGame(bool isWin) {
    UserDataService* data = Data();
    UserData* user = User();
    if (!data || !user) return;
    MatchFish* p = player.Get();
    if (IsFinishTutorialNow(setup) && setup.tutorialSession < 0) {
        data->AddLevel(1, isWin);
        AddHeadsToLadder();

        MapRelicData& relic = user->Relic;
        if (setup.map.Id != "relic") {
            relic.lastMapIdSelected = setup.map.Id;
        } else {
            // Counts the relic tutorial down: with a count of 1, one relic match brings it to 0
            // and the following one sets isFinishTutorial.
            if (relic.SessionTutorialCount <= 0) relic.isFinishTutorial = true;
            else relic.SessionTutorialCount -= 1;
            relic.lastMapIdSelected = "default";
            // A match with the trial blade uses up one try. When the last is gone, the blade id
            // moves to bladeTriedId and bladeTryId is cleared, which ends the trial. The count is
            // held at 0 so that it cannot go negative.
            if (playerBladeId == relic.bladeTryId) relic.TryMatchCount -= 1;
            if (relic.TryMatchCount <= 0) {
                relic.TryMatchCount = 0;
                if (relic.isTryLegendWeapon && relic.bladeIdPlayInGame == relic.bladeTryId) {
                    relic.bladeTriedId = relic.bladeTryId;
                    relic.bladeTryId.clear();
                    relic.isHasTriedLegendWeapon = true;
                }
            }
        }
        const XmasConfig& xmas = Remote().XmasConfig;
        // The progression index starts one below the level it is compared with: index 4 satisfies
        // a levelShow of 5. EnableHead100 replaces the kill count with 200.
        if (xmas.IsReview || user->CurrentIndexProgression + 1 >= xmas.levelShow)
            data->UpdateXmasEvent(GameConfig::EnableHead100() ? 200 : (p ? p->GetCurKill() : 0));
    }
    int coins = p ? p->GetCurCoinCollected() : 0;
    // Reset even when no coins were collected, since GrantResultBonus adds to this total.
    coinsGranted = 0;
    if (coins > 0) {
        XmasEventInfo& pass = user->xmas;
        // The two boosts do not stack: 40 coins become 80 with either or both. A counted boost is
        // used up even when isDoubleCoin would have doubled the coins by itself.
        if (pass.matchBoostCoinCount > 0 || pass.isDoubleCoin) {
            engine::log::Info("so tran vua choi {}", pass.matchBoostCoinCount);
            coins = coins > INT_MAX / 2 ? INT_MAX : coins * 2;
            if (pass.matchBoostCoinCount > 0) pass.matchBoostCoinCount -= 1;
        }
        data->PlusCoinBalance(coins);
        AnnounceCoinBalance();
        coinsGranted = coins;
    }
    data->Save(true);
}

// The heads go to the ladder of the map's own event if its shop data names one, otherwise to the
// default ladder. Without a player's fish the count is 0, unless EnableHead100 sets it to 100.
void GamePlayManager::AddHeadsToLadder() {
    UserDataService* data = Data();
    if (!data) return;
    MatchFish* p = player.Get();
    int heads = p ? p->HeadCollectedCount() : 0;
    if (GameConfig::EnableHead100()) heads = 100;
    MapEvent ev = setup.map.ShopData ? setup.map.ShopData->MapEvent : MapEvent::Default;
    if (ev != MapEvent::Default) data->AddFragmentToProgress(heads, ev);
    else data->AddFragmentToProgress(heads);
}

void GamePlayManager::GrantResultBonus(int bonus) {
    // The banners stopped the music, so it starts again here as the result appears.
    Music("bgMusic");
    if (UserDataService* data = Data()) {
        data->PlusCoinBalance(bonus);
        data->Save(true);
    }
    // Testing against INT_MAX - bonus before adding avoids the overflow. This relies on a bonus
    // that is not negative; the callers pass 150 or 300.
    coinsGranted = coinsGranted > INT_MAX - bonus ? INT_MAX : coinsGranted + bonus;
    AnnounceCoinBalance();
}

// The bonus is paid before FinishMatchLog so that the logged coins include it, and the log is
// written while the player's fish still holds its points and kills.
void GamePlayManager::ShowEndGame(bool isWin) {
    GrantResultBonus(isWin ? 300 : 150);
    engine::Port<PopupSchedulePort>::Get().TryOpenWelfarePopup();
    FinishMatchLog(isWin);
    EndGameV2Data d;
    d.IsWin = isWin;
    d.OnShowRevideCharm = [] {
        if (GUIManagerBase* gui = Gui()) gui->ShowGUI(GUIName::GUI_ReviveCharmTrialHandler, {});
    };
    d.OnHome = HomeAfterMatch;
    // The screen outlives the match, so its buttons get plain functions that find the manager
    // through Live(). After a room match, retry leads to the lobby instead of a replay.
    d.OnRetry = setup.mode == GameMode::Multiplayer ? RetryAfterRoomMatch : RetryAfterMatch;
    d.OnShop = ShopAfterMatch;
    ShowScreen(GUIName::GUI_EndGameV2Handler, d);
}

void GamePlayManager::ShowEndgameEndless(bool isDead) {
    // The flag is the reverse of ShowEndGame's: a survived level earns 300, a death 150.
    GrantResultBonus(isDead ? 150 : 300);
    engine::Port<PopupSchedulePort>::Get().TryOpenWelfarePopup();
    FinishMatchLog(!isDead);
    EndGameEndlessData d;
    d.IsDead = isDead;
    d.OnHome = HomeAfterMatch;
    d.OnContinueEndless = [] {
        ClearMatchIfLive();
        if (GameService* gs = Flow()) gs->Replay();
    };
    d.OnShop = ShopAfterMatch;
    ShowScreen(GUIName::GUI_EndGameEndlessHandler, d);
}

// Writes one end entry per match: endLogged makes later calls return at once.
void GamePlayManager::FinishMatchLog(bool win) {
    if (endLogged) return;
    endLogged = true;
    MatchFish* p = player.Get();
    const int points = p ? p->GetFishPoint().fPoint : keptPoints;
    const int kills = p ? p->GetCurKill() : keptKills;
    MatchLog::Write("end", {{"win", win}, {"rank", playerRanking}, {"points", points}, {"kills", kills},
                            {"coins", coinsGranted}});
    MatchRunOptions& run = MatchRunOptions::Current();
    char line[512];
    // snprintf cuts the line at 511 characters plus the terminator, so a long map id shortens it
    // instead of overrunning the buffer. The number is matchesEnded + 1 because this match is
    // reported just below.
    std::snprintf(line, sizeof line, "match %d: mode %s map %s win %s rank %d points %d kills %d coins %d time %.1f",
                  run.matchesEnded + 1, ModeName(setup.mode), setup.map.Id.c_str(), win ? "true" : "false",
                  playerRanking, points, kills, coinsGranted, static_cast<double>(playedTime));
    run.MatchEnded(line);
}

// An ad needs both the cooldown to be exceeded and enough matches played. Otherwise the callback
// runs straight away, so a caller can wait for it in either case.
void GamePlayManager::ShowFullAds(std::function<void()> onCloseCallback) {
    SdkPort& ads = engine::Port<SdkPort>::Get();
    const FirebaseConfig& remote = Remote();
    UserDataService* data = Data();
    const int played = data ? data->UserPlayedCount() : 0;
    if (ads.AdsCooldownInterval() > static_cast<float>(remote.AdsInterval) && played >= remote.AdsFirstShow) {
        // The shared holder makes the callback run at most once: std::exchange empties it before
        // the call, and a second report from the ad finds nothing to run.
        auto once = std::make_shared<std::function<void()>>(std::move(onCloseCallback));
        ads.ShowInterstitialAds("", [once](bool) {
            if (*once) std::exchange(*once, nullptr)();
        });
    } else if (onCloseCallback) {
        onCloseCallback();
    }
}

// Turns the callback into something a coroutine can wait for. There is no time limit, so the
// ending goes on only when ShowInterstitialAds calls back.
engine::Routine GamePlayManager::IShowFullAds() {
    auto closed = std::make_shared<bool>(false);
    ShowFullAds([closed] { *closed = true; });
    auto waitClosed = engine::WaitUntil([closed] { return *closed; });
    co_await waitClosed;
}

bool GamePlayManager::IsWaitForMiniFish() const {
    UserData* user = User();
    return setup.IsEndless() && user && user->levelEndless < setup.config.EndlessCapLevel;
}

// True at level 0 once a companion exists, which is the state CreatePlayer sets up for a new run.
bool GamePlayManager::IsWaitForMiniFishFirstBonus() const {
    UserData* user = User();
    return setup.IsEndless() && user && user->levelEndless == 0 && !user->listEndlessMiniFish.empty();
}

// A blank developer setting draws a random companion. An id known to the catalogue is used as it
// stands, and an unknown one adds nothing rather than falling back to a random draw.
void GamePlayManager::AddRandomMiniFish() {
    GameConfigManager* configs = Existing<GameConfigManager>();
    if (!configs) return;
    auto& fdc = configs->FishDataConfig;
    std::string dev = PlayerPrefsHelper::GetString(GameConfig::kMiniFishKey, "");
    std::string id;
    if (dev.find_first_not_of(" \t\r\n") == std::string::npos) {
        if (MiniFishData* m = fdc.GetMiniFishRandom()) id = m->Id;
    } else if (fdc.GetMiniFishById(dev)) {
        id = dev;
    }
    if (!id.empty())
        if (UserDataService* data = Data()) data->AddEndlessMiniFish(id);
}

// Runs once per match, from the ending or from a result button, whichever comes first. Tweens and
// delayed calls are stopped before objects return to their pools, so that none acts on an object
// already reused.
void GamePlayManager::ClearAll() {
    StopLoopingSound();
    if (isClearAll) {
        engine::log::Error("ClearAll before !!");
        return;
    }
    engine::log::Error("ClearAll called");
    auto& tweens = engine::TweenManager::Instance();
    tweens.Kill(this);
    tweens.Kill(&transform());
    CancelInvoke();

    MatchFish* self = player.Get();
    auto settle = [&](MatchFish* fish) {
        tweens.Kill(fish);
        tweens.Kill(&fish->transform());
        fish->CancelInvoke();
        fish->ReturnToPool();
    };
    // The loop walks a copy, because returning a fish may change playerList while it runs.
    for (auto& e : std::vector<Entry>(playerList)) {
        MatchFish* fish = e.fish.Get();
        // The player's fish is settled once, below.
        if (fish && fish != self) settle(fish);
    }
    // The player is read again in case settling the others emptied the reference. It needs
    // ReturnToPool2 as well, which the other fish do not get.
    if ((self = player.Get())) {
        settle(self);
        self->ReturnToPool2();
    }
    if (setup.mode == GameMode::Multiplayer) engine::Port<RoomMatchPort>::Get().ClearAllPlayer();
    playerList.clear();

    // Everything the pools lent out comes back to them, so the next match reuses it.
    auto& pools = engine::PoolManager::Instance();
    for (const auto& info : pools.List()) {
        for (engine::GameObject* go : pools.Objects(info.name)) {
            // An object may have been destroyed while its pool still lists it, so dead ones are
            // skipped before their components are touched.
            if (!engine::IsAlive(go)) continue;
            for (auto* c : go->GetComponents<engine::Component>()) c->CancelInvoke();
            tweens.Kill(&go->transform());
            pools.Return(go);
        }
    }
    if (setup.map.MapMode == MapMode::SnowBall)
        if (UIGamePlay* ui = UIGame.Get(); ui && ui->snowBar)
            if (auto* full = engine::ui::TemplateRefs::FindByName(ui->snowBar->gameObject(), "effectFullBar"))
                full->SetActive(false);
    // Set last and left set until the next match, so that later calls return at the top.
    isClearAll = true;
}

// The win banner: every other fish dies, then the banner and the fanfare.
engine::Routine GamePlayManager::IWinShow(bool endless) {
    StoreState(GameState::Win);
    RemoveAllPlayer();
    auto beforeWin = engine::WaitForSeconds(0.5f);
    co_await beforeWin;
    // The banner waits half a second after RemoveAllPlayer, then holds for 2.5 seconds before the
    // caller goes on to the ad.
    if (UIGamePlay* ui = UIGame.Get()) endless ? ui->StarWinEndlessEffect() : ui->StarWinEffect();
    StopMusic();
    Sound("win");
    auto winShow = engine::WaitForSeconds(2.5f);
    co_await winShow;
}

engine::Routine GamePlayManager::IGameOverShow() {
    if (UIGamePlay* ui = UIGame.Get()) ui->StarGameOverEffect();
    StopMusic();
    Sound("GameOver");
    auto overShow = engine::WaitForSeconds(2.0f);
    co_await overShow;
    SetCurState(GameState::End);
}
