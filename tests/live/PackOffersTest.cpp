// The pack offer popups on a booted game: a pack earned by videos at its count and not
// before, the count kept across a restart, videos that fail or are closed early counting
// nothing, the covering of an open offer, the packs sold over the shop and the receipt.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Boot.h"
#include "data/config/GameConfigManager.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "game/flow/GameService.h"
#include "live/offers/AdPackPopup.h"
#include "live/offers/BuyIAPSuccessPopup.h"
#include "live/offers/ProductPackPopup.h"
#include "live/offers/QmWellcomeNewbiePopup.h"
#include "meta/home/ChoseFish.h"
#include "meta/progression/ProgressionScreenData.h"
#include "meta/popups/TextFormat.h"
#include "meta/shop/GUI_IAPItem.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/ShopScreen.h"
#include "sdk/desktop/DesktopAdPanel.h"
#include "sdk/desktop/DesktopSdk.h"
#include "sdk/desktop/SdkConfig.h"
#include "ChinaNewbieView.h"
#include "OfferGameFixture.h"
#include "support/BootFixture.h"

namespace {
constexpr int kMighty = GUIName::GUI_MightyMarinePopupHandler;
constexpr int kShop = GUIName::GUI_ShopHandler;
constexpr int kOffer = GUIName::GUI_OfferProgressionHandler;
// The one key used for the price config, the ownership check and the video count, so all three
// speak of the same pack.
constexpr const char* kMightyKey = "com.kelvane.mightymarine";

// Asked for on every call rather than kept, since Restart takes the booted game down and boots
// another.
GUIManagerBase* Gui() { return GUIManagerBase::instance(); }

// Runs the offer popups on a really booted game and reads the outcome from three sides: which
// screens are showed, what the player's record holds and what the popup's own text says. A test
// boots first, opens a popup with Open, presses a button by name with Press, then runs frames so
// the video, the grant and the screen changes can finish before it checks. AdChannel has to come
// before the boot, and pointers taken from screens are fetched again after a Restart.
class PackOffersTest : public OfferGameTest {
protected:
    PackOffersTest() : OfferGameTest("offerpacks", engine::PlatformMode::Null) {}
    // The desktop SDK of the next boot: a channel with real (stand-in) ads.
    void AdChannel(const std::string& shopVideo) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a boot can read it. The value goes into the JSON unescaped:
        // AdChannel("success") yields "shop_mfzs": "success", and a quote inside it would break
        // the file. A video runs for one second, which leaves time to close it early.
        std::ofstream(dir / "sdk.json") << R"({"channel": "oppo", "ads": {"readySeconds": 0, "showSeconds": 1,
            "placements": {"shop_mfzs": ")" << shopVideo << R"("}}})";
    }
    // ReturningPlayer comes before the boot so that the start-up finds its state. A failed wait
    // leaves only this helper, because a fatal assertion returns from the function it stands in;
    // the test itself goes on.
    void BootToHome() {
        ReturningPlayer();
        ASSERT_TRUE(BootUntil([] { return StartupFinished() && HomeShown(); }, 3000));
        Frames(5);
    }
    // Saves while the service is still up, then unboots, clears the ports and boots again.
    // BootToHome calls ReturningPlayer a second time, and the restart test relies on that leaving
    // the video counts alone. Screen pointers from before the call must not be used afterwards.
    void Restart() {
        UserDataService::Instance()->Save(true);
        Unboot();
        ResetPorts();
        Frames(2);
        BootToHome();
    }
    // Needs a booted game, as the record is dereferenced without a check.
    static ::UserData& Record() { return *UserDataService::Instance()->UserData(); }
    static int Watched(const std::string& id) {
        // A pack with no entry reads as 0, the same as one whose videos have added nothing, so
        // callers need not care whether the entry exists yet.
        for (const auto& [key, n] : Record().UserShopAdDic())
            if (key == id) return n;
        return 0;
    }
    // Finds the button by name in the screen's object tree and presses the component directly,
    // with no pointer position involved. It returns before any frame has run, so the caller has to
    // run frames before it looks at the result. A failed assertion ends Press but not the test.
    static void Press(int screen, const char* button) {
        GUIBase* view = Gui()->GetGUI<GUIBase>(screen);
        ASSERT_NE(view, nullptr);
        engine::GameObject* go = engine::ui::TemplateRefs::FindByName(view->gameObject(), button);
        ASSERT_NE(go, nullptr) << button;
        go->GetComponent<engine::ui::Button>()->Press();
    }
    // Shows the screen afresh (a shown screen is hidden first, so its Show runs).
    template <class View>
    View* Open(int screen, GUIParams params = {}) {
        // Showing a screen that is already up would not run its Show again, and the text would
        // then be the one from the earlier showing. The ten frames let the hiding finish first.
        if (Gui()->IsShowed(screen)) {
            Gui()->HideGUI(screen);
            Frames(10);
        }
        Gui()->ShowGUI(screen, params);
        Frames(30);
        // A non-fatal check, because the fatal assertions of GoogleTest can't be used in a
        // function that returns a value. Tests that use the result check it for null where it
        // matters.
        EXPECT_TRUE(Gui()->IsShowed(screen));
        return Gui()->GetGUI<View>(screen);
    }
    // A missing text turns into a readable mismatch instead of a crash.
    static std::string Price(engine::ui::Text* t) { return t ? t->text : "<none>"; }
    // Shows the offer directly with a fish record, outside the popup queue, so that a pack popup
    // opened next finds it on screen.
    void OpenProgressionOffer() {
        OfferProgressionPopupData d;
        d.ProgressionInfo.CurrentTypeProgression = "fish";
        d.ProgressionInfo.CurrentIDProgression = "puffer";
        Gui()->ShowGUI(kOffer, {d});
        Frames(30);
        ASSERT_TRUE(Gui()->IsShowed(kOffer));
    }
    // Used to tell covered from closed: a covered offer still counts as showed while its object is
    // inactive.
    static engine::GameObject* OfferObject() { return Gui()->GetGUI<GUIBase>(kOffer)->gameObject(); }
};

TEST_F(PackOffersTest, AVideoPackIsGrantedAtItsCountAndNotBeforeAndItsCountSurvivesARestart) {
    BootToHome();
    // Guards the premise of the test: the texts and the number of presses below fit only a pack
    // that costs three videos.
    ASSERT_EQ(GameConfigManager::Instance()->GameShopConfig.GetPackageIAP(kMightyKey)->AdCount, 3);
    auto* popup = Open<MightyMarinePopup>(kMighty);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Price(popup->pricePackText.Get()), "0/3");
    Press(kMighty, "btnBuy");
    // No ad channel was written for this test, so ten frames are enough for the video to be
    // counted.
    Frames(10);
    EXPECT_EQ(Price(popup->pricePackText.Get()), "1/3");
    // One of three videos leaves the popup open and the pack not owned.
    EXPECT_TRUE(Gui()->IsShowed(kMighty));
    EXPECT_FALSE(UserDataService::Instance()->CheckPackagePurchared(kMightyKey));

    Restart();
    // The old pointer belonged to the game before the restart, so the popup is opened and fetched
    // anew. Its text then comes from the saved count, 1, and not from a fresh start at 0.
    popup = Open<MightyMarinePopup>(kMighty);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Price(popup->pricePackText.Get()), "1/3");
    Press(kMighty, "btnBuy");
    Frames(10);
    EXPECT_EQ(Price(popup->pricePackText.Get()), "2/3");
    EXPECT_FALSE(UserDataService::Instance()->CheckPackagePurchared(kMightyKey));
    EXPECT_FALSE(UserDataService::Instance()->IsFishUnlocked("narwhal"));
    // The third video: the count goes from 2 to 3, which meets the pack's price and triggers the
    // grant.
    Press(kMighty, "btnBuy");
    Frames(30);
    EXPECT_TRUE(UserDataService::Instance()->CheckPackagePurchared(kMightyKey));
    EXPECT_TRUE(UserDataService::Instance()->IsFishUnlocked("narwhal"));
    EXPECT_TRUE(UserDataService::Instance()->IsBladeUnlocked("dragonblade"));
    // The count stays at 3 after the grant and is not reset.
    EXPECT_EQ(Watched(kMightyKey), 3);
    // The popup closed itself and the shop shows the receipt on its packs tab.
    EXPECT_FALSE(Gui()->IsShowed(kMighty));
    ASSERT_TRUE(Gui()->IsShowed(kShop));
    auto* shop = Gui()->GetGUI<ShopScreen>(kShop);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->UnlockPackageScreen->activeSelf());
    // The receipt's grid holds three entries for this pack.
    EXPECT_EQ(shop->ItemParentGrid->transform().children().size(), 3u);
}

TEST_F(PackOffersTest, AVideoThatFailsIsMissingOrIsClosedEarlyAddsNothing) {
    struct Case {
        const char* name;
        const char* result;
        bool closeEarly;
        int counted;
    };
    // The result is what the ad placement is told to answer, and counted is how much the watched
    // count may rise. Closing early uses a placement that would succeed, so the lost video is due
    // to the closing alone.
    const std::vector<Case> cases = {
        {"failed", "failure", false, 0},
        {"not ready", "notready", false, 0},
        {"closed early", "success", true, 0},
        {"watched to its end", "success", false, 1},
    };
    // Written before the boot so the game starts with the ad channel; the loop then swaps the
    // placement's answer in the running game.
    AdChannel("success");
    BootToHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the file again in each round, so nothing but this one placement differs
        // between cases.
        SdkConfig config = SdkConfig::LoadFromDataFolder();
        config.ads.placements["shop_mfzs"] = c.result;
        DesktopSdk::Instance().Install(config);
        // The record carries over from case to case, so the check is against the count at the
        // start of the round. With these cases it is 0 all the way to the last, which lifts it to
        // 1.
        const int before = Watched(kMightyKey);
        auto* popup = Open<MightyMarinePopup>(kMighty);
        ASSERT_NE(popup, nullptr);
        Press(kMighty, "btnBuy");
        // A second press while the video plays asks for nothing more.
        Press(kMighty, "btnBuy");
        // Long enough for the ad panel to come up, short enough that the one-second video has not
        // ended.
        Frames(5);
        if (c.closeEarly) {
            DesktopAdPanel* panel = DesktopSdk::Instance().ShowingAd();
            ASSERT_NE(panel, nullptr);
            panel->Close();
        }
        // Outlasts the video and whatever the result sets off, so the checks see the settled
        // state.
        Frames(120);
        EXPECT_EQ(Watched(kMightyKey), before + c.counted);
        // Whatever the outcome, the request must be finished: nothing pending and no loading
        // screen left, or the player would be stuck waiting.
        EXPECT_FALSE(ShopManager::Instance()->IsVideoPending(kMightyKey));
        EXPECT_TRUE(Gui()->IsShowed(kMighty));
        EXPECT_FALSE(Gui()->IsShowed(GUIName::GUI_LoadingAdsHandler));
        // The message appears exactly when nothing was counted: showed for the three cases with 0,
        // absent for the one with 1.
        EXPECT_EQ(Gui()->IsShowed(GUIName::GUI_MessagePopupHandler), c.counted == 0);
        EXPECT_EQ(Price(popup->pricePackText.Get()), std::to_string(before + c.counted) + "/3");
        // Cleared here because the next round checks this same popup, and one left over would make
        // a silent failure look reported.
        Gui()->HideGUI(GUIName::GUI_MessagePopupHandler);
        Gui()->HideGUI(kMighty);
        Frames(10);
    }
}

TEST_F(PackOffersTest, APackPopupCoversTheOpenOfferAndRestoresOrClosesIt) {
    BootToHome();
    struct Case {
        const char* name;
        const char* button;
        bool offerBack;  // the offer shows again; otherwise it is closed
    };
    // Closing the pack popup gives the offer back, while going to the shop or pressing buy ends
    // it. The buy press adds one of three videos, so the offer is closed although the pack is not
    // owned yet.
    for (const Case& c : {Case{"close", "btnClose", true}, Case{"shop", "btnShop", false},
                          Case{"buy", "btnBuy", false}}) {
        SCOPED_TRACE(c.name);
        // The shop round may leave the shop up, and each round has to start with the same screens.
        Gui()->HideGUI(kShop);
        Frames(10);
        OpenProgressionOffer();
        ASSERT_NO_FATAL_FAILURE();
        Open<MightyMarinePopup>(kMighty);
        // Both checks are needed: the offer is still showed for the GUI manager, but its object is
        // switched off under the popup.
        EXPECT_TRUE(Gui()->IsShowed(kOffer));
        EXPECT_FALSE(OfferObject()->activeSelf());
        Press(kMighty, c.button);
        Frames(30);
        if (c.offerBack) {
            EXPECT_TRUE(Gui()->IsShowed(kOffer));
            EXPECT_TRUE(OfferObject()->activeSelf());
        } else {
            EXPECT_FALSE(Gui()->IsShowed(kOffer));
        }
        // Hides both whatever the round left, so the next offer is a fresh showing.
        Gui()->HideGUI(kOffer);
        Gui()->HideGUI(kMighty);
        Frames(10);
    }
    // Without an open offer nothing is covered and closing only hides the popup.
    auto* popup = Open<MightyMarinePopup>(kMighty);
    // The callbacks must be empty again even though the rounds before had an offer to cover; one
    // kept from then would act on an offer that is gone.
    EXPECT_FALSE(popup->ActionClose);
    EXPECT_FALSE(popup->ActionOpenIAPShop);
}

TEST_F(PackOffersTest, TheMiniGameOfferIsCoveredOnlyWithoutAProgressionOfferAndNotByTheReviveCharm) {
    BootToHome();
    constexpr int kMiniGame = GUIName::GUI_OfferPlayMiniGameHandler;
    constexpr int kCharm = GUIName::GUI_ReviveCharmPopupHandler;
    Gui()->ShowGUI(kMiniGame, {OfferPlayMiniGameData{}});
    Frames(30);
    ASSERT_TRUE(Gui()->IsShowed(kMiniGame));
    // Kept for the whole test, since the mini game offer is covered and uncovered but not closed.
    engine::GameObject* miniGame = Gui()->GetGUI<GUIBase>(kMiniGame)->gameObject();
    Open<ReviveCharmPopup>(kCharm);
    // The revive charm popup leaves the offer visible beneath it, unlike the pack popup opened
    // below.
    EXPECT_TRUE(miniGame->activeSelf());
    Gui()->HideGUI(kCharm);
    Frames(10);
    // With both offers open only the progression offer is covered.
    OpenProgressionOffer();
    Open<MightyMarinePopup>(kMighty);
    EXPECT_FALSE(OfferObject()->activeSelf());
    EXPECT_TRUE(miniGame->activeSelf());
    // The progression offer goes first, then the popup, so the next opening finds the mini game
    // offer alone and covers that one instead.
    Gui()->HideGUI(kOffer);
    Gui()->HideGUI(kMighty);
    Frames(10);
    Open<MightyMarinePopup>(kMighty);
    EXPECT_FALSE(miniGame->activeSelf());
    Press(kMighty, "btnClose");
    Frames(10);
    // Closing by the button, not by HideGUI, is what is tested to bring the covered offer back.
    EXPECT_TRUE(miniGame->activeSelf());
    EXPECT_TRUE(Gui()->IsShowed(kMiniGame));
}

TEST_F(PackOffersTest, AResultForAnotherPackIsIgnored) {
    BootToHome();
    int succeeded = 0;
    MightyMarinePopup::Data d;
    // The callback captures the local counter by reference, so the popup must not call it after
    // this test has returned.
    d.onSuccess = [&] { ++succeeded; };
    auto* popup = Open<MightyMarinePopup>(kMighty, {d});
    // The handler is called directly with a different pack's key, so no video or shop is involved.
    // The popup has to compare the key with its own before it reports success or closes.
    popup->OnSuccessPurchase("com.kelvane.deepbeast");
    Frames(20);
    EXPECT_EQ(succeeded, 0);
    EXPECT_TRUE(Gui()->IsShowed(kMighty));
    // A later showing with no record keeps the earlier one.
    Open<MightyMarinePopup>(kMighty);
    // The second showing passed no record, yet the callback from the first still fires, which
    // takes the counter from 0 to 1.
    popup->OnSuccessPurchase(kMightyKey);
    EXPECT_EQ(succeeded, 1);
}

TEST_F(PackOffersTest, AProductPackSendsThePlayerToTheShopAtOnceAndIsGrantedOverIt) {
    BootToHome();
    const std::string key = "com.kelvane.elementalrare";
    const int screen = GUIName::GUI_RareElementalPopupHandler;
    // Unlike the popup that stays up between videos, this one gives way to the shop on every
    // press, so it is opened again for each video. Round 1 shows 0/3 and ends with a count of 1,
    // not owned; round 3 shows 2/3 and ends with 3, owned.
    for (int video = 1; video <= 3; ++video) {
        SCOPED_TRACE(video);
        // The previous press left the shop up; hidden here, its showing after the next press is
        // proof of that press.
        Gui()->HideGUI(kShop);
        Frames(5);
        auto* popup = Open<RareElementalPopup>(screen);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Price(popup->txtPrice.Get()), std::to_string(video - 1) + "/3");
        // The button must be usable again on each opening, or the second video could not be asked
        // for.
        EXPECT_TRUE(popup->btnBuy->interactable());
        Press(screen, "btnBuy");
        Frames(30);
        EXPECT_FALSE(Gui()->IsShowed(screen));
        EXPECT_TRUE(Gui()->IsShowed(kShop));
        EXPECT_EQ(Watched(key), video);
        EXPECT_EQ(UserDataService::Instance()->CheckPackagePurchared(key), video == 3);
    }
    EXPECT_TRUE(UserDataService::Instance()->IsBladeUnlocked("plasma"));
    EXPECT_TRUE(Gui()->GetGUI<ShopScreen>(kShop)->UnlockPackageScreen->activeSelf());
}

TEST_F(PackOffersTest, TheMegaPackTellsItsCallerHowItClosed) {
    BootToHome();
    const int screen = GUIName::GUI_MegaPopupHandler;
    // Gathers the arguments in call order, so one comparison checks the values, their order and
    // that each closing was reported once.
    std::vector<bool> closes;
    MegaPopup::Data d;
    d._onClose = [&](bool closed) { closes.push_back(closed); };
    Open<MegaPopup>(screen, {d});
    Press(screen, "btnClose");
    Frames(30);
    EXPECT_FALSE(Gui()->IsShowed(screen));
    Open<MegaPopup>(screen, {d});
    Press(screen, "btnBuy");
    Frames(30);
    // True comes from the close button, false from leaving by the buy button.
    EXPECT_EQ(closes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Gui()->IsShowed(kShop));
    // After the buy press the shop stands alone, without the home screen beneath it.
    EXPECT_FALSE(Gui()->IsShowed(GUIName::GUI_ChoseFishHandler));
}

TEST_F(PackOffersTest, TheReceiptShowsThePackArtOrTheClaimedItem) {
    BootToHome();
    constexpr int kReceipt = GUIName::GUI_BuyIAPSuccessPopupHandler;
    struct Pack {
        const char* id;
        bool ticket, discount;
    };
    // One pack has the ticket art, one the discount art and one neither. They run in a row on the
    // same screen, so art left on from an earlier showing would be caught.
    for (const Pack& p : {Pack{"com.kelvane.discounthellochristmas", false, true},
                          Pack{"com.kelvane.christmasticket", true, false}, Pack{kMightyKey, false, false}}) {
        SCOPED_TRACE(p.id);
        BuyIAPSuccessPopup::Data d;
        d.isClaimIAPPackage = true;
        d.productIAP_ID = p.id;
        auto* r = Open<BuyIAPSuccessPopup>(kReceipt, {d});
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->TicketItem->activeSelf(), p.ticket);
        EXPECT_EQ(r->HappyDiscountItem->activeSelf(), p.discount);
        // A pack receipt uses the title and hides the item name; the item receipt below is the one
        // that fills the name.
        EXPECT_TRUE(r->title->gameObject()->activeSelf());
        EXPECT_FALSE(r->itemName->gameObject()->activeSelf());
    }
    // An item receipt names the blade by its lower-case id; closing hides the art and tells the caller.
    int closed = 0;
    BuyIAPSuccessPopup::Data item;
    item.isClaimItem = true;
    item.itemType = ItemType::Blade;
    item.itemID = "Cutlass";
    item.onClose = [&] { ++closed; };
    auto* r = Open<BuyIAPSuccessPopup>(kReceipt, {item});
    // Compares the localisation key and not the shown text, so the check does not depend on the
    // language.
    auto* name = r->itemName->gameObject()->GetComponent<LocalizedFormatText>();
    ASSERT_NE(name, nullptr);
    // The id was given as "Cutlass"; the key needs it in lower case to match the text table's
    // form.
    EXPECT_EQ(name->key, "ID_BLADE_NAME_cutlass");
    EXPECT_EQ(r->ItemShow->transform().localScale().x, 1.5f);
    Press(kReceipt, "btnClose");
    Frames(20);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Gui()->IsShowed(kReceipt));
    // The art is switched off on closing, so it can't show up in a later receipt of another kind.
    EXPECT_FALSE(r->TicketItem->activeSelf());
    EXPECT_FALSE(r->HappyDiscountItem->activeSelf());
    // A record of another type is dropped.
    Gui()->ShowGUI(kReceipt, {std::string("not a receipt")});
    Frames(5);
    // The earlier item record must be gone too, since a receipt drawn from it would show the wrong
    // purchase.
    EXPECT_FALSE(r->data.has_value());
}

TEST_F(PackOffersTest, TheDiscountChristmasPackCardOpensTheReceipt) {
    BootToHome();
    auto* home = Gui()->GetGUI<ChoseFish>(GUIName::GUI_ChoseFishHandler);
    ASSERT_NE(home, nullptr);
    home->OnClickOpenShop(2);
    Frames(20);
    // The card gets a parent of its own, so the test does not depend on which cards the shop has
    // built.
    engine::GameObject* holder = engine::GameObject::Create("CardHolder");
    GUI_IAPItem* card = GUI_IAPItem::Create("com.kelvane.discounthellochristmas", &holder->transform());
    ASSERT_NE(card, nullptr);
    // Calls the card's success handler directly: no video runs, and what is tested is that this
    // handler leads to the receipt.
    card->OnPurchasedSuccess(card->productId);
    Frames(20);
    ASSERT_TRUE(Gui()->IsShowed(GUIName::GUI_BuyIAPSuccessPopupHandler));
    auto* r = Gui()->GetGUI<BuyIAPSuccessPopup>(GUIName::GUI_BuyIAPSuccessPopupHandler);
    EXPECT_TRUE(r->HappyDiscountItem->activeSelf());
}
TEST_F(PackOffersTest, TheChinaEditionNewbiePackIsBoughtWithOneCompletedVideo) {
    AdChannel("success");
    BootToHome();
    // AdChannel sets the shop placement alone, so the gift placement used by this popup is added
    // to the running SDK. It starts as a failure to test the refusal first.
    SdkConfig config = SdkConfig::LoadFromDataFolder();
    config.ads.placements["gift_mfzs"] = "failure";
    DesktopSdk::Instance().Install(config);
    constexpr int kNewbie = GUIName::GUI_WellcomeNewbiePopupHandler;
    const std::string key = "com.kelvane.welcomenewbie";
    // The view has to be swapped before the popup is first opened below.
    UseChinaNewbieView(*Gui());
    Frames(2);
    auto* popup = Open<QmWellcomeNewbiePopup>(kNewbie);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->adBuyTxt->text, "0/1");
    // Held across both attempts and the closing, to check that the button is released after a
    // failure as well as after a success.
    auto* buy = popup->btnAdBuy->gameObject()->GetComponent<engine::ui::Button>();
    // A failed video buys nothing and gives the button back.
    Press(kNewbie, "btnAdBuy");
    Frames(120);
    EXPECT_FALSE(UserDataService::Instance()->CheckPackagePurchared(key));
    EXPECT_TRUE(buy->interactable());
    EXPECT_TRUE(Gui()->IsShowed(GUIName::GUI_MessagePopupHandler));
    EXPECT_FALSE(Gui()->IsShowed(GUIName::GUI_LoadingAdsHandler));
    // Closes the failure message before the second attempt.
    Gui()->HideGUI(GUIName::GUI_MessagePopupHandler);
    // The same config with one answer changed; it takes effect when it is installed again.
    config.ads.placements["gift_mfzs"] = "success";
    DesktopSdk::Instance().Install(config);
    Press(kNewbie, "btnAdBuy");
    Frames(120);
    EXPECT_TRUE(UserDataService::Instance()->CheckPackagePurchared(key));
    EXPECT_TRUE(UserDataService::Instance()->IsFishUnlocked("marlin"));
    EXPECT_FALSE(Gui()->IsShowed(kNewbie));
    // Checked on the hidden popup: the success path must release the button too, or a later
    // opening would find it dead.
    EXPECT_TRUE(buy->interactable());
    popup = Open<QmWellcomeNewbiePopup>(kNewbie);
    // The completed video is still counted on reopening, out of the single one the pack costs.
    EXPECT_EQ(popup->adBuyTxt->text, "1/1");
}
}  // namespace
