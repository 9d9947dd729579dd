#pragma once
// The snowball's contact: every trigger contact goes first to the owner fish's blade-contact
// rule (which decides kills), then to the ball. Skewered heads hang under this object.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/physics/TriggerHandler2D.h"

class SnowBallBase;

class SnowBallTrigger : public engine::Component, public engine::ITriggerHandler2D {
public:
    engine::Ref<SnowBallBase> ballBase;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
