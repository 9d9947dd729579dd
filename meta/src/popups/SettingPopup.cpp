/*
 * Runs the settings screen: six switches, a feedback address, and links to the language, region,
 * privacy and agreement pages. Show loads the switches from the player record and fits the layout
 * to the platform and the channel. Taps on a switch go through PopupKit, which updates the flag,
 * the look and the record, and Hide asks for a save. A stream ad is up from the end of showing to
 * the start of hiding.
 */
#include "meta/popups/SettingPopup.h"

#include <stdexcept>

#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/VisualStateSwitcher.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedManager.h"
#include "framework/services/LocalizedText.h"
#include "game/flow/GameService.h"
#include "meta/popups/PopupKit.h"
#include "sdk/bridge/YtManager.h"

namespace {
// True for an empty string as well, since there is then no character to find.
bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// Skips a missing button without an error of its own; the Check at the end of BindRefs is what
// stops the setup.
void Button(engine::ui::TemplateRefs& refs, const char* name, engine::Delegate<void()> onClick) {
    if (auto* b = refs.Get<engine::ui::Button>(name)) b->onClick.Add(std::move(onClick));
}
}  // namespace

void SettingPopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    streamAdRect = refs.Get<engine::ui::RectTransform>("streamAdRect");
    Bg = refs.Get<engine::ui::RectTransform>("Bg");
    EmailText = refs.Get<engine::ui::Text>("EmailText");
    btnMoreObj = refs.Find("MoreGroup");
    ControllerGroup = refs.Find("ControllerGroup");
    ControllerRoot = refs.Find("ControllerRoot");
    BoosterRoot = refs.Find("BoosterRoot");
    SwapGroup = refs.Find("SwapGroup");
    // Each switch is tied to its own handler here, while its look is set later in Show, when the
    // record has been read.
    MusicState = PopupKit::Bind(refs, "btnMusic", ENGINE_DELEGATE(void(), this, OnMusicClicked));
    SoundState = PopupKit::Bind(refs, "btnSound", ENGINE_DELEGATE(void(), this, OnSoundClicked));
    HapticState = PopupKit::Bind(refs, "btnHaptic", ENGINE_DELEGATE(void(), this, OnHapticClicked));
    ControllerState = PopupKit::Bind(refs, "btnController", ENGINE_DELEGATE(void(), this, OnControllerClicked));
    BoosterState = PopupKit::Bind(refs, "btnBooster", ENGINE_DELEGATE(void(), this, OnBoosterClicked));
    SwapControllerBoosterState = PopupKit::Bind(refs, "btnSwap", ENGINE_DELEGATE(void(), this, OnSwapClicked));
    Button(refs, "btnLanguage", ENGINE_DELEGATE(void(), this, OnChangeLanguageClicked));
    Button(refs, "btnRegion", ENGINE_DELEGATE(void(), this, OnChangeRegionClicked));
    Button(refs, "btnPrivacy", ENGINE_DELEGATE(void(), this, OnBtnPrivacyClicked));
    Button(refs, "btnProtocol", ENGINE_DELEGATE(void(), this, OnBtnProtocolClicked));
    Button(refs, "btnMore", ENGINE_DELEGATE(void(), this, OnBtnOppoMore));
    Button(refs, "btnOk", ENGINE_DELEGATE(void(), this, OnClickOK));
    Button(refs, "btnShowConfig", ENGINE_DELEGATE(void(), this, OnShowConfigClicked));
    if (!refs.Check()) throw std::runtime_error(refs.error());
    LocalizedText::BindAll(*gameObject());
}

bool SettingPopup::Show(const GUIParams& parameters) {
    KeepData(parameters, data);
    const std::string email = GetEmail();
    if (engine::ui::Text* t = EmailText.Get()) {
        // Switched both ways on each show, so the line comes back when an address is available
        // again.
        t->gameObject()->SetActive(!Blank(email));
        if (!Blank(email)) {
            std::string line = LocalizedManager::GetText("ID_GUI_SETTING_FEEDBACK_EMAIL");
            const size_t at = line.find("{0}");
            // The address replaces the three characters of "{0}", so "Mail: {0}" becomes "Mail: "
            // and the address. A translation without the placeholder gets the address at its end.
            t->SetText(at == std::string::npos ? line + email : line.replace(at, 3, email));
        }
    }
    UserDataService* d = UserDataService::TryInstance();
    // Without a loaded record the flags keep their present values, and the switches below still
    // show them.
    if (const UserData* u = d ? d->UserData() : nullptr) {
        enableMusic = u->EnableMusic;
        enableSound = u->EnableSound;
        enableHaptic = u->EnableHaptic;
        enableDynamicController = u->EnableDynamicController;
        enableDynamicBooster = u->EnableDynamicBooster;
        swapControllerBooster = u->EnableSwapControllerBooster;
    }
    PopupKit::SetLook(MusicState, enableMusic);
    PopupKit::SetLook(SoundState, enableSound);
    PopupKit::SetLook(HapticState, enableHaptic);
    PopupKit::SetLook(ControllerState, enableDynamicController);
    PopupKit::SetLook(BoosterState, enableDynamicBooster);
    PopupKit::SetLook(SwapControllerBoosterState, swapControllerBooster);
    // Depends on swapControllerBooster, so it has to follow the loading of the flags.
    PlaceFirstControl();

    GameService* gs = GameService::TryInstance();
    const bool web = gs && gs->IsWebGLFlow();
    // The web flow has neither the controller group nor the swap group, and the background takes
    // kHeightWeb in place of kHeightFull. Its width is kept.
    PopupKit::SetActive(ControllerGroup, !web);
    PopupKit::SetActive(SwapGroup, !web);
    if (auto* bg = Bg.Get()) bg->SetSizeDelta({bg->sizeDelta().x, web ? kHeightWeb : kHeightFull});
    TrySetBtnMoreActive();
    return GUIBase::Show(parameters);
}

// Puts the booster block at sibling index 0 when the swap is on, and the controller block there
// when it is off. Nothing is moved if the block is already first.
void SettingPopup::PlaceFirstControl() {
    engine::GameObject* first = (swapControllerBooster ? BoosterRoot : ControllerRoot).Get();
    if (first && first->transform().GetSiblingIndex() != 0) first->transform().SetSiblingIndex(0);
}

std::string SettingPopup::GetEmail() { return YtManager::GetQmEmail(); }

void SettingPopup::TrySetBtnMoreActive() {
    const std::string channel = YtManager::GetChannel();
    const bool canMore = YtManager::CheckOpenMoreActive();
    engine::log::Error("Qm 当前渠道为：{0}, canActiveOpenMore = {1}", channel, canMore ? "True" : "False");
    // Both conditions must hold: the channel is exactly "oppo" and the platform call allows the
    // page. On any other channel the group stays hidden.
    PopupKit::SetActive(btnMoreObj, channel == "oppo" && canMore);
}

void SettingPopup::OnEndShowing() {
    GUIBase::OnEndShowing();
    PopupKit::ShowStreamAd(streamAdRect);
}

void SettingPopup::OnBeginHidding() {
    GUIBase::OnBeginHidding();
    // Matches the ShowStreamAd in OnEndShowing; without it the ad could stay up after the popup is
    // gone.
    PopupKit::CloseStreamAd();
}

void SettingPopup::Hide(const GUIParams& parameters) {
    GUIBase::Hide(parameters);
    // Taps have already put their values into the record, so closing the screen only has to ask
    // for the save.
    if (UserDataService* d = UserDataService::TryInstance()) d->Save(false);
}

// The flag is passed by reference, so PopupKit changes this popup's own copy and the next tap
// starts from the new value.
void SettingPopup::OnMusicClicked() { PopupKit::FlipMusic(enableMusic, MusicState); }
void SettingPopup::OnSoundClicked() { PopupKit::FlipSound(enableSound, SoundState); }
void SettingPopup::OnHapticClicked() { PopupKit::FlipHaptic(enableHaptic, HapticState); }
void SettingPopup::OnControllerClicked() { PopupKit::FlipDynamicController(enableDynamicController, ControllerState); }
void SettingPopup::OnBoosterClicked() { PopupKit::FlipDynamicBooster(enableDynamicBooster, BoosterState); }
void SettingPopup::OnSwapClicked() {
    PopupKit::FlipSwap(swapControllerBooster, SwapControllerBoosterState);
    // The order changes while the popup is open. It must follow the flip, because
    // PlaceFirstControl reads the new flag.
    PlaceFirstControl();
}

void SettingPopup::OnChangeLanguageClicked() {
    // Settings is hidden before the next screen is shown, so the hide request for this popup
    // always comes first.
    PopupKit::HideScreen(GUIName::GUI_SettingHandler);
    PopupKit::ShowScreen(GUIName::GUI_ChangeLanguageHandler);
}

void SettingPopup::OnChangeRegionClicked() {
    PopupKit::HideScreen(GUIName::GUI_SettingHandler);
    PopupKit::ShowScreen(GUIName::GUI_ChangeRegionHandler);
}

void SettingPopup::OnBtnPrivacyClicked() { YtManager::OpenPrivacyPolicy(); }
void SettingPopup::OnBtnProtocolClicked() { YtManager::OpenUserAgreement(); }
void SettingPopup::OnBtnOppoMore() { YtManager::OpenMore(); }
void SettingPopup::OnClickOK() { PopupKit::HideScreen(GUIName::GUI_SettingHandler); }
// Back acts as OK: switches already tapped keep their new values, as there is no cancel.
void SettingPopup::OnBackKeyAndroid() { OnClickOK(); }

void SettingPopup::OnShowConfigClicked() {
    // The resume callback is passed along so that it runs before the config screen opens. Without
    // data an empty one is passed, and the screen opens all the same.
    PopupKit::TapDeveloperDoor(count, data ? data->OnResumClicked : std::function<void()>{});
}
