#pragma once
// The offer and event popup scheduler (PopupManager) as the match, the result screens and the
// home screen see it. The scheduler provides it while it lives; with none nothing is counted
// and nothing is shown.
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

    // The home screen's hooks, asked when its showing has ended.
    virtual void ShowWelcomeNewbieInHome() {}
    virtual void GiftEndMidAutumn() {}
    // GameService.IsNewDay: the home screen's new-day check (the saved nextDay is behind).
    virtual bool IsNewDay() { return false; }

    // QmWelfarePopupManager.TryOpenWelfarePopup: one more finished match, on the way to its
    // result screen.
    virtual void TryOpenWelfarePopup() {}
};
