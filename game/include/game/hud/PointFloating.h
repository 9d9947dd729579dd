#pragma once
// "+ points" rising over the arena where the player's fish killed.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine::draw {
class TextMesh;
}

class PointFloating : public engine::Component {
public:
    static constexpr float Rise = 3, MoveTime = 2, FadeTime = 2;
    engine::Ref<engine::draw::TextMesh> mPoint;
    engine::TweenHandle mSequence;

    void Init(int numberPoint, engine::Vector3 lastLocalPos);

    // A floating text object with its text, under parent.
    static PointFloating* Create(engine::Transform* parent);
};
