#pragma once
// The China edition's reward popup of the Christmas pass (GUI_XmasTicketHandler 71 on the
// "oppo" and "vivo" channels): the claimed reward above the native ad area.
#include <optional>
#include <string>

#include "data/config/EventItemData.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class Text;
class RectTransform;
}  // namespace engine::ui

class QmXmasTicket : public GUIBase {
public:
    struct Data {
        std::string Id;
    };
    engine::Ref<engine::GameObject> fullImage, coinImage;
    engine::Ref<engine::ui::Text> decsItem;
    engine::Ref<engine::ui::RectTransform> streamAdRect;
    std::optional<Data> data;
    XmasEventRequire xmasEventRequire;

    void BindRefs();
    bool Show(const GUIParams& parameters) override;
    void Hide(const GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnClickClose();
    void OnBackKeyAndroid() override { OnClickClose(); }
    void UpdateUI();
};
