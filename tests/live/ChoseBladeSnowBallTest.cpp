// The snowball blade chooser and tutorial card as registered screens: what each level offers
// for the player's balance, purchases refused without the balance and saved when paid, the
// ticket owner's level 3, and what Play and Go report.
#include <nlohmann/json.hpp>

#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "live/snowball/ChoseBladeSnowBall.h"
#include "live/snowball/SnowBallMode.h"
#include "live/snowball/SnowBallTutorial.h"
#include "sdk/SdkFixture.h"

namespace {
// Builds the two screens straight from their registered templates and drives them through the
// view's handlers or through named buttons. Open hands the chooser a Data whose callbacks write to
// the fixture. What a press did is then read from the view's flags, the active state of template
// objects, the live balance and the saved JSON. The hides a view asks for are collected in the
// fixture's screens.
constexpr int kChooser = GUIName::GUI_ChoseBladeSnowBallHandler;
constexpr int kTutorial = GUIName::GUI_SnowBallTutorialHandler;

// The one view from SetUp serves all showings of a test, so leftovers from an earlier showing
// would be noticed. The answers and the ticket count add up over the showings and are not reset by
// Open.
class ChooserTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // Locale state is shared by the process; the reset keeps a language chosen by an earlier
        // test from carrying over.
        LocalizationSettings::Reset();
        LocalizationSettings::Initialize();
        LocalizationSettings::SelectLocale("en");
        // Registrations are shared as well, so they are cleared before SnowBallMode adds its own
        // and again in TearDown.
        GUIScreens::ClearRegistrations();
        SnowBallMode::Register();
        root = Build(kChooser);
        ASSERT_NE(root, nullptr);
        view = root->GetComponent<ChoseBladeSnowBall>();
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        GUIScreens::ClearRegistrations();
        SdkTest::TearDown();
    }
    // Null for an id without a registration or without a template, which the callers assert on.
    static engine::GameObject* Build(int id) {
        const GUIScreenDesc* d = GUIScreens::Find(id);
        return d && d->templ ? d->templ() : nullptr;
    }
    static UserData& User() { return *UserDataService::Instance()->UserData(); }
    // The balances as saved under the record's key.
    static nlohmann::json Saved() {
        // The false argument turns off parse exceptions. When nothing has been saved the text is
        // "{}", and a lookup then gives the caller's default of -1, which no case expects.
        return nlohmann::json::parse(engine::Settings::Instance().GetString("USER_DATA_PREF", "{}"), nullptr, false);
    }
    // The Data whose callbacks count into `answers` (1..3 the levels, 0 playing without).
    ChoseBladeSnowBall::Data Counting() {
        ChoseBladeSnowBall::Data d;
        d.OnClickChoseBladeLv1 = [this] { answers.push_back(1); };
        d.OnClickChoseBladeLv2 = [this] { answers.push_back(2); };
        d.OnClickChoseBladeLv3 = [this] { answers.push_back(3); };
        d.OnClickNormal = [this] { answers.push_back(0); };
        d.onSuccess = [this] { ++ticketsBought; };
        return d;
    }
    void Open() {
        // Show stores the data and OnBeginShowing then sets up the levels for the current balance,
        // so both are needed and in this order.
        view->Show({Counting()});
        view->OnBeginShowing();
    }
    // Reads the object's own flag, not its parents'. A name that is not in the template counts as
    // inactive.
    bool Active(const std::string& name) const {
        engine::GameObject* go = engine::ui::TemplateRefs::FindByName(root, name);
        return go && go->activeSelf();
    }
    void Click(const std::string& name) {
        auto* b = engine::ui::TemplateRefs::FindByName(root, name)->GetComponent<engine::ui::Button>();
        ASSERT_NE(b, nullptr) << name;
        // Fires the listeners directly without a hit test, so this checks that the template's
        // button is wired to the view.
        b->onClick.Invoke();
    }
    engine::GameObject* root = nullptr;
    ChoseBladeSnowBall* view = nullptr;
    std::vector<int> answers;
    int ticketsBought = 0;
};
}  // namespace

TEST_F(ChooserTest, TheCoinLevelIsPaidOnlyWithTheBalanceAndTheSpendIsSaved) {
    struct Case {
        int coins;
        bool covered;
        bool bought;
        int left;
    };
    // The price is 500: 499 is one short and stays untouched, 500 is just enough and leaves 0, 730
    // leaves 230.
    for (const Case& c : {Case{499, true, false, 499}, Case{500, false, true, 0}, Case{730, false, true, 230}}) {
        User().CoinBalance = c.coins;
        // Saves the starting balance first, so that a refused purchase can be checked against the
        // saved record too.
        UserDataService::Instance()->Save(true);
        Open();
        EXPECT_EQ(Active("cantBuy"), c.covered) << c.coins;
        // The press reaches the button even past the cover: the spend itself checks.
        view->OnClickBuyCoinLv1();
        EXPECT_EQ(User().CoinBalance, c.left) << c.coins;
        EXPECT_EQ(Saved().value("CoinBalance", -1), c.left) << c.coins;
        EXPECT_EQ(view->isChoosenLv1, c.bought) << c.coins;
        EXPECT_EQ(view->isClickBuyCoin, c.bought) << c.coins;
        EXPECT_EQ(Active("btnChoose1"), c.bought) << c.coins;
        EXPECT_EQ(Active("textPlay"), c.bought) << c.coins;
        EXPECT_EQ(Active("textPlayWithOut"), !c.bought) << c.coins;
    }
}

TEST_F(ChooserTest, TheVideoLevelOffersDiamondsToPayingPlayersAndChargesOnlyWithTheBalance) {
    struct Case {
        bool payer;
        int diamonds;
        bool video, diamond, disabled;
        bool bought;
        int left;
    };
    // The price is 5 diamonds. A player who has not paid gets the video even with 50 diamonds; a
    // payer with 4 sees the disabled button, and one with 5 buys and is left with 0.
    const Case cases[] = {{false, 50, true, false, false, false, 50},
                          {true, 4, false, false, true, false, 4},
                          {true, 5, false, true, false, true, 0}};
    for (const Case& c : cases) {
        User().isPayUser = c.payer;
        User().DiamondBalance = c.diamonds;
        UserDataService::Instance()->Save(true);
        Open();
        EXPECT_EQ(Active("btnOfferLv2"), c.video) << c.diamonds;
        EXPECT_EQ(Active("buyDiamond"), c.diamond) << c.diamonds;
        EXPECT_EQ(Active("cantBuyDiamond"), c.disabled) << c.diamonds;
        // The diamond purchase is not offered to this player, so there is nothing further to
        // press.
        if (!c.payer) continue;
        view->OnClickBuyDiamond();
        EXPECT_EQ(User().DiamondBalance, c.left) << c.diamonds;
        EXPECT_EQ(Saved().value("DiamondBalance", -1), c.left) << c.diamonds;
        EXPECT_EQ(view->isChoosenLv2, c.bought) << c.diamonds;
    }
}

TEST_F(ChooserTest, AWatchedVideoTakesLevelTwoAndPlayReportsIt) {
    Open();
    Click("btnWatchAdsLv2");
    // The reward arrives some frames after the click, when the video has ended.
    ASSERT_TRUE(FramesUntil([this] { return view->isChoosenLv2; }, 180));
    EXPECT_TRUE(view->isClickWatchedAds);
    Click("btnPlay");
    // The whole list is compared, so a second callback or one for another level would fail here.
    EXPECT_EQ(answers, std::vector<int>{2});
    ASSERT_FALSE(screens.hidden.empty());
    EXPECT_EQ(screens.hidden.back(), kChooser);
}

TEST_F(ChooserTest, ATicketOwnerTakesLevelThreeWithoutPayingAndOthersBuyTheTicket) {
    // The owned ticket has another product id than the one sold further down, and the view accepts
    // it for level 3.
    User().listIAPPurchared.push_back("superxmasticket");
    Open();
    EXPECT_TRUE(Active("btnEquip3"));
    EXPECT_FALSE(Active("btnOfferLv3"));
    // Owning the ticket does not open level 1 for free.
    EXPECT_FALSE(Active("btnEquip1"));
    Click("btnEquip3");
    EXPECT_TRUE(view->isChoosenLv3);
    EXPECT_TRUE(Active("btnChoose3"));

    // Without this the next showing would still treat the player as an owner and hide the offer.
    User().listIAPPurchared.clear();
    Open();
    EXPECT_FALSE(view->isChoosenLv3) << "every showing starts afresh";
    EXPECT_TRUE(Active("btnOfferLv3"));
    Click("btnBuyTicketLv3");
    EXPECT_EQ(view->productID, "christmasticket");
    // Buying the ticket also takes the level; no press on the equip button is needed.
    EXPECT_TRUE(view->isChoosenLv3);
    EXPECT_TRUE(view->isClickBuyTicket);
    EXPECT_EQ(ticketsBought, 1);
    EXPECT_TRUE(UserDataService::Instance()->CheckPackagePurchared("christmasticket"));
    Click("btnPlay");
    EXPECT_EQ(answers, std::vector<int>{3});
}

TEST_F(ChooserTest, PlayWithNothingChosenPlaysWithoutAndWithoutDataDoesNothing) {
    // An empty list means no Data, so Play has no callback to run and must leave the screen open.
    view->Show({});
    view->OnBeginShowing();
    Click("btnPlay");
    EXPECT_TRUE(screens.hidden.empty());
    Open();
    // 600 covers the price once and leaves 100. The level is paid and equipped here so that the
    // next showing has something to forget.
    User().CoinBalance = 600;
    view->OnClickBuyCoinLv1();
    view->OnClickEquip1();
    Open();  // a level paid in an earlier showing must be paid again
    EXPECT_FALSE(Active("btnEquip1"));
    EXPECT_TRUE(Active("btnOfferLv1"));
    Click("btnPlay");
    // The purchase of the earlier showing is not reported: the single answer is 0, playing
    // without.
    EXPECT_EQ(answers, std::vector<int>{0});
}

TEST_F(ChooserTest, TheTutorialCardsGoRunsItsCallbackAndClosesTheCard) {
    engine::GameObject* card = Build(kTutorial);
    ASSERT_NE(card, nullptr);
    auto* tutorial = card->GetComponent<SnowBallTutorial>();
    ASSERT_NE(tutorial, nullptr);
    int goes = 0;
    SnowBallTutorial::Data d;
    d.OnClickGo = [&goes] { ++goes; };
    tutorial->Show({d});
    auto* go = engine::ui::TemplateRefs::FindByName(card, "btnGo")->GetComponent<engine::ui::Button>();
    go->onClick.Invoke();
    EXPECT_EQ(goes, 1);
    EXPECT_EQ(screens.hidden.back(), kTutorial);
    // A payload of another type must clear the data from the first Show. Were it kept, the click
    // below would run the old callback and raise the count to 2.
    tutorial->Show({std::string("not the card's data")});
    EXPECT_FALSE(tutorial->data.has_value());
    go->onClick.Invoke();
    EXPECT_EQ(goes, 1);
}
