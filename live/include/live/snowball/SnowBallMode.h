#pragma once
// The snowball map mode's side of the match: its pools ("snowBall", "explosionSnow") and
// the size bar's behaviour on the display, built into every "GamePlay" scene; and the
// mode's two screens, the blade chooser and the tutorial card.
#include "game/ports/SnowBallPort.h"

class SnowBallMode : public SnowBallPort {
public:
    void BuildMatchObjects(engine::GameObject& gamePlayRoot) override;
    // Declares the ball and explosion pools (an existing pool is kept).
    static void DeclarePools(int balls = 8, int explosions = 6);
    static void RegisterScreens();
};
