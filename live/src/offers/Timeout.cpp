/*
 * Runs a countdown screen with a revive button: BindRefs wires the countdown, and Show stores the
 * parameters, resets the buttons and starts the count before the base class shows the view.
 */
#include "live/offers/Timeout.h"

#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "meta/popups/PopupKit.h"

void Timeout::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    BindCountdown(refs);
    LocalizedText::BindAll(*gameObject());
}

int Timeout::ScreenId() const { return GUIName::GUI_TimeoutHandler; }

bool Timeout::Show(const GUIParams& parameters) {
    KeepData(parameters, data);
    PopupKit::SetActive(btnRevive, true);
    // Set on each Show, so a view used again does not start with the skip button left over from
    // the previous countdown.
    PopupKit::SetActive(btnSkip, false);
    BeginCountdown();
    return GUIBase::Show(parameters);
}
