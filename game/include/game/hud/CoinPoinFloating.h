#pragma once
// "+ coins" rising where the player's fish caught a coin; parked out of view at the end.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine::draw {
class TextMesh;
}

class CoinPoinFloating : public engine::Component {
public:
    static constexpr float Rise = 5, MoveTime = 1.5f, FadeTime = 1.7f;
    engine::Ref<engine::draw::TextMesh> mPoint;
    engine::TweenHandle mSequence;

    void Init(int coinValue, engine::Vector3 lastLocalPos);

    static CoinPoinFloating* Create(engine::Transform* parent);
};
