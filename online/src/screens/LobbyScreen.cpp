/*
 * Runs the online lobby: the player's name and fish, the region and ping labels, and the requests
 * to create or join a room. BindRefs wires the template, then Show fills it and asks
 * MultiplayerManager to join the lobby. Room requests put up the loading display and normally come
 * back through OnFinishCreateRoom or OnFinishJoinRoom, which take it down and either call the
 * flow's callback in data or show an error. The fish preview is hidden while the join panel,
 * tutorial or shop is open, and RefreshFishRender brings it back.
 */
#include "online/screens/LobbyScreen.h"

#include <stdexcept>

#include "MessageStrip.h"
#include "OnlineUi.h"
#include "data/config/GameConfigManager.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIWidgets.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/services/LocalizedText.h"
#include "framework/services/LocationService.h"
#include "framework/util/TextCase.h"
#include "meta/home/FishPreview.h"
#include "online/flow/RoomMatchLaunch.h"
#include "online/net/MultiplayerManager.h"
#include "online/net/ZentrelRegion.h"
#include "online/screens/ChangeRegionPopup.h"
#include "online/screens/OnlineTutorialPopup.h"
#include "online/screens/PingServerUpdate.h"
#include "online/screens/PlayerInRoom.h"
#include "online/screens/RegionItem.h"

namespace {
// May be null, so callers test it before making a request.
MultiplayerManager* Facade() { return MultiplayerManager::TryInstance(); }

// An empty string counts as blank too, because the search then finds nothing.
bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

using fw::Lower;
}  // namespace

void LobbyScreen::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    YourNameInput = refs.Get<engine::ui::InputField>("YourNameInput");
    txtRank = refs.Get<engine::ui::Text>("txtRank");
    FishRender = refs.Find("FishRender");
    FishRenderImg = refs.Get<engine::ui::Image>("FishRenderImg");
    EnterRoomNameGO = refs.Find("EnterRoomNameGO");
    RoomName = refs.Get<engine::ui::InputField>("RoomName");
    msgGO = refs.Find("msgGO");
    msgTxt = refs.Get<engine::ui::Text>("msgTxt");
    BtnSelectRegionButton = refs.Get<engine::ui::Button>("BtnSelectRegion");
    auto* regionName = refs.Get<engine::ui::Text>("RegionName");
    auto* ping = refs.Get<engine::ui::Text>("PingUpdated");
    // One row per button: its name in the template, the handler, and the handler's name for the
    // delegate.
    struct Wire {
        const char* name;
        void (LobbyScreen::*method)();
        const char* methodName;
    };
    const Wire wires[] = {{"btnCreate", &LobbyScreen::OnClickCreate, "OnClickCreate"},
                          {"btnJoinRandom", &LobbyScreen::OnClickJoinRandom, "OnClickJoinRandom"},
                          {"btnOpenJoin", &LobbyScreen::OnClickOpenJoinRoom, "OnClickOpenJoinRoom"},
                          {"btnJoinRoom", &LobbyScreen::OnClickJoinRoom, "OnClickJoinRoom"},
                          {"btnCloseJoin", &LobbyScreen::OnClickCloseJoinRoom, "OnClickCloseJoinRoom"},
                          {"btnFishShop", &LobbyScreen::OnClickFishShop, "OnClickFishShop"},
                          {"btnBladeShop", &LobbyScreen::OnClickBladeShop, "OnClickBladeShop"},
                          {"btnEditName", &LobbyScreen::OnClickEditFishName, "OnClickEditFishName"},
                          {"BtnSelectRegion", &LobbyScreen::OnClickChangeRegion, "OnClickChangeRegion"},
                          {"btnBack", &LobbyScreen::OnClickExist, "OnClickExist"}};
    std::vector<std::pair<engine::ui::Button*, const Wire*>> buttons;
    // Buttons are only collected here. Each pair points into wires, which lives until the end of
    // this method.
    for (const Wire& w : wires) buttons.emplace_back(refs.Get<engine::ui::Button>(w.name), &w);
    // Must come before the first dereference below; if a name is missing, this throws before any
    // handler has been connected.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    for (auto& [button, w] : buttons)
        button->onClick.AddUnique(engine::Delegate<void()>::Bind(this, w->method, w->methodName));
    YourNameInput.Get()->onEndEdit.AddUnique(
        ENGINE_DELEGATE(void(const std::string&), this, OnFishNameFinishUpdate));
    auto* region = BtnSelectRegionButton.Get()->gameObject()->AddComponent<RegionItem>();
    region->RegionName = regionName;
    BtnSelectRegion = region;
    // The label is assigned after the component is added; PingServerUpdate::Update returns early
    // while it is still null.
    auto* label = ping->gameObject()->AddComponent<PingServerUpdate>();
    label->label = ping;
    PingUpdated = label;
    // ShowMessage and HideMessage find this component again through GetComponent, so the strip
    // needs no field of its own here.
    auto* strip = gameObject()->AddComponent<MessageStrip>();
    strip->strip = msgGO;
    strip->text = msgTxt;
    LocalizedText::BindAll(*gameObject());
}

// Draws six digits one by one and keeps them as text, so leading zeros survive: 0, 0, 4, 2, 7, 1
// gives "004271".
std::string LobbyScreen::NewRoomCode() {
    static constexpr char kDigits[] = "0123456789";
    std::string code;
    for (int i = 0; i < 6; ++i) code += kDigits[engine::Random::Global().Below(10)];
    return code;
}

bool LobbyScreen::Show(const GUIParams& parameter) {
    KeepData(parameter, data);
    // Opened by its id (a menu's online door): the flow's own way in.
    if (parameter.empty())
        if (auto* launch = RoomMatchLaunch::TryInstance()) data = launch->EnterLobbyFromDoor();
    online::ui::ShowLoadingAds();
    RefreshFishRender();
    if (auto* in = YourNameInput.Get()) in->SetTextWithoutNotify(online::ui::SavedPlayerName());
    // The default name is shown in the player's language: it follows a change of language.
    engine::Ref<LobbyScreen> self(this);
    // The handler is registered under a key because Show can run many times for the same lobby and
    // must not add it again each time.
    LocalizationSettings::SelectedLocaleChanged().AddUnique(
        engine::Delegate<void(const Locale&)>::Keyed(this, "SavedPlayerName", [self](const Locale&) {
            LobbyScreen* lobby = self.Get();
            engine::ui::InputField* in = lobby ? lobby->YourNameInput.Get() : nullptr;
            // A focused field is left alone, so a language change does not overwrite a name being
            // typed.
            if (in && !in->isFocused()) in->SetTextWithoutNotify(online::ui::SavedPlayerName());
        }));
    online::ui::SetPlain(txtRank.Get(), online::ui::RankText());
    if (auto* panel = EnterRoomNameGO.Get()) panel->SetActive(false);
    // Clears a message left from an earlier visit; it has to run before the ForceLeaveMsg step
    // below, or it would hide that text at once.
    HideMessage();
    // This data is the user record service and hides the member of the same name; after this
    // block, data is the lobby's own parameter again.
    if (auto* data = user_record::Service(); data && data->userData)
        if (auto* cfg = GameConfigManager::TryInstance()) {
            cfg->BotLevelConfig.RandomBotAppear(data->UserPlayedCount());
            std::string country = LocationService::TryInstance() ? LocationService::TryInstance()->GetCountryCode() : "";
            cfg->BotNameConfig.RandomNewBotName(country);
        }
    // OnFinishJoinLobby takes down the loading display put up at the start of Show.
    if (auto* m = Facade()) m->OnClickJoinLobby(ENGINE_DELEGATE(void(), this, OnFinishJoinLobby));
    if (data && !data->ForceLeaveMsg.empty()) ShowMessage(online::ui::Text(data->ForceLeaveMsg), 3);
    ReloadRegionItem();
    return GUIBase::Show(parameter);
}

void LobbyScreen::OnEndShowing() {
    GUIBase::OnEndShowing();
    auto* data = user_record::Service();
    // The tutorial waits for the end of the show step and for a user record with online play
    // active.
    if (data && data->userData && data->userData->IsActiveOnline) CheckTutorialOnline();
}

// A nonzero saved flag means the tutorial has already been opened, and the method does nothing.
void LobbyScreen::CheckTutorialOnline() {
    if (PlayerPrefsHelper::GetInt(kTutorialKey, 0) != 0) return;
    OnlineTutorialPopup::Data d;
    engine::Ref<LobbyScreen> self(this);
    d.OnClose = [self] {
        if (auto* s = self.Get()) s->OnTutorialClose();
    };
    online::ui::Show(GUIName::GUI_OnlineTutorialHandler, {d});
    if (auto* f = FishRender.Get()) f->SetActive(false);
    // Saved as soon as the popup is opened, not when it is closed, so quitting in the middle does
    // not bring it back next time.
    PlayerPrefsHelper::SetInt(kTutorialKey, 1);
    PlayerPrefsHelper::Save();
}

void LobbyScreen::OnTutorialClose() { RefreshFishRender(); }

// Back closes one level at a time: first the room code panel if it is open, otherwise the lobby
// itself.
void LobbyScreen::OnBackKeyAndroid() {
    GUIBase::OnBackKeyAndroid();
    auto* panel = EnterRoomNameGO.Get();
    if (panel && panel->activeSelf())
        OnClickCloseJoinRoom();
    else
        OnClickExist();
}

void LobbyScreen::OnClickExist() {
    // The lobby is hidden before the owner's callback runs, so whatever that callback opens comes
    // after the hide request.
    online::ui::Hide(GUIName::GUI_LobbyHandler);
    if (data && data->OnLeaveOnlineLobby) data->OnLeaveOnlineLobby();
}

void LobbyScreen::OnClickOpenJoinRoom() {
    if (auto* panel = EnterRoomNameGO.Get()) panel->SetActive(true);
    // Drops the code typed last time.
    if (auto* in = RoomName.Get()) in->SetTextWithoutNotify("");
    if (auto* f = FishRender.Get()) f->SetActive(false);
}

void LobbyScreen::OnClickCloseJoinRoom() {
    if (auto* panel = EnterRoomNameGO.Get()) panel->SetActive(false);
    RefreshFishRender();
}

void LobbyScreen::OnClickCreate() {
    std::string code = NewRoomCode();
    online::ui::ShowLoadingAds();
    // The reply may arrive after the lobby is gone, so the callback looks it up through a Ref and
    // then does nothing.
    if (auto* m = Facade()) m->OnClickCreateRoom(code, [self = engine::Ref<LobbyScreen>(this)](bool ok, int16_t c) {
        if (auto* s = self.Get()) s->OnFinishCreateRoom(ok, c);
    });
}

void LobbyScreen::OnClickJoinRoom() {
    online::ui::ShowLoadingAds();
    std::string typed = RoomName.Get() ? RoomName.Get()->text() : "";
    OnClickCloseJoinRoom();
    // Blank input never reaches the service. It is reported through the normal failure path with
    // code -1, the same code that selects the connection message there.
    if (Blank(typed)) {
        online::ui::HideLoadingAds();
        OnFinishJoinRoom(false, -1);
        return;
    }
    // Codes are lowercased here and in JoinOrCreateByCode, so the case the player types makes no
    // difference: "AbC1" is sent as "abc1".
    if (auto* m = Facade()) m->OnClickJoinRoom(Lower(typed), [self = engine::Ref<LobbyScreen>(this)](bool ok, int16_t c) {
        if (auto* s = self.Get()) s->OnFinishJoinRoom(ok, c);
    });
}

void LobbyScreen::OnClickJoinRandom() {
    (void)NewRoomCode();
    online::ui::ShowLoadingAds();
    if (auto* m = Facade())
        m->OnClickJoinRandomRoom("", [self = engine::Ref<LobbyScreen>(this)](bool ok, int16_t c) {
            if (auto* s = self.Get()) s->OnFinishJoinRoom(ok, c);
        });
}

// Joins the room with this code or creates it. Unlike the two join buttons, a failure here counts
// towards kMaxFailedJoins.
void LobbyScreen::JoinOrCreateByCode(const std::string& code) {
    online::ui::ShowLoadingAds();
    if (auto* m = Facade()) m->OnClickJoinOrCreate(Lower(code), [self = engine::Ref<LobbyScreen>(this)](bool ok, int16_t c) {
        auto* s = self.Get();
        // The counter is touched only when ok is false. Below the limit GiveUpAfterFailedJoin
        // returns false and the failure is shown by OnFinishJoinRoom; at the limit it has already
        // shown its own warning.
        if (!s || (!ok && s->GiveUpAfterFailedJoin(c))) return;
        s->OnFinishJoinRoom(ok, c);
    });
}

// Counts a failed request and returns true when the limit is reached, which tells the caller to
// stop handling the reply. If kMaxFailedJoins were 3, the first two calls would return false and
// the third would warn and return true. A successful create or join sets the count back to zero.
bool LobbyScreen::GiveUpAfterFailedJoin(int16_t code) {
    if (++failedJoins < kMaxFailedJoins) return false;
    engine::log::Error("LobbyScreen:: {} room requests failed in a row (last code {}); the service is down", failedJoins,
                       code);
    // Starts a fresh count, so the next visit gets the full number of attempts again.
    failedJoins = 0;
    online::ui::HideLoadingAds();
    // The warning's callback captures nothing from the lobby and can therefore run after the lobby
    // has been destroyed.
    online::ui::ShowWarning("ID_GUI_LOBBY_CONNECT_FAIL", [] {
        online::ui::Hide(GUIName::GUI_LobbyHandler);
        if (auto* launch = RoomMatchLaunch::TryInstance()) launch->CloseWaitingRoom();
    });
    return true;
}

void LobbyScreen::OnFinishCreateRoom(bool ok, int16_t code) {
    if (ok) {
        failedJoins = 0;
        if (data && data->OnFinishCreateRoom) data->OnFinishCreateRoom();
        online::ui::HideLoadingAds();
        return;
    }
    // Counting comes first: at the limit its warning, which also closes the lobby, replaces the
    // messages below.
    if (GiveUpAfterFailedJoin(code)) return;
    online::ui::HideLoadingAds();
    if (ServerCallback::IsServiceDown(code)) {
        online::ui::ShowWarning("ID_GUI_LOBBY_CONNECT_FAIL");
        return;
    }
    // Code -1 selects the connection text and other codes the generic one; the number is formatted
    // into either.
    const char* key = code == -1 ? "ID_GUI_LOBBY_CREATE_CONNECTION_FAIL" : "ID_GUI_LOBBY_CREATE_GENERIC_FAIL";
    ShowMessage(online::ui::Format(key, std::to_string(code)), 3);
}

// Shared by the join by code, the random join and JoinOrCreateByCode. It does not count failures
// itself.
void LobbyScreen::OnFinishJoinRoom(bool ok, int16_t code) {
    if (ok) {
        failedJoins = 0;
        // Joining uses the same owner callback as creating, since in both cases the player is now
        // in a room.
        if (data && data->OnFinishCreateRoom) data->OnFinishCreateRoom();
        online::ui::HideLoadingAds();
        return;
    }
    online::ui::HideLoadingAds();
    if (ServerCallback::IsServiceDown(code)) {
        online::ui::ShowWarning("ID_GUI_LOBBY_CONNECT_FAIL");
        return;
    }
    const char* key = code == -1 ? "ID_GUI_LOBBY_JOIN_CONNECTION_FAIL" : "ID_GUI_LOBBY_JOIN_GENERIC_FAIL";
    ShowMessage(online::ui::Format(key, std::to_string(code)), 3);
}

void LobbyScreen::OnFinishJoinLobby() {
    online::ui::HideLoadingAds();
    // The label was blank while the connection was being made.
    if (auto* p = PingUpdated.Get()) p->UpdateServer();
}

void LobbyScreen::OpenShop(int shopIndex) {
    online::ui::OpenShop(shopIndex);
    // Update polls this flag together with the shop's visibility to notice when the shop has
    // closed.
    shopOpen = true;
    if (auto* f = FishRender.Get()) f->SetActive(false);
}

void LobbyScreen::OnClickFishShop() { OpenShop(0); }
void LobbyScreen::OnClickBladeShop() { OpenShop(1); }

void LobbyScreen::OnShopClose() { RefreshFishRender(); }

void LobbyScreen::Update() {
    GUIBase::Update();
    // The shop closing brings the preview back (its selection may have changed).
    if (shopOpen && !online::ui::IsShowed(GUIName::GUI_ShopHandler)) {
        // Cleared first, so OnShopClose runs once per opening and not on every frame.
        shopOpen = false;
        OnShopClose();
    }
}

void LobbyScreen::OnClickEditFishName() {
    if (auto* in = YourNameInput.Get()) in->ActivateInputField();
}

void LobbyScreen::OnFishNameFinishUpdate(const std::string& text) {
    engine::log::Error("===> OnFishNameFinishUpdate:: {}", text);
    online::ui::CommitPlayerName(YourNameInput.Get(), text);
}

void LobbyScreen::OnClickChangeRegion() {
    ChangeRegionPopup::Data d;
    engine::Ref<LobbyScreen> self(this);
    // Run on closing without a change, or handed to the manager with the new region; either way it
    // redraws the region and ping labels.
    d.OnClose = [self] {
        if (auto* s = self.Get()) s->ReloadRegionItem();
    };
    online::ui::Show(GUIName::GUI_ChangeRegionHandler, {d});
    // The button stays disabled until ReloadRegionItem runs.
    if (auto* b = BtnSelectRegionButton.Get()) b->SetInteractable(false);
}

void LobbyScreen::ReloadRegionItem() {
    // The token is empty when no known region is saved, and is passed on as it is.
    if (auto* r = BtnSelectRegion.Get()) r->Init(ZentrelRegion::LastRegion());
    if (auto* p = PingUpdated.Get()) p->UpdateServer();
    if (auto* b = BtnSelectRegionButton.Get()) b->SetInteractable(true);
}

// Shows the selected fish and blade again. It is called on Show and whenever something that
// covered the preview closes. Without a user record both ids are empty.
void LobbyScreen::RefreshFishRender() {
    auto* data = user_record::Service();
    std::string fish = data && data->userData ? data->userData->FishIdSelected : "";
    std::string blade = data && data->userData ? data->userData->BladeIdSelected : "";
    if (auto* img = FishRenderImg.Get())
        if (auto c = PlayerInRoom::FishColor(fish)) img->color = *c;
    engine::GameObject* stage = FishRender.Get();
    // The preview is built on the first call only; later calls just give it the current ids.
    if (stage && !FishRenderPreview.Get()) {
        // The template's simple outline stays as the fallback; the preview draws over it.
        engine::ui::RectTransform* holder =
            GUIWidgets::MakeRect(&stage->transform(), "FishRenderPreview", {0, 0}, {800, 420});
        // Shrinks the 800 by 420 holder to about 336 by 176 in the stage's units.
        holder->transform().SetLocalScale({0.42f, 0.42f, 1});
        FishRenderPreview = holder->gameObject()->AddComponent<FishPreview>();
        // The outline parts are switched off only once the preview exists, so the stage keeps them
        // until then.
        for (const char* name : {"FishRenderImg", "FishRenderImgTail", "FishRenderImgEye"})
            if (engine::GameObject* part = engine::ui::TemplateRefs::FindByName(stage, name)) part->SetActive(false);
    }
    // Repeated on every refresh because the shop may have changed the selection.
    if (FishPreview* p = FishRenderPreview.Get()) p->Init(fish, blade);
    if (stage) stage->SetActive(true);
}

void LobbyScreen::ShowMessage(const std::string& text, float seconds) {
    if (auto* s = GetComponent<MessageStrip>()) s->ShowFor(text, seconds);
}

void LobbyScreen::HideMessage() {
    if (auto* s = GetComponent<MessageStrip>()) s->HideNow();
}
