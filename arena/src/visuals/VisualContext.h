#pragma once
// What the fish looks read of the running match or, outside one, of the saved selection,
// and the heading arithmetic every swimming look shares.
#include "data/config/MapData.h"

namespace visuals {
// The current map's mode: the running match's map, else the selected map.
MapMode CurrentMapMode();
inline bool IsSnowBallMap() { return CurrentMapMode() == MapMode::SnowBall; }
// GamePlayConfig.RotateSpeed of the match (the configuration's outside one).
float RotateSpeed();

// Signed shortest turn from a to b, in (-180, 180].
float DeltaAngle(float a, float b);
// The angle in [0, 360).
float Wrap360(float a);
// current turned toward target by at most maxDegrees along the shorter arc, in [0, 360).
float TurnAngle(float current, float target, float maxDegrees);
// A look faces left (its art is mirrored) while its root's angle lies strictly in (0, 180).
inline bool FacesLeft(float rootAngle) { return rootAngle > 0 && rootAngle < 180; }
}  // namespace visuals

namespace engine {
class Transform;
}
namespace visuals {
// A swimming look without a visual root (golden fish, companions): the root turns to the
// heading angle and the art, a quarter turn inside it, is mirrored while it faces left.
void PoseHeading(engine::Transform* root, engine::Transform* art, float rootAngle);
}  // namespace visuals
