#pragma once
// The ladder managers join the kept services of the "Initial" scene: ProgressionMapManager
// (which provides LadderPort while it lives) and ProgressionMapEventManager. The start-up
// builds the ladders.
namespace engine {
class GameObject;
}

// Adds the two managers to an object (once each).
void AddProgressionManagers(engine::GameObject& services);
// The "Initial" scene's addition that puts them on its services object.
void RegisterProgressionManagers();
