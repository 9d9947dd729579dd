#pragma once
// The ball a fish rolls on the snowball map, as the fish sees it. The snowball mode's ball
// component derives from it and owns the flight, the contacts and the skewered heads; the
// fish grows the ball, aims it and lets it go.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class FishBehavior;

class FishSnowBall : public engine::Component {
public:
    engine::Ref<engine::GameObject> TrailIce;    // shown while flying
    engine::Ref<engine::GameObject> Ball;        // the visual the fish scales while rolling
    engine::Ref<engine::GameObject> effectBorn;  // shown when a full-size ball is released
    engine::Vector3 Direction;                   // flight direction (unit, z 0)
    float DestroyTimeout = 0;                    // flight time before the ball bursts
    bool isPush = false;                         // released and flying
    bool isMaxSize = false;                      // reached full size

    // The fish renderer placed the pooled ball at the blade: it now belongs to `fish`.
    virtual void Init(FishBehavior* fish) = 0;
    // Back to the ball's pool, with the heads it carries.
    virtual void ReturnToPool() = 0;
};
