#pragma once
// A message spoken by the mermaid (GUI_MermaidMessageHandler). Closing it opens the newbie
// offer unless that pack is owned. Over the ladder item offer or the mini-game offer, that
// offer is hidden while the message is up and shown again when it closes.
#include <functional>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class Text;
}

class MermaidMessage : public GUIBase {
public:
    struct Data {
        std::string message;  // suffix of the text's key
    };
    static constexpr const char* kKeyPrefix = "ID_MERMAID_MESSAGE_";
    static constexpr const char* kNewbiePack = "com.kelvane.welcomenewbie";

    engine::Ref<engine::ui::Text> txtMessage;
    std::optional<Data> data;
    std::function<void()> ActionClose;
    std::function<void()> ActionOpenIAPShop;

    bool Show(const GUIParams& parameters) override;
    void Hide(const GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override;
    void OnCloseClick();

    // The text key of a message: the prefix and the message in lower case.
    static std::string KeyOf(const std::string& message);

    void BindRefs();
};
