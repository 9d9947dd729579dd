#pragma once
// The trail behind a fish: a line that follows its anchor while the fish rushes, and the
// rush particles.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class FishTrail : public engine::Component {
public:
    float pointSpacing = 0.15f;  // world units between recorded points
    int maxPoints = 24;

    void ReturnToPool();

protected:
    void OnEnable() override;
    void LateUpdate() override;
};
