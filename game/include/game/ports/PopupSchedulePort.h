#pragma once
// The offer and event popup scheduler (PopupManager) as the match and the result screens see
// it. The scheduler provides it while it lives; with none nothing is counted and nothing is
// shown.
#include "engine/Port.h"

struct PopupSchedulePort {
    static constexpr const char* PortName = "PopupSchedulePort";
    virtual ~PopupSchedulePort() = default;

    // PopupManager.playGameCount + 1: a match started after the scripted tutorial matches.
    virtual void CountPlayedGame() {}

    // The post-match popup chain's hooks, in the order the result screens call them.
    virtual void ShowWelcomeNewbieInEndGame() {}
    virtual void CheckPopUpTutorialRelic() {}
    virtual void ShowOfferBuySharkjira() {}
    // PopupManager.playGameCount
    virtual int PlayGameCount() { return 0; }
    virtual void CheckAllPackageIsPurchasedAndShowed() {}
    virtual void ShowPopUpPriority() {}
    // PopupManager.isCanPlayGame: a relic-map entry popup lets the next match start.
    virtual bool IsCanPlayGame() { return true; }
};
