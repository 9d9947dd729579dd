/*
 * Shows a welcome screen whose one button plays a press sound, hides the screen and opens the
 * Mid-Autumn pass.
 */
#include "live/midautumn/WelcomeMidAntumn.h"

#include <stdexcept>

#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "game/flow/GameService.h"
#include "meta/popups/PopupKit.h"

void WelcomeMidAntumn::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    auto* go = refs.Get<engine::ui::Button>("btnGo");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    go->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickGo));
    LocalizedText::BindAll(*gameObject());
}

// Prefers the game service for the sound and falls back to PopupKit, so the button is still heard
// where no game service exists.
void WelcomeMidAntumn::PlayBtnPress() {
    if (GameService* gs = GameService::TryInstance())
        gs->PlayBtnPress();
    else
        PopupKit::PlayPress();
}

void WelcomeMidAntumn::OnClickGo() {
    PlayBtnPress();
    if (GUIManagerBase* gui = GUIManagerBase::instance()) {
        // The welcome screen is taken down before the pass is asked for.
        gui->HideGUIQueue(GUIName::GUI_WelcomeMidAntumnHandler);
        gui->ShowGUI(GUIName::GUI_MidAutumnEventHandler);
    }
}
