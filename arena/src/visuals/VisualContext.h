#pragma once
// What the fish looks read of the running match or, outside one, of the saved selection.
#include "data/config/MapData.h"

namespace visuals {
// The current map's mode: the running match's map, else the selected map.
MapMode CurrentMapMode();
inline bool IsSnowBallMap() { return CurrentMapMode() == MapMode::SnowBall; }
// GamePlayConfig.RotateSpeed of the match (the configuration's outside one).
float RotateSpeed();
}  // namespace visuals
