/*
 * Builds the ocean map screen and leads from a tapped ocean to a started game. MapOcean::BindRefs
 * creates one ocean per catalogue map plus the popups and the tutorial, and has to run before
 * Show, which only refreshes what exists: selection, locks, callbacks and tutorial. A tap travels
 * from OceanChild through its callback to MapOcean, which picks a popup by the map's mode; the
 * popup's play callback then hands the selected fish, blade and map to GameService. Which oceans
 * are open and whether the tutorial is finished both depend on the player's listMapUnlocked.
 */
#include "meta/home/MapOcean.h"

#include <algorithm>
#include <stdexcept>

#include "data/config/GameConfigManager.h"
#include "data/devpanel/GameConfig.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/ShopScreenData.h"
#include "framework/services/LocalizedText.h"
#include "framework/util/RefSetters.h"
#include "game/flow/GameService.h"
#include "meta/home/FishPreview.h"
#include "meta/home/OceanTutorial.h"
#include "meta/popups/TextFormat.h"
#include "meta/progression/ProgressionMapManager.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/QmAdsManager.h"

namespace {
constexpr const char* kTutorialKey = "MapOceanTutorialFinished_";
constexpr const char* kTutorialEventKey = "MapOceanTutorialFinished_event_";

using user_record::Service;
using user_record::User;
using fw::Gui;

using fw::SetActive;

MapData* FindMap(const std::string& id) {
    GameConfigManager* cfg = GameConfigManager::TryInstance();
    return cfg ? cfg->FishDataConfig.GetMapById(id) : nullptr;
}

void FlushSettings() { engine::Settings::Instance().Flush(); }

void OnClick(engine::ui::Button* b, const engine::Component* owner, const char* name, std::function<void()> fn) {
    if (b) b->onClick.Add(engine::Delegate<void()>::Keyed(owner, name, std::move(fn)));
}

void PlayPress() {
    if (GameService* gs = GameService::TryInstance()) gs->PlayBtnPress();
}
}  // namespace

// ---- OceanChild ----

void OceanChild::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    selectedGo = refs.Find("selectedGo");
    LockGo = refs.Find("LockGo");
    auto* button = refs.Get<engine::ui::Button>("OceanButton");
    OceanNameText = refs.Get<engine::ui::Text>("OceanNameText");
    LevelUnlock = refs.Get<engine::ui::Text>("LevelUnlock");
    OceanIconImage = refs.Get<engine::ui::Image>("OceanIconImage");
    // The lookups run first and Check then reports on them together. The button is dereferenced
    // only below this line, so a template with a missing part ends in an exception, not a null
    // access.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    OceanButton = button->gameObject();
    OnClick(button, this, "OnChildClicked", [this] { OnChildClicked(); });
}

void OceanChild::SetUnlock(bool unlocked) {
    if (engine::ui::Text* t = LevelUnlock.Get()) {
        const ProgressionMapManager* ladder = ProgressionMapManager::TryInstance();
        // Without a ladder the level is -1, which hides the label below just as 0 does. A locked
        // ocean with level 5 shows its label; an unlocked one does not.
        const int level = ladder ? ladder->GetLevelUnlockItem(mapId, ProgressionMapManager::mapType) : -1;
        SetLocalizedText(*t, "ID_GUI_OCEAN_LEVEL_UNLOCK", {std::to_string(level)});
        t->gameObject()->SetActive(level > 0 && !unlocked);
    }
    if (!IsCheckUnlock) return;
    SetActive(LockGo, !unlocked);
    SetActive(OceanButton, unlocked);
    const engine::Color tint = unlocked ? engine::Color::White() : engine::Color{0.5f, 0.5f, 0.5f, 1};
    if (engine::ui::Image* i = OceanIconImage.Get()) i->tint = tint;
    // The name sits below the lock's shade and stays readable on a locked door.
    if (engine::ui::Text* t = OceanNameText.Get()) t->tint = engine::Color::White();
}

void OceanChild::SetStatus(bool selected) { SetActive(selectedGo, selected); }

void OceanChild::OnChildClicked() {
    OnChildCallback(this);
}

// ---- ChoseOceanPopup ----

void ChoseOceanPopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    titleText = refs.Get<engine::ui::Text>("titleText");
    messageText = refs.Get<engine::ui::Text>("messageText");
    BossParent = refs.Find("BossParent");
    playButton = refs.Find("playButton");
    auto* play = refs.Get<engine::ui::Button>("btnPlay");
    auto* equip = refs.Get<engine::ui::Button>("btnEquipWeapon");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    btnPlay = play->gameObject();
    btnEquipWeapon = equip->gameObject();
    OnClick(play, this, "OnPlayClicked", [this] { OnPlayClicked(); });
    OnClick(equip, this, "OnClickShopBlade", [this] { OnClickShopBlade(); });
    OnClick(close, this, "OnCloseClicked", [this] { OnCloseClicked(); });
}

void ChoseOceanPopup::Show(const std::string& map, bool) {
    mapId = map;
    const MapData* data = FindMap(map);
    if (engine::ui::Text* t = titleText.Get()) SetLocalizedText(*t, data ? data->Title : std::string(), {});
    if (engine::ui::Text* t = messageText.Get()) SetLocalizedText(*t, data ? data->Message : std::string(), {});
    if (engine::GameObject* parent = BossParent.Get()) {
        // The catalogue's boss scale is in world units; the preview keeps its proportion to 70.
        const float s = data ? data->BossScale / 70.0f : 1.0f;
        // A BossScale of 35 gives 0.5 and one of 140 gives 2; without map data the scale stays at
        // 1.
        parent->transform().SetLocalScale({s, s, s});
        const std::string boss = data ? data->BossId : std::string();
        engine::GameObject* old = bossGo.Get();
        // The preview object is named after its boss, so the name tells whether it can be reused.
        // Reopening the same map keeps it; another boss replaces it.
        if (!old || old->name() != boss) {
            if (old) engine::Destroy(old);
            engine::GameObject* go = engine::GameObject::Create(boss, &parent->transform());
            auto* rt = go->AddComponent<engine::ui::RectTransform>();
            rt->SetSizeDelta({300, 300});
            // The drawn fish is about twice the frame's width: halved it fits the stage.
            const float k = (boss == "mechaBoss" ? 0.8f : 1.0f) * 0.55f;
            // This is 0.8 * 0.55 = 0.44 for mechaBoss, which is also flattened to zero depth, and
            // 0.55 for other bosses.
            go->transform().SetLocalScale({k, k, boss == "mechaBoss" ? 0.0f : 1.0f});
            go->AddComponent<FishPreview>()->Init(boss, std::string());
            bossGo = go;
        }
        if (engine::GameObject* b = bossGo.Get()) b->SetActive(true);
    }
    SetActive(playButton, true);
    gameObject()->SetActive(true);
    if (map == "relic") {
        UserDataService* d = Service();
        UserData* u = User();
        const GameConfigManager* cfg = GameConfigManager::TryInstance();
        const BladeData* blade = cfg && u ? cfg->FishDataConfig.GetBladeShopById(u->BladeIdSelected) : nullptr;
        // A missing link anywhere from the user to the blade's ShopData counts as not legend, and
        // the player then gets the equip button in place of play. Exactly one of the two buttons
        // is active in either branch.
        const bool legend = d && blade && blade->ShopData && blade->ShopData->Rate == ItemRate::Legend;
        SetActive(btnPlay, legend);
        SetActive(btnEquipWeapon, !legend);
    } else {
        SetActive(btnPlay, true);
        SetActive(btnEquipWeapon, false);
    }
}

void ChoseOceanPopup::Hide() {
    // Dropping the callback means a hidden popup can no longer start a game; whoever shows it
    // again has to attach a new one, as OnOceanChildClicked does after Show.
    OnChoseOceanCallback.Clear();
    gameObject()->SetActive(false);
}

void ChoseOceanPopup::OnPlayClicked() {
    if (!mapId.empty()) OnChoseOceanCallback(mapId);
}

void ChoseOceanPopup::OnCloseClicked() {
    PlayPress();
    Hide();
}

void ChoseOceanPopup::OnClickShopBlade() {
    GUIManagerBase* gui = Gui();
    if (!gui) return;
    ShopScreenData data;
    data.ShopIndex = 1;
    gui->ShowGUI(GUIName::GUI_ShopHandler, {data});
    gui->HideGUI(GUIName::GUI_MapOceanHandler);
}

void ChoseOceanPopup::OnPlayOnlineClicked() {
    // The choice goes into the running session and the user record before the lobby opens. The
    // record also decides which ocean MapOcean::Show marks as selected.
    if (GameService* gs = GameService::TryInstance()) gs->CurrentSession.MapId = mapId;
    if (UserData* u = User()) u->MapIdSelected = mapId;
    // The lobby screen reconnects by itself when it opens.
    if (GUIManagerBase* gui = Gui()) {
        gui->ShowGUI(GUIName::GUI_LobbyHandler);
        gui->HideGUI(GUIName::GUI_MapOceanHandler);
    }
}

// ---- MapOcean ----

std::string MapOcean::LastMapIdUnlocked() {
    UserData* u = User();
    // The list's last entry is taken as the newest unlock, which holds as long as new maps are
    // appended.
    return u && !u->listMapUnlocked.empty() ? u->listMapUnlocked.back() : std::string();
}

// Tied to the newest map, so a new unlock reopens the tutorial: with "a" finished and "b" then
// appended, the key ending in "b" is read, has no value yet and yields 0, that is, not finished.
bool MapOcean::IsFinishTutorial() { return PlayerPrefsHelper::GetInt(kTutorialKey + LastMapIdUnlocked(), 0) > 0; }

void MapOcean::SetIsFinishTutorial(int value) {
    // Writes under the key that IsFinishTutorial reads, so it has to be called while the finished
    // map is still last in the list.
    PlayerPrefsHelper::SetInt(kTutorialKey + LastMapIdUnlocked(), value);
    FlushSettings();
}

bool MapOcean::IsShowTutorialEvent(const std::string& mapId) {
    const MapData* data = FindMap(mapId);
    const bool event = data && data->Id == mapId && data->ShopData && data->ShopData->MapEvent != MapEvent::Default;
    // True for an event map until SetFinishTutorialEvent stores 1 for it; the default of 0 makes a
    // map without a stored value count as unseen.
    return event && PlayerPrefsHelper::GetInt(kTutorialEventKey + mapId, 0) <= 0;
}

void MapOcean::SetFinishTutorialEvent(const std::string& mapId) {
    PlayerPrefsHelper::SetInt(kTutorialEventKey + mapId, 1);
    FlushSettings();
}

void MapOcean::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    engine::GameObject* content = refs.Find("OceanContent");
    engine::GameObject* popups = refs.Find("Popups");
    auto* online = refs.Get<engine::ui::Button>("OnlinePvPGo");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    OnlinePvPGo = online->gameObject();
    scrollContent = engine::ui::RectTransform::Of(content);
    OnClick(online, this, "OnOnlineClick", [this] { OnOnlineClick(); });
    OnClick(close, this, "OnCloseClicked", [this] { OnCloseClicked(); });

    // One ocean per catalogue map, in catalogue order, named after the map.
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    const std::vector<MapData> maps = cfg ? cfg->FishDataConfig.MapDatas : std::vector<MapData>{};
    constexpr float kStep = 360;
    for (size_t i = 0; i < maps.size(); ++i) {
        engine::GameObject* go = engine::ui::TemplateLoader::Load("OceanChild", &content->transform());
        if (!go) throw std::runtime_error("MapOcean: template OceanChild did not load");
        // Show compares this object name with listMapUnlocked, so renaming the object would lock
        // the ocean; mapId below serves selection and lookup.
        go->SetName(maps[i].Id);
        // Oceans stand at x 200, 560, 920 and so on; for three maps the content becomes 200 + 360
        // * 3 = 1280 wide.
        if (auto* rt = engine::ui::RectTransform::Of(go)) rt->SetAnchoredPosition({200 + kStep * i, 0});
        auto* child = go->AddComponent<OceanChild>();
        child->BindRefs();
        child->mapId = maps[i].Id;
        child->IsCheckUnlock = true;
        if (engine::ui::Text* t = child->OceanNameText.Get()) SetLocalizedText(*t, maps[i].Title, {});
        OceanChilds.push_back(child);
    }
    if (auto* rt = scrollContent.Get()) rt->SetSizeDelta({200 + kStep * maps.size(), rt->sizeDelta().y});

    // Each name is paired with the address of the member it fills, so one loop can build the five
    // popups from one template. A new popup needs an entry here and in AllPopups, or Show will not
    // hide it.
    const std::pair<const char*, engine::Ref<ChoseOceanPopup>*> slots[] = {
        {"choseMapPopup", &choseMapPopup},           {"choseGoldenFishMapPopup", &choseGoldenFishMapPopup},
        {"choseDreamMapPopup", &choseDreamMapPopup}, {"choseRuinsMapPopup", &choseRuinsMapPopup},
        {"choseRelicMapPopup", &choseRelicMapPopup},
    };
    for (const auto& [name, slot] : slots) {
        engine::GameObject* go = engine::ui::TemplateLoader::Load("ChoseOceanPopup", &popups->transform());
        if (!go) throw std::runtime_error("MapOcean: template ChoseOceanPopup did not load");
        go->SetName(name);
        auto* popup = go->AddComponent<ChoseOceanPopup>();
        popup->BindRefs();
        *slot = popup;
    }
    engine::GameObject* tut = engine::ui::TemplateLoader::Load("OceanTutorial", &gameObject()->transform());
    if (!tut) throw std::runtime_error("MapOcean: template OceanTutorial did not load");
    auto* t = tut->AddComponent<OceanTutorial>();
    t->BindRefs();
    tutorial = t;
    // Comes last so that the loaded oceans, popups and tutorial are already under this object when
    // its texts are bound.
    LocalizedText::BindAll(*gameObject());
}

std::vector<engine::Ref<ChoseOceanPopup>> MapOcean::AllPopups() const {
    return {choseMapPopup, choseGoldenFishMapPopup, choseDreamMapPopup, choseRuinsMapPopup, choseRelicMapPopup};
}

OceanChild* MapOcean::FindChild(const std::string& mapId) const {
    for (const auto& c : OceanChilds)
        if (OceanChild* child = c.Get(); child && child->mapId == mapId) return child;
    return nullptr;
}

bool MapOcean::Show(const GUIParams& parameters) {
    // The placement may arrive as an int or as the enum; any_cast matches the exact type, so both
    // are tried. With neither, the value from the previous Show stays.
    if (!parameters.empty())
        if (const int* p = std::any_cast<int>(&parameters[0])) placement = *p;
    if (!parameters.empty())
        if (const auto* p = std::any_cast<OceanTutorial::Placement>(&parameters[0])) placement = static_cast<int>(*p);

    const GameService* gs = GameService::TryInstance();
    const FirebaseConfig* remote = gs ? gs->FirebaseRemoteConfig.get() : nullptr;
    SetActive(OnlinePvPGo, (remote && remote->AB_PvP2) || GameConfig::EnablePvP());

    for (const auto& p : AllPopups())
        if (ChoseOceanPopup* popup = p.Get()) popup->Hide();
    if (OceanTutorial* t = tutorial.Get()) t->Hide();

    UserData* u = User();
    curOceanChildSelected = nullptr;
    for (const auto& c : OceanChilds) {
        OceanChild* child = c.Get();
        if (!child) continue;
        // The screen can be shown many times with the same children; without this Clear each
        // opening would add another handler and one tap would be handled several times.
        child->OnChildCallback.Clear();
        child->OnChildCallback += ENGINE_DELEGATE(void(OceanChild*), this, OnOceanChildClicked);
        const bool selected = u && u->MapIdSelected == child->mapId;
        child->SetStatus(selected);
        if (selected) curOceanChildSelected = child;
        const bool unlocked = u && std::find(u->listMapUnlocked.begin(), u->listMapUnlocked.end(),
                                             child->gameObject()->name()) != u->listMapUnlocked.end();
        child->SetUnlock(unlocked);
    }

    if (OceanTutorial* t = tutorial.Get()) {
        // The minigame placement is shown even after the map tutorial is finished and carries no
        // map id; other placements are shown only while it is unfinished.
        if (placement == static_cast<int>(OceanTutorial::Placement::Minigame))
            t->Show(OceanTutorial::Placement::Minigame, std::string());
        if (!IsFinishTutorial()) t->Show(static_cast<OceanTutorial::Placement>(placement), LastMapIdUnlocked());
    }
    if (QmAdsManager* ads = QmAdsManager::TryInstance()) ads->ShowCutScreenAdDelay("activity_fail", true, 1.0f);
    return GUIBase::Show(parameters);
}

void MapOcean::OnEndShowing() {
    GUIBase::OnEndShowing();
    if (AdsManager* ads = AdsManager::TryInstance()) {
        // The banner stays away until the tutorial for the newest map is done.
        if (IsFinishTutorial()) ads->ShowBannerAds();
        else ads->HideBannerAds();
    }
}

void MapOcean::HideAllPopup() {
    for (const auto& p : {choseMapPopup, choseGoldenFishMapPopup, choseDreamMapPopup})
        if (ChoseOceanPopup* popup = p.Get()) popup->Hide();
    if (OceanTutorial* t = tutorial.Get()) t->Hide();
}

void MapOcean::OnOceanChildClicked(OceanChild* child) {
    if (!child) return;
    const MapData* data = FindMap(child->mapId);
    const MapMode mode = data && data->Id == child->mapId ? data->MapMode : MapMode::Default;
    engine::Ref<ChoseOceanPopup> popup = choseMapPopup;
    switch (mode) {
        case MapMode::GoldenFish: popup = choseGoldenFishMapPopup; break;
        case MapMode::DreamTowers: popup = choseDreamMapPopup; break;
        case MapMode::Ruins: popup = choseRuinsMapPopup; break;
        case MapMode::Relic:
            // Relic maps are answered by a queued message screen; the return leaves
            // curChoseMapPopup as it was and opens no popup.
            if (GUIManagerBase* gui = Gui()) gui->ShowGUIQueue(GUIName::GUI_MapRelicMessageHandler);
            return;
        default: break;
    }
    curChoseMapPopup = popup;
    ChoseOceanPopup* p = popup.Get();
    if (!p) return;
    p->Show(child->mapId);
    // Replaces the handler from an earlier tap, so one press of play starts one game.
    p->OnChoseOceanCallback.Clear();
    // User and service are looked up at the press, not when the popup opens, so a fish or blade
    // changed in between is the one that goes into the game.
    p->OnChoseOceanCallback += [](const std::string& mapId) {
        UserData* u = User();
        GameService* gs = GameService::TryInstance();
        if (!u || !gs) {
            engine::log::Error("MapOcean::Play:: no data service or flow service");
            return;
        }
        gs->PlayGame(u->PlayerName, u->FishIdSelected, u->BladeIdSelected, mapId);
    };
}

void MapOcean::OnCloseClicked() {
    PlayPress();
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(GUIName::GUI_MapOceanHandler);
}

void MapOcean::OnOnlineClick() {
    if (GUIManagerBase* gui = Gui()) gui->ShowGUI(GUIName::GUI_LobbyHandler);
}

void MapOcean::OnBackKeyAndroid() {
    // Back does nothing while the tutorial is unfinished; after that it closes an open popup first
    // and the screen only on the next press.
    if (!IsFinishTutorial()) return;
    if (ChoseOceanPopup* p = curChoseMapPopup.Get(); p && p->IsOpen()) {
        p->Hide();
        return;
    }
    OnCloseClicked();
}

// ---- MapButtonCount ----

void MapButtonCount::OnEnable() {
    UserData* u = User();
    // Three unlocked maps give "4" and no user gives "1". The count is read only when the object
    // is enabled, so a later unlock shows at the next enabling.
    if (engine::ui::Text* t = CountText.Get())
        t->SetText(std::to_string((u ? static_cast<int>(u->listMapUnlocked.size()) : 0) + 1));
}
