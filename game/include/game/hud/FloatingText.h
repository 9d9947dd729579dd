#pragma once
// The shared animation of the floating texts: kill the previous run, show the text at full
// opacity at the position, then rise and fade together with an exponential ease-in.
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine::draw {
class TextMesh;
}

namespace floating {

struct Motion {
    float rise = 3;
    float moveTime = 2;
    float fadeTime = 2;
    std::optional<engine::Vector3> parkAt;  // where the text goes when the run ends
};

void Play(engine::Component& owner, engine::draw::TextMesh* text, engine::TweenHandle& sequence, const std::string& label,
          engine::Vector3 lastLocalPos, const Motion& motion);

// A bold world text with an outline on the "Effect" layer, transparent until shown.
engine::draw::TextMesh* MakeText(engine::GameObject* go, engine::Color color, engine::Color outline, float size);

}  // namespace floating
