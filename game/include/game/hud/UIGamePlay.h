#pragma once
// The match display: points, kills, coins, energy bar, snowball bar, remaining time,
// combo effects and timed banners; carries the input controls (joystick, rush button,
// blade-skill button) and answers the back key with the pause menu. Built from the
// template "UIGamePlay" (assets/templates/ui/UIGamePlay.json); the match controller
// holds it and drives it.
#include <string>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine::ui {
class Slider;
class Text;
class VisualStateSwitcher;
}  // namespace engine::ui
class UIControllerManager;
class UITimeSkillBlade;
class EffectWowController;
class UIRanking;

class UIGamePlay : public engine::Component {
public:
    static constexpr const char* TemplateName = "UIGamePlay";

    engine::Event<void(bool)> OnRushAction;
    engine::Event<void(bool)> OnPushAction;
    engine::Event<void()> OnActiveSkillAction;

    engine::Ref<UIControllerManager> controllerManager;
    engine::Ref<engine::ui::Slider> EnergySlider;
    engine::Ref<engine::ui::Text> KillText, PointText, TimeSurviveText, CoinText, killCountText;
    engine::Ref<engine::GameObject> energyPart, skillBar;
    engine::Ref<engine::ui::Slider> snowBar;
    engine::Ref<EffectWowController> effectWow;
    engine::Ref<engine::GameObject> BossAppear, BossRuinsNotice, UIRuinsMode, WinGo, GameOverGo, InkOnCamera,
        WinEndlessGo, EndlessBeginGo;
    engine::Ref<engine::GameObject> PingOnlinePvPGo;
    engine::Ref<engine::GameObject> X2headBp;
    engine::Ref<engine::GameObject> killBossRuinsCount;
    engine::Ref<engine::GameObject> reviveCharmEffect, reviveCharmIcon;
    engine::Ref<engine::GameObject> activeSkillBtn;
    engine::Ref<UITimeSkillBlade> timeSkillBlade;
    engine::RoutineHandle bossAppearEffect, bossRuinsAppearEffect, winEffect, gameOverEffect, inkEffect,
        winEndlessEffect, endlessBeginEffect;
    engine::Ref<engine::ui::VisualStateSwitcher> vs, vsSnow;
    bool CanShowPausePopup = true;
    // The top-five board that sits in this display's template.
    engine::Ref<UIRanking> ranking;

    // Instantiates the template under parent (a canvas root when none) and binds it;
    // nothing, logged, when the template or one of its elements is missing.
    static UIGamePlay* Create(engine::Transform* parent = nullptr);
    // Binds the references by element name; false (logged) when one is missing.
    bool Bind();

    void UpdatePoint(float point);
    void UpdateKill(int kill);
    void UpdateCoin(int coin);
    void UpdateKillBossRuins(int killCount);
    void UpdateEnergy(float current, float max);
    // Shorthand the match uses for the player's fish.
    void UpdatePlayerEnergy(float current, float max) { UpdateEnergy(current, max); }
    void UpdateSizeBallBar(float current, float max);
    void UpdateTimeSurvive(float time);
    void UpdateCombo(int combo);
    void OnEndlessGameplay();
    void OnDefaultGameplay();

    void StartBossAppearEffect();
    void StartBossRuinsAppearEffect();
    void StarWinEffect();
    void StarGameOverEffect();
    void StarWinEndlessEffect();
    void StarEndlessEffect();
    void StartInkEffect();
    void StopAllEffect();

    void ShowInputBtn(bool isActive);
    void SetAlphaInputBtn(float alpha);
    void RefreshUIGameplay();
    void OnRushButtonDown();
    void onRushButtonRelease();
    void OnClickActiveSkill();
    void DisconnectBtn();
    // Out of a room match: the connection ends and the player goes home.
    static void LeaveRoomMatch();
    void KillPlayer();
    void OnRestartClicked();
    // The pause button and the back key: the pause menu while the match plays.
    void OnPauseButton();

    // The display start: zero values, room ping, revive charm, snowball look.
    void StartDisplay();

    // Colour of the clock for a remaining time (red at 10 s or less).
    static bool IsTimeCritical(float time) { return time <= 10; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine ShowBanner(engine::Ref<engine::GameObject> go, float seconds);
    void StartBanner(engine::RoutineHandle& handle, engine::GameObject* go, float seconds);
    bool isPauseGame_ = false;
    bool started_ = false;
};
