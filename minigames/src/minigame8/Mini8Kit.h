#pragma once
// Two one-liners the bubble game's parts share: sound effects at full volume and showing or
// hiding an object held by handle.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/services/AudioController.h"

namespace mini8 {
inline void Sfx(const char* name) {
    if (auto* a = AudioController::TryInstance()) a->PlaySFX(name, 1);
}
inline void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
}  // namespace mini8
