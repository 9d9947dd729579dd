/*
 * Runs the first-match lesson as a state machine over curTutorialStep. The next button ends step
 * 1, a touch of the first joystick starts the step 2 practice, a press of the rush button starts
 * the step 3 practice, and timed waits carry the lesson on to its end. BindRefs must come before
 * Init. Each change after step 1 is reported to the owner by name with a pause flag, and
 * checkTimeout holds the wait in progress.
 */
#include "meta/tutorials/UITutorial.h"

#include <exception>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/services/LocalizedText.h"
#include "game/hud/Joystick.h"
#include "game/hud/RushButton.h"
#include "meta/popups/TextFormat.h"

namespace {
// Serves both practices and the time step 4 stays up, so the first rush press in step 3 leads to
// the finish after two waits, about 6 s.
constexpr float kPracticeSeconds = 3.0f;

void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// The callback receives these strings, so renaming one changes what its owner sees.
const char* UITutorial::StepName(TutorialStep step) {
    switch (step) {
        case TutorialStep::step1_gameplay: return "step1_gameplay";
        case TutorialStep::step2_joystick: return "step2_joystick";
        case TutorialStep::step3_btnrush: return "step3_btnrush";
        case TutorialStep::step4: return "step4";
        case TutorialStep::finishTutorial: return "finishTutorial";
    }
    return "";
}

void UITutorial::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    steps.clear();
    for (const char* name : {"Step1", "Step2", "Step3", "Step4"}) steps.emplace_back(refs.Find(name));
    MermaidPivot = refs.Find("MermaidPivot");
    MermaidCrown = refs.Find("Crown");
    engine::GameObject* stick1 = refs.Find("Joystick1");
    engine::GameObject* stick2 = refs.Find("Joystick2");
    TextStep02 = refs.Get<engine::ui::Text>("TextStep02");
    TextStep03 = refs.Get<engine::ui::Text>("TextStep03");
    engine::GameObject* speed = refs.Find("btnSpeed");
    auto* next = refs.Get<engine::ui::Button>("btnNext");
    // Must precede the loop below, which uses both sticks without a null test.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    for (engine::GameObject* go : {stick1, stick2}) {
        auto* stick = go->AddComponent<Joystick>();
        stick->background = go;
        stick->handle = engine::ui::TemplateRefs::FindByName(go, "Handle");
        (go == stick1 ? Joystick1 : Joystick2) = stick;
    }
    auto* rush = speed->AddComponent<RushButton>();
    rush->onDown.Add(ENGINE_DELEGATE(void(), this, OnRushButtonDown));
    rush->onUp.Add(ENGINE_DELEGATE(void(), this, onRushButtonRelease));
    rushButton = rush;
    next->onClick.Add(ENGINE_DELEGATE(void(), this, OnFinishStep1));
    LocalizedText::BindAll(*gameObject());
}

// The enum value is the index into steps, so the order of TutorialStep must match the names listed
// in BindRefs. A value past the end gives null.
engine::GameObject* UITutorial::CurrentStepObject() const {
    size_t i = static_cast<size_t>(curTutorialStep);
    return i < steps.size() ? steps[i].Get() : nullptr;
}

// An exception from the callback is logged and goes no further, so the lesson still moves on.
void UITutorial::Report(TutorialStep step, bool pause) {
    if (!onFinishTutorialCallback) return;
    try {
        onFinishTutorialCallback(StepName(step), pause);
    } catch (const std::exception& e) {
        engine::log::Error("UITutorial::{}:: {}", StepName(step), e.what());
    }
}

void UITutorial::InitCurTutorialStep() {
    const bool crown = curTutorialStep == TutorialStep::step1_gameplay || curTutorialStep == TutorialStep::step4;
    SetActive(MermaidCrown.Get(), crown);
    // At finishTutorial no index matches, which hides all the steps.
    for (size_t i = 0; i < steps.size(); ++i) SetActive(steps[i].Get(), i == static_cast<size_t>(curTutorialStep));
    if (curTutorialStep == TutorialStep::step2_joystick) {
        if (Joystick* j = Joystick1.Get()) j->gameObject()->SetActive(true);
        if (engine::ui::Text* t = TextStep02.Get()) SetLocalizedText(*t, "ID_GUI_TUTORIAL_0_2", {});
    } else if (curTutorialStep == TutorialStep::step3_btnrush) {
        if (Joystick* j = Joystick2.Get()) j->gameObject()->SetActive(true);
        if (RushButton* r = rushButton.Get()) r->gameObject()->SetActive(true);
        if (engine::ui::Text* t = TextStep03.Get()) SetLocalizedText(*t, "ID_GUI_TUTORIAL_0_3", {});
    }
}

// Takes away just the talking part; the rest of the step stays up for the practice.
void UITutorial::HideGuide() {
    engine::GameObject* step = CurrentStepObject();
    if (!step) return;
    for (const char* child : {"npc", "dialog"})
        if (engine::Transform* t = step->transform().Find(child)) t->gameObject()->SetActive(false);
}

engine::Routine UITutorial::IWaitThen(void (UITutorial::*next)()) {
    auto wait = engine::WaitForSeconds(kPracticeSeconds);
    co_await wait;
    (this->*next)();
}

void UITutorial::WaitThen(void (UITutorial::*next)()) { checkTimeout = StartCoroutine(IWaitThen(next)); }

void UITutorial::Init(StepCallback callback) {
    onFinishTutorialCallback = std::move(callback);
    curTutorialStep = TutorialStep::step1_gameplay;
    joystick = Joystick1;
    step2Started = false;
    InitCurTutorialStep();
}

void UITutorial::OnFinishStep1() {
    if (curTutorialStep != TutorialStep::step1_gameplay) return;
    curTutorialStep = TutorialStep::step2_joystick;
    Report(TutorialStep::step2_joystick, true);
    InitCurTutorialStep();
}

void UITutorial::OnStartStep2() {
    // Update polls each frame, so without this flag a held touch would start the wait again and
    // again.
    step2Started = true;
    HideGuide();
    Report(TutorialStep::step2_joystick, false);
    WaitThen(&UITutorial::OnFinishStep2);
}

void UITutorial::OnFinishStep2() {
    // OnRushButtonDown starts step 3 only while checkTimeout is not running, so the old wait is
    // ended before the step changes.
    StopCoroutine(checkTimeout);
    curTutorialStep = TutorialStep::step3_btnrush;
    Report(TutorialStep::step3_btnrush, true);
    InitCurTutorialStep();
}

void UITutorial::OnStartStep3() {
    // From here TutorialService::TutorialJoystick answers the second stick.
    joystick = Joystick2;
    HideGuide();
    Report(TutorialStep::step3_btnrush, false);
    WaitThen(&UITutorial::OnFinishStep3);
}

void UITutorial::OnFinishStep3() {
    StopCoroutine(checkTimeout);
    // Done before the step changes, because CurrentStepObject would otherwise look for the effect
    // under step 4.
    if (engine::GameObject* step = CurrentStepObject())
        if (engine::Transform* fx = step->transform().Find("btnSpeed/effect_button_tutorial"))
            fx->gameObject()->SetActive(false);
    curTutorialStep = TutorialStep::step4;
    InitCurTutorialStep();
    Report(TutorialStep::step4, true);
    WaitThen(&UITutorial::OnFinishTutorial);
}

void UITutorial::OnFinishTutorial() {
    StopCoroutine(checkTimeout);
    curTutorialStep = TutorialStep::finishTutorial;
    InitCurTutorialStep();
    Report(TutorialStep::finishTutorial, false);
}

void UITutorial::OnRushButtonDown() {
    // Passed on in every step, not just step 3. The first press in step 3 also starts its
    // practice; further presses find the wait running and leave it alone.
    OnRushAction(true);
    if (curTutorialStep == TutorialStep::step3_btnrush && !checkTimeout.IsRunning()) OnStartStep3();
}

void UITutorial::onRushButtonRelease() {
    OnRushAction(false);
}

void UITutorial::Update() {
    // A touch of the first joystick starts the joystick practice.
    if (curTutorialStep == TutorialStep::step2_joystick && !step2Started)
        if (Joystick* j = Joystick1.Get(); j && j->IsTouched()) OnStartStep2();
}
