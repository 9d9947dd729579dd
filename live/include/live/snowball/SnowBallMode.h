#pragma once
// The snowball map mode's side of the match: its pools ("snowBall", "explosionSnow") and
// the size bar's behaviour on the display, added to every "GamePlay" scene; and the mode's
// two screens, the blade chooser and the tutorial card.
struct SnowBallMode {
    // Screens and the scene addition; the live module's registration calls it.
    static void Register();
    // Declares the ball and explosion pools (an existing pool is kept).
    static void DeclarePools(int balls = 8, int explosions = 6);
    // The pools, and the size bar's behaviour on the live match display.
    static void BuildMatchObjects();
};
