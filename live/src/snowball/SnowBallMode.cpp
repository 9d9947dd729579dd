/*
 * Hooks the snowball mode into the game: Register adds its two screens and a "snowball" extension
 * on the gameplay scene. When that extension runs, it declares the ball and explosion pools and
 * then attaches a SnowBallBar to the HUD's snow slider.
 */
#include "live/snowball/SnowBallMode.h"

#include "engine/Pool.h"
#include "engine/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/util/SceneName.h"
#include "game/hud/UIGamePlay.h"
#include "game/match/GamePlayManager.h"
#include "live/snowball/ChoseBladeSnowBall.h"
#include "live/snowball/SnowBallBar.h"
#include "live/snowball/SnowBallBase.h"
#include "live/snowball/SnowBallTutorial.h"
#include "live/snowball/SnowExplosion.h"

void SnowBallMode::DeclarePools(int balls, int explosions) {
    auto& pm = engine::PoolManager::Instance();
    // The pool gets a builder rather than a finished object, so SnowBallBase::Build supplies the
    // instances; the explosion pool below works the same way.
    pm.InitPool({SnowBallBase::PoolName, [] { return SnowBallBase::Build(); }, balls, true, "single"});
    pm.InitPool({SnowBallBase::ExplosionPool, [] { return SnowExplosion::Build(); }, explosions, true, "single"});
}

void SnowBallMode::BuildMatchObjects() {
    DeclarePools();
    GamePlayManager* gm = GamePlayManager::TryInstance();
    UIGamePlay* ui = gm ? gm->UIGame.Get() : nullptr;
    engine::ui::Slider* slider = ui ? ui->snowBar.Get() : nullptr;
    // A missing manager, HUD or slider ends the work here with the pools already declared. The
    // component check keeps a second call from adding another bar.
    if (!slider || slider->GetComponent<SnowBallBar>()) return;
    auto* bar = slider->gameObject()->AddComponent<SnowBallBar>();
    bar->slider = slider;
    bar->effectFullBar = engine::ui::TemplateRefs::FindByName(slider->gameObject(), "effectFullBar");
}

void SnowBallMode::Register() {
    GUIScreens::RegisterView<ChoseBladeSnowBall>(GUIName::GUI_ChoseBladeSnowBallHandler, "ChoseBladeSnowBall");
    GUIScreens::RegisterView<SnowBallTutorial>(GUIName::GUI_SnowBallTutorialHandler, "SnowBallTutorial");
    engine::SceneManager::Extend(SceneName::GamePlay, "snowball", [](engine::Scene&) { BuildMatchObjects(); });
}
