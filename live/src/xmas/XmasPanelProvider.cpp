/*
 * Adds the Christmas progress panel to a result screen and switches to it. Attach finds the holder
 * on the screen above the given panel, builds the template there once and returns the switch
 * component that toggles the two views. SwitchProgressXmas uses it to reveal the panel, and does
 * nothing when attaching fails or the panel is already showing.
 */
#include "live/xmas/XmasPanelProvider.h"

#include <exception>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIScreens.h"
#include "live/xmas/GUI_ProgressXmas.h"
#include "meta/results/EndGameBase.h"

using engine::GameObject;

SwitchProgressionXmas* XmasPanelProvider::Attach(GameObject* panel) {
    auto* screen = panel ? panel->GetComponentInParent<EndGameBase>() : nullptr;
    GameObject* holder = screen ? screen->progressXmas.Get() : nullptr;
    if (!holder) {
        engine::log::Error("XmasPanelProvider: no result screen with a Christmas panel holder");
        return nullptr;
    }
    // The built root is left inactive at the end, so the search has to cover inactive children.
    // Returning here also keeps the click handlers below from being added twice, which would make
    // one press toggle two times.
    if (auto* existing = holder->GetComponentInChildren<SwitchProgressionXmas>(true)) return existing;
    GameObject* root = nullptr;
    try {
        const GUIScreenDesc desc = GUIScreens::FromTemplateFile("ProgressXmas");
        root = desc.templ ? desc.templ() : nullptr;
    } catch (const std::exception& e) {
        engine::log::Error("{}", e.what());
    }
    if (!root) return nullptr;
    root->transform().SetParent(&holder->transform(), false);
    auto* progress = root->AddComponent<GUI_ProgressXmas>();
    if (!progress->BindRefs()) {
        // A panel that failed to bind is removed at once. The switch component is added only after
        // this point, so a later call cannot mistake a failed panel for a ready one.
        engine::DestroyImmediate(root);
        return nullptr;
    }
    auto* sw = root->AddComponent<SwitchProgressionXmas>();
    GameObject* card = engine::ui::TemplateRefs::FindByName(panel, "FishHeadContent");
    // Without a card of that name, the whole panel is what gets switched away.
    sw->progress = card ? card : panel;
    sw->progressNext = root;
    if (engine::ui::Button* back = progress->btnSwitchProgress.Get())
        back->onClick.Add(ENGINE_DELEGATE(void(), sw, OnClickSwitchBack));
    // The result screen's own switch button toggles the two panels too.
    if (GameObject* toggle = screen->switchBtnXmas.Get())
        if (auto* b = toggle->GetComponent<engine::ui::Button>()) b->onClick.Add(ENGINE_DELEGATE(void(), sw, OnClickSwitchBack));
    root->SetActive(false);
    return sw;
}

void XmasPanelProvider::SwitchProgressXmas(GameObject* panel, bool isRunSlider) {
    SwitchProgressionXmas* sw = Attach(panel);
    if (!sw || sw->showingNext) return;
    if (GameObject* holder = sw->gameObject()->transform().parent() ? sw->gameObject()->transform().parent()->gameObject() : nullptr)
        holder->SetActive(true);
    // Set before the switch, so the value is in place when the handler runs.
    sw->isRunSlider = isRunSlider;
    sw->OnClickSwitchProgressXmas();
}
