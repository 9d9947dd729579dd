#pragma once
// The instant-unlock widget as the hosting screens (results, shop) see it: they hand over
// the widget's anchor on every show. Without an offers module the anchor is hidden.
#include "engine/GameObject.h"
#include "engine/Port.h"

struct InstantUnlockPort {
    static constexpr const char* PortName = "InstantUnlockPort";
    virtual ~InstantUnlockPort() = default;

    // A result screen's show: the widget under `anchor`, shown and drawn afresh from the
    // ladder position on, hidden before it. `always` (the shop) skips the ladder check.
    virtual void ShowInstantUnlock(engine::GameObject* anchor, bool always = false) {
        if (anchor) anchor->SetActive(false);
    }
};
