#pragma once
// The region popup (screen 29): one row per region token, one ticked; a new choice is saved
// and the service reconnected in that region.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class ToggleGroup;
}
class RegionSelectItem;

class ChangeRegionPopup : public GUIBase {
public:
    struct Data {
        std::function<void()> OnClose;
    };

    std::optional<Data> data;
    engine::Ref<engine::GameObject> RootRegionItem;
    engine::Ref<engine::ui::ToggleGroup> ToggleGroup;
    // By token, in the list's order.
    std::vector<std::pair<std::string, engine::Ref<RegionSelectItem>>> ListRegionItem;

    bool Show(const GUIParams& parameter) override;
    void OnClickSetRegion();
    void OnClickClose();
    void OnBackKeyAndroid() override { OnClickClose(); }
    RegionSelectItem* Item(const std::string& token) const;
    void BindRefs();

private:
    void BuildItems();
    void RunClose();
};
