#pragma once
// One row of the region popup: the token's name and a toggle of the popup's group.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine::ui

class RegionSelectItem : public engine::Component {
public:
    std::string RegionID;
    engine::Ref<engine::ui::Text> RegionName;
    engine::Ref<engine::ui::Toggle> Toggle;

    void Init(const std::string& token, engine::ui::ToggleGroup* group);
    void SetToggle(bool on);
    bool IsOn() const;
    void BindRefs();
};
