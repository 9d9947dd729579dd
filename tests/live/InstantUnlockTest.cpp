// The instant-unlock widget's draw, cycling and purchase, and the legend weapon offer over
// the home screen; both drawn in English and Chinese.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "data/config/GameConfigManager.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "game/flow/GameService.h"
#include "game/match/GamePlayManager.h"
#include "live/LiveBoot.h"
#include "live/offers/InstantUnlock.h"
#include "live/offers/OfferLegendWeapon.h"
#include "meta/GuiBoot.h"
#include "meta/home/ChoseFish.h"
#include "meta/home/FishPreview.h"
#include "engine/ui/UISystem.h"
#include "sdk/grants/IAPManager.h"
#include "support/HomeBoot.h"
#include "support/ScreenFixture.h"
#include "support/ScreenTexts.h"
#include "support/EngineFixture.h"
#include "support/Managers.h"

using namespace engine;

namespace {
// Drives the instant-unlock widget and the legend weapon offer on offscreen screens and checks
// what they leave in the player's data. The fixture starts with empty settings, loaded user data
// and a fixed random seed; its widget helper opens the home screen, hangs a widget under it and
// initialises it with a given list. The tests call the click handlers directly, then compare the
// widget's own fields with the user data and the home screen's last selection. The one test that
// starts a match boots the whole game instead.
constexpr int kHome = GUIName::GUI_ChoseFishHandler;
constexpr int kOffer = GUIName::GUI_OfferLegendWeaponHandler;

class LiveOffersTest : public ScreenTest {
protected:
    LiveOffersTest() : ScreenTest(PlatformMode::Offscreen) {}
    void SetUp() override {
        ScreenTest::SetUp();
        // Cleared before the managers are created, so that they find nothing an earlier test has
        // stored.
        Settings::Instance().DeleteAll();
        CreateManagers<GameConfigManager, UserDataService, IAPManager>();
        UserDataService* data = UserDataService::Instance();
        // The user data is dereferenced just below, so it has to be loaded by then.
        if (!data->UserData()) data->LoadNow();
        d = data;
        u = data->UserData();
        u->FishIdSelected = "sharky";
        u->BladeIdSelected = "woodsword";
        BuildScreens();
        Random::Global().Seed(7);
        // These are static and outlive the screens, so a selection made in another test would
        // still be here. TearDown clears them again for the tests that follow.
        ChoseFish::lastSelectFishId.clear();
        ChoseFish::lastSelectBladeId.clear();
        ChoseFish::lastSelectTrailId.clear();
    }
    void TearDown() override {
        ChoseFish::lastSelectFishId.clear();
        ChoseFish::lastSelectBladeId.clear();
        ChoseFish::lastSelectTrailId.clear();
        ScreenTest::TearDown();
        // Comes after the base teardown so that anything written while it runs is removed too.
        Settings::Instance().DeleteAll();
    }
    // Builds a widget under the open home screen, with roll as the number of items drawn at a
    // time. The config has to be in place before Init, which makes the draw from it. The widget
    // belongs to the home screen's hierarchy, not to the caller.
    InstantUnlock* Widget(const std::vector<InstantUnlockData>& entries, int roll = 3) {
        mgr->ShowGUI(kHome);
        Frames(5);
        auto* home = mgr->GetGUI<ChoseFish>(kHome);
        InstantUnlock* w = InstantUnlock::Create(&home->gameObject()->transform());
        InstantUnlockConfig cfg;
        cfg.InstantUnlockDatas = entries;
        cfg.NumberRoll = roll;
        w->config = cfg;
        w->Init();
        return w;
    }
    // Eight entries, of which five can be offered: puffer, marlin, cutlass, demon and spark.
    // Swordy is a fish the player has not passed yet, one entry is blank, and atlantic is of type
    // map.
    static std::vector<InstantUnlockData> FiveEligible() {
        return {{"puffer", "fish"}, {"swordy", "fish"}, {"marlin", "fish"}, {"cutlass", "blade"}, {"", ""},
                {"demon", "blade"}, {"atlantic", "map"}, {"spark", "trail"}};
    }
    // Both are borrowed from the user data service and set in SetUp; the fixture must not delete
    // them.
    UserDataService* d = nullptr;
    UserData* u = nullptr;
};
}  // namespace

TEST_F(LiveOffersTest, TheDefaultEmptyListHidesTheWidget) {
    InstantUnlock* w = Widget({});
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_TRUE(w->InstantUnlockList.empty());
}

TEST_F(LiveOffersTest, ThreeOfFiveEligibleItemsCycleAndEachPurchaseUnlocksAndSelects) {
    InstantUnlock* w = Widget(FiveEligible());
    ASSERT_TRUE(w->gameObject()->activeSelf());
    EXPECT_EQ(w->listIndexAvalible.size(), 2u) << "five eligible, three drawn";
    ASSERT_EQ(w->InstantUnlockList.size(), 3u);
    std::set<std::string> seen;
    // Each item is noted before the roll, so four rounds visit indexes 0, 1, 2 and 0 again, and
    // the last roll leaves the index at 1.
    for (int i = 0; i < 4; ++i) {
        seen.insert(w->CurItemId);
        w->OnRollClicked();
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(w->CurIndex, 1) << "wraps past the end";
    for (const auto& e : w->InstantUnlockList) EXPECT_NE(e.Id, "swordy") << "a Progression fish not passed";

    std::set<std::string> bought;
    for (int n = 0; n < 5; ++n) {
        // Stops the test before the next line would index an empty list.
        ASSERT_TRUE(w->gameObject()->activeSelf()) << n;
        // Taken by value because buying makes a new draw, which replaces the list's contents.
        const InstantUnlockData item = w->InstantUnlockList[static_cast<size_t>(w->CurIndex)];
        w->OnBuyClicked();
        // The purchase completes inside the call here, so the flag is already down again.
        EXPECT_FALSE(w->isBuying);
        bought.insert(item.Id);
        if (item.Type == "fish") {
            EXPECT_TRUE(d->IsFishUnlocked(item.Id));
            EXPECT_EQ(u->FishIdSelected, item.Id);
            EXPECT_EQ(ChoseFish::lastSelectFishId, item.Id);
        } else if (item.Type == "blade") {
            EXPECT_TRUE(d->IsBladeUnlocked(item.Id));
            EXPECT_EQ(u->BladeIdSelected, item.Id);
        } else {
            EXPECT_TRUE(d->IsTrailUnlocked(item.Id));
            EXPECT_EQ(u->TrailIdSelected, item.Id);
        }
        // The draw is limited by what is still unbought: after purchases one to five the list
        // holds 3, 3, 2, 1 and 0 items.
        const size_t expected = std::min<size_t>(3, 5 - bought.size());
        EXPECT_EQ(w->InstantUnlockList.size(), expected) << "a new draw refills the list";
    }
    EXPECT_EQ(bought, (std::set<std::string>{"puffer", "marlin", "cutlass", "demon", "spark"}));
    EXPECT_FALSE(w->gameObject()->activeSelf()) << "all bought: hidden";
}

TEST_F(LiveOffersTest, NothingMovesWhileAPurchaseIsPending) {
    InstantUnlock* w = Widget(FiveEligible());
    // Set by hand to stand for a purchase still waiting for its answer. Both handlers must then
    // return without moving the index or redrawing the list.
    w->isBuying = true;
    const int at = w->CurIndex;
    w->OnRollClicked();
    w->OnBuyClicked();
    EXPECT_EQ(w->CurIndex, at);
    EXPECT_EQ(w->InstantUnlockList.size(), 3u);
}

TEST_F(LiveOffersTest, LegendOfferCoversTheHomePlayThenOffersThreeBlades) {
    mgr->ShowGUI(kHome);
    Frames(5);
    // Opened over the home screen, which stays up: the offer hides the host's Play and puts its
    // own button in the same place.
    mgr->ShowGUI(kOffer);
    Frames(10);
    auto* offer = mgr->GetGUI<OfferLegendWeapon>(kOffer);
    auto* home = mgr->GetGUI<ChoseFish>(kHome);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->mermaid->activeSelf());
    EXPECT_FALSE(offer->chooseBlade->activeSelf());
    EXPECT_TRUE(offer->btnPlayHome->activeSelf());
    EXPECT_FALSE(offer->btnPlayEndGame->activeSelf());
    EXPECT_FALSE(offer->btnNext->activeSelf()) << "one green button leads on, not two";
    EXPECT_FALSE(home->btnPlay->activeSelf()) << "the host's Play is hidden";
    // The centres are compared in screen space, since the two buttons sit under different parents.
    const auto own = ui::RectTransform::Of(offer->btnPlayHome.Get())->GetScreenRect().center();
    const auto host = ui::RectTransform::Of(home->btnPlay.Get())->GetScreenRect().center();
    EXPECT_NEAR(own.x, host.x, 2);
    EXPECT_NEAR(own.y, host.y, 2);
    offer->OnClickPlay();
    EXPECT_FALSE(offer->mermaid->activeSelf());
    EXPECT_TRUE(offer->chooseBlade->activeSelf());
}

// The item's picture is drawn as the shop's cards draw it, its whole drawing on the card.
TEST_F(LiveOffersTest, TheItemPictureFitsTheWidgetsCard) {
    // A single entry leaves the draw only one possible result.
    InstantUnlock* w = Widget({{"narwhal", "fish"}});
    Frames(5);
    // The rectangles measured below are only right once layout has run.
    engine::ui::UISystem::Instance().UpdateLayout();
    FishPreview* picture = w->ItemImage.Get();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->fishId, "narwhal");
    auto* frame = ui::RectTransform::Of(picture->gameObject());
    const Rect shown = frame->GetScreenRect();
    const Rect card = ui::RectTransform::Of(w->gameObject())->GetScreenRect();
    // The preview draws in its frame's space; what that space covers on screen.
    const float k = shown.width / frame->rect().width;
    const float drawnWidth = FishPreview::kFrameWidth * k, drawnHeight = FishPreview::kFrameHeight * k;
    EXPECT_LE(drawnWidth, card.width) << "the drawing is wider than the card";
    EXPECT_LE(drawnHeight, card.height / 2) << "the drawing covers more than half the card";
}

TEST_F(LiveOffersTest, WidgetAndLegendOfferDrawnInEnglishAndChinese) {
    for (std::string lang : {"en", "cn"}) {
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
        InstantUnlock* w = Widget({{"narwhal", "fish"}, {"demon", "blade"}});
        Frames(10);
        EXPECT_TRUE(w->gameObject()->activeInHierarchy());
        EXPECT_TRUE(ShootScreen("instant_unlock"));
        // Removed so that it is not in the offer's pictures and the next language starts with a
        // single new widget.
        engine::Destroy(w->gameObject());
        mgr->ShowGUI(kOffer);
        Frames(30);
        auto* offer = mgr->GetGUI<OfferLegendWeapon>(kOffer);
        EXPECT_TRUE(offer->mermaid->activeSelf()) << "the mermaid's message first";
        // Adds up the three flags, so the test holds whichever button the offer picks, but fails
        // on none or two.
        EXPECT_EQ(int(offer->btnNext->activeSelf()) + int(offer->btnPlayHome->activeSelf()) +
                      int(offer->btnPlayEndGame->activeSelf()),
                  1)
            << "one green button leads on";
        EXPECT_GE(offer->mermaid->transform().Find("Mermaid/Face")->children().size(), 4u) << "a face on the mermaid";
        EXPECT_TRUE(ShootScreen("legend_offer"));
        offer->OnClickPlay();
        Frames(5);
        EXPECT_TRUE(offer->chooseBlade->activeSelf()) << "then the three blades";
        EXPECT_TRUE(ShootScreen("legend_offer_blades"));
        // Closed on the blades page; the next language's showing must start from the mermaid
        // again.
        mgr->HideGUI(kOffer);
        Frames(30);
    }
}

class LegendOfferPlayTest : public BootedHomeTest {
protected:
    LegendOfferPlayTest() : BootedHomeTest("legendoffer") {}
};

TEST_F(LegendOfferPlayTest, TheSecondBladeStartsARelicMatchWithPlasma) {
    ASSERT_TRUE(BootToHome());
    UserData* u = UserDataService::Instance()->UserData();
    // Differs from the blade expected in the session, so plasma can only come from the offer's
    // second button.
    u->BladeIdSelected = "woodsword";
    GUIManagerBase::instance()->ShowGUI(kOffer);
    Frames(10);
    auto* offer = GUIManagerBase::instance()->GetGUI<OfferLegendWeapon>(kOffer);
    ASSERT_NE(offer, nullptr);
    offer->OnClickPlay();
    offer->OnClickEquip2();
    ASSERT_TRUE(MatchPlaying());
    EXPECT_EQ(GameService::Instance()->CurrentSession.MapId, "relic");
    EXPECT_EQ(GameService::Instance()->CurrentSession.BladeId, "plasma");
    EXPECT_EQ(GameService::Instance()->CurrentSession.FishId, u->FishIdSelected);
}

TEST_F(LiveOffersTest, AHostsAnchorGetsOneWidgetFromTheLadderPositionOn) {
    InstantUnlockProvider provider;
    mgr->ShowGUI(kHome);
    Frames(5);
    GameObject* anchor = GameObject::Create("InstUnlock", &mgr->GetGUI<ChoseFish>(kHome)->gameObject()->transform());
    anchor->AddComponent<ui::RectTransform>();
    // The widget is allowed from position 3 on: at 2 the anchor is switched off and gets no child.
    u->CurrentIndexProgression = 2;
    provider.ShowInstantUnlock(anchor);
    EXPECT_FALSE(anchor->activeSelf()) << "below LevelShow";
    EXPECT_TRUE(anchor->transform().children().empty());
    u->CurrentIndexProgression = 3;
    provider.ShowInstantUnlock(anchor);
    // Asked twice on purpose: the second call must find the widget already there and not add
    // another.
    provider.ShowInstantUnlock(anchor);
    EXPECT_TRUE(anchor->activeSelf());
    ASSERT_EQ(anchor->transform().children().size(), 1u);
    auto* w = anchor->transform().children()[0]->gameObject()->GetComponent<InstantUnlock>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->gameObject()->activeSelf()) << "the built-in empty list hides the widget";
}
