#pragma once
// The one-time thank-you gift of 150 diamonds for a player who bought any pack
// (GUI_FirstDiamondGiftHandler 67); the home screen queues it once.
#include "framework/gui/GUIBase.h"

class FirstDiamondGift : public GUIBase {
public:
    static constexpr int kGift = 150;

    void BindRefs();
    bool Show(const GUIParams& parameters) override;
    // Grants once per showing: a second press while the popup hides adds nothing.
    void OnClickClaimDiamond();

private:
    bool claimed = false;
};
