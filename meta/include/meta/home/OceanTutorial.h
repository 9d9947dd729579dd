#pragma once
// The guided overlay of the ocean map: it copies the real target button onto a dimmed
// layer (the copy runs the real button's action, then the next step) and walks the player
// from the door to the map, to the newly unlocked ocean, to its popup's Play. A relic branch
// teaches the relic map and a mini-game branch points at the mini-game offer's Play.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
class Image;
}  // namespace engine::ui

class OceanTutorial : public engine::Component {
public:
    enum class Placement : int { Home = 0, EndGame = 1, EndGame_Endless = 2, Minigame = 3 };

    engine::Ref<engine::GameObject> control;
    engine::Ref<engine::GameObject> step1_endgame;
    engine::Ref<engine::GameObject> step1_endgame_endless;
    engine::Ref<engine::GameObject> step1_home;
    engine::Ref<engine::GameObject> Step1_MiniGame;
    engine::Ref<engine::GameObject> step2;
    engine::Ref<engine::GameObject> step3;
    engine::Ref<engine::GameObject> step3_dialog;
    engine::Ref<engine::GameObject> step4;
    engine::Ref<engine::GameObject> step4_relic;
    engine::Ref<engine::GameObject> step5_relic;
    engine::Ref<engine::GameObject> step6_relic;
    engine::Ref<engine::ui::Text> step1HomeText;
    engine::Ref<engine::ui::Text> step2MessageText;
    engine::Ref<engine::ui::Text> step3MessageText;
    engine::Ref<engine::ui::Text> step4RelicText;
    engine::Ref<engine::ui::Image> overlay;

    engine::Ref<engine::GameObject> cloneButton;
    engine::Ref<engine::GameObject> originButton;
    std::string curMapId;
    engine::Vector3 curPos{};
    bool movedDialog = false;
    bool isDoneStep4Relic = false;
    bool isDoneStep4_5Relic = false;
    // The step shown last: "step1", "step2" ... "step6_relic", "" when hidden.
    std::string curStep;

    void BindRefs();
    void Show(Placement placement, const std::string& mapId);
    void Hide();
    bool IsShowing() const { return gameObject()->activeSelf(); }

    void Step2();
    void Step2MiniGame();
    void Step3();
    void Step4();
    void Step4Relic();
    void NextStepMapRelic();
    void Step6MapRelic();
    void PlayGameRelic();
    void EndTutorial();

    // A copy of `button` under `parent` at the button's place: its click runs the button's own
    // action, then `buttonCallback`, then the copy goes. The real button is hidden.
    engine::GameObject* CloneButton(engine::GameObject* button, engine::GameObject* parent,
                                    std::function<void()> buttonCallback, bool isNeedHideOriginal = true);

protected:
    void Update() override;

private:
    // Draws the guide over the given screen (its own sorting order), or with the ocean map
    // (screen -1).
    void DrawAbove(int screen);
    void ShowOnly(const engine::Ref<engine::GameObject>& panel);
    engine::Routine MiniGameStart();
    engine::RoutineHandle miniGameRoutine_;
};

// The blade buttons of the relic branch: the chosen blade is tried in the tutorial matches.
class ButtonRelicControl : public engine::Component {
public:
    std::string id;
    engine::Ref<OceanTutorial> oceanTutorial;
    void onClickChoseBlade();
};
