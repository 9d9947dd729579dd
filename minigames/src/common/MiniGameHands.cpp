/*
 * Plays a scripted hand: world points are turned into screen points and injected as mouse input,
 * so they go through the same input path as a real pointer. Each gesture returns false and injects
 * nothing when there is no camera.
 */
#include "minigames/common/MiniGameHands.h"

#include "engine/GameObject.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"

namespace {
bool ToScreen(engine::Vector3 world, const engine::draw::Camera* camera, engine::Vector2& out) {
    const engine::draw::Camera* cam = camera ? camera : engine::draw::Camera::main();
    if (!cam) return false;
    const engine::Vector3 p = cam->WorldToScreenPoint(world);
    out = {p.x, p.y};
    return true;
}

}  // namespace

MiniGameHands* MiniGameHands::Add(engine::GameObject& host, std::function<bool()> move) {
    auto* hands = host.AddComponent<MiniGameHands>();
    hands->move = std::move(move);
    return hands;
}

bool MiniGameHands::TapWorld(engine::Vector3 world, const engine::draw::Camera* camera) {
    engine::Vector2 at;
    if (!ToScreen(world, camera, at)) return false;
    engine::Input::InjectMouseMove(at);
    engine::Input::InjectClick(at);
    return true;
}

bool MiniGameHands::DragWorld(engine::Vector3 from, engine::Vector3 to, const engine::draw::Camera* camera) {
    engine::Vector2 a, b;
    // Both ends are converted before the press, so a failure cannot leave the button held down.
    if (!ToScreen(from, camera, a) || !ToScreen(to, camera, b)) return false;
    engine::Input::InjectMouseMove(a);
    engine::Input::InjectMouseButton(0, true, a);
    engine::InputEvent move;
    move.type = engine::InputEvent::Type::MouseMove;
    move.position = b;
    move.hasPosition = true;
    // The delays keep the gesture in order: press at once, move after 3 frames, release after 6,
    // so the button is still down when the move arrives.
    engine::Input::Inject(move, 3);
    engine::Input::InjectMouseButton(0, false, b, 6);
    return true;
}

bool MiniGameHands::HoldWorld(engine::Vector3 world, int frames, const engine::draw::Camera* camera) {
    engine::Vector2 at;
    if (!ToScreen(world, camera, at)) return false;
    engine::Input::InjectMouseMove(at);
    engine::Input::InjectMouseButton(0, true, at);
    // At least one frame separates press and release: 0 or -5 becomes 1, while 30 stays 30.
    engine::Input::InjectMouseButton(0, false, at, frames < 1 ? 1 : frames);
    return true;
}
