#pragma once
// The China edition's Christmas pass screen (GUI_XmasEventHandler 70 on the "oppo" and
// "vivo" channels): no ticket offers; premium rows open by rewarded videos, and the first
// video obtains the ticket. Beside it the scene manager that obtains the ticket.
#include "framework/events/QmEventMgr.h"
#include "framework/util/SingletonMono.h"
#include "live/xmas/XmasEventBase.h"

class QmXmasEvent : public XmasEventBase {
public:
    bool Show(const GUIParams& parameters) override;
    void OnEndShowing() override;
    void Hide(const GUIParams& parameters) override;
    // Also the UpdateXmas listener: every cell re-checked with its row's ad count.
    void CheckItem() override;

protected:
    GUI_ItemXmas* CreateRow(engine::Transform* parent) override;

private:
    void OnUpdateXmas(const QMClient::QMMessage::UpdateXmas&);
    void Listen(bool on);
    bool listening_ = false;
};

class QmXmasManager : public SingletonMono<QmXmasManager> {
public:
    // Buys the Christmas ticket (the discount one when it is due) unless one is owned.
    void TryGetXmasTicket();
};
