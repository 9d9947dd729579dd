#pragma once
// The Christmas pass panel of the result screens: the premium reward of the level being
// filled, the level number and a slider into which the fragments of the match run level by
// level; beside it the swap between the ladder card and this panel, and the one-time pointer
// popup that introduces the pass (GUI_BattlePassXmasTutorialHandler 74).
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class Button;
class Slider;
class Text;
}  // namespace engine::ui
struct XmasEventItemData;

class GUI_ProgressXmas : public engine::Component {
public:
    engine::Ref<engine::ui::Button> btnBP, btnSwitchProgress;
    engine::Ref<engine::GameObject> InstanceParent, showPos, hidePos, itemClone;
    engine::Ref<engine::ui::Slider> curSlider;
    engine::Ref<engine::ui::Text> runText, targetText, levelBPText;
    int levelIsShow = 1, oldLevel = 0;
    float fragmentOwned = 0, startValue = 0, targetValue = 0, maxValue = 0, newValue = 0;
    int currentNumber = 0;
    float timeRun = 0.7f;
    // The fragment animation is running.
    bool running = false;

    // Finds the template's elements; false (logged) when one is missing.
    bool BindRefs();
    void Init();
    void CheckStatus();
    void OnClickBtnBP();
    void DoneProgressionStatus();
    engine::Routine RunSlider(float startValue, float targetValue, float timeRun);
    engine::Routine CheckLevelAndFragment();
    void SetButtons(bool interactable);

private:
    void MakePicture(const XmasEventItemData* row);
    void ShowLevel(int level);
    void SetResultInput(bool live);
    engine::RoutineHandle run_;
};

class SwitchProgressionXmas : public engine::Component {
public:
    engine::Ref<engine::GameObject> progress, progressNext;
    float distance = 120;
    float duration = 0.3f;
    bool isRunSlider = false;
    // The pass panel is the one shown.
    bool showingNext = false;

    void OnClickSwitchProgressXmas();
    // The switch buttons: back to the ladder card, or to the pass panel again.
    void OnClickSwitchBack();

protected:
    void OnDestroy() override;

private:
    void OpacityProgressNext(engine::GameObject* next);
    engine::Routine OffProgressAndTurnOnBtn(engine::Ref<engine::GameObject> from, engine::Ref<engine::GameObject> to);
};

class BattlePassXmasTutorial : public GUIBase {
public:
    engine::Ref<GUI_ProgressXmas> progressXmas;
    engine::Ref<engine::GameObject> btn, thumb, thumbPos;

    void BindRefs();
    bool Show(const GUIParams& parameters) override;
    void OnClickBtnCheck();
};
