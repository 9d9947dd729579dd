#pragma once
// What the match asks of the snowball map mode: its objects in the "GamePlay" scene (the
// ball and explosion pools, the size bar's behaviour on the display). The seasonal-events
// module provides it for the whole run; the null default builds nothing, so no fish gets a
// ball.
#include "engine/GameObject.h"
#include "engine/Port.h"

struct SnowBallPort {
    static constexpr const char* PortName = "SnowBallPort";
    virtual ~SnowBallPort() = default;

    // The "GamePlay" scene builder, after the display and the arena's objects exist.
    virtual void BuildMatchObjects(engine::GameObject& gamePlayRoot) {}
};
