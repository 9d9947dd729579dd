// The offer schedule in a booted game: real matches end on the real result screen, whose
// chain queues the offers, and Home brings the home screen with its own; for a table of
// player states, and for a player who plays five matches in a row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/util/SceneName.h"
#include "game/MatchFixture.h"
#include "live/offers/OfferGates.h"
#include "live/offers/PopupManager.h"
#include "meta/progression/GUI_ContentProgression.h"
#include "meta/results/EndGameV2.h"

namespace {

constexpr int kSharkjira = GUIName::GUI_SharkjiraOfferHandler;
constexpr int kNewbie = GUIName::GUI_WellcomeNewbiePopupHandler;
constexpr int kPayGift = GUIName::GUI_FirstDiamondGiftHandler;
constexpr int kWelfare = GUIName::GUI_QmWelfarePopupHandle;

class PopupScheduleRunTest : public MatchTest {
protected:
    std::vector<int> ScriptedIds() const override {
        return {GUIName::GUI_ReviveHandler, GUIName::GUI_BonusMiniFishHandler, GUIName::GUI_OfferProgressionHandler,
                GUIName::GUI_MapOceanHandler};
    }
    static GUIManagerBase* Gui() { return GUIManagerBase::instance(); }
    // The queue's popups in the order they appear: the one up, then those waiting.
    static std::vector<int> Queue() {
        std::vector<int> ids = Gui()->popupQueueShowed;
        for (const auto& q : Gui()->popupQueues) ids.push_back(q.Index);
        return ids;
    }
    // A won match without heads (the ladder step stays open), then the result screen until
    // its heads have flown and its chain has run: the popups it queued.
    std::vector<int> PlayToResult() {
        GamePlayManager* gm = PlayMatch();
        if (!gm) return {-1};
        Player()->heads = 0;
        Player()->point = 1000;
        gm->NotifyPointChanged(Player()->id, 1000, true);
        gm->SetTimeWin(0.5f);
        if (!UntilCleared(gm)) return {-2};
        EndGameV2* screen = Gui()->GetGUI<EndGameV2>(GUIName::GUI_EndGameV2Handler);
        if (!screen) return {-3};
        GUI_ContentProgression* panel = screen->ContentProgression.Get();
        if (!FramesUntil([panel] { return panel && panel->isFinishAnimEndgame && panel->isHeadAnimDone; }, 900) ||
            !FramesUntil([screen] { return screen->UserInputCanvas->interactable; }, 120))
            return {-4};
        Frames(5);
        return Queue();
    }
    // The queued popups closed, the welfare gift taken, Home pressed: the popups the home
    // screen queued once it has opened.
    std::vector<int> GoHome() {
        while (!Gui()->popupQueueShowed.empty()) Gui()->HideGUIQueue(Gui()->popupQueueShowed.front());
        Gui()->HideGUI(kWelfare);
        Gui()->GetGUI<EndGameV2>(GUIName::GUI_EndGameV2Handler)->btnHome->Press();
        if (!FramesUntil([] { return Gui()->IsShowed(GUIName::GUI_ChoseFishHandler); }, 900)) return {-5};
        Frames(30);
        std::vector<int> queued = Queue();
        while (!Gui()->popupQueueShowed.empty()) Gui()->HideGUIQueue(Gui()->popupQueueShowed.front());
        Frames(20);
        return queued;
    }
    static void Own(const std::string& sku) { Record().listIAPPurchared.push_back(OfferGates::Pack(sku)); }
};

}  // namespace

TEST_F(PopupScheduleRunTest, TheOffersAfterAMatchAndAtHomeFollowThePlayersState) {
    ASSERT_TRUE(BootGame());
    struct Case {
        const char* name;
        int ladderStep;
        std::vector<std::string> owned;
        int countedBefore;  // counted match starts before this one
        std::vector<int> afterMatch, atHome;
    };
    const std::vector<Case> cases = {
        {"new player", 0, {}, 0, {}, {kNewbie}},
        {"after the tutorial, fourth counted match", 1, {}, 3, {kSharkjira}, {kNewbie}},
        {"paying player", 3, {"welcomenewbie", "sharkjiraofferdiscount"}, 3, {}, {kPayGift}},
        {"no-ads owned", 3, {"noads"}, 3, {kSharkjira}, {kPayGift, kNewbie}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state of a fresh run.
        UserData& u = Record();
        u.CurrentIndexProgression = c.ladderStep;
        u.listIAPPurchared.clear();
        for (const auto& sku : c.owned) Own(sku);
        u.IsNoAds = c.name == std::string("no-ads owned");
        u.isPayUser = false;
        u.listPopupShowed.clear();
        PopupManager& popups = *PopupManager::Instance();
        popups.playGameCount = c.countedBefore;
        popups.isShowNewbiePopup = false;

        EXPECT_EQ(PlayToResult(), c.afterMatch);
        EXPECT_EQ(GoHome(), c.atHome);
    }
}

TEST_F(PopupScheduleRunTest, FiveMatchesInARowMeetTheNewbieOfferTheSharkOfferAndTheWelfareGiftInTurn) {
    ASSERT_TRUE(BootGame());
    ASSERT_TRUE(FramesUntil([] { return Gui()->IsShowed(GUIName::GUI_ChoseFishHandler); }, 600));
    Frames(30);
    EXPECT_EQ(Queue(), std::vector<int>{kNewbie}) << "the start-up's arrival home";
    Record().QmWelfareGameCount = 0;
    std::vector<std::vector<int>> results, homes;
    std::vector<int> welfareAt;
    for (int match = 1; match <= 5; ++match) {
        results.push_back(PlayToResult());
        if (Gui()->IsShowed(kWelfare)) welfareAt.push_back(match);
        homes.push_back(GoHome());
    }
    EXPECT_EQ(results, (std::vector<std::vector<int>>{{}, {}, {}, {kSharkjira}, {}}));
    EXPECT_EQ(homes, (std::vector<std::vector<int>>{{}, {}, {}, {}, {}})) << "the newbie offer once per run";
    EXPECT_EQ(welfareAt, std::vector<int>{5});
    EXPECT_EQ(Record().QmWelfareGameCount, 0);
    EXPECT_TRUE(UserDataService::Instance()->IsPopUpShowed(kSharkjira));
}
