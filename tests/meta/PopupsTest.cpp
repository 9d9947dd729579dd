// The small popups on their own screens: the rating schedule, the settings and pause
// switches and developer door, the self-closing coin popup, the mermaid's newbie offer and
// the coin and NPC guides.
#include <string>
#include <vector>

#include "data/config/GameConfigManager.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Haptics.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/VisualStateSwitcher.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/AudioController.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/util/SoundName.h"
#include "meta/GuiBoot.h"
#include "meta/popups/CoinCollectSuccessPopup.h"
#include "meta/popups/DailyCollectCoinPopup.h"
#include "meta/popups/MermaidMessage.h"
#include "meta/popups/PauseGame.h"
#include "meta/popups/PopupKit.h"
#include "meta/popups/Rating.h"
#include "meta/popups/RatingService.h"
#include "meta/popups/SettingPopup.h"
#include "meta/tutorials/NpcTutorial.h"
#include "meta/tutorials/TutorialCoin.h"
#include "support/BootFixture.h"
#include "support/Managers.h"

using namespace engine;

namespace {
// A scratch data folder and the screen manager with the data managers, no boot.
class PopupsTest : public BootedGameTest {
protected:
    PopupsTest() : BootedGameTest("popups") {}
    void SetUp() override {
        BootedGameTest::SetUp();
        // The Null platform has to be up before any screen is registered or built, and TearDown
        // shuts it down last.
        Platform::Init(PlatformMode::Null);
        LocalizationSettings::Reset();
        LocalizationSettings::Initialize();
        // The locale is fixed to English because some tests look for English words in the shown
        // text.
        LocalizationSettings::SelectLocale("en");
        // The rating state is static and would carry over from an earlier test, so it is read
        // again from the settings here and in TearDown.
        Rating::ReloadCache();
        // Registrations are static too. They are emptied, filled with the meta screens and only
        // then used by Build below.
        GUIScreens::ClearRegistrations();
        RegisterMetaScreens();
        CreateManagers<GameConfigManager, UserDataService>();
        // Record() dereferences the user data without a check, so a record must exist before a
        // test runs.
        if (!UserDataService::Instance()->UserData()) UserDataService::Instance()->LoadNow();
        mgr = GUIScreens::Build();
    }
    void TearDown() override {
        Rating::ReloadCache();
        QmEventMgr::ClearAll();
        GUIScreens::ClearRegistrations();
        BootedGameTest::TearDown();
        Platform::Shutdown();
    }
    // Gives the live record by reference, so a level or switch written by a test is what the
    // popups read, and their changes are seen here at once.
    static UserData& Record() { return *UserDataService::Instance()->UserData(); }
    template <class V>
    V* Open(int id, const GUIParams& params = {}) {
        // GetGUI may give null, so the callers assert on the result before they use it.
        mgr->ShowGUI(id, params);
        Frames(30);  // the opening animation
        return mgr->GetGUI<V>(id);
    }
    static void Click(GUIBase* view, const char* name) {
        GameObject* go = ui::TemplateRefs::FindByName(view->gameObject(), name);
        // A fatal assertion in a helper leaves only the helper, so after a missing button the
        // calling test goes on.
        ASSERT_NE(go, nullptr) << name;
        // The press runs no frames; a caller that expects a screen to open or close runs Frames
        // afterwards.
        go->GetComponent<ui::Button>()->Press();
    }
    GUIManagerBase* mgr = nullptr;
};
}  // namespace

// Each visit calls IsShowRate exactly once, because a true answer also moves the step on. Level 4
// at step 1 answers true and leaves step 2, so level 5 is then refused until level 6 is reached.
TEST_F(PopupsTest, TheRatingScheduleAsksAtTheFirstVisitThenByLevelAndNeverAfterARating) {
    struct Visit {
        int level;
        bool asked;
        int stepAfter;
    };
    // Level 1 at the first home visit, then above 3, at 6 and at 8 (which also marks rated).
    const std::vector<Visit> visits = {{1, true, 1}, {1, false, 1}, {3, false, 1}, {4, true, 2}, {5, false, 2},
                                       {6, true, 3}, {7, false, 3}, {8, true, 4},  {9, false, 4}};
    for (const Visit& v : visits) {
        Record().Level = v.level;
        EXPECT_EQ(Rating::IsShowRate(), v.asked) << "level " << v.level;
        EXPECT_EQ(Rating::CurRateStep(), v.stepAfter) << "level " << v.level;
    }
    EXPECT_TRUE(Rating::IsRated());
    // Kept in the stored settings, read again after a restart.
    Rating::ReloadCache();
    // Reads the stored key itself, so the step is checked in the settings and not only through the
    // accessor.
    EXPECT_EQ(PlayerPrefsHelper::GetInt(Rating::kCurRateStepKey), 4);
    EXPECT_TRUE(Rating::IsRated());
}

TEST_F(PopupsTest, ClosingLeavesTheScheduleRunningAndAnyRatingStopsIt) {
    struct Case {
        int stars;  // 0: closed without rating
        bool rated;
        int reviews;
    };
    // Three stars count as a rating without asking for a review, five stars ask for one, and
    // closing does neither.
    for (const Case& c : {Case{0, false, 0}, Case{3, true, 0}, Case{5, true, 1}}) {
        SCOPED_TRACE(c.stars);
        // The rated flag, the step and the request counter are static, so each case sets them
        // again before it opens the popup.
        Rating::SetIsRated(false);
        Rating::SetCurRateStep(1);
        RatingService::requests = 0;
        auto* popup = Open<Rating>(GUIName::GUI_RatingHandler);
        ASSERT_NE(popup, nullptr);
        // The rate button stays dead until a star is chosen.
        EXPECT_FALSE(popup->rateButton->interactable());
        if (c.stars == 0) {
            Click(popup, "btnClose");
        } else {
            // The star buttons are numbered from zero, so three stars is "star2" and five stars is
            // "star4".
            Click(popup, ("star" + std::to_string(c.stars - 1)).c_str());
            EXPECT_TRUE(popup->rateButton->interactable());
            Click(popup, "btnRate");
        }
        Frames(30);
        EXPECT_FALSE(mgr->IsShowed(GUIName::GUI_RatingHandler));
        EXPECT_EQ(Rating::IsRated(), c.rated);
        EXPECT_EQ(RatingService::requests, c.reviews);
        // Level 5 is above the limit of 3 that step 1 waits for, so the answer now depends only on
        // whether a rating was given.
        Record().Level = 5;
        EXPECT_EQ(Rating::IsShowRate(), !c.rated);
    }
}

TEST_F(PopupsTest, SettingsSwitchesReachTheSavedRecordAtOnce) {
    auto* popup = Open<SettingPopup>(GUIName::GUI_SettingHandler);
    ASSERT_NE(popup, nullptr);
    // A copy and not a reference, since the switches change the live record and the old values are
    // needed for the comparison.
    const UserData before = Record();
    for (const char* name : {"btnMusic", "btnSound", "btnHaptic", "btnController", "btnBooster", "btnSwap"})
        Click(popup, name);
    EXPECT_EQ(Record().EnableMusic, !before.EnableMusic);
    EXPECT_EQ(Record().EnableSound, !before.EnableSound);
    EXPECT_EQ(Record().EnableHaptic, !before.EnableHaptic);
    EXPECT_EQ(Record().EnableDynamicController, !before.EnableDynamicController);
    EXPECT_EQ(Record().EnableDynamicBooster, !before.EnableDynamicBooster);
    EXPECT_EQ(Record().EnableSwapControllerBooster, !before.EnableSwapControllerBooster);
    // Swapped: the boost button's group comes first; the looks follow the switches.
    EXPECT_EQ(popup->BoosterRoot->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(popup->MusicState->state(), Record().EnableMusic);
    // A blank remote e-mail hides the e-mail line.
    EXPECT_FALSE(popup->EmailText->gameObject()->activeSelf());
    // The language button trades the settings for the language screen.
    Click(popup, "btnLanguage");
    Frames(30);
    EXPECT_FALSE(mgr->IsShowed(GUIName::GUI_SettingHandler));
    EXPECT_TRUE(mgr->IsShowed(GUIName::GUI_ChangeLanguageHandler));
}

TEST_F(PopupsTest, TheMusicSwitchStopsAndStartsTheMusicAtOnceAndHapticsBuzzOnceWhenOn) {
    // The fixture does not create the audio controller, so this test adds it for the music checks.
    CreateManagers<AudioController>();
    // Both switches are set before the music starts and the popup opens, so the first music click
    // turns music off and the first haptic click turns haptics on.
    Record().EnableMusic = true;
    Record().EnableHaptic = false;
    AudioController::Instance()->ForcePlayBgMusic(SoundName::BgMusic);
    Frames(2);
    ASSERT_TRUE(AudioController::Instance()->pMusic->isPlaying());
    auto* popup = Open<SettingPopup>(GUIName::GUI_SettingHandler);
    ASSERT_NE(popup, nullptr);
    Click(popup, "btnMusic");
    EXPECT_FALSE(AudioController::Instance()->pMusic->isPlaying());
    Click(popup, "btnMusic");
    EXPECT_TRUE(AudioController::Instance()->pMusic->isPlaying());
    // The counter is a running total, so the checks are relative to it. Switching on adds one buzz
    // and switching off adds none.
    const int buzzes = Haptics::count();
    Click(popup, "btnHaptic");
    EXPECT_EQ(Haptics::count(), buzzes + 1);
    Click(popup, "btnHaptic");
    EXPECT_EQ(Haptics::count(), buzzes + 1);
}

TEST_F(PopupsTest, FiveDoorTapsAcrossTwoShowingsOpenTheDeveloperPanel) {
    auto* popup = Open<SettingPopup>(GUIName::GUI_SettingHandler);
    ASSERT_NE(popup, nullptr);
    // Four taps leave the door one short. The tap count has to survive closing the popup, so that
    // the single tap after reopening is the fifth.
    for (int i = 0; i < 4; ++i) Click(popup, "btnShowConfig");
    Click(popup, "btnOk");
    Frames(30);
    EXPECT_FALSE(mgr->IsShowed(GUIName::GUI_SettingHandler));
    popup = Open<SettingPopup>(GUIName::GUI_SettingHandler);
    EXPECT_FALSE(mgr->IsShowed(GUIName::GUI_GameConfigHandler));
    Click(popup, "btnShowConfig");
    Frames(2);
    EXPECT_TRUE(mgr->IsShowed(GUIName::GUI_GameConfigHandler));
    // Opening the panel puts the count back to zero, so the door needs a full round of taps again.
    EXPECT_EQ(popup->count, 0);
}

TEST_F(PopupsTest, PauseWithoutDataDoesNothingButTheDoorStillOpensThePanel) {
    // The parameter has a type the popup does not accept as its data, so data stays empty and the
    // resume and home clicks leave the popup open.
    auto* pause = Open<PauseGame>(GUIName::GUI_PauseGameHandler, {std::string("not a pause record")});
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->data.has_value());
    Click(pause, "btnResume");
    Click(pause, "homeGo");
    Frames(5);
    EXPECT_TRUE(mgr->IsShowed(GUIName::GUI_PauseGameHandler));
    // The door does not depend on the pause data, so the full number of taps opens the panel even
    // here.
    for (int i = 0; i < PopupKit::kDoorTaps; ++i) Click(pause, "btnShowConfig");
    Frames(2);
    EXPECT_TRUE(mgr->IsShowed(GUIName::GUI_GameConfigHandler));
}

TEST_F(PopupsTest, TheCoinSuccessPopupClosesItselfTwoSecondsAfterOpeningUnlessTimeStands) {
    struct Case {
        float timeScale;
        bool closed;
    };
    for (const Case& c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.timeScale);
        // Keeps every call of OnClose, so a popup that closed twice would show up as a size of 2.
        std::vector<bool> closedWith;
        CoinCollectSuccessPopup::Data d;
        d.TotalCoinCollected = 45;
        d.OnClose = [&](bool ok) { closedWith.push_back(ok); };
        auto* popup = Open<CoinCollectSuccessPopup>(GUIName::GUI_CoinCollectSuccessHandler, {d});
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->txtCoinCollected->text, "+45");
        // Set after Open, so the opening animation has already run at normal speed in both cases.
        Time::SetTimeScale(c.timeScale);
        // Open already ran 30 frames, and these 80 make 110, short of the 120 frames that are two
        // seconds at 60 a second. The next 60 make 170, which is past the limit if time runs.
        Frames(60 * 2 - 40);
        EXPECT_TRUE(closedWith.empty());
        Frames(60);
        EXPECT_EQ(closedWith.size(), c.closed ? 1u : 0u);
        // The time scale is global and is put back before hiding, so that the closing frames and
        // the next case run at normal speed.
        Time::SetTimeScale(1);
        // With time standing the popup is still open, so the test hides it itself.
        mgr->HideGUI(GUIName::GUI_CoinCollectSuccessHandler);
        Frames(40);
    }
}

TEST_F(PopupsTest, TheMermaidOpensTheNewbieOfferUnlessThePackIsOwned) {
    // The order matters: the pack added in the second pass is not taken out again, so the unowned
    // case has to come first.
    for (bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        if (owned) Record().listIAPPurchared.push_back(MermaidMessage::kNewbiePack);
        MermaidMessage::Data d;
        d.message = "WellcomNewbie";
        auto* popup = Open<MermaidMessage>(GUIName::GUI_MermaidMessageHandler, {d});
        ASSERT_NE(popup, nullptr);
        // KeyOf puts the message in lower case behind a fixed prefix, so the capitals in
        // "WellcomNewbie" do not matter.
        EXPECT_EQ(MermaidMessage::KeyOf(d.message), "ID_MERMAID_MESSAGE_wellcomnewbie");
        EXPECT_NE(popup->txtMessage->text.find("little fish"), std::string::npos) << popup->txtMessage->text;
        Click(popup, "btnClose");
        Frames(30);
        EXPECT_FALSE(mgr->IsShowed(GUIName::GUI_MermaidMessageHandler));
        EXPECT_EQ(mgr->IsShowed(GUIName::GUI_WellcomeNewbiePopupHandler), !owned);
        // An offer left open by the first pass would make the owned pass fail its check that none
        // is shown.
        mgr->HideGUI(GUIName::GUI_WellcomeNewbiePopupHandler);
        Frames(30);
    }
}

TEST_F(PopupsTest, EachCoinTutorialOverTheResultScreenGrantsTheFishPriceOnce) {
    // The gift pays for the fish at the price the shop asks (the price rule's, not the table's).
    GameConfigManager::Instance()->InitQmGameConfig();
    const FishData* sailfish = GameConfigManager::Instance()->FishDataConfig.GetFishShopById(TutorialCoin::kFishId);
    ASSERT_TRUE(sailfish && sailfish->ShopData);
    const int price = sailfish->ShopData->ValueRequireUnlock;
    EXPECT_EQ(price, 500);
    EXPECT_EQ(TutorialCoin::CoinGift(), price);
    mgr->ShowGUI(GUIName::GUI_EndGameV2Handler);
    Frames(30);
    // Read once the result screen is up, so that the difference measured below is the tutorial's
    // gift alone.
    const int start = Record().CoinBalance;
    auto* tut = Open<TutorialCoin>(GUIName::GUI_TutorialCoinHandler);
    ASSERT_NE(tut, nullptr);
    Frames(60);
    EXPECT_EQ(Record().CoinBalance, start + price);
    // Into the shop: the guide's coin bar and fish card follow after the short steps.
    Click(tut, "btnShop");
    Frames(30);
    EXPECT_TRUE(mgr->IsShowed(GUIName::GUI_ShopHandler));
    EXPECT_FALSE(tut->btnShop->activeSelf());
    EXPECT_TRUE(tut->fishItem->activeSelf());
    EXPECT_EQ(tut->txtFishName->text, TutorialCoin::kFishId);
    // The step is called directly instead of buying the fish. It sets isDoneStep3, after which the
    // close button works.
    tut->Step3();
    EXPECT_TRUE(tut->isDoneStep3);
    Click(tut, "btnClose");
    Frames(30);
    EXPECT_FALSE(mgr->IsShowed(GUIName::GUI_TutorialCoinHandler));
    // Shown again over the result screen (the shop hid it): the gift again.
    mgr->ShowGUI(GUIName::GUI_EndGameV2Handler);
    Frames(30);
    Open<TutorialCoin>(GUIName::GUI_TutorialCoinHandler);
    // The gift is not limited to one per player but to one per showing: with a price of 500 the
    // balance is now 1000 above the start.
    EXPECT_EQ(Record().CoinBalance, start + 2 * price);
}

TEST_F(PopupsTest, TheCoinTutorialStaysUntilTheFishIsBoughtOnceTheShopIsBuilt) {
    // With the shop registered the close button has no effect until Step3 has run. The same click
    // before and after Step3 shows the difference.
    GUIScreens::Register(GUIName::GUI_ShopHandler, GUIScreens::DefaultDesc(GUIName::GUI_ShopHandler));
    mgr->ShowGUI(GUIName::GUI_EndGameV2Handler);
    auto* tut = Open<TutorialCoin>(GUIName::GUI_TutorialCoinHandler);
    ASSERT_NE(tut, nullptr);
    Click(tut, "btnClose");
    Frames(30);
    EXPECT_TRUE(mgr->IsShowed(GUIName::GUI_TutorialCoinHandler));
    tut->Step3();
    Click(tut, "btnClose");
    Frames(30);
    EXPECT_FALSE(mgr->IsShowed(GUIName::GUI_TutorialCoinHandler));
}

TEST_F(PopupsTest, TheNpcGuideFinishesOnItsFirstPageAndClosesOnItsSecond) {
    // The callbacks hold these counters by reference, so they show which page fires which
    // callback: OnFinish on leaving the first page and OnClose on leaving the second, each once.
    int finished = 0, closed = 0;
    NpcTutorial::Data d;
    d.OnFinish = [&] { ++finished; };
    d.OnClose = [&] { ++closed; };
    auto* npc = Open<NpcTutorial>(GUIName::GUI_NpcTutorialHandler, {d});
    ASSERT_NE(npc, nullptr);
    EXPECT_TRUE(npc->step1->activeSelf());
    EXPECT_FALSE(npc->step2->activeSelf());
    Click(npc, "btnStep1");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(npc->step2->activeSelf());
    Click(npc, "btnStep2");
    Frames(30);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(mgr->IsShowed(GUIName::GUI_NpcTutorialHandler));
}

TEST_F(PopupsTest, WithoutAVideoTheVideoClaimStaysDeadButThePlainClaimStillCompletes) {
    // No ad facade: the video request fails with the facade's own "no ad" message.
    auto* popup = Open<DailyCollectCoinPopup>(GUIName::GUI_DailyCollectCoinHandler);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CoinTxt->text, "+0");
    Click(popup, "btnClaimAds");
    Frames(30);
    // The flag stays set after the failed request, and while it is set the video button does not
    // answer; the plain claim does not look at it.
    EXPECT_TRUE(popup->isWaitingAds);
    EXPECT_TRUE(mgr->IsShowed(GUIName::GUI_DailyCollectCoinHandler));
    // There is nothing to collect, so the claim must leave the balance as it is and still go on to
    // the success popup, which shows "+0".
    const int coins = Record().CoinBalance;
    Click(popup, "btnClaim");
    Frames(30);
    EXPECT_EQ(Record().CoinBalance, coins);
    EXPECT_FALSE(mgr->IsShowed(GUIName::GUI_DailyCollectCoinHandler));
    auto* success = mgr->GetGUI<CoinCollectSuccessPopup>(GUIName::GUI_CoinCollectSuccessHandler);
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->txtCoinCollected->text, "+0");
    // Shown again, the video button answers again.
    mgr->HideGUI(GUIName::GUI_CoinCollectSuccessHandler);
    popup = Open<DailyCollectCoinPopup>(GUIName::GUI_DailyCollectCoinHandler);
    // Showing the popup again clears the flag.
    EXPECT_FALSE(popup->isWaitingAds);
}
