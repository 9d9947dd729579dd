#pragma once
// Placement of screen panels and elements. UI elements keep their place in the rect
// transform (the layout rewrites the transform from it), so positions go through the rect
// transform when there is one. Rotations about x and y are shown as a squash of the
// other axis, the way a flat card turning away from the viewer looks.
#include "engine/Math.h"
#include "engine/Transform.h"

class GUITransform {
public:
    static engine::Vector3 LocalPosition(const engine::Transform& t);
    static void SetLocalPosition(engine::Transform& t, engine::Vector3 p);

    // Centres the element's rect over the target object, in the element's parent.
    static void PlaceOnto(engine::Transform& element, const engine::Transform& target);

    // Angles kept per transform by the caller; z is the real rotation.
    static void ApplyEulerAngles(engine::Transform& t, engine::Vector3 euler, engine::Vector3 restScale);
};
