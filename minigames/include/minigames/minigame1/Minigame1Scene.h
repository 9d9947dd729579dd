#pragma once
// The "Minigame1" scene: camera, the board of the pending level drawn from shapes (glass
// tubes, nodes, defenders, the captive fish), the player's fish, banners and the hint.
namespace engine {
class Scene;
}

void BuildMinigame1Scene(engine::Scene& scene);
