// GamePlayManager: the snowball map's screens before play — the tutorial card when it is
// due, then the blade chooser, whose answer sets the player's snow blade and buff.
#include <cmath>
#include <memory>

#include "GamePlayInternal.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "game/flow/GameService.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchFish.h"
#include "game/match/MatchLog.h"
#include "game/match/MatchRunOptions.h"
#include "game/match/MatchScreenData.h"

using namespace match;

namespace {
// Autoplay answers a screen itself: the action runs and the screen closes.
void AnswerForAutoplay(int id, const std::function<void()>& action) {
    // Outside autoplay the screen waits for a real click. The action runs before the hide, so the
    // answer is already recorded when the screen goes away.
    if (!MatchRunOptions::Current().autoplay) return;
    if (action) action();
    if (GUIManagerBase* gui = Gui()) gui->HideGUI(id);
}
}  // namespace

// Runs as a coroutine that shows up to two screens in turn and suspends on each until ScreenGone
// reports true for its shared answer.
engine::Routine GamePlayManager::ISnowBallScreens() {
    UserDataService* data = Data();
    // Rounded down, so 0.9 gives 0 and 1.0 gives 1; without a data service the count is 0.
    int days = data ? static_cast<int>(std::floor(data->DayShowSnowBallTutorial())) : 0;
    engine::log::Error("day show {}", days);
    GameService* gs = Flow();
    // The card is due when the flow is absent, the tutorial is unfinished, or at least one whole
    // day is counted.
    if (!gs || !gs->IsFinishTutorialSnowBall() || days >= 1) {
        auto answer = std::make_shared<ScreenAnswer>();
        SnowBallTutorialData d;
        d.OnClickGo = [answer] {
            // Only the first click counts; a second finds the value set and changes nothing.
            if (answer->value != 0) return;
            answer->value = 1;
            GameService* flow = Flow();
            if (!flow) return;
            // A repeat showing restarts the day count, while the first showing marks the tutorial
            // finished.
            if (flow->IsFinishTutorialSnowBall()) {
                if (UserDataService* ud = Data()) ud->ResetDaySnowBall();
            } else {
                flow->SetIsFinishTutorialSnowBall(true);
            }
        };
        // Copied before d is moved into the screen, because autoplay still needs the action
        // afterwards.
        auto go = d.OnClickGo;
        answer->shown = ShowScreen(GUIName::GUI_SnowBallTutorialHandler, std::move(d));
        if (answer->shown) MatchLog::Write("screen", {{"id", GUIName::GUI_SnowBallTutorialHandler}});
        AnswerForAutoplay(GUIName::GUI_SnowBallTutorialHandler, go);
        auto tutorialDone =
            engine::WaitUntil([answer] { return ScreenGone(GUIName::GUI_SnowBallTutorialHandler, *answer); });
        co_await tutorialDone;
    }
    // Fetched again because the wait above may have suspended the routine. If the tutorial is
    // still unfinished, the blade chooser is skipped and no choice is applied.
    gs = Flow();
    if (!gs || !gs->IsFinishTutorialSnowBall()) co_return;

    // The answer is kept by the screen; it acts only while this match lives.
    auto answer = std::make_shared<ScreenAnswer>();
    engine::Ref<GamePlayManager> self(this);
    auto choose = [answer, self](int level) {
        if (answer->value != 0) return;
        // Shifted by one because 0 means unanswered: the normal choice, level 0, stores 1 and
        // level 3 stores 4.
        answer->value = level + 1;
        GamePlayManager* gm = self.Get();
        if (!gm) return;
        MatchLog::Write("snowball_choice", {{"level", level}});
        if (MatchFish* p = gm->Player()) p->ApplySnowBallChoice(level);
    };
    ChoseBladeSnowBallData d;
    d.OnClickChoseBladeLv1 = [choose] { choose(1); };
    d.OnClickChoseBladeLv2 = [choose] { choose(2); };
    d.OnClickChoseBladeLv3 = [choose] { choose(3); };
    d.OnClickNormal = [choose] { choose(0); };
    // Autoplay answers with this copy, so it picks level 0.
    auto normal = d.OnClickNormal;
    answer->shown = ShowScreen(GUIName::GUI_ChoseBladeSnowBallHandler, std::move(d));
    if (answer->shown) MatchLog::Write("screen", {{"id", GUIName::GUI_ChoseBladeSnowBallHandler}});
    AnswerForAutoplay(GUIName::GUI_ChoseBladeSnowBallHandler, normal);
    auto chosen = engine::WaitUntil([answer] { return ScreenGone(GUIName::GUI_ChoseBladeSnowBallHandler, *answer); });
    co_await chosen;
}
