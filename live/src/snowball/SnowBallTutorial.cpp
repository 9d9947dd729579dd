/*
 * Tutorial screen whose go button runs an optional callback handed in through Show and then hides
 * the screen.
 */
#include "live/snowball/SnowBallTutorial.h"

#include <stdexcept>

#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"

bool SnowBallTutorial::Show(const GUIParams& parameters) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so wrong
    // parameters count as none.
    const Data* d = parameters.empty() ? nullptr : std::any_cast<Data>(&parameters[0]);
    if (d) data = *d;
    else data.reset();
    return GUIBase::Show(parameters);
}

void SnowBallTutorial::OnClickGo() {
    if (data && data->OnClickGo) {
        // Run from a copy, so the callback may replace or clear data while it executes.
        auto go = data->OnClickGo;
        go();
    }
    if (GUIManagerBase* gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_SnowBallTutorialHandler);
}

void SnowBallTutorial::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    auto* go = refs.Get<engine::ui::Button>("btnGo");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    go->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickGo));
    LocalizedText::BindAll(*gameObject());
}
