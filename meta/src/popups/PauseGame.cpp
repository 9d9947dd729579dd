/*
 * Runs the pause menu: three setting switches, resume, home and a hidden way to the config screen.
 * Show copies the settings from the player record into local flags and sets the switches to match.
 * Each tap goes through PopupKit, which changes the flag, the look and the record together, and
 * Hide asks for a save. Resume and home only run the caller's callbacks.
 */
#include "meta/popups/PauseGame.h"

#include <stdexcept>

#include "data/player/UserDataService.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/VisualStateSwitcher.h"
#include "framework/services/LocalizedText.h"
#include "game/flow/GameService.h"
#include "meta/popups/PopupKit.h"

void PauseGame::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    // Bind returns null for a missing button and leaves the report to the Check below, which has
    // to pass before the plain buttons are dereferenced.
    MusicState = PopupKit::Bind(refs, "btnMusic", ENGINE_DELEGATE(void(), this, OnMusicClicked));
    SoundState = PopupKit::Bind(refs, "btnSound", ENGINE_DELEGATE(void(), this, OnSoundClicked));
    HapticState = PopupKit::Bind(refs, "btnHaptic", ENGINE_DELEGATE(void(), this, OnHapticClicked));
    auto* resume = refs.Get<engine::ui::Button>("btnResume");
    auto* home = refs.Get<engine::ui::Button>("homeGo");
    auto* door = refs.Get<engine::ui::Button>("btnShowConfig");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    HomeGo = home->gameObject();
    resume->onClick.Add(ENGINE_DELEGATE(void(), this, OnResumeClicked));
    home->onClick.Add(ENGINE_DELEGATE(void(), this, OnHomeClicked));
    door->onClick.Add(ENGINE_DELEGATE(void(), this, OnShowConfigClicked));
    LocalizedText::BindAll(*gameObject());
}

bool PauseGame::Show(const GUIParams& parameters) {
    KeepData(parameters, data);
    UserDataService* d = UserDataService::TryInstance();
    // Without a loaded record the flags keep the values they had.
    if (const UserData* u = d ? d->UserData() : nullptr) {
        enableMusic = u->EnableMusic;
        enableSound = u->EnableSound;
        enableHaptic = u->EnableHaptic;
    }
    GameService* gs = GameService::TryInstance();
    // Home is hidden while the tutorial session is above 0. With no game service it stays visible.
    PopupKit::SetActive(HomeGo, !gs || gs->TutorialSession() <= 0);
    PopupKit::SetLook(MusicState, enableMusic);
    PopupKit::SetLook(SoundState, enableSound);
    PopupKit::SetLook(HapticState, enableHaptic);
    return GUIBase::Show(parameters);
}

void PauseGame::Hide(const GUIParams& parameters) {
    GUIBase::Hide(parameters);
    if (UserDataService* d = UserDataService::TryInstance()) d->Save(false);
}

void PauseGame::OnResumeClicked() {
    if (data) PopupKit::RunAction(data->OnResumClicked, "PauseGame::OnResumClicked");
}

void PauseGame::OnBackKeyAndroid() {
    OnResumeClicked();
    // The resume callback goes first, then the base class does its own back key handling.
    GUIBase::OnBackKeyAndroid();
}

void PauseGame::OnHomeClicked() {
    if (data) PopupKit::RunAction(data->OnHomeClicked, "PauseGame::OnHomeClicked");
}

void PauseGame::OnMusicClicked() { PopupKit::FlipMusic(enableMusic, MusicState); }
void PauseGame::OnSoundClicked() { PopupKit::FlipSound(enableSound, SoundState); }
void PauseGame::OnHapticClicked() { PopupKit::FlipHaptic(enableHaptic, HapticState); }

void PauseGame::OnShowConfigClicked() {
    // Without data an empty function is passed; RunAction ignores it and the config screen can
    // still open.
    PopupKit::TapDeveloperDoor(count, data ? data->OnResumClicked : std::function<void()>{});
}
