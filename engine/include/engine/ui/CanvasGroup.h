#pragma once
// Alpha and interaction for a subtree: alpha multiplies every graphic below; interactable
// false disables selectables below; blocksRaycasts false lets the pointer through.
#include "engine/Component.h"
#include "engine/LayoutStamp.h"

namespace engine::ui {

class CanvasGroup final : public Component {
public:
    LayoutField<float> alpha = 1;
    bool interactable = true;
    LayoutField<bool> blocksRaycasts = true;
    LayoutField<bool> ignoreParentGroups = false;

    // Combined over this object and its ancestors (stopping at ignoreParentGroups).
    static bool InteractableAt(const GameObject* go);
};

}  // namespace engine::ui
