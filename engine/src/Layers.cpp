/*
 * Maps 32 layer numbers to names in one table shared by the process, and applies sorting-layer and
 * mask settings to the components under a root object. Looking up an unknown name also claims a
 * free layer for it.
 */
#include "engine/Layers.h"

#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

// Slots 0-7 are never handed out, even the unnamed 3, 6 and 7. The first new name gets 8, the next
// 9; once 8-31 are taken, or for an empty name, the result is -1.
int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    auto& n = Names();
    for (int i = 0; i < 32; ++i)
        if (n[static_cast<size_t>(i)] == name) return i;
    for (int i = 8; i < 32; ++i)
        if (n[static_cast<size_t>(i)].empty()) {
            n[static_cast<size_t>(i)] = std::string(name);
            return i;
        }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[static_cast<size_t>(layer)];
}

void Layers::SetSortingLayerInChildren(GameObject* root, std::string_view sortingLayer) {
    if (!root) return;
    // Components that do not implement the interface are skipped by the cast.
    for (auto* t : root->GetComponentsInChildren<Component>(true))
        if (auto* s = dynamic_cast<ISortingLayerTarget*>(t)) s->SetSortingLayerName(sortingLayer);
}

void Layers::SetMaskInteractionInChildren(GameObject* root, bool insideOnly) {
    if (!root) return;
    for (auto* t : root->GetComponentsInChildren<Component>(true))
        if (auto* m = dynamic_cast<IMaskInteractionTarget*>(t)) m->SetVisibleInsideMask(insideOnly);
}

}  // namespace engine
