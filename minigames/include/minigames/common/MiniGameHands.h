#pragma once
// Autoplay's hands in a mini-game scene: a component on the scene that answers the next move
// through MiniGameHandsPort while it lives. Each scene builder gives it its own move.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/ports/MiniGameHandsPort.h"

namespace engine::draw {
class Camera;
}

class MiniGameHands : public engine::Component, public MiniGameHandsPort {
public:
    // One move through the pointer queue; false when the game takes none now.
    std::function<bool()> move;

    bool AutoplayMove() override { return move && move(); }

    // Adds the hands to `host` with that move.
    static MiniGameHands* Add(engine::GameObject& host, std::function<bool()> move);
    // A tap at a world point seen by `camera` (the main camera when null).
    static bool TapWorld(engine::Vector3 world, const engine::draw::Camera* camera = nullptr);
    // Press at a world point and hold it there for `frames` frames.
    static bool HoldWorld(engine::Vector3 world, int frames, const engine::draw::Camera* camera = nullptr);
    // Press at `from`, drag to `to`, release there (world points seen by `camera`).
    static bool DragWorld(engine::Vector3 from, engine::Vector3 to, const engine::draw::Camera* camera = nullptr);

protected:
    void OnEnable() override { engine::Port<MiniGameHandsPort>::Provide(this); }
    void OnDisable() override { engine::Port<MiniGameHandsPort>::Withdraw(this); }
};
