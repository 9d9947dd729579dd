#pragma once
// The in-match pause menu (GUI_PauseGameHandler): music, sound and haptic switches, Resume,
// Home (not during the scripted tutorial matches) and a five-tap door to the developer panel.
// The caller's actions close it.
#include <optional>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"
#include "game/hud/PauseGameData.h"

namespace engine::ui {
class VisualStateSwitcher;
}

class PauseGame : public GUIBase {
public:
    using Data = PauseGameData;

    engine::Ref<engine::ui::VisualStateSwitcher> MusicState, SoundState, HapticState;
    engine::Ref<engine::GameObject> HomeGo;
    std::optional<Data> data;
    bool enableMusic = true, enableSound = true, enableHaptic = true;
    int count = 0;

    bool Show(const GUIParams& parameters) override;
    void Hide(const GUIParams& parameters) override;
    void OnBackKeyAndroid() override;

    void OnResumeClicked();
    void OnHomeClicked();
    void OnMusicClicked();
    void OnSoundClicked();
    void OnHapticClicked();
    void OnShowConfigClicked();

    void BindRefs();
};
