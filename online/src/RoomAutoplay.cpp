/*
 * Plays the room road by itself: from home to the lobby, into a room by its code, through the
 * match and back. Update is a state machine over step that looks at which screens are shown and
 * presses their buttons through injected pointer input, mostly one action per pass. The move to
 * Launched comes from outside Update, when RoomMatchLaunch fires OnRoomMatchLoaded. Returned is
 * the end state, reached either by coming back to a menu or by Fail. Options is one shared static
 * object that carries the settings in and the outcome out.
 */
#include "online/RoomAutoplay.h"

#include <algorithm>
#include <iostream>

#include "OnlineUi.h"
#include "data/player/PlayerPrefsHelper.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/flow/AutoplayRoad.h"
#include "game/hud/UIGamePlay.h"
#include "game/match/GamePlayManager.h"
#include "meta/popups/MessagePopup.h"
#include "online/flow/RoomMatchLaunch.h"
#include "online/net/MultiplayerManager.h"
#include "online/net/ZentrelRegion.h"
#include "online/screens/LobbyScreen.h"
#include "online/screens/RoomScreen.h"

namespace {
// The screen's element of that name when it can be pressed.
engine::GameObject* Element(int id, const std::string& name) {
    auto* gui = fw::Gui();
    GUIHandlerBase* h = gui ? gui->Handler(id) : nullptr;
    return AutoplayRoad::FindPressable(h ? h->guiObject.Get() : nullptr, {name});
}
// A pointer press and release at the element's centre, handled by the UI in the next frame.
void Press(engine::GameObject* element) {
    auto* rect = element ? engine::ui::RectTransform::Of(element) : nullptr;
    if (!rect) return;
    engine::Vector2 at = rect->GetScreenRect().center();
    auto& ui = engine::ui::UISystem::Instance();
    using Kind = engine::ui::PointerInput::Kind;
    // Down and Up land on the same point, which makes a click; the Move before them brings the
    // pointer there first.
    for (Kind k : {Kind::Move, Kind::Down, Kind::Up}) ui.InjectPointer({k, at, 0, 0, {}});
}
// The text of the screen's element of that name, "?" when there is none.
std::string ShownText(int id, const std::string& name) {
    auto* gui = fw::Gui();
    GUIHandlerBase* h = gui ? gui->Handler(id) : nullptr;
    engine::GameObject* root = h ? h->guiObject.Get() : nullptr;
    engine::GameObject* go = root ? engine::ui::TemplateRefs::FindByName(root, name) : nullptr;
    auto* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text : "?";
}
bool Ready(const online::RoomPlayer& p) {
    auto it = p.properties.find(ServerCallback::HashtableReadyStatus);
    // A missing property or one that is not a boolean counts as not ready; the type is tested
    // before the value is read.
    return it != p.properties.end() && it->is_boolean() && it->get<bool>();
}
}  // namespace

RoomAutoplay::Options& RoomAutoplay::Current() {
    static Options options;
    return options;
}

void RoomAutoplay::Prepare() {
    PlayerPrefsHelper::SetInt("IsFinishTutorial", 1);
    // Raises the count to at least 10 and never lowers it: 3 becomes 10, 25 stays 25.
    PlayerPrefsHelper::SetInt("USER_PLAYED_COUNT", std::max(PlayerPrefsHelper::GetInt("USER_PLAYED_COUNT", 0), 10));
    PlayerPrefsHelper::Save();
}

void RoomAutoplay::OnLaunched() {
    Options& o = Current();
    // The launched flag makes a later launch a no-op, so a road that has ended is not set going
    // again by a second room match.
    if (o.launched) return;
    o.launched = true;
    step = Step::Launched;
    auto* m = MultiplayerManager::TryInstance();
    ServerCallback* s = m ? m->Server.Get() : nullptr;
    std::cout << "room match launched: room " << o.room << ", map " << RoomMatchLaunch::kRoomMatchMap << ", players "
              << (s ? s->ListPlayerInRoom.size() : 0) << ", host " << (m && m->IsRoomMaster() ? "yes" : "no")
              << std::endl;
}

void RoomAutoplay::Fail(const std::string& why) {
    Options& o = Current();
    // The first reason is kept, since later ones tend to follow from it. Setting step to Returned
    // then stops Update, and returnedTo is left untouched.
    if (!o.failure.empty()) return;
    o.failure = why;
    step = Step::Returned;
    engine::log::Error("RoomAutoplay:: giving up on room {}: {}", o.room, why);
}

void RoomAutoplay::LeaveMatchWhenDue(double now) {
    Options& o = Current();
    // Zero or a negative number of seconds means the match is played to its end.
    if (o.leaveAfterSeconds <= 0 || leftMatch) return;
    auto* match = GamePlayManager::TryInstance();
    if (!match) return;
    // Leaving takes two passes: one presses Pause, a later one finds the menu open and presses
    // Home. The menu is looked for before the Playing test below, so Home is reached whatever
    // state the match is in while paused.
    if (online::ui::IsShowed(GUIName::GUI_PauseGameHandler)) {
        if (engine::GameObject* home = Element(GUIName::GUI_PauseGameHandler, "homeGo")) {
            engine::log::Info("RoomAutoplay:: pressing Home on the pause menu");
            std::cout << "room road: leaving the room match by Pause, Home" << std::endl;
            // Set before the press, so Home is pressed once.
            leftMatch = true;
            Press(home);
        }
        return;
    }
    if (match->CurState() != GameState::Playing) return;
    // A negative value means play has not been seen yet. With leaveAfterSeconds at 30 and play
    // first seen at 100, Pause is pressed on the first pass at or after 130.
    if (matchPlayingSince < 0) matchPlayingSince = now;
    if (now - matchPlayingSince < o.leaveAfterSeconds) return;
    UIGamePlay* ui = match->UIGame.Get();
    if (engine::GameObject* pause = ui ? AutoplayRoad::FindPressable(ui->gameObject(), {"btnPause"}) : nullptr) {
        engine::log::Info("RoomAutoplay:: pressing Pause in the room match");
        Press(pause);
    }
}

void RoomAutoplay::Update() {
    Options& o = Current();
    if (o.room.empty() || step == Step::Returned) return;
    auto* m = MultiplayerManager::TryInstance();
    auto* launch = RoomMatchLaunch::TryInstance();
    if (!m || !launch) return;
    // Done ahead of the time check below, so the launch event is listened to from the first pass
    // on which both services exist.
    if (!subscribed) {
        launch->OnRoomMatchLoaded.AddUnique(ENGINE_DELEGATE(void(), this, OnLaunched));
        subscribed = true;
    }
    double now = engine::Time::realtimeSinceStartup();
    if (now < nextTry) return;
    // Injected presses are handled in the next frame and screens take time to change, so passes
    // are at least half a second apart.
    nextTry = now + 0.5;
    auto shown = [](int id) { return online::ui::IsShowed(id); };
    // Before the match, the warning box is the service-down warning (the lobby could not
    // connect, or joins kept failing): the road can go nowhere from it.
    if ((step == Step::Lobby || step == Step::Room) && shown(GUIName::GUI_MessagePopupHandler)) {
        auto* gui = fw::Gui();
        auto* box = gui ? gui->GetGUI<MessagePopup>(GUIName::GUI_MessagePopupHandler) : nullptr;
        std::string key = box && box->data ? box->data->MessageId : std::string("?");
        Fail("the room service at " + ZentrelRegion::Endpoint(ZentrelRegion::LastRegion()) +
             " did not answer or kept refusing the join (warning " + key + ")");
        return;
    }
    // The offers that greet the player at home and the store offers the menus open would stand
    // over the lobby, the room and the result: declined.
    for (auto [id, button] : {std::pair{GUIName::GUI_WellcomeNewbiePopupHandler, "btnClose"},
                              std::pair{GUIName::GUI_EndMidAutumnHandler, "btnClose"},
                              std::pair{GUIName::GUI_CoinPackOfferHandler, "btnClose"},
                              std::pair{GUIName::GUI_DiamondPackOfferHandler, "btnClose"},
                              std::pair{GUIName::GUI_SharkjiraOfferHandler, "btnClose"},
                              std::pair{GUIName::GUI_OnlineOfferPopupHandler, "btnClose"},
                              std::pair{GUIName::GUI_FirstDiamondGiftHandler, "btnClaim"}})
        if (engine::GameObject* close = shown(id) ? Element(id, button) : nullptr) {
            engine::log::Info("RoomAutoplay:: closing the offer {} over the screens", id);
            Press(close);
            // One offer per pass: the press has not been handled yet, so the screens are looked at
            // afresh next time.
            return;
        }
    switch (step) {
        case Step::Home:
            if (!shown(GUIName::GUI_ChoseFishHandler)) return;
            // The home screen's online door when it has one; the flow's own door otherwise.
            engine::log::Info("RoomAutoplay:: home; going online");
            if (engine::GameObject* door = Element(GUIName::GUI_ChoseFishHandler, "PlayOnlineGO"))
                Press(door);
            else
                m->StartLobby();
            step = Step::Lobby;
            return;
        case Step::Lobby: {
            ServerCallback* s = m->Server.Get();
            // The lobby may be visible before the service can take a request, so the overlay must
            // be gone and the server ready as well.
            if (!shown(GUIName::GUI_LobbyHandler) || shown(GUIName::GUI_LoadingAdsHandler) || !s || !s->IsReadyForRequests())
                return;
            auto* gui = fw::Gui();
            if (auto* lobby = gui ? gui->GetGUI<LobbyScreen>(GUIName::GUI_LobbyHandler) : nullptr) {
                engine::log::Info("RoomAutoplay:: joining or creating room {}", o.room);
                lobby->JoinOrCreateByCode(o.room);
                step = Step::Room;
            }
            return;
        }
        case Step::Room: {
            // Back in the lobby with no overlay and no room means the join did not succeed. Going
            // back to Lobby repeats it on the next pass; if the warning box comes up instead, the
            // check above ends the road.
            if (shown(GUIName::GUI_LobbyHandler) && !shown(GUIName::GUI_LoadingAdsHandler) && !shown(GUIName::GUI_RoomHandler)) {
                step = Step::Lobby;  // the attempt failed: try again
                return;
            }
            if (!shown(GUIName::GUI_RoomHandler) || launch->IsLaunching()) return;
            ServerCallback* s = m->Server.Get();
            if (!s) return;
            if (!m->IsRoomMaster()) {
                // Pressed just while not ready, because another press on the toggle would take the
                // ready state back.
                if (!m->GetPlayerIsReady()) Press(Element(GUIName::GUI_RoomHandler, "ToggleReady"));
                return;
            }
            const auto& players = s->ListPlayerInRoom;
            // Each entry of the list must be ready, the host's own included. An empty list also
            // passes all_of, so the count below matters: with o.players at 2, one ready player is
            // not enough.
            bool allReady = std::all_of(players.begin(), players.end(), Ready);
            if (static_cast<int>(players.size()) >= o.players && allReady) {
                engine::log::Info("RoomAutoplay:: {} players in room {}, pressing Play", players.size(), o.room);
                Press(Element(GUIName::GUI_RoomHandler, "btnPlay"));
                // Leaves the launch time to begin before Play could be pressed again; step itself
                // changes in OnLaunched.
                nextTry = now + 2;
            }
            return;
        }
        case Step::Launched: {
            LeaveMatchWhenDue(now);
            // The result screen's Play (the retry) takes a room match's player back to the lobby.
            if (engine::GameObject* retry = Element(GUIName::GUI_EndGameV2Handler, "btnPlay")) {
                // The press below may be repeated until the screen goes, but the rank is printed
                // once.
                if (!resultReported) {
                    resultReported = true;
                    std::cout << "room road: the result screen shows rank "
                              << ShownText(GUIName::GUI_EndGameV2Handler, "numberCurRanking") << std::endl;
                }
                Press(retry);
                nextTry = now + 2;
                return;
            }
            // A menu counts as the way back once the overlay is gone and the room match has ended;
            // until then step stays Launched.
            if (shown(GUIName::GUI_LoadingAdsHandler) || RoomMatchLaunch::RoomMatchRunning()) return;
            const char* where = shown(GUIName::GUI_LobbyHandler)      ? "lobby"
                                : shown(GUIName::GUI_ChoseFishHandler) ? "home"
                                                                       : nullptr;
            if (!where) return;
            o.returnedTo = where;
            step = Step::Returned;
            std::cout << "room road: back " << (o.returnedTo == "lobby" ? "in the lobby" : "home") << std::endl;
            return;
        }
        case Step::Returned:
            return;
    }
}
