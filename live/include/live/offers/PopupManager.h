#pragma once
// The offer and event popup schedule. The result screens run its post-match hooks and the
// home screen its home hooks, in their fixed order; each hook is a self-contained test that
// queues at most one popup through the screen queue, so the chosen popups appear one after
// another. Its counters live in memory for the run (it sits with the kept services); what
// must survive a restart is in the player record.
#include <vector>

#include "framework/util/SingletonMono.h"
#include "game/ports/PopupSchedulePort.h"

namespace engine {
class GameObject;
}

class PopupManager : public SingletonMono<PopupManager>, public PopupSchedulePort {
public:
    // Counted match starts that make the priority popup due.
    static constexpr int kPriorityAfterMatches = 4;

    bool isShowNewbiePopup = false;
    int playGameCount = 0;
    std::vector<int> listPopupNeedShow;
    bool isCanPlayGame = false;

    // Post-match hooks, in the normal result screen's order.
    void CountPlayedGame() override { ++playGameCount; }
    void ShowWelcomeNewbieInEndGame() override;
    void CheckPopUpTutorialRelic() override;
    void ShowOfferBuySharkjira() override;
    int PlayGameCount() override { return playGameCount; }
    void CheckAllPackageIsPurchasedAndShowed() override;
    void ShowPopUpPriority() override;
    bool IsCanPlayGame() override { return isCanPlayGame; }

    // Home hooks.
    void ShowWelcomeNewbieInHome() override;
    void GiftEndMidAutumn() override;
    bool IsNewDay() override;
    void TryOpenWelfarePopup() override;

    // Operations no screen calls.
    void ShowFirstRarePopup();
    void ShowReviveCharmPopup();
    void ShowWelcomeMidAutumn();
    void PopupCheckBladeMapRelic();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Puts the scheduler on an object (once).
void AddPopupManager(engine::GameObject& services);
// The "Initial" scene's addition that puts it on the kept services object; the developer
// panel's welfare count goes to the welfare popup's counter.
void RegisterPopupManager();
