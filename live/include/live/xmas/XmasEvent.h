#pragma once
// The Christmas pass screen (GUI_XmasEventHandler 70): the reward tracks, the level slider,
// the fragment counter and the ticket offers that open over it.
#include "live/xmas/XmasEventBase.h"

namespace engine::ui {
class Button;
}

class XmasEvent : public XmasEventBase {
public:
    engine::Ref<engine::GameObject> btnBuyTicket, btnBuyTicketVIP;

    static void Register();
    void BindRefs() override;
    bool Show(const GUIParams& parameters) override;
    void OnEndShowing() override;
    void Hide(const GUIParams& parameters) override;
    void OnClickBuyTicket();
    void OnClickBuySuperTicket();
    // The VIP ticket was bought while the screen exists: no ticket buttons, the slider runs
    // to the end and the counter shows "250".
    void OnVipTicketBought();

protected:
    GUI_ItemXmas* CreateRow(engine::Transform* parent) override;
};
