/*
 * Holds the steps that the popups share: switches for the player settings, stream ads, sounds,
 * guarded callbacks, and showing or hiding screens by id. Bind builds a switch from a button, and
 * the Flip methods then change the caller's flag, the switch's look and the player record in one
 * go. Services are looked up at each call, and a call whose service is absent is skipped.
 */
#include "meta/popups/PopupKit.h"

#include <exception>

#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/VisualStateSwitcher.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/AudioController.h"
#include "framework/util/SoundName.h"
#include "sdk/ads/QmAdsManager.h"

namespace {
using Setter = void (UserDataService::*)(bool);

// Takes the setter as a member pointer, so that every switch shares the same check for a loaded
// record.
void Write(Setter setter, bool on) {
    UserDataService* d = UserDataService::TryInstance();
    if (!d || !d->UserData()) {
        engine::log::Error("PopupKit:: no saved record, the switch is not kept");
        return;
    }
    (d->*setter)(on);
}

// The caller's flag is flipped first because the look and the record both take the new value from
// it. If there is no record, the flag and the look still change but nothing is stored.
void Flip(bool& local, const engine::Ref<engine::ui::VisualStateSwitcher>& sw, Setter setter) {
    local = !local;
    PopupKit::SetLook(sw, local);
    Write(setter, local);
    PopupKit::PlayPress();
}
}  // namespace

engine::ui::VisualStateSwitcher* PopupKit::Bind(engine::ui::TemplateRefs& refs, const std::string& name,
                                                       engine::Delegate<void()> onClick) {
    auto* button = refs.Get<engine::ui::Button>(name);
    // The caller's refs.Check() is expected to report the missing button, so nothing is thrown
    // here.
    if (!button) return nullptr;
    engine::GameObject* go = button->gameObject();
    engine::GameObject* on = engine::ui::TemplateRefs::FindByName(go, "On");
    engine::GameObject* off = engine::ui::TemplateRefs::FindByName(go, "Off");
    auto* sw = go->AddComponent<engine::ui::VisualStateSwitcher>();
    // Each child found is entered in both looks with opposite flags: "On" is shown in the on look
    // and hidden in the off look. A button may have only one of the two children.
    if (on) {
        sw->onLooks.push_back({on, true, {}, {}, {}});
        sw->offLooks.push_back({on, false, {}, {}, {}});
    }
    if (off) {
        sw->onLooks.push_back({off, false, {}, {}, {}});
        sw->offLooks.push_back({off, true, {}, {}, {}});
    }
    button->onClick.Add(std::move(onClick));
    return sw;
}

void PopupKit::SetLook(const engine::Ref<engine::ui::VisualStateSwitcher>& sw, bool on) {
    // Does nothing when the switch was not bound or is gone.
    if (auto* s = sw.Get()) s->SetState(on);
}

void PopupKit::FlipMusic(bool& local, const engine::Ref<engine::ui::VisualStateSwitcher>& sw) {
    Flip(local, sw, &UserDataService::SetEnableMusic);
    AudioController* audio = AudioController::TryInstance();
    if (!audio) return;
    // Flip has already changed local, so it holds the new state here: true starts the music and
    // false stops it.
    if (local) audio->ForcePlayBgMusic(SoundName::BgMusic);
    else audio->ForceStopBgMusic();
}

void PopupKit::FlipSound(bool& local, const engine::Ref<engine::ui::VisualStateSwitcher>& sw) {
    Flip(local, sw, &UserDataService::SetEnableSound);
}

void PopupKit::FlipHaptic(bool& local, const engine::Ref<engine::ui::VisualStateSwitcher>& sw) {
    Flip(local, sw, &UserDataService::SetEnableHaptic);
    if (local)
        if (AudioController* audio = AudioController::TryInstance()) audio->HapticKill();
}

void PopupKit::FlipDynamicController(bool& local, const engine::Ref<engine::ui::VisualStateSwitcher>& sw) {
    Flip(local, sw, &UserDataService::SetEnableDynamicController);
}

void PopupKit::FlipDynamicBooster(bool& local, const engine::Ref<engine::ui::VisualStateSwitcher>& sw) {
    Flip(local, sw, &UserDataService::SetEnableDynamicBooster);
}

void PopupKit::FlipSwap(bool& local, const engine::Ref<engine::ui::VisualStateSwitcher>& sw) {
    Flip(local, sw, &UserDataService::SetEnableSwapControllerBooster);
}

// The counter belongs to the calling popup and has no time limit, so slow taps add up too. With
// count at kDoorTaps - 1, the next tap sets it back to 0, runs the resume action and then opens
// the config screen.
void PopupKit::TapDeveloperDoor(int& count, const std::function<void()>& onResume) {
    ++count;
    if (count < kDoorTaps) return;
    count = 0;
    RunAction(onResume, "OnResumClicked");
    ShowScreen(GUIName::GUI_GameConfigHandler);
}

void PopupKit::ShowStreamAd(const engine::Ref<engine::ui::RectTransform>& rect) {
    if (QmAdsManager* ads = QmAdsManager::TryInstance()) ads->ShowStreamAds(rect.Get());
}

void PopupKit::CloseStreamAd() {
    if (QmAdsManager* ads = QmAdsManager::TryInstance()) ads->CloseAd("load_msg");
}

void PopupKit::PlayPress() { PlaySound(SoundName::btnPress); }

void PopupKit::PlaySound(const char* clip) {
    if (AudioController* audio = AudioController::TryInstance()) audio->PlaySFX(clip, 1);
}

// True means that the action ran to its end. An empty action also gives false, so a caller that
// treats false as a failure must first test for an empty one, as MessagePopup does.
bool PopupKit::RunAction(const std::function<void()>& f, const char* who) {
    if (!f) return false;
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        engine::log::Error("{}:: {}", who, e.what());
    } catch (...) {
        engine::log::Error("{}:: the action failed", who);
    }
    return false;
}

void PopupKit::ShowScreen(int id) {
    if (GUIManagerBase* gui = GUIManagerBase::instance()) gui->ShowGUI(id);
}

void PopupKit::HideScreen(int id) {
    if (GUIManagerBase* gui = GUIManagerBase::instance()) gui->HideGUI(id);
}
