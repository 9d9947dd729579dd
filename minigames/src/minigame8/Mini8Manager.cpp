// The game's state machine, the level's steps, the camera, the tutorial and the screen layer.
#include <string>

#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/TextMesh.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIName.h"
#include "game/flow/GameService.h"
#include "minigames/common/MiniGameRoad.h"
#include "Mini8Kit.h"
#include "minigames/minigame8/Mini8.h"

using mini8::Sfx;
using mini8::Show;

namespace {
constexpr int kGameNumber = 8;
// Used for the opening shot in Init in place of the first step's own CameraSize.
constexpr float kFirstCameraSize = 9;

// Passes a missing object on as null, which MoveCam ignores and UpdateTaget takes as clearing the
// target.
engine::Transform* Mark(const engine::Ref<engine::GameObject>& go) { return go.Get() ? &go.Get()->transform() : nullptr; }
Mini8UIControler* Ui() {
    auto* m = Mini8Manager::TryInstance();
    return m ? m->UiControl.Get() : nullptr;
}
}  // namespace

const char* Mini8StateName(Mini8State s) {
    switch (s) {
        case Mini8State::DrawCut: return "DrawCut";
        case Mini8State::Check: return "Check";
        case Mini8State::Decide: return "Decide";
        case Mini8State::Lose: return "Lose";
        case Mini8State::Win: return "Win";
    }
    return "?";
}

engine::Event<void(Mini8State)> Mini8Manager::OnMini8StateChanged;

// ---- manager ----

bool Mini8Manager::TutorialFinished() {
    // Without a GameService the tutorial counts as finished, so it is not shown when its
    // completion could not be stored.
    auto* gs = GameService::TryInstance();
    return !gs || gs->IsfinishMinigame8Tutorial();
}

// Picks the level, leaves it alone active and enters the first DrawCut. That change comes last so
// that listeners to the state event find CurenLevelScript set and its first step loaded.
void Mini8Manager::Start() {
    if (auto* a = AudioController::TryInstance()) a->PlayBgMusic("bgMusic");
    // With no user data, CurrentLevel keeps the value it already had.
    if (auto* u = UserDataService::TryInstance(); u && u->UserData()) CurrentLevel = u->UserData()->CurrMiniGameLevel;
    if (!TutorialFinished())
        if (auto* t = TutorialControl.Get()) t->ShowStep1();
    CurenLevelScript = nullptr;
    // If two entries share the level number, the first in the list is taken.
    for (auto& r : ListLevelControlers)
        if (auto* lc = r.Get(); lc && lc->Level == CurrentLevel && !CurenLevelScript.Get()) CurenLevelScript = lc;
    if (!CurenLevelScript.Get() && !ListLevelControlers.empty()) {
        // A stored level the scene does not hold would leave the game without a board.
        engine::log::Error("Mini8Manager: no level {} in the scene; playing the first", CurrentLevel);
        CurenLevelScript = ListLevelControlers.front();
    }
    for (auto& r : ListLevelControlers) {
        auto* lc = r.Get();
        if (!lc) continue;
        const bool on = lc == CurenLevelScript.Get();
        lc->gameObject()->SetActive(on);
        if (on) lc->Init();
    }
    UpdateMini8State(Mini8State::DrawCut);
}

// Offers the mid-game hint at most once. Start makes the first DrawCut, so a countDraw of 2 means
// the fish has reached its second drawing bubble; from then on TimeDelay seconds must pass without
// a press.
void Mini8Manager::Update() {
    if (isShowMidGameTutorial || countDraw != 2) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        // A press shows that the player needs no hint, so the flag is set as if it had been shown.
        isShowMidGameTutorial = true;
        timeCount = 0;
        return;
    }
    timeCount += engine::Time::deltaTime();
    if (timeCount <= TimeDelay) return;
    if (auto* t = TutorialControl.Get()) t->ShowStepMidgame();
    isShowMidGameTutorial = true;
}

// The new state is stored before the event, so listeners that read CurrentState see it, and they
// run before the manager's own reaction. Decide can call back in here with Lose or Win, so
// CurrentState may have moved on by the time the outer call returns.
void Mini8Manager::UpdateMini8State(Mini8State newState) {
    CurrentState = newState;
    engine::log::Error("change state :: {}", Mini8StateName(newState));
    OnMini8StateChanged.Invoke(newState);
    switch (newState) {
        case Mini8State::DrawCut:
            ++countDraw;
            engine::log::Error("Count draw time :: {}", countDraw);
            break;
        case Mini8State::Check: break;
        case Mini8State::Decide: Decide(); break;
        case Mini8State::Lose: Lose(); break;
        case Mini8State::Win: Win(); break;
    }
}

void Mini8Manager::Win() {
    // Comes before the effect and does not depend on it, as StarWinEffect does nothing while the
    // screen layer is inactive.
    MiniGameRoad::Complete();
    if (auto* ui = UiControl.Get()) ui->StarWinEffect();
}
void Mini8Manager::Lose() {
    if (auto* ui = UiControl.Get()) ui->StarLoseEffect();
}
void Mini8Manager::Decide() {
    if (auto* level = CurenLevelScript.Get()) level->Decide();
}

// ---- camera ----

void Mini8CameraControl::MoveCam(engine::Transform* taget, float orthoSize, float time,
                                 std::function<void()> onComplete) {
    auto* cam = Cam8.Get();
    // Returning here also means onComplete is not called, so a caller that must go on checks the
    // camera first, as the tutorial does.
    if (!cam || !taget) return;
    // The position is animated on the transform and the view size on the camera, so both are
    // cleared before a new shot; an older move would otherwise pull against it.
    engine::tweens().Kill(&cam->transform());
    engine::tweens().Kill(cam);
    // The camera takes the mark's whole position, z included, which is why the scene puts its
    // camera marks at z -10.
    auto& move = engine::tweens().Move(cam->transform(), taget->position(), time);
    if (onComplete) move.OnComplete(std::move(onComplete));
    engine::draw::CameraViewSize(*cam, orthoSize, 1);
}

// ---- level ----

void Mini8LevelControler::Init() {
    currentLineCount = 0;
    currentLevelDatasIndex = 0;
    if (LevelDatas.empty()) {
        engine::log::Error("Mini8LevelControler: level {} has no steps", Level);
        return;
    }
    UpdataLevelDatas(0);
    if (auto* cam = CamCotrol.Get()) cam->MoveCam(Mark(currentLevelDatas.PosCam), kFirstCameraSize, 1.5f, nullptr);
    if (auto* ui = Ui()) ui->UpdateCountLine(currentLevelDatas.CountLine - currentLineCount);
}

// Loads a step as a copy. Once the current step is final it stays, and an index past the end is
// clamped without touching the data: with three steps, index 3 sets currentLevelDatasIndex to 2.
void Mini8LevelControler::UpdataLevelDatas(int index) {
    const int last = int(LevelDatas.size()) - 1;
    if (index > last || currentLevelDatas.isFinal) {
        currentLevelDatasIndex = last < 0 ? 0 : last;
        return;
    }
    currentLevelDatas = LevelDatas[size_t(index < 0 ? 0 : index)];
}

// Counts one line. With a CountLine of 2 the first call shows 1 left; the second hides the
// counter, resets the count, loads the next step and enters Check.
void Mini8LevelControler::UpdateLineCount() {
    ++currentLineCount;
    auto* ui = Ui();
    if (currentLineCount < currentLevelDatas.CountLine) {
        if (ui) ui->UpdateCountLine(currentLevelDatas.CountLine - currentLineCount);
        return;
    }
    if (ui) ui->OffCountLine();
    currentLineCount = 0;
    ++currentLevelDatasIndex;
    // The next step is loaded before Check, so from here until the fish arrives currentLevelDatas
    // describes the bubble ahead, not the one it is in.
    UpdataLevelDatas(currentLevelDatasIndex);
    if (auto* m = Mini8Manager::TryInstance()) m->UpdateMini8State(Mini8State::Check);
}

// A dead fish loses whatever bubble it is in. Otherwise the level moves on until the last bubble,
// where the boss's death alone decides between Win and Lose.
void Mini8LevelControler::Decide() {
    auto* m = Mini8Manager::TryInstance();
    if (!m) return;
    const auto* fish = Player.Get();
    if (fish && fish->isDead) m->UpdateMini8State(Mini8State::Lose);
    else if (!isTheLastBubble) NextBubble();
    else m->UpdateMini8State(isBossDead ? Mini8State::Win : Mini8State::Lose);
}

void Mini8LevelControler::NextBubble() {
    StopCoroutine(moving);
    moving = StartCoroutine(IMoveToNextBubble());
}

// Either branch waits 1.5 s in all before the camera and the fish set off; the final step spends
// that time on the siren and the boss banner.
engine::Routine Mini8LevelControler::IMoveToNextBubble() {
    if (currentLevelDatas.isFinal) {
        Sfx("siren");
        co_await engine::WaitForSeconds(1);
        if (auto* ui = Ui()) ui->StartBossAppearEffect();
        co_await engine::WaitForSeconds(0.5f);
    } else {
        co_await engine::WaitForSeconds(1.5f);
    }
    if (auto* cam = CamCotrol.Get())
        cam->MoveCam(Mark(currentLevelDatas.PosCam), float(currentLevelDatas.CameraSize), 1.5f, nullptr);
    if (auto* fish = Player.Get()) {
        // Has to precede MoveToPos, which reads the target's position once as it starts.
        fish->UpdateTaget(Mark(currentLevelDatas.PostionStart));
        // The handle in the callback covers a level destroyed during the swim, and the final true
        // makes the tween's end call it.
        fish->MoveToPos([ref = engine::Ref<Mini8LevelControler>(this)] {
            if (auto* lc = ref.Get()) lc->OnplayerCompeleteMove();
        }, nullptr, true);
    }
}

void Mini8LevelControler::OnplayerCompeleteMove() {
    auto* fish = Player.Get();
    const size_t i = size_t(currentLevelDatasIndex);
    // Step i belongs to ListBubbleParent[i]; without such a bubble the fish keeps its old parent.
    if (fish && i < ListBubbleParent.size())
        if (auto* parent = ListBubbleParent[i].Get()) fish->transform().SetParent(&parent->transform(), true);
    // Set on arrival and not when the final step is loaded, because Decide still runs for the
    // previous bubble after that loading.
    isTheLastBubble = currentLevelDatas.isFinal;
    if (auto* ui = Ui()) ui->UpdateCountLine(currentLevelDatas.CountLine - currentLineCount);
    auto* m = Mini8Manager::TryInstance();
    if (!m) return;
    // The last bubble goes straight to Check with no drawing. Elsewhere DrawCut raises countDraw,
    // which on the first arrival makes it 2 and arms the mid-game hint.
    if (isTheLastBubble) {
        engine::log::Info("is the last bubble, check fight with boss");
        m->UpdateMini8State(Mini8State::Check);
    } else {
        m->UpdateMini8State(Mini8State::DrawCut);
    }
}

// ---- tutorial ----

void Mini8Tutorial::ShowStep1() { Show(Step1, true); }
void Mini8Tutorial::OnClickStep1() { ShowStep2_1(); }
void Mini8Tutorial::OnClickStep2() { ShowStep2_2(); }

// Pans to the last step's mark and shows the second page on arrival, or at once if there is no
// level or camera to pan with. The level is kept in `script` for the way back in ShowStep2_2.
void Mini8Tutorial::ShowStep2_1() {
    Show(Step1, false);
    auto* m = Mini8Manager::TryInstance();
    script = m ? m->CurenLevelScript : engine::Ref<Mini8LevelControler>();
    auto* lc = script.Get();
    if (!lc || lc->LevelDatas.empty() || !lc->CamCotrol.Get()) {
        Show(Step2, true);
        return;
    }
    const Mini8LevelData& last = lc->LevelDatas.back();
    lc->CamCotrol.Get()->MoveCam(Mark(last.PosCam), float(last.CameraSize), 3, [ref = engine::Ref<Mini8Tutorial>(this)] {
        if (auto* t = ref.Get()) Show(t->Step2, true);
    });
}

// Pans back to the first step and marks the tutorial finished on arrival. `finish` captures
// nothing, so it still works if this panel is gone by then.
void Mini8Tutorial::ShowStep2_2() {
    Show(Step2, false);
    auto finish = [] {
        if (auto* gs = GameService::TryInstance()) gs->SetIsfinishMinigame8Tutorial(true);
    };
    auto* lc = script.Get();
    if (!lc || lc->LevelDatas.empty() || !lc->CamCotrol.Get()) {
        finish();
        return;
    }
    const Mini8LevelData& first = lc->LevelDatas.front();
    lc->CamCotrol.Get()->MoveCam(Mark(first.PosCam), float(first.CameraSize), 3, finish);
}

void Mini8Tutorial::ShowStepMidgame() {
    engine::log::Info("Show tutorial mid game");
    // The earlier pages may still be open if the player has not clicked through them.
    Show(Step1, false);
    Show(Step2, false);
    Show(StepMidgame, true);
    isMidGameShowing = true;
}

void Mini8Tutorial::OnClickMidGame() {
    if (!isMidGameShowing) return;
    Show(StepMidgame, false);
    isMidGameShowing = false;
}

// ---- screen layer ----

void Mini8UIControler::UpdateCountLine(int count) {
    auto* counter = CountLine.Get();
    if (!counter) return;
    // Finishes the running punch first, so the scale read next is the resting one; starting from a
    // half-punched scale would leave the counter at the wrong size.
    punch.Kill(true);
    const engine::Vector3 s = counter->transform().localScale();
    punch = engine::tweens()
                .PunchScale(counter->transform(), {s.x + 0.5f, s.y + 0.5f, 0}, 0.25f)
                .OnComplete([this, count] {
                    // Visibility and text change when the 0.25 s punch ends, not at the call, and
                    // a count of 0 hides the counter.
                    Show(CountLine, count != 0);
                    if (auto* t = TxtCountLine.Get()) t->text = "x " + std::to_string(count);
                })
                .Handle();
}

void Mini8UIControler::OffCountLine() {
    // The order matters: finishing the punch runs its completion, which can show the counter
    // again, so hiding comes after.
    punch.Kill(true);
    Show(CountLine, false);
}

void Mini8UIControler::StarWinEffect() {
    // A coroutine needs an active object to run on, so the effect is skipped when the layer is
    // hidden; the same holds for the lose and boss effects.
    if (!gameObject()->activeInHierarchy()) return;
    StopCoroutine(winEffect);
    winEffect = StartCoroutine(IWinEffect());
}

void Mini8UIControler::StarLoseEffect() {
    if (!gameObject()->activeInHierarchy()) return;
    StopCoroutine(loseEffect);
    loseEffect = StartCoroutine(ILoseEffect());
}

void Mini8UIControler::StartBossAppearEffect() {
    if (!gameObject()->activeInHierarchy()) return;
    StopCoroutine(bossAppearEffect);
    bossAppearEffect = StartCoroutine(IBossAppearEffect());
}

engine::Routine Mini8UIControler::IBossAppearEffect() {
    Show(BossAppear, true);
    co_await engine::WaitForSeconds(5);
    Show(BossAppear, false);
}

engine::Routine Mini8UIControler::IWinEffect() {
    Show(victoryGo, true);
    Sfx("win");
    co_await engine::WaitForSeconds(2);
    // The banner stays up until the second callback hides it and notes which screen was opened.
    MiniGameRoad::Win(kGameNumber, &Mini8UIControler::OnClickHome, [ref = engine::Ref<Mini8UIControler>(this)] {
        if (auto* ui = ref.Get()) {
            Show(ui->victoryGo, false);
            ui->openedScreen = GUIName::GUI_OfferMiniGameRewardHandler;
        }
    });
}

engine::Routine Mini8UIControler::ILoseEffect() {
    co_await engine::WaitForSeconds(1);
    Sfx("GameOver");
    Show(loseGo, true);
    co_await engine::WaitForSeconds(1);
    MiniGameRoad::MiniGameAdGate(kGameNumber, [ref = engine::Ref<Mini8UIControler>(this)] {
        // Outside the handle check, so the retry screen opens even if this layer has been
        // destroyed while the gate was up.
        MiniGameRoad::OpenRetry(&Mini8UIControler::OnClickHome);
        if (auto* ui = ref.Get()) ui->openedScreen = GUIName::GUI_OfferRetryMiniGameHandler;
    });
}

void Mini8UIControler::OnClickHome() { MiniGameRoad::Home(); }
void Mini8UIControler::OnClickSkip() { MiniGameRoad::Skip(false, &Mini8UIControler::OnClickHome); }
