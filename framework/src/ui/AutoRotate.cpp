/*
 * Adds axis times rotSpeed to a running set of angles, scaled by frame time, and applies the
 * result to the transform.
 */
#include "framework/ui/AutoRotate.h"

#include "engine/Time.h"
#include "framework/gui/GUITransform.h"

void AutoRotate::Start() {
    restScale_ = transform().localScale();
    angles_ = {0, 0, transform().localRotation()};
}

void AutoRotate::Update() {
    angles_ += axis * (rotSpeed * engine::Time::deltaTime());
    // Without a turn about x or y, the z angle alone describes the rotation.
    if (axis.x == 0 && axis.y == 0) {
        transform().SetLocalRotation(angles_.z);
        return;
    }
    GUITransform::ApplyEulerAngles(transform(), angles_, restScale_);
}
