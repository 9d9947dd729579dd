#pragma once
// Setters through handles a view binds from its template: an empty or destroyed handle is
// skipped, so a view missing an optional element still runs.
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace fw {
inline void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace fw
