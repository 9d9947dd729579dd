#pragma once
// The overlay of the first match: a mermaid guide, then the joystick, then the rush button.
// Every step change reaches the match through one callback (step, pause), with which the
// match pauses or resumes and finally marks the tutorial finished. Practice steps end 3 s
// after they start, so the tutorial also advances without a touch.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class Joystick;
class RushButton;
namespace engine::ui {
class Text;
}

enum class TutorialStep { step1_gameplay = 0, step2_joystick = 1, step3_btnrush = 2, step4 = 3, finishTutorial = 4 };

class UITutorial : public engine::Component {
public:
    using StepCallback = std::function<void(const std::string& step, bool pauseGame)>;

    engine::Event<void(bool)> OnRushAction;
    engine::Ref<Joystick> Joystick1;
    engine::Ref<Joystick> Joystick2;
    engine::Ref<engine::GameObject> MermaidPivot;
    engine::Ref<engine::GameObject> MermaidCrown;  // the "crown" look of the guide
    std::vector<engine::Ref<engine::GameObject>> steps;  // one object per step 0 to 3
    engine::Ref<engine::ui::Text> TextStep02;
    engine::Ref<engine::ui::Text> TextStep03;
    engine::Ref<RushButton> rushButton;

    engine::Ref<Joystick> joystick;  // the one the match reads
    TutorialStep curTutorialStep = TutorialStep::step1_gameplay;
    engine::RoutineHandle checkTimeout;

    static const char* StepName(TutorialStep step);

    void Init(StepCallback callback);
    void OnFinishStep1();
    void OnStartStep2();
    void OnFinishStep2();
    void OnStartStep3();
    void OnFinishStep3();
    void OnFinishTutorial();
    void OnRushButtonDown();
    void onRushButtonRelease();

    // Finds the overlay's elements in its template; throws naming the missing ones.
    void BindRefs();

protected:
    void Update() override;

private:
    void InitCurTutorialStep();
    void Report(TutorialStep step, bool pause);
    void HideGuide();  // the "npc" and "dialog" children of the current step
    void WaitThen(void (UITutorial::*next)());
    engine::Routine IWaitThen(void (UITutorial::*next)());
    engine::GameObject* CurrentStepObject() const;

    StepCallback onFinishTutorialCallback;
    bool step2Started = false;
};
