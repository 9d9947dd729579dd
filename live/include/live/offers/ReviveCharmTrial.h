#pragma once
// The revive charm lent for the next match (GUI_ReviveCharmTrialHandler): showing it grants
// the loan; the trial button starts that match from the screen it was opened over.
#include "framework/gui/GUIBase.h"

class ReviveCharmTrial : public GUIBase {
public:
    bool Show(const GUIParams& parameters) override;
    void OnBackKeyAndroid() override;
    void OnClickTrial();
    void OnClickClose();

    void BindRefs();
};
