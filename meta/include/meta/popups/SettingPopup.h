#pragma once
// The settings screen (GUI_SettingHandler): music, sound, haptics, the dynamic joystick and
// boost button and their swapped sides; language, region, privacy, user agreement and the
// channel's more-games page; the feedback e-mail; and a five-tap door to the developer panel.
// Switches reach the saved record at once and are written when the screen hides.
#include <functional>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class RectTransform;
class Text;
class VisualStateSwitcher;
}  // namespace engine::ui

class SettingPopup : public GUIBase {
public:
    struct Data {
        std::function<void()> OnHomeClicked;
        std::function<void()> OnResumClicked;
    };

    // Background heights: the web build hides the control groups.
    static constexpr float kHeightWeb = 400;
    static constexpr float kHeightFull = 905;

    engine::Ref<engine::ui::RectTransform> streamAdRect;
    engine::Ref<engine::GameObject> btnMoreObj;
    engine::Ref<engine::ui::VisualStateSwitcher> MusicState, SoundState, HapticState, ControllerState, BoosterState,
        SwapControllerBoosterState;
    engine::Ref<engine::GameObject> ControllerGroup, ControllerRoot, BoosterRoot, SwapGroup;
    engine::Ref<engine::ui::RectTransform> Bg;
    engine::Ref<engine::ui::Text> EmailText;
    std::optional<Data> data;
    bool enableMusic = true, enableSound = true, enableHaptic = true, enableDynamicController = true,
         enableDynamicBooster = false, swapControllerBooster = false;
    int count = 0;

    bool Show(const GUIParams& parameters) override;
    void Hide(const GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBeginHidding() override;
    void OnBackKeyAndroid() override;

    void OnMusicClicked();
    void OnSoundClicked();
    void OnHapticClicked();
    void OnControllerClicked();
    void OnBoosterClicked();
    void OnSwapClicked();
    void OnChangeLanguageClicked();
    void OnChangeRegionClicked();
    void OnBtnPrivacyClicked();
    void OnBtnProtocolClicked();
    void OnBtnOppoMore();
    void OnClickOK();
    void OnShowConfigClicked();

    static std::string GetEmail();
    void TrySetBtnMoreActive();

    void BindRefs();

private:
    void PlaceFirstControl();
};
