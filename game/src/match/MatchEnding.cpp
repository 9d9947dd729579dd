/*
 * Runs the end of a match, from the player's death or the end of the clock to the result screen.
 * Lose picks the room path or the offline path, BeginEnd admits one ending at a time through
 * isLosing, and a coroutine then plays the waits. The offline coroutine can stop early in a
 * revive, which clears isLosing so that the next death is accepted; otherwise it shows a banner
 * and perhaps an ad, settles the coins, opens the result screen and clears the match. Settling
 * must precede the result screen, because the log line written there reports coinsGranted.
 */
#include "game/match/MatchEnding.h"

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
#include "engine/Port.h"
#include "engine/Settings.h"
#include "engine/ui/Slider.h"
#include "framework/gui/GUIBase.h"
#include "framework/events/MessageBus.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "game/flow/AutoplayRoad.h"
#include "game/flow/GameService.h"
#include "game/hud/UIGamePlay.h"
#include "game/hud/UITimeSkillBlade.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchResult.h"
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

void ClearMatchIfLive() {
    if (GamePlayManager* m = GamePlayManager::Live()) m->ClearAll();
}

// The result screen's buttons call free functions like this one, which hold no pointer to the
// ending and look up the match, the flow and the GUI when the button is pressed. The old match is
// cleared before the flow starts anything new.
void RetryAfterMatch() {
    ClearMatchIfLive();
    GameService* gs = Flow();
    if (!gs) return;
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
    // The fallback clears the match itself, so it is chosen before the clear below. A positive
    // tutorial session goes this way too, because its retry runs through
    // RestartGamePlayWithNewSkin and not PlayGame.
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
    // Both callbacks capture nothing and fetch the port or the flow when they run, since the
    // reconnect may answer after this function has returned.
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

engine::Event<void(MatchResult&)>& MatchResult::Posted() {
    static engine::Event<void(MatchResult&)> posted;
    return posted;
}

void MatchEnding::Reset() {
    isLosing = false;
    totalRevive = 0;
}

// Once the fish no longer resolves, the answer is keptKills, which ILoseOnlineProgress fills
// before it leaves the room.
int MatchEnding::PlayerKills() const {
    MatchFish* p = gm.player.Get();
    return p ? p->GetCurKill() : keptKills;
}

// Takes the isLosing latch and puts the game in its end state. A false return means another ending
// holds the latch, and the caller must start no coroutine: a death close to the end of the clock
// would otherwise run two endings and pay twice. RevivePlayer and ReviveFromPassiveSkill release
// the latch.
bool MatchEnding::BeginEnd(bool isDead, bool forbidPausePopup) {
    if (isLosing) {
        engine::log::Info("Lose({}) ignored: the end of the match is already running", isDead);
        return false;
    }
    isLosing = true;
    gm.StoreState(GameState::End);
    engine::Port<SdkPort>::Get().SetAdsStartCount(false);
    StopLoopingSound();
    if (UIGamePlay* ui = gm.UIGame.Get()) {
        ui->StopAllEffect();
        ui->ShowInputBtn(false);
        SetActive(ui->activeSkillBtn, false);
        // An offline ending blocks the pause popup until a revive allows it again; a room ending
        // leaves the flag as it was.
        if (forbidPausePopup) ui->CanShowPausePopup = false;
    }
    if (GUIManagerBase* gui = Gui()) gui->CloseAll();
    return true;
}

void MatchEnding::Lose(bool isDead) {
    if (gm.setup.mode == GameMode::Multiplayer) {
        MultiplayerLose(isDead);
        return;
    }
    if (BeginEnd(isDead, true)) loseProcess = gm.StartCoroutine(ILoseProcess(isDead));
}

void MatchEnding::MultiplayerLose(bool isDead) {
    if (BeginEnd(isDead, false)) loseProcess = gm.StartCoroutine(ILoseOnlineProgress(isDead));
}

// Needs a player that still resolves and has a blade skill, and does nothing otherwise. That is
// why the normal ending calls it before RemovePlayer, and the revive branches before RevivePlayer.
void MatchEnding::EndPlayerBladeEffects() {
    MatchFish* p = gm.player.Get();
    if (!p || p->BladeSkill() == 0) return;
    p->CheckSkillBladeEffect(1000);
    if (UIGamePlay* ui = gm.UIGame.Get())
        if (UITimeSkillBlade* timer = ui->timeSkillBlade.Get()) timer->ReadyStatus();
}

engine::Routine MatchEnding::ILoseProcess(bool isDead) {
    const GamePlayConfig& cfg = gm.setup.config;
    const bool endless = gm.setup.IsEndless();
    // Copied at the start, because the fish may no longer resolve after the waits below, while
    // RemovePlayer still needs its id.
    const std::string playerId = gm.player ? gm.player->FishId() : std::string("0");

    // 1. the death animation, and the early-death mark
    if (isDead) {
        if (MatchFish* p = gm.player.Get()) p->HideCloneCrown();
        auto deadAnim = engine::WaitForSeconds(cfg.TimeDeadAnim);
        co_await deadAnim;
        // Time played is the total less timeGamePlay: 120 less 110 gives 10, which a
        // TimeplayToRevive of 12 marks as an early death. IsShowRevive works with the same
        // difference.
        if (gm.totalTimeGamePlay - gm.timeGamePlay < cfg.TimeplayToRevive)
            if (UserData* user = User()) user->isLoseBefore15s = true;
    }

    // 2. the revive charm, once a match
    UserData* user = User();
    // The charm revives without asking, and isReviveByReviveCharm keeps this branch from running
    // again. RevivePlayer still adds the revive to totalRevive, so a charm owner's next death
    // finds 1 used of the 2 that IsShowRevive allows.
    if (isDead && user && user->isGetRevideCharm && !isReviveByReviveCharm) {
        UIGamePlay* ui = gm.UIGame.Get();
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
        // Fetched again, as the HUD may have been destroyed during the 2.2 second wait. The same
        // holds for the other handles that are read anew after a co_await.
        if ((ui = gm.UIGame.Get())) {
            ui->CanShowPausePopup = true;
            SetActive(ui->reviveCharmEffect, false);
        }
        isReviveByReviveCharm = true;
        co_return;
    }

    // 3. the revive popup
    if (isDead && IsShowRevive()) {
        if (UIGamePlay* ui = gm.UIGame.Get()) ui->CanShowPausePopup = false;
        // Must come before DiamondPrice is filled in, since it works out the price of this offer.
        CheckDiamondReviveForPayUser();
        // Shared with the popup's callbacks, which may outlive this coroutine's frame. The value 0
        // means unanswered, 1 revive and 2 skip. The first answer stands: a skip that arrives
        // after a revive changes nothing.
        auto answer = std::make_shared<ScreenAnswer>();
        RevivePopupData d;
        // With a cap of 3 and 1 endless revive used, the popup gets 2. Outside endless modes, or
        // without user data, it gets 0.
        d.NumberOfReviveLeft = endless && user ? cfg.EndlessReviveCap - user->reviveInEndless : 0;
        d.DiamondPrice = diamondUserPayForRevive;
        d.OnRevive = [answer] {
            if (answer->value == 0) answer->value = 1;
        };
        d.OnSkip = [answer] {
            if (answer->value == 0) answer->value = 2;
        };
        answer->shown = ShowScreen(GUIName::GUI_ReviveHandler, d);
        auto answered = engine::WaitUntil([answer] { return ScreenGone(GUIName::GUI_ReviveHandler, *answer); });
        co_await answered;
        // Any value other than 1 falls through to the result below.
        if (answer->value == 1) {
            EndPlayerBladeEffects();
            RevivePlayer();
            if (UIGamePlay* ui = gm.UIGame.Get()) ui->CanShowPausePopup = true;
            if (endless)
                if (UserData* u = User()) {
                    // This count lives in the user data and is saved at once, so the endless cap
                    // carries over from match to match, unlike totalRevive, which Reset clears.
                    u->reviveInEndless += 1;
                    engine::log::Info("Count Revive: {}", u->reviveInEndless);
                    SaveNow();
                }
            co_return;
        }
    }

    if (!endless) {
        // 4. normal modes: win at rank 1 when the clock ran out, else game over
        const bool win = !isDead && gm.PlayerRanking() == 1;
        EndPlayerBladeEffects();
        gm.RemovePlayer(playerId);
        if (win) {
            CheckFirstWin();
            auto show = IWinShow(false);
            co_await show;
        } else {
            // A survivor who was not first has had no death animation, so the fish is hidden here
            // before the game over banner.
            if (!isDead)
                if (MatchFish* p = gm.player.Get()) p->gameObject()->SetActive(false);
            auto show = IGameOverShow();
            co_await show;
        }
        auto ads = IShowFullAds();
        co_await ads;
        // The order matters: Settle fixes coinsGranted, ShowEndGame logs it together with the rank
        // and the kills, and only then may ClearAll take the match apart.
        Settle(win, win ? 300 : 150);
        ShowEndGame(win);
        gm.SetCurState(GameState::Pausing);
        gm.ClearAll();
    } else {
        // 5. endless modes
        gm.RemovePlayer(playerId);
        if (isDead) {
            engine::Port<TutorialPort>::Get().SetPlayerDead();
            auto show = IGameOverShow();
            co_await show;
        } else {
            auto show = IWinShow(true);
            co_await show;
            // Tests levelEndless before it is raised below. With EndlessCapLevel at 5, a win at
            // level 4 still brings a mini fish and moves the user to level 5, where the next win
            // brings none.
            if (IsWaitForMiniFish()) {
                AddRandomMiniFish();
                UserData* u = User();
                if (u && !u->listEndlessMiniFish.empty()) {
                    if (UIGamePlay* ui = gm.UIGame.Get()) ui->CanShowPausePopup = false;
                    auto answer = std::make_shared<ScreenAnswer>();
                    BonusMiniFishPopupData d;
                    d.FishId = u->listEndlessMiniFish.back();
                    d.IsFirstMiniFish = u->listEndlessMiniFish.size() == 1;
                    d.OnClose = [answer] { answer->value = 1; };
                    answer->shown = ShowScreen(GUIName::GUI_BonusMiniFishHandler, d);
                    // Under autoplay the popup counts as closed as soon as it is shown, so the
                    // wait below does not depend on a press.
                    if (MatchRunOptions::Current().autoplay) answer->value = 1;
                    auto closed =
                        engine::WaitUntil([answer] { return ScreenGone(GUIName::GUI_BonusMiniFishHandler, *answer); });
                    co_await closed;
                    if (UIGamePlay* ui = gm.UIGame.Get()) ui->CanShowPausePopup = true;
                }
            }
        }
        if (UserData* u = User()) {
            UserDataService* data = Data();
            // The points are stored before CheckEndlessHighestPoint runs. The level then goes up
            // after a death as well as after a win.
            if (MatchFish* p = gm.player.Get()) u->pointEndless = p->GetPoint();
            if (data) data->CheckEndlessHighestPoint();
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
        Settle(!isDead, isDead ? 150 : 300);
        ShowEndgameEndless(isDead);
        gm.SetCurState(GameState::Pausing);
        gm.ClearAll();
    }

    // With --autoplay the road presses the result screen's buttons; a run without the road
    // answers its own result screen while matches remain.
    MatchRunOptions& run = MatchRunOptions::Current();
    // Showing the result has already raised matchesEnded through FinishMatchLog. With
    // autoplayMatches at 3, the third ending therefore tests 3 < 3 and starts nothing more.
    if (run.autoplay && run.matchesEnded < run.autoplayMatches &&
        !engine::GameObject::FindObjectOfType<AutoplayRoad>())
        AutoplayNextMatch();
}

// A room match: no revive; the room is left before the result; a survivor of the clock wins.
engine::Routine MatchEnding::ILoseOnlineProgress(bool isDead) {
    engine::Port<RoomMatchPort>::Get().SetFinishGame();
    if (isDead) {
        auto deadAnim = engine::WaitForSeconds(gm.setup.config.TimeDeadAnim);
        co_await deadAnim;
    }
    // Kept before the room is left, so that PlayerKills and FinishMatchLog still have figures if
    // the fish has gone by the time they ask.
    if (MatchFish* p = gm.player.Get()) {
        keptPoints = p->GetFishPoint().fPoint;
        keptKills = p->GetCurKill();
    }
    // The room's result goes out at once: its heads are saved even when the player leaves
    // during the win show.
    MatchResult result = Result(!isDead);
    if (!result.countsForProgress) engine::log::Info("Skip for tutorial");
    MatchResult::Posted().Invoke(result);

    if (CameraController* cam = Existing<CameraController>()) cam->StopFollowCamera();
    engine::Port<RoomMatchPort>::Get().EndRoomMatch();
    const bool win = !isDead;
    SaveNow();
    if (win) {
        gm.StoreState(GameState::Win);
        auto beforeWin = engine::WaitForSeconds(0.5f);
        co_await beforeWin;
        if (UIGamePlay* ui = gm.UIGame.Get()) ui->StarWinEffect();
        if (MatchFish* p = gm.player.Get()) p->gameObject()->SetActive(false);
        StopMusic();
        Sound("win");
        auto winShow = engine::WaitForSeconds(3.0f);
        co_await winShow;
    }
    // Settle would post the result a second time, so only the bonus is paid here. A room result
    // carries no caught coins in any case.
    GrantResultBonus(win ? 300 : 150);
    ShowEndGame(win);
    gm.SetCurState(GameState::Pausing);
    auto beforeClear = engine::WaitForSeconds(0.5f);
    co_await beforeClear;
    gm.ClearAll();
}

// Decides whether a death may offer the popup; with AB_Revive off it never does. A paying user is
// asked at every death outside endless modes, and in endless until 5 revives are used. Others get
// 1 revive per match, or 2 with the charm, and that limit is written into the match config on the
// way. Outside endless they must also have played longer than TimeplayToRevive; in endless their
// saved count must be below EndlessReviveCap.
bool MatchEnding::IsShowRevive() {
    if (!Remote().AB_Revive) return false;
    UserData* user = User();
    const bool pays = user && user->isPayUser;
    const bool charm = user && user->isGetRevideCharm;
    const float played = gm.totalTimeGamePlay - gm.timeGamePlay;
    GamePlayConfig& cfg = gm.setup.config;
    if (!gm.setup.IsEndless()) {
        if (pays) return true;
        cfg.TotalRevivePerMap = charm ? 2 : 1;
        return played > cfg.TimeplayToRevive && totalRevive < cfg.TotalRevivePerMap;
    }
    if (pays) return totalRevive < 5;
    cfg.TotalRevivePerMap = charm ? 2 : 1;
    return totalRevive < cfg.TotalRevivePerMap && user && user->reviveInEndless < cfg.EndlessReviveCap;
}

// For a paying user the price doubles with each offer: 1, 2, 4, 8. The count and the price both
// stop at INT_MAX. A price above INT_MAX / 2 goes straight there, because its double would not fit
// in an int.
void MatchEnding::CheckDiamondReviveForPayUser() {
    UserData* user = User();
    if (!user || !user->isPayUser) return;
    if (payUserReviveCount < INT_MAX) payUserReviveCount += 1;
    if (payUserReviveCount == 1) diamondUserPayForRevive = 1;
    else diamondUserPayForRevive = diamondUserPayForRevive > INT_MAX / 2 ? INT_MAX : diamondUserPayForRevive * 2;
}

// Undoes the hiding done by BeginEnd, but only on relic maps and with a blade skill. The timer
// slider goes back to 0 along with it.
void MatchEnding::ShowBladeSkillButtonAgain() {
    if (gm.setup.map.MapMode != MapMode::Relic || gm.skillBlade == 0) return;
    UIGamePlay* ui = gm.UIGame.Get();
    if (!ui) return;
    SetActive(ui->activeSkillBtn, true);
    if (UITimeSkillBlade* timer = ui->timeSkillBlade.Get()) timer->SetSlider(timer->TimeSlider.Get(), 0.0f);
}

// Brings the player back after the charm or the popup. Bots are moved away before the fish
// returns, and the revive counts towards the limit in IsShowRevive. Clearing isLosing is
// essential: without it BeginEnd would refuse the next death and the match could not end.
void MatchEnding::RevivePlayer() {
    engine::Port<FishSpawnPort>::Get().MoveBotAwayfromPlayer();
    MatchFish* p = gm.player.Get();
    if (p) p->Revive(gm.setup.config.ReviveShieldTimeout);
    totalRevive += 1;
    isLosing = false;
    MatchLog::Write("revive", {{"id", p ? p->FishId() : std::string("0")}});
    gm.SetCurState(GameState::Playing);
    if (UIGamePlay* ui = gm.UIGame.Get()) ui->CanShowPausePopup = true;
    gm.ShowUIWithState(GameState::Playing);
    ShowBladeSkillButtonAgain();
    Sound("bgStartGame");
}

// Differs from RevivePlayer in that bots stay where they are, the shield time has its own setting,
// and totalRevive is unchanged, so this revive uses up none of the popup's limit.
void MatchEnding::ReviveFromPassiveSkill() {
    MatchFish* p = gm.player.Get();
    if (p) p->Revive(gm.setup.config.TimeSheildAfterReviveFromPassiveSkill);
    isLosing = false;
    MatchLog::Write("revive", {{"id", p ? p->FishId() : std::string("0")}});
    ShowBladeSkillButtonAgain();
    gm.SetCurState(GameState::Playing);
    gm.ShowUIWithState(GameState::Playing);
    Sound("bgStartGame");
}

// Marks the first win outside the tutorial, where the session is negative. It does not save by
// itself; in ILoseProcess the save in GrantResultBonus comes later.
void MatchEnding::CheckFirstWin() {
    UserData* user = User();
    if (gm.setup.tutorialSession < 0 && user && !user->isFirstWin) {
        user->isFirstWin = true;
        engine::log::Error("----> Check first win :: {}", user->isFirstWin);
    }
}

// Reads the live fish, so it has to run before ClearAll. Without a fish, kills, heads and coins
// are 0. Progress counts only when the tutorial is finished and the match itself has a negative
// tutorial session.
MatchResult MatchEnding::Result(bool isWin) const {
    MatchResult r;
    r.mode = gm.setup.mode;
    r.mapId = gm.setup.map.Id;
    r.mapEvent = gm.setup.map.ShopData ? gm.setup.map.ShopData->MapEvent : MapEvent::Default;
    r.isWin = isWin;
    r.countsForProgress = IsFinishTutorialNow(gm.setup) && gm.setup.tutorialSession < 0;
    const MatchFish* p = gm.player.Get();
    r.kills = p ? p->GetCurKill() : 0;
    r.heads = p ? p->HeadCollectedCount() : 0;
    r.bladeId = gm.playerBladeId;
    r.coins = p && !r.IsRoomMatch() ? p->GetCurCoinCollected() : 0;
    return r;
}

void MatchEnding::Settle(bool isWin, int bonus) {
    if (Data() && User()) {
        MatchResult result = Result(isWin);
        MatchResult::Posted().Invoke(result);
        // Zeroed first because GrantCoins returns without touching it when there is nothing to
        // grant. With 40 caught coins and a win bonus of 300, coinsGranted goes 0, 40, 340.
        coinsGranted = 0;
        GrantCoins(result.coins);
    }
    GrantResultBonus(bonus);
}

void MatchEnding::GrantCoins(int coins) {
    UserDataService* data = Data();
    if (coins <= 0 || !data) return;
    data->PlusCoinBalance(coins);
    AnnounceCoinBalance();
    coinsGranted = coins;
}

void MatchEnding::GrantResultBonus(int bonus) {
    Music("bgMusic");
    if (UserDataService* data = Data()) {
        data->PlusCoinBalance(bonus);
        data->Save(true);
    }
    // The callers pass 150 or 300, so INT_MAX - bonus cannot overflow itself; a negative bonus
    // would break that test. A sum past the limit stays at INT_MAX.
    coinsGranted = coinsGranted > INT_MAX - bonus ? INT_MAX : coinsGranted + bonus;
    AnnounceCoinBalance();
}

void MatchEnding::ShowEndGame(bool isWin) {
    engine::Port<PopupSchedulePort>::Get().TryOpenWelfarePopup();
    FinishMatchLog(isWin);
    EndGameV2Data d;
    d.IsWin = isWin;
    d.OnShowRevideCharm = [] {
        if (GUIManagerBase* gui = Gui()) gui->ShowGUI(GUIName::GUI_ReviveCharmTrialHandler, {});
    };
    d.OnHome = HomeAfterMatch;
    d.OnRetry = gm.setup.mode == GameMode::Multiplayer ? RetryAfterRoomMatch : RetryAfterMatch;
    d.OnShop = ShopAfterMatch;
    ShowScreen(GUIName::GUI_EndGameV2Handler, d);
}

void MatchEnding::ShowEndgameEndless(bool isDead) {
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

// Logs the end once per match, guarded by endLogged. It reads the player and the ranking, so it
// must run before ClearAll, and falls back to the kept figures when the fish has gone.
void MatchEnding::FinishMatchLog(bool win) {
    if (endLogged) return;
    endLogged = true;
    MatchFish* p = gm.player.Get();
    const int points = p ? p->GetFishPoint().fPoint : keptPoints;
    const int kills = p ? p->GetCurKill() : keptKills;
    MatchLog::Write("end", {{"win", win}, {"rank", gm.PlayerRanking()}, {"points", points}, {"kills", kills},
                            {"coins", coinsGranted}});
    MatchRunOptions& run = MatchRunOptions::Current();
    char line[512];
    // MatchEnded raises the counter only after this text is built, hence the + 1: the first match
    // prints as "match 1". A line too long for the buffer is cut off, not overrun.
    std::snprintf(line, sizeof line, "match %d: mode %s map %s win %s rank %d points %d kills %d coins %d time %.1f",
                  run.matchesEnded + 1, ModeName(gm.setup.mode), gm.setup.map.Id.c_str(), win ? "true" : "false",
                  gm.PlayerRanking(), points, kills, coinsGranted, static_cast<double>(gm.playedTime));
    run.MatchEnded(line);
}

// Calls back once, either when the ad reports or at once when none is due. An ad needs more than
// AdsInterval since the last count, so exactly 60 against an interval of 60 shows none, and at
// least AdsFirstShow matches played. Without user data the played count is 0.
void MatchEnding::ShowFullAds(std::function<void()> onCloseCallback) {
    SdkPort& ads = engine::Port<SdkPort>::Get();
    const FirebaseConfig& remote = Remote();
    UserDataService* data = Data();
    const int played = data ? data->UserPlayedCount() : 0;
    if (ads.AdsCooldownInterval() > static_cast<float>(remote.AdsInterval) && played >= remote.AdsFirstShow) {
        auto once = std::make_shared<std::function<void()>>(std::move(onCloseCallback));
        ads.ShowInterstitialAds("", [once](bool) {
            // The exchange empties the stored function before running it, so a second report for
            // the same ad, even one made from inside the callback, finds nothing to call.
            if (*once) std::exchange(*once, nullptr)();
        });
    } else if (onCloseCallback) {
        onCloseCallback();
    }
}

// The flag is shared because the ad may report after this frame is gone. When no ad is due, it is
// already true before the wait starts.
engine::Routine MatchEnding::IShowFullAds() {
    auto closed = std::make_shared<bool>(false);
    ShowFullAds([closed] { *closed = true; });
    auto waitClosed = engine::WaitUntil([closed] { return *closed; });
    co_await waitClosed;
}

bool MatchEnding::IsWaitForMiniFish() const {
    UserData* user = User();
    return gm.setup.IsEndless() && user && user->levelEndless < gm.setup.config.EndlessCapLevel;
}

bool MatchEnding::IsWaitForMiniFishFirstBonus() const {
    UserData* user = User();
    return gm.setup.IsEndless() && user && user->levelEndless == 0 && !user->listEndlessMiniFish.empty();
}

// A blank developer setting draws a random mini fish, and a known id in it forces that fish. An
// unknown id adds nothing; it does not fall back to the random draw.
void MatchEnding::AddRandomMiniFish() {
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

// The win banner: every other fish dies, then the banner and the fanfare.
engine::Routine MatchEnding::IWinShow(bool endless) {
    gm.StoreState(GameState::Win);
    gm.RemoveAllPlayer();
    auto beforeWin = engine::WaitForSeconds(0.5f);
    co_await beforeWin;
    if (UIGamePlay* ui = gm.UIGame.Get()) endless ? ui->StarWinEndlessEffect() : ui->StarWinEffect();
    StopMusic();
    Sound("win");
    auto winShow = engine::WaitForSeconds(2.5f);
    co_await winShow;
}

// The End state is set after the banner's two seconds, so callers that await this routine continue
// with the state already changed.
engine::Routine MatchEnding::IGameOverShow() {
    if (UIGamePlay* ui = gm.UIGame.Get()) ui->StarGameOverEffect();
    StopMusic();
    Sound("GameOver");
    auto overShow = engine::WaitForSeconds(2.0f);
    co_await overShow;
    gm.SetCurState(GameState::End);
}
