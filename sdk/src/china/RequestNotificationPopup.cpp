/*
 * Shows a popup with two buttons and reports the choice as a bool to the callback in the caller's
 * data. BindRefs wires the buttons; Show keeps the data and clears the answer; either click sets
 * the answer and ends in OnFinishRequest, which calls back first and hides the popup afterwards.
 */
#include "sdk/china/RequestNotificationPopup.h"

#include <exception>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIScreens.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"

bool RequestNotificationPopup::Show(const GUIParams& parameter) {
    KeepData(parameter, data);
    isClickOk = false;
    return GUIBase::Show(parameter);
}

void RequestNotificationPopup::OnClickOk() {
    isClickOk = true;
    OnFinishRequest();
}

void RequestNotificationPopup::OnClickLater() {
    isClickOk = false;
    auto& s = engine::Settings::Instance();
    // Written and flushed before the callback runs, so the stored value does not depend on the
    // callback succeeding.
    s.SetInt(kAskLaterKey, 5);
    s.Flush();
    OnFinishRequest();
}

void RequestNotificationPopup::OnFinishRequest() {
    if (data && data->OnClickCloseWithResult) {
        // A std::exception from the callback is caught so that HideGUI below still runs.
        try {
            data->OnClickCloseWithResult(isClickOk);
        } catch (const std::exception& e) {
            engine::log::Error("RequestNotificationPopup: the close action failed: {}", e.what());
        }
    }
    if (auto* gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_RequestNotificationHandler);
}

void RequestNotificationPopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    auto* ok = refs.Get<engine::ui::Button>("btnOk");
    auto* later = refs.Get<engine::ui::Button>("btnLater");
    // Both lookups come first, so this check covers both before either pointer is used.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    ok->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickOk));
    later->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickLater));
}

void RequestNotificationPopup::RegisterScreen() { GUIScreens::RegisterView<RequestNotificationPopup>(GUIName::GUI_RequestNotificationHandler, "RequestNotificationPopup"); }
