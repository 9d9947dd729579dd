#pragma once
// The popup asking the player to allow notifications (screen GUI_RequestNotificationHandler).
// OK and Later both finish it; Later (also the back key) remembers the refusal under
// "IsAskLaterNotification". Finishing tells the caller which button was pressed.
#include <functional>
#include <optional>

#include "framework/gui/GUIBase.h"

class RequestNotificationPopup : public GUIBase {
public:
    static constexpr const char* kAskLaterKey = "IsAskLaterNotification";

    struct Data {
        std::function<void(bool)> OnClickCloseWithResult;
    };

    std::optional<Data> data;
    bool isClickOk = false;

    bool Show(const GUIParams& parameter) override;
    void OnClickOk();
    void OnClickLater();
    void OnBackKeyAndroid() override { OnClickLater(); }
    void OnFinishRequest();

    // Finds btnOk and btnLater in the screen's template; throws naming the missing ones.
    void BindRefs();
    // The popup as screen GUI_RequestNotificationHandler, from the template "RequestNotificationPopup".
    static void RegisterScreen();
};
