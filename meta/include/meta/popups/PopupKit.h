#pragma once
// What the small popups share: on/off switch buttons (children "On" and "Off" are the two
// looks), the player's switches written into the saved record with their immediate effect,
// the hidden five-tap door to the developer panel, the native ad area "load_msg", and
// callbacks run so that one that throws does not take the game down.
#include <functional>
#include <string>

#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/util/RefSetters.h"

namespace engine::ui {
class TemplateRefs;
class RectTransform;
class VisualStateSwitcher;
}  // namespace engine::ui

class PopupKit {
public:
    // Taps on the developer door that open the developer panel.
    static constexpr int kDoorTaps = 5;

    // The switch button `name`: its click runs onClick; answers its look switcher (null when
    // the button is missing, which refs then reports).
    static engine::ui::VisualStateSwitcher* Bind(engine::ui::TemplateRefs& refs, const std::string& name,
                                                 engine::Delegate<void()> onClick);
    static void SetLook(const engine::Ref<engine::ui::VisualStateSwitcher>& sw, bool on);

    // Each flips the local copy, shows its look, writes the saved field (record dirty) and
    // plays the button sound; music starts or stops at once, haptics buzzes once when on.
    static void FlipMusic(bool& local, const engine::Ref<engine::ui::VisualStateSwitcher>& sw);
    static void FlipSound(bool& local, const engine::Ref<engine::ui::VisualStateSwitcher>& sw);
    static void FlipHaptic(bool& local, const engine::Ref<engine::ui::VisualStateSwitcher>& sw);
    static void FlipDynamicController(bool& local, const engine::Ref<engine::ui::VisualStateSwitcher>& sw);
    static void FlipDynamicBooster(bool& local, const engine::Ref<engine::ui::VisualStateSwitcher>& sw);
    static void FlipSwap(bool& local, const engine::Ref<engine::ui::VisualStateSwitcher>& sw);

    // One tap on the door: at the fifth, runs onResume when set, opens the developer panel
    // (its access code guards it) and starts counting again.
    static void TapDeveloperDoor(int& count, const std::function<void()>& onResume);

    // The screens' one native ad area "load_msg": opened in rect, closed.
    static void ShowStreamAd(const engine::Ref<engine::ui::RectTransform>& rect);
    static void CloseStreamAd();

    static void PlayPress();
    static void PlaySound(const char* clip);
    // Runs f when set; a throw is logged under `who`. Answers whether it ran to its end.
    static bool RunAction(const std::function<void()>& f, const char* who);
    // The shared handle setter under the kit's name.
    static constexpr auto& SetActive = fw::SetActive;
    static void ShowScreen(int id);
    static void HideScreen(int id);
};
