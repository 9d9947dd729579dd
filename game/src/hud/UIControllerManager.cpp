/*
 * Applies the player's control settings to the HUD: it picks the dynamic or fixed variant of the
 * joystick and of the speed button, hides the other variant, and lays both out. Selection comes
 * first because the layout step copies rectangles onto the variants just chosen.
 */
#include "game/hud/UIControllerManager.h"

#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/Existing.h"
#include "game/hud/Joystick.h"
#include "game/hud/RushButton.h"

using engine::ui::RectTransform;

namespace {
// Anchors, anchored position and size of source onto target.
void CopyRect(engine::GameObject* target, RectTransform* source) {
    auto* t = RectTransform::Of(target);
    // A missing target or source leaves the target's layout as it was.
    if (!t || !source) return;
    t->SetAnchors(source->anchorMin(), source->anchorMax());
    t->SetAnchoredPosition(source->anchoredPosition());
    t->SetSizeDelta(source->sizeDelta());
}

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void UIControllerManager::RefreshControllerStatus() {
    auto* uds = Existing<UserDataService>();
    const UserData* data = uds ? uds->userData.get() : nullptr;
    // Without user data the defaults are a dynamic stick, a fixed speed button and no swap.
    bool dynamicStick = data ? data->EnableDynamicController : true;
    bool dynamicBooster = data ? data->EnableDynamicBooster : false;
    bool swap = data ? data->EnableSwapControllerBooster : false;

    CurrentJoystick = dynamicStick ? DynamicJoystick : FixedJoystick;
    Show((dynamicStick ? FixedJoystick : DynamicJoystick).Get(), false);
    Show(CurrentJoystick.Get(), true);
    if (auto* cur = CurrentJoystick.Get()) CurJoystickSelect = cur->GetComponentInChildren<Joystick>(true);

    CurrentSpeedBtn = dynamicBooster ? DynamicSpeedBtn : FixedSpeedBtn;
    Show((dynamicBooster ? FixedSpeedBtn : DynamicSpeedBtn).Get(), false);
    Show(CurrentSpeedBtn.Get(), true);
    if (auto* cur = CurrentSpeedBtn.Get()) CurSpeedBtnSelect = cur->GetComponentInChildren<RushButton>(true);

    // Swapping exchanges the source rectangles, not the controls: with swap on, the stick takes
    // Speedlocation and the button takes JoystickLocation. The roots below follow the same rule
    // with the default positions, and both variants' roots are placed, including the hidden one's.
    RectTransform* stickAt = swap ? Speedlocation.Get() : JoystickLocation.Get();
    RectTransform* buttonAt = swap ? JoystickLocation.Get() : Speedlocation.Get();
    RectTransform* stickRoot = swap ? DefaultSpeedPos.Get() : DefaultJoystickPos.Get();
    RectTransform* buttonRoot = swap ? DefaultJoystickPos.Get() : DefaultSpeedPos.Get();
    CopyRect(CurrentJoystick.Get(), stickAt);
    CopyRect(CurrentSpeedBtn.Get(), buttonAt);
    CopyRect(RootDynamicJoystick.Get(), stickRoot);
    CopyRect(RootFixedJoystick.Get(), stickRoot);
    CopyRect(RootSpeedBtnDynamic.Get(), buttonRoot);
    CopyRect(RootFixedSpeedBtn.Get(), buttonRoot);
}
