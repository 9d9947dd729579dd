/*
 * Walks up from an object until an enabled group forbids interaction or ignores its parents;
 * passing the root, or a null object, allows it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine::ui {

bool CanvasGroup::InteractableAt(const GameObject* go) {
    for (const Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace engine::ui
