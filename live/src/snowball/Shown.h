#pragma once
// Shows or hides an optional object of a snowball screen or object.
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace snowball {
inline void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace snowball
