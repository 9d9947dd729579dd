/*
 * Asks the player to confirm quitting, with a stream ad shown in its own rect. The ad is requested
 * when showing ends and closed when hiding begins, so it does not outlast the popup. Closing hides
 * the popup; quitting goes through the SDK tool manager when there is one, otherwise straight to
 * the engine.
 */
#include "meta/popups/QuitGamePopup.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "meta/popups/PopupKit.h"
#include "sdk/bridge/ToolManager.h"

void QuitGamePopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    streamAdRect = refs.Get<engine::ui::RectTransform>("streamAdRect");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    auto* quit = refs.Get<engine::ui::Button>("btnQuit");
    // Must pass before the two button pointers are used below.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnCloseClicked));
    quit->onClick.Add(ENGINE_DELEGATE(void(), this, OnQuitClicked));
    LocalizedText::BindAll(*gameObject());
}

void QuitGamePopup::OnEndShowing() {
    GUIBase::OnEndShowing();
    PopupKit::ShowStreamAd(streamAdRect);
}

void QuitGamePopup::OnBeginHidding() {
    GUIBase::OnBeginHidding();
    PopupKit::CloseStreamAd();
}

void QuitGamePopup::OnCloseClicked() { PopupKit::HideScreen(GUIName::GUI_QuitGameHandler); }
void QuitGamePopup::OnBackKeyAndroid() { OnCloseClicked(); }
void QuitGamePopup::OnQuitClicked() {
    if (ToolManager* tool = ToolManager::Instance()) {
        tool->ApplicationExit();
        // The exit is now left to the SDK, so the engine's own Quit must not run as well.
        return;
    }
    // Without the SDK the engine still raises the pause notification before it stops.
    engine::log::Error("QuitGamePopup:: no SDK tool manager, quitting directly");
    engine::Engine::Instance().Quit();
}
