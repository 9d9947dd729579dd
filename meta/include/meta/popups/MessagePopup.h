#pragma once
// The common message box: a localised title and message, an OK button and a close button
// shown only when the caller gives a close action. The back key closes it like the close
// button, also when that button is hidden.
#include <functional>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"
#include "framework/gui/MessagePopupData.h"

namespace engine::ui {
class Text;
class Button;
}  // namespace engine::ui

class MessagePopup : public GUIBase {
public:
    using Data = MessagePopupData;

    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> Message;
    engine::Ref<engine::GameObject> CloseGo;
    std::optional<Data> data;
    bool autoClose = true;

    bool Show(const GUIParams& parameters) override;
    void OnOkClicked();
    void OnCloseClicked();
    void OnBackKeyAndroid() override;

    // Finds txtTitle, txtMessage, btnOk and btnClose in the screen's template; throws
    // naming the missing elements.
    void BindRefs();
};
