/*
 * Runs the room lobby: it shows one seat per possible player, lets guests toggle ready and lets
 * the host start the match. BindRefs wires the controls once, then each Show builds the seats,
 * registers the network listeners and draws the current player list. Later list updates go through
 * OnListPlayerInRoomUpdate to RefreshTotalPlayerInRoom, which also decides whether the host or
 * guest controls are visible. Leaving, being sent out and hiding all go through Unlisten, and the
 * owner hears of the first two through the callbacks in data.
 */
#include "online/screens/RoomScreen.h"

#include <exception>
#include <stdexcept>

#include "MessageStrip.h"
#include "OnlineUi.h"
#include "engine/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "online/flow/RoomMatchLaunch.h"
#include "online/net/MultiplayerManager.h"
#include "online/screens/PlayerInRoom.h"

namespace {
// May be null, so each caller tests it; without a manager the screen still draws, with empty seats
// and guest controls.
MultiplayerManager* Facade() { return MultiplayerManager::TryInstance(); }
using PlayerList = std::vector<online::RoomPlayer>;
}  // namespace

void RoomScreen::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    btnPlay = refs.Get<engine::ui::Button>("btnPlay");
    ToggleReady = refs.Get<engine::ui::Toggle>("ToggleReady");
    ToggleReadyTxt = refs.Get<engine::ui::Text>("ToggleReadyTxt");
    PlayerInRoomParent = refs.Find("PlayerInRoomParent");
    RoomName = refs.Get<engine::ui::Text>("RoomName");
    auto* roomButton = refs.Get<engine::ui::Button>("btnRoomName");
    YourNameInput = refs.Get<engine::ui::InputField>("YourNameInput");
    txtRank = refs.Get<engine::ui::Text>("txtRank");
    msgGO = refs.Find("msgGO");
    msgTxt = refs.Get<engine::ui::Text>("msgTxt");
    auto* back = refs.Get<engine::ui::Button>("btnBack");
    auto* edit = refs.Get<engine::ui::Button>("btnEditName");
    auto* fishShop = refs.Get<engine::ui::Button>("btnFishShop");
    auto* bladeShop = refs.Get<engine::ui::Button>("btnBladeShop");
    // The check must come before the wiring below, which uses the found controls without null
    // tests.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    btnPlay.Get()->onClick.AddUnique(ENGINE_DELEGATE(void(), this, OnClickPlay));
    ToggleReady.Get()->onValueChanged.AddUnique(ENGINE_DELEGATE(void(bool), this, OnClickToggleReady));
    roomButton->onClick.AddUnique(ENGINE_DELEGATE(void(), this, OnClickRoomName));
    back->onClick.AddUnique(ENGINE_DELEGATE(void(), this, OnMyPlayerLeaveRoom));
    edit->onClick.AddUnique(ENGINE_DELEGATE(void(), this, OnClickEditFishName));
    engine::Ref<RoomScreen> self(this);
    // Both shop buttons lead to the same method with a different index, so each gets its own key.
    // The lambdas hold a Ref and test it, because the click may come when the screen is gone.
    fishShop->onClick.AddUnique(engine::Delegate<void()>::Keyed(this, "fishShop", [self] {
        if (auto* s = self.Get()) s->OnClickShop(0);
    }));
    bladeShop->onClick.AddUnique(engine::Delegate<void()>::Keyed(this, "bladeShop", [self] {
        if (auto* s = self.Get()) s->OnClickShop(1);
    }));
    YourNameInput.Get()->onEndEdit.AddUnique(ENGINE_DELEGATE(void(const std::string&), this, OnFishNameFinishUpdate));
    // The strip drives the message object and text bound above; ShowMessage and Show find it again
    // through GetComponent.
    auto* strip = gameObject()->AddComponent<MessageStrip>();
    strip->strip = msgGO;
    strip->text = msgTxt;
    LocalizedText::BindAll(*gameObject());
}

void RoomScreen::MakeSlots() {
    auto* m = Facade();
    // Falls back to 8 seats when there is no manager.
    size_t seats = m ? m->maxPlayerInRoom : 8;
    // Seats are reused between shows and rebuilt only when the wanted number differs from the
    // number built.
    if (ListPlayerItem.size() == seats) return;
    for (auto& ref : ListPlayerItem)
        if (PlayerInRoom* slot = ref.Get()) engine::Destroy(slot->gameObject());
    ListPlayerItem.clear();
    engine::GameObject* parent = PlayerInRoomParent.Get();
    if (!parent) return;
    for (size_t i = 0; i < seats; ++i) {
        engine::GameObject* go = engine::ui::TemplateLoader::Load("PlayerInRoom", &parent->transform());
        if (!go) {
            engine::log::Error("RoomScreen:: the seat template built nothing");
            // Stopping early leaves a shorter list, which makes the next Show try again. With 3 of
            // 8 seats built, 3 differs from 8, so those 3 are destroyed and all 8 are attempted
            // anew.
            return;
        }
        try {
            auto* slot = go->AddComponent<PlayerInRoom>();
            slot->BindRefs();
            ListPlayerItem.emplace_back(slot);
        } catch (const std::exception& e) {
            engine::log::Error("RoomScreen:: seat: {}", e.what());
            engine::DestroyImmediate(go);
            return;
        }
    }
}

bool RoomScreen::Show(const GUIParams& parameter) {
    KeepData(parameter, data);
    MakeSlots();
    if (auto* s = GetComponent<MessageStrip>()) s->HideNow();
    if (auto* in = YourNameInput.Get()) in->SetTextWithoutNotify(online::ui::SavedPlayerName());
    online::ui::SetPlain(txtRank.Get(), online::ui::RankText());
    if (auto* m = Facade()) {
        m->SetPlayerInfo();
        m->SetPlayerListener(ENGINE_DELEGATE(void(const PlayerList&), this, OnListPlayerInRoomUpdate));
        m->SetPlayerLeaveRoomListener(ENGINE_DELEGATE(void(), this, OnMyPlayerLeaveRoom));
        engine::Ref<RoomScreen> self(this);
        // These two handlers are stored by event code, not by delegate, so Unlisten removes them
        // by the same codes.
        m->SetRaiseEventAction(MultiplayerManager::HostForceLeaveEventCode, [self](const RoomEvent& e) {
            if (auto* s = self.Get()) s->OnHostKick(e);
        });
        m->SetRaiseEventAction(MultiplayerManager::HostLeaveEventCode, [](const RoomEvent& e) {
            if (auto* mm = MultiplayerManager::TryInstance()) mm->AbandonThisRoom(e);
        });
        // Takes the list already known to the server callback, so the first refresh below does not
        // have to wait for a list update.
        if (ServerCallback* s = m->Server.Get()) ListPlayerInRoom = s->ListPlayerInRoom;
    }
    if (auto* launch = RoomMatchLaunch::TryInstance()) {
        launch->SetShowLoadingLevel();
        launch->SetHideLoadingLevel();
    }
    RefreshTotalPlayerInRoom();
    return GUIBase::Show(parameter);
}

// Undoes the registrations made in Show; the delegates must name the same target and method as
// there. It can run twice for one Show, once on leaving and again from Hide.
void RoomScreen::Unlisten() {
    if (auto* m = Facade()) {
        m->RemovePlayerListener(ENGINE_DELEGATE(void(const PlayerList&), this, OnListPlayerInRoomUpdate));
        m->RemovePlayerLeaveRoomListener(ENGINE_DELEGATE(void(), this, OnMyPlayerLeaveRoom));
        m->RemoveRaiseEventAction(MultiplayerManager::HostForceLeaveEventCode);
        m->RemoveRaiseEventAction(MultiplayerManager::HostLeaveEventCode);
    }
}

void RoomScreen::Hide(const GUIParams& parameter) {
    Unlisten();
    GUIBase::Hide(parameter);
}

void RoomScreen::OnBackKeyAndroid() {
    GUIBase::OnBackKeyAndroid();
    OnMyPlayerLeaveRoom();
}

void RoomScreen::OnMyPlayerLeaveRoom() {
    // Leaving runs the own-leave listener too: stop listening first so it runs once.
    Unlisten();
    auto* m = Facade();
    if (m) {
        m->LogEventGameQuit(static_cast<int>(ListPlayerInRoom.size()));
        m->ExistRoom();
    }
    // The callback and the hiding happen even without a manager, so the player can get out of this
    // screen in any case.
    if (data && data->OnClickLeave) data->OnClickLeave();
    online::ui::Hide(GUIName::GUI_RoomHandler);
}

void RoomScreen::OnListPlayerInRoomUpdate(const PlayerList& players) {
    ListPlayerInRoom = players;
    // Before any seat exists the list is only stored; Show draws it later.
    if (!ListPlayerItem.empty()) RefreshTotalPlayerInRoom();
}

void RoomScreen::RefreshTotalPlayerInRoom() {
    // Seats and players are paired by index, and a null player marks an empty seat. With 8 seats
    // and 3 players, seats 0 to 2 get players and 3 to 7 get null; players beyond the last seat
    // are not drawn.
    for (size_t i = 0; i < ListPlayerItem.size(); ++i)
        if (PlayerInRoom* slot = ListPlayerItem[i].Get()) slot->Init(i < ListPlayerInRoom.size() ? &ListPlayerInRoom[i] : nullptr);
    auto* m = Facade();
    // Asked again on each refresh, so the controls follow when the host role moves to another
    // player.
    isRoomMaster = m && m->IsRoomMaster();
    ServerCallback* s = m ? m->Server.Get() : nullptr;
    online::ui::SetPlain(RoomName.Get(), s ? s->Link().RoomName() : "");
    if (auto* t = ToggleReady.Get()) t->gameObject()->SetActive(!isRoomMaster);
    if (auto* b = btnPlay.Get()) b->gameObject()->SetActive(isRoomMaster);
    if (!isRoomMaster) RefreshToggleReadyStatus();
}

void RoomScreen::RefreshToggleReadyStatus() {
    auto* m = Facade();
    bool ready = m && m->GetPlayerIsReady();
    // Set without notifying, or drawing the stored state would call OnClickToggleReady and send it
    // out again.
    if (auto* t = ToggleReady.Get()) t->SetIsOnWithoutNotify(ready);
    online::ui::SetKey(ToggleReadyTxt.Get(), ready ? "ID_GUI_ROOM_IDLE" : "ID_GUI_ROOM_READY");
}

void RoomScreen::OnClickToggleReady(bool on) {
    if (auto* m = Facade()) m->SetMyPlayerReady(on);
    // The label changes at once from the click, without waiting for the next player list.
    online::ui::SetKey(ToggleReadyTxt.Get(), on ? "ID_GUI_ROOM_IDLE" : "ID_GUI_ROOM_READY");
}

void RoomScreen::OnClickPlay() {
    auto* m = Facade();
    // The role is asked afresh rather than read from isRoomMaster, which is only as recent as the
    // last refresh.
    if (!m || !m->IsRoomMaster()) return;
    size_t ready = 0;
    for (const auto& p : ListPlayerInRoom) {
        auto it = p.properties.find(ServerCallback::HashtableReadyStatus);
        // A missing or non-boolean value counts as not ready.
        if (it != p.properties.end() && it->is_boolean() && it->get<bool>()) ++ready;
    }
    // Every listed player must be ready. With 4 players and 3 ready, 3 is less than 4, so the
    // message shows for 3 seconds and the match does not start.
    if (ready < ListPlayerInRoom.size()) {
        ShowMessage("ID_GUI_ROOM_NEED_READY", 3);
        return;
    }
    if (data && data->OnClickPlay) data->OnClickPlay();
}

void RoomScreen::OnHostKick(const RoomEvent& e) {
    // The first item of the event data must be a string, the user id of the player to remove;
    // anything else is dropped before it is read.
    if (e.CustomData.empty() || !e.CustomData[0].is_string()) return;
    auto* m = Facade();
    ServerCallback* s = m ? m->Server.Get() : nullptr;
    if (!s) return;
    // Only the room's host may send players out.
    if (e.Sender != s->Link().MasterClientActorNumber()) {
        engine::log::Error("OnHostKick:: a kick from actor {}, who is not the host; ignored", e.Sender);
        return;
    }
    const online::RoomPlayer* me = s->LocalPlayer();
    // A kick that names another player changes nothing here.
    if (!me || e.CustomData[0].get<std::string>() != me->userId) return;
    // Must precede ExistRoom, or the own-leave listener would run OnMyPlayerLeaveRoom too and
    // report a chosen leave besides the forced one.
    Unlisten();
    m->ExistRoom();
    if (data && data->OnForceLeave) data->OnForceLeave();
    online::ui::Hide(GUIName::GUI_RoomHandler);
}

void RoomScreen::OnClickRoomName() {
    auto* t = RoomName.Get();
    if (!t) return;
    // The confirmation appears only if the clipboard took the text.
    if (!engine::Platform::SetClipboardText(t->text)) return;
    engine::log::Info("Room code {} copied", t->text);
    ShowMessage("ID_GUI_ROOM_COPY_CODE", 1);
}

void RoomScreen::OnClickShop(int shopIndex) {
    // Opening the shop withdraws the ready state, and closing it does not restore it, so the
    // player has to press ready again.
    if (auto* m = Facade()) m->SetMyPlayerReady(false);
    online::ui::OpenShop(shopIndex);
    shopOpen = true;
}

void RoomScreen::OnCloseShop() {
    if (auto* m = Facade()) m->SetPlayerInfo();
}

void RoomScreen::Update() {
    GUIBase::Update();
    // The shop's closing is noticed by polling. Clearing the flag first makes OnCloseShop run once
    // per opening, which sends the player info again.
    if (shopOpen && !online::ui::IsShowed(GUIName::GUI_ShopHandler)) {
        shopOpen = false;
        OnCloseShop();
    }
}

void RoomScreen::OnClickEditFishName() {
    if (auto* in = YourNameInput.Get()) in->ActivateInputField();
}

void RoomScreen::OnFishNameFinishUpdate(const std::string& text) {
    online::ui::CommitPlayerName(YourNameInput.Get(), text);
    if (auto* m = Facade()) m->SetPlayerInfo();
}

void RoomScreen::ShowMessage(const std::string& key, float seconds) {
    if (auto* s = GetComponent<MessageStrip>()) s->ShowFor(online::ui::Text(key), seconds);
}
