#pragma once
// The Christmas pass panel as the result screens see it: their progression panel asks for
// the swap from its ladder card to the pass panel. Without the seasonal module nothing swaps.
#include "engine/GameObject.h"
#include "engine/Port.h"

struct XmasPanelPort {
    static constexpr const char* PortName = "XmasPanelPort";
    virtual ~XmasPanelPort() = default;

    // The result screen holding `panel` (its progression panel) swaps to the pass panel;
    // `isRunSlider`: the pass panel then animates the fragments of the match.
    virtual void SwitchProgressXmas(engine::GameObject* panel, bool isRunSlider) { (void)panel, (void)isRunSlider; }
};
