/*
 * Controls the glow of a full snowball bar. ShowFullBar turns it on and Update turns it off as
 * soon as the slider is below its maximum, so the slider has to be full for the glow to last.
 */
#include "live/snowball/SnowBallBar.h"

#include "arena/fish/ArenaMatch.h"
#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/hud/UIGamePlay.h"
#include "game/match/GamePlayManager.h"

void SnowBallBar::Update() {
    engine::ui::Slider* s = slider.Get();
    if (s && s->value() < s->maxValue())
        if (engine::GameObject* fx = effectFullBar.Get()) fx->SetActive(false);
}

void SnowBallBar::ShowFullBar() {
    if (engine::GameObject* fx = effectFullBar.Get()) fx->SetActive(true);
}

// Returns null when there is no match, no match UI, no bar or no component on it, so callers must
// check the result.
SnowBallBar* SnowBallBar::OfMatch() {
    GamePlayManager* gm = ArenaMatch::Manager();
    UIGamePlay* ui = gm ? gm->UIGame.Get() : nullptr;
    engine::ui::Slider* bar = ui ? ui->snowBar.Get() : nullptr;
    return bar ? bar->GetComponent<SnowBallBar>() : nullptr;
}
