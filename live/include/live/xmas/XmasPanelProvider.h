#pragma once
// The result screens' swap to the Christmas pass panel: builds the panel under the screen's
// "progressXmas" holder on first use (again after the screen's hide removed it) and runs the
// swap from the ladder card.
#include "meta/ports/XmasPanelPort.h"

class SwitchProgressionXmas;

class XmasPanelProvider : public XmasPanelPort {
public:
    void SwitchProgressXmas(engine::GameObject* panel, bool isRunSlider) override;
    // The swap component of the result screen holding `panel`, building the pass panel when
    // it is missing; nothing when that screen has no holder or the template fails.
    static SwitchProgressionXmas* Attach(engine::GameObject* panel);
};
