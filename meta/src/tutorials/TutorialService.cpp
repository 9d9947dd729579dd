/*
 * Builds the first-match overlay from its template, gives access to its joystick, and forwards two
 * calls to EndlessTutorial. A failed start destroys the overlay and answers false.
 */
#include "meta/tutorials/TutorialService.h"

#include <exception>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/gui/GUIScreens.h"
#include "game/hud/Joystick.h"
#include "meta/tutorials/EndlessTutorial.h"
#include "meta/tutorials/UITutorial.h"

bool TutorialService::StartFirstMatchTutorial(engine::GameObject& parent, StepCallback onStep, RushCallback onRush) {
    engine::GameObject* root = GUIScreens::LoadTemplate("UITutorial", &parent.transform());
    if (!root) return false;
    try {
        auto* overlay = root->AddComponent<UITutorial>();
        overlay->BindRefs();
        overlay->OnRushAction += std::move(onRush);
        // Init follows BindRefs because it shows step 1 and copies Joystick1, both filled there.
        overlay->Init(std::move(onStep));
        overlay_ = overlay;
    } catch (const std::exception& e) {
        engine::log::Error("UITutorial:: {}", e.what());
        engine::DestroyImmediate(root);
        return false;
    }
    return true;
}

// The overlay changes to its second joystick in step 3, so ask again rather than keep the result.
Joystick* TutorialService::TutorialJoystick() {
    UITutorial* t = overlay_.Get();
    return t ? t->joystick.Get() : nullptr;
}

bool TutorialService::CanShowGamePlayTutorial() { return EndlessTutorial::CanShowGamePlayTutorial(); }

void TutorialService::SetPlayerDead() { EndlessTutorial::SetPlayerDead(); }
