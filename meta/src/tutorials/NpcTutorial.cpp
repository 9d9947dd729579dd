/*
 * Runs a two-step talk on one screen: the step 1 button swaps step1 for step2, and the step 2
 * button hides the screen. BindRefs must run first, since Show and both handlers use the
 * references it fills. The data kept by Show carries two actions, one run at the end of each step.
 */
#include "meta/tutorials/NpcTutorial.h"

#include <stdexcept>

#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "meta/popups/PopupKit.h"

void NpcTutorial::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    girlAnimator = refs.Find("girlAnimator");
    step1 = refs.Find("step1");
    step2 = refs.Find("step2");
    auto* next1 = refs.Get<engine::ui::Button>("btnStep1");
    auto* next2 = refs.Get<engine::ui::Button>("btnStep2");
    // Check comes before the buttons are used, so a template lacking an element throws here
    // instead of reaching a null next1 or next2.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    next1->onClick.Add(ENGINE_DELEGATE(void(), this, OnStep1Finished));
    next2->onClick.Add(ENGINE_DELEGATE(void(), this, OnStep2Finished));
    LocalizedText::BindAll(*gameObject());
}

bool NpcTutorial::Show(const GUIParams& parameters) {
    KeepData(parameters, data);
    girlLook = "nocrown";
    if (engine::GameObject* girl = girlAnimator.Get())
        if (engine::GameObject* crown = engine::ui::TemplateRefs::FindByName(girl, "Crown")) crown->SetActive(false);
    PopupKit::SetActive(step1, true);
    PopupKit::SetActive(step2, false);
    return GUIBase::Show(parameters);
}

void NpcTutorial::OnStep1Finished() {
    PopupKit::SetActive(step1, false);
    PopupKit::SetActive(step2, true);
    if (data) PopupKit::RunAction(data->OnFinish, "NpcTutorial::OnFinish");
}

void NpcTutorial::OnStep2Finished() {
    PopupKit::SetActive(step2, false);
    PopupKit::HideScreen(GUIName::GUI_NpcTutorialHandler);
    if (data) PopupKit::RunAction(data->OnClose, "NpcTutorial::OnClose");
}
