#pragma once
// The online help popup (screen 28), shown once when the lobby is first entered.
#include <functional>
#include <optional>

#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class Text;
}

class OnlineTutorialPopup : public GUIBase {
public:
    struct Data {
        std::function<void()> OnClose;
    };

    std::optional<Data> data;
    engine::Ref<engine::ui::Text> txtContent;

    bool Show(const GUIParams& parameter) override;
    void OnClickClose();
    void OnBackKeyAndroid() override { OnClickClose(); }
    void BindRefs();
};
