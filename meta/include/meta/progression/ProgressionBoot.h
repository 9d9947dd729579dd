#pragma once
// The ladder managers on the kept services object: ProgressionMapManager (which provides
// LadderPort while it lives) and ProgressionMapEventManager. The start-up builds the ladders.
namespace engine {
class GameObject;
}

void AddProgressionManagers(engine::GameObject& services);
