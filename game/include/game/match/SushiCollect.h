#pragma once
#include "engine/Math.h"
#include "engine/Tween.h"
#include "game/match/Collectable.h"

// Remains of a dead fish: drifts out, then may be eaten; one that lands in a barrier is gone.
class SushiCollect : public Collectable {
public:
    void InitWithDriftDelay(engine::Vector3 centerPos, float timeFloat, float angleMin, float angleMax);
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    engine::TweenHandle drift_;
};
