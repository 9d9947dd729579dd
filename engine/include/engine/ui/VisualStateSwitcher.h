#pragma once
// Two looks for a set of objects: for each state a list of (target, active, image colour,
// shape or texture) applied by SetState.
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/draw/DrawList.h"
#include "engine/ui/Image.h"

namespace engine::ui {

struct VisualLook {
    Ref<GameObject> target;
    std::optional<bool> active;
    std::optional<Color> color;  // the target's graphic
    std::optional<ImageShape> shape;
    std::optional<draw::TextureId> texture;
};

class VisualStateSwitcher final : public Component {
public:
    std::vector<VisualLook> onLooks;
    std::vector<VisualLook> offLooks;

    bool state() const { return state_; }
    void SetState(bool on);
    // Applies the current state's looks again.
    void Apply();

private:
    bool state_ = false;
};

}  // namespace engine::ui
