#pragma once
// The "GamePlay" scene: the match controller and everything it drives — camera, pickup
// spawner and pools, display and ranking board, floating texts, tutorial and name-tag
// layers, the map-mode controllers (inert until their mode), and the arena's objects.
#include "engine/Component.h"
#include "data/config/CatalogueEnums.h"

class GamePlayManager;

// A map-mode controller's place in the scene; it wakes only on a map of its mode.
class MapModeSlot : public engine::Component {
public:
    ::MapMode mode = ::MapMode::Default;
};

struct GamePlayScene {
    // Builds the scene's objects into the scene being loaded; answers the controller.
    static GamePlayManager* Build();
};
