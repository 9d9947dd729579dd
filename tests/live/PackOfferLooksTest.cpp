// What the pack offers must show, drawn offscreen over the home screen of a booted game, in
// English and Chinese: each item of the pack drawn as the shop draws it, at its own place;
// the store's price on what the store sells, and what a pack paid with videos is worth.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "Boot.h"
#include "data/player/PlayerPrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "game/flow/GameService.h"
#include "meta/home/ChoseFish.h"
#include "live/offers/CoinPackOffer.h"
#include "live/offers/DiamondPackOffer.h"
#include "live/offers/NoAdsOffer.h"
#include "live/offers/WellcomeNewbiePopup.h"
#include "meta/home/FishPreview.h"
#include "meta/shop/GUI_IAPItem.h"
#include "meta/shop/ShopScreen.h"
#include "ChinaNewbieView.h"
#include "OfferGameFixture.h"
#include "support/BootFixture.h"
#include "support/ScreenFixture.h"

namespace {
// Boots the whole game offscreen to its home screen, opens offers over it, and checks the texts
// and screen rectangles of what they draw. A test calls BootToHome first, then opens a screen
// through Shoot or by itself, reads the view, and closes it before opening the next. The free
// functions turn a view into something to compare: a rectangle, a price text or the ids of a
// preview. The chosen language is shared by the whole game, so a test selects the one it needs
// before it reads any text.
GUIManagerBase* Gui() { return GUIManagerBase::instance(); }

class PackOfferLooksTest : public OfferGameTest {
protected:
    PackOfferLooksTest() : OfferGameTest("offerlooks", engine::PlatformMode::Offscreen) {}
    void BootToHome() {
        // Written before Boot so that startup already finds a player who has finished the tutorial
        // and has played before.
        PlayerPrefsHelper::SetInt("IsFinishTutorial", 1);
        PlayerPrefsHelper::SetInt("USER_PLAYED_COUNT", 10);
        Boot(BootOptions{true});
        ASSERT_TRUE(FramesUntil(
            [] {
                // The wait starts before the game has created its services, so each pointer is
                // tested before it is used. Home counts as reached only when startup has finished
                // and the fish screen is showing, within 3000 frames.
                GameService* gs = GameService::TryInstance();
                return gs && gs->startupFinished && Gui() && Gui()->IsShowed(GUIName::GUI_ChoseFishHandler);
            },
            3000));
        Frames(30);
        // Clears the newbie offer off the home screen, so that it is not in the pictures and a
        // test can open it itself.
        CloseNewbieOffer();
        Frames(5);
    }
    // Opens the screen, saves it in both languages and answers its view's object.
    engine::GameObject* Shoot(int screen, const std::string& name) {
        // Leaves the screen open for the caller to inspect and then close. The checks here are the
        // kind that carry on after a failure, because the fatal kind cannot be used in a function
        // that returns a value; a missing view is answered as null for the caller to assert on.
        Gui()->ShowGUI(screen, {});
        Frames(16);  // past the show animation
        EXPECT_TRUE(Gui()->IsShowed(screen)) << name;
        GUIBase* view = Gui()->GetGUI<GUIBase>(screen);
        for (const char* lang : {"en", "cn"}) {
            EXPECT_TRUE(LocalizationSettings::SelectLocale(lang));
            // Gives the open view a few frames to take on the new language before it is saved.
            Frames(3);
            EXPECT_TRUE(SaveTestScreenshot(name + (std::string(lang) == "en" ? "_EN" : "_CN"), 20000));
        }
        // Callers compare English names, so the view is handed back in English. The layout is
        // updated at once because no frame runs between this switch and the caller's reading of
        // rectangles.
        LocalizationSettings::SelectLocale("en");
        engine::ui::UISystem::Instance().UpdateLayout();
        return view ? view->gameObject() : nullptr;
    }
    void Close(int screen) {
        Gui()->HideGUI(screen);
        Frames(5);
    }
};

engine::Rect ScreenRect(engine::GameObject* go) { return engine::ui::RectTransform::Of(go)->GetScreenRect(); }

// Allows half a pixel on each side for rounding. With an outer left edge at 100, an inner edge at
// 99.6 passes and one at 99.4 fails.
bool Inside(const engine::Rect& in, const engine::Rect& out) {
    return in.x >= out.x - 0.5f && in.y >= out.y - 0.5f && in.x + in.width <= out.x + out.width + 0.5f &&
           in.y + in.height <= out.y + out.height + 0.5f;
}

// The comparisons are strict, so neighbours that share an edge do not overlap: one from 0 to 10
// and one starting at 10 are apart. Unlike Inside, there is no tolerance.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A price as the store shows it in the language: "$4.99", or "¥30" in Chinese.
bool IsPrice(const std::string& text, const std::string& lang) {
    // The search accepts a price anywhere in the text, so words around it do no harm. Dollars need
    // two decimals: "$4.99" passes and "$499" does not. The yuan sign is written as its two UTF-8
    // bytes, which the byte-wise regex matches in sequence. Every language but "cn" is held to
    // dollars.
    static const std::regex dollars(R"(\$[0-9]+\.[0-9]{2})"), yuan("\xC2\xA5[0-9]+");
    return std::regex_search(text, lang == "cn" ? yuan : dollars);
}

// A missing text becomes a word that is no price, so the price check fails with a readable message
// and nothing is read through an empty reference.
std::string TextOf(const engine::Ref<engine::ui::Text>& t) { return t ? t->text : "<none>"; }

// The worth tag under root: its text, or "<none>" when no tag is shown.
std::string WorthShown(engine::GameObject* root) {
    // No tag, a hidden tag and a tag without text all give the same answer, which IsPrice then
    // rejects.
    engine::GameObject* tag = engine::ui::TemplateRefs::FindByName(root, "PriceTag");
    if (!tag || !tag->activeInHierarchy()) return "<none>";
    auto* t = tag->GetComponentInChildren<engine::ui::Text>(false);
    return t ? t->text : "<none>";
}

// What a preview shows, as "fish/blade/trail".
std::string Shown(const FishPreview* p) { return p->fishId + "/" + p->bladeId + "/" + p->trailId; }

// The welcome pack's marlin, trident and ink: the fish alone, the blade alone, the trail
// behind the player's fish and blade.
bool IsWelcomeItem(const FishPreview* p, int i) {
    // The fish and blade cases insist that the other two ids are empty. The trail case checks the
    // trail alone, since the fish and blade drawn with it are the player's own and may be any.
    switch (i) {
        case 0: return p->fishId == "marlin" && p->bladeId.empty() && p->trailId.empty();
        case 1: return p->fishId.empty() && p->bladeId == "trident" && p->trailId.empty();
        default: return p->trailId == "ink";
    }
}

}  // namespace

// The store form of the welcome pack draws marlin, trident and ink in their slots and names
// them; the China edition's video form draws the same three side by side in its art panel.
TEST_F(PackOfferLooksTest, TheWelcomePackDrawsItsOwnFishBladeAndTrail) {
    BootToHome();
    constexpr int kNewbie = GUIName::GUI_WellcomeNewbiePopupHandler;
    engine::GameObject* view = Shoot(kNewbie, "welcome_pack_items");
    ASSERT_NE(view, nullptr);
    // The three arrays run in parallel: index i picks the slot, its label, the expected name and
    // the case in IsWelcomeItem.
    const char* slots[] = {"SlotFish", "SlotBlade", "SlotTrail"};
    const char* labels[] = {"txtSlotFish", "txtSlotBlade", "txtSlotTrail"};
    const char* names[] = {"Marlin", "Trident", "Ink"};
    std::vector<engine::Rect> placed;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* slot = engine::ui::TemplateRefs::FindByName(view, slots[i]);
        ASSERT_NE(slot, nullptr) << slots[i];
        auto previews = slot->GetComponentsInChildren<FishPreview>(false);
        // Exactly one preview per slot, asserted before the first is read, so an empty slot stops
        // the test here and an extra picture is noticed too.
        ASSERT_EQ(previews.size(), 1u) << slots[i];
        EXPECT_TRUE(IsWelcomeItem(previews[0], i)) << slots[i] << " shows " << Shown(previews[0]);
        const engine::Rect r = ScreenRect(previews[0]->gameObject());
        EXPECT_TRUE(Inside(r, ScreenRect(slot))) << slots[i] << "'s picture leaves its slot";
        // Each picture is compared with those placed before it, so every pair is tested once: 0, 1
        // and then 2 comparisons.
        for (const engine::Rect& o : placed) EXPECT_FALSE(Overlap(r, o)) << slots[i] << " covers another item";
        placed.push_back(r);
        // Searched under the slot and not the whole view, so a name sitting in another item's slot
        // does not count.
        engine::GameObject* label = engine::ui::TemplateRefs::FindByName(slot, labels[i]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<engine::ui::Text>()->text, names[i]);
    }
    Close(kNewbie);

    // Swapped while the screen is closed. The next showing of the same screen id then brings up
    // the video form.
    UseChinaNewbieView(*Gui());
    Frames(2);
    view = Shoot(kNewbie, "welcome_pack_items_video");
    ASSERT_NE(view, nullptr);
    engine::GameObject* art = engine::ui::TemplateRefs::FindByName(view, "PackArt");
    ASSERT_NE(art, nullptr);
    auto previews = art->GetComponentsInChildren<FishPreview>(false);
    ASSERT_EQ(previews.size(), 3u);
    // The art panel has no slots to search by name, so the order of the previews is checked as
    // well: fish, blade, trail.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(IsWelcomeItem(previews[i], i)) << "item " << i << " shows " << Shown(previews[i]);
        const engine::Rect r = ScreenRect(previews[i]->gameObject());
        EXPECT_TRUE(Inside(r, ScreenRect(art))) << "item " << i << " leaves the art panel";
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(r, ScreenRect(previews[j]->gameObject()))) << "items " << j << " and " << i;
    }
    Close(kNewbie);
}

// What the store sells shows its store price on its buy button, in each language's currency.
TEST_F(PackOfferLooksTest, StoreOffersShowTheirPriceInTheLanguagesCurrency) {
    BootToHome();
    for (std::string lang : {"en", "cn"}) {
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
        const std::string tag = lang == "en" ? "_EN" : "_CN";
        // Saves the current language only, because the outer loop picks it. Shoot would run
        // through both languages and end in English, and the Chinese prices below would then fail.
        auto open = [&](int screen, const std::string& name) {
            Gui()->ShowGUI(screen, {});
            Frames(16);
            EXPECT_TRUE(SaveTestScreenshot(name + tag, 20000));
        };
        open(GUIName::GUI_CoinPackOfferHandler, "price_coin_packs");
        auto* coins = Gui()->GetGUI<CoinPackOffer>(GUIName::GUI_CoinPackOfferHandler);
        ASSERT_NE(coins, nullptr);
        // The list holds the addresses of the three text references, so one loop covers them and a
        // failure names the text it found.
        for (const auto* t : {&coins->PriceGoldText, &coins->PriceGoldBagText, &coins->PriceGoldChestText})
            EXPECT_TRUE(IsPrice(TextOf(*t), lang)) << lang << " coin pack shows '" << TextOf(*t) << "'";
        Close(GUIName::GUI_CoinPackOfferHandler);

        open(GUIName::GUI_DiamondPackOfferHandler, "price_diamond_packs");
        auto* gems = Gui()->GetGUI<DiamondPackOffer>(GUIName::GUI_DiamondPackOfferHandler);
        ASSERT_NE(gems, nullptr);
        for (const auto* t : {&gems->PriceDiamondSmallText, &gems->PriceDiamondMediumText, &gems->PriceDiamondUltraText})
            EXPECT_TRUE(IsPrice(TextOf(*t), lang)) << lang << " diamond pack shows '" << TextOf(*t) << "'";
        Close(GUIName::GUI_DiamondPackOfferHandler);

        open(GUIName::GUI_IAPNoAdsConfirmHandler, "price_noads");
        auto* noAds = Gui()->GetGUI<IAPNoAdsConfirmPopup>(GUIName::GUI_IAPNoAdsConfirmHandler);
        ASSERT_NE(noAds, nullptr);
        EXPECT_TRUE(IsPrice(TextOf(noAds->PriceText), lang)) << lang << " no-ads shows '" << TextOf(noAds->PriceText) << "'";
        Close(GUIName::GUI_IAPNoAdsConfirmHandler);

        // No China view is installed in this test, so this is the store form of the pack, which
        // has a price to show.
        open(GUIName::GUI_WellcomeNewbiePopupHandler, "price_welcome_pack");
        auto* newbie = Gui()->GetGUI<WellcomeNewbiePopup>(GUIName::GUI_WellcomeNewbiePopupHandler);
        ASSERT_NE(newbie, nullptr);
        EXPECT_TRUE(IsPrice(TextOf(newbie->txtPrice), lang)) << lang << " welcome pack shows '"
                                                             << TextOf(newbie->txtPrice) << "'";
        Close(GUIName::GUI_WellcomeNewbiePopupHandler);
    }
}

// A pack paid with videos keeps its video count on the button and says what it is worth at
// the store: on its offer popup and on its card in the shop.
TEST_F(PackOfferLooksTest, PacksPaidWithVideosSayWhatTheyAreWorth) {
    BootToHome();
    // Pairs each screen with the name used in its picture file and failure messages. The popups
    // are handled through their common base, and the tag is found by name, so one loop serves them
    // all.
    const std::vector<std::pair<int, const char*>> popups = {
        {GUIName::GUI_MightyMarinePopupHandler, "mightymarine"},
        {GUIName::GUI_ReviveCharmPopupHandler, "revivecharm"},
        {GUIName::GUI_TheFirstRarePopupHandler, "thefirstrare"},
        {GUIName::GUI_OfferLengendPackHandler, "newlegendary"},
        {GUIName::GUI_MegaPopupHandler, "megapack"},
    };
    for (std::string lang : {"en", "cn"}) {
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
        const std::string tag = lang == "en" ? "_EN" : "_CN";
        for (const auto& [screen, name] : popups) {
            Gui()->ShowGUI(screen, {});
            Frames(16);
            EXPECT_TRUE(SaveTestScreenshot(std::string("worth_") + name + tag, 20000));
            GUIBase* view = Gui()->GetGUI<GUIBase>(screen);
            ASSERT_NE(view, nullptr) << name;
            const std::string worth = WorthShown(view->gameObject());
            EXPECT_TRUE(IsPrice(worth, lang)) << lang << " " << name << " says it is worth '" << worth << "'";
            Close(screen);
        }
        // The shop's pack cards.
        ASSERT_TRUE(FramesUntil([] { return Gui()->IsShowed(GUIName::GUI_ChoseFishHandler); }, 60));
        Gui()->ShowGUI(GUIName::GUI_ShopHandler, {ShopScreenData{2, {}}});
        Frames(30);
        EXPECT_TRUE(SaveTestScreenshot("worth_shop_packs" + tag, 20000));
        // Brings the card rectangles up to date before they are compared below.
        engine::ui::UISystem::Instance().UpdateLayout();
        auto* shop = Gui()->GetGUI<ShopScreen>(GUIName::GUI_ShopHandler);
        ASSERT_NE(shop, nullptr);
        int cards = 0;
        for (GUI_IAPItem* card : shop->gameObject()->GetComponentsInChildren<GUI_IAPItem>(false)) {
            ++cards;
            const std::string worth = WorthShown(card->gameObject());
            EXPECT_TRUE(IsPrice(worth, lang)) << lang << " card " << card->productId << ": '" << worth << "'";
            engine::GameObject* pill = engine::ui::TemplateRefs::FindByName(card->gameObject(), "PriceTag");
            // Reports the card and goes on with the next, so one missing tag does not hide faults
            // in the others; the rectangle checks below need the tag.
            if (!pill) {
                ADD_FAILURE() << card->productId << " has no price tag";
                continue;
            }
            const engine::Rect r = ScreenRect(pill);
            EXPECT_TRUE(Inside(r, ScreenRect(card->imgTile.Get()))) << card->productId << ": the tag leaves its card";
            EXPECT_FALSE(Overlap(r, ScreenRect(card->btnInteractBuy->gameObject())))
                << card->productId << ": the tag covers the buy button";
            // The button must still carry a count such as "0/3", so the worth is shown beside the
            // videos and does not replace them.
            EXPECT_TRUE(std::regex_search(TextOf(card->PriceText), std::regex("[0-9]+/[0-9]+")))
                << card->productId << " keeps its video count";
        }
        // Without this the loop would also pass on a shop that shows no cards.
        EXPECT_GE(cards, 2);
        Close(GUIName::GUI_ShopHandler);
        // The next language's pass waits for home before it opens the shop, so home is put back
        // here.
        Gui()->ShowGUI(GUIName::GUI_ChoseFishHandler);
        Frames(10);
    }
}

// A price on screen follows a change of language while its offer is open: the currency and
// the words around it.
TEST_F(PackOfferLooksTest, PricesFollowTheLanguageWhileShown) {
    BootToHome();
    ASSERT_TRUE(LocalizationSettings::SelectLocale("en"));
    constexpr int kPack = GUIName::GUI_MightyMarinePopupHandler, kNewbie = GUIName::GUI_WellcomeNewbiePopupHandler;
    Gui()->ShowGUI(kPack, {});
    Frames(16);
    GUIBase* pack = Gui()->GetGUI<GUIBase>(kPack);
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(IsPrice(WorthShown(pack->gameObject()), "en"));
    // The switch happens while the popup is open, and the view fetched earlier is read again. Only
    // a text that updates in place can pass.
    ASSERT_TRUE(LocalizationSettings::SelectLocale("cn"));
    Frames(2);
    const std::string worth = WorthShown(pack->gameObject());
    // Both halves must change: "Worth ¥30" has the right currency but still fails for its English
    // word.
    EXPECT_TRUE(IsPrice(worth, "cn") && worth.find("Worth") == std::string::npos) << worth;
    Close(kPack);

    // Back to English, so that the second offer also starts with a dollar price and has something
    // to change.
    ASSERT_TRUE(LocalizationSettings::SelectLocale("en"));
    Gui()->ShowGUI(kNewbie, {});
    Frames(16);
    auto* newbie = Gui()->GetGUI<WellcomeNewbiePopup>(kNewbie);
    ASSERT_NE(newbie, nullptr);
    EXPECT_TRUE(IsPrice(TextOf(newbie->txtPrice), "en"));
    ASSERT_TRUE(LocalizationSettings::SelectLocale("cn"));
    Frames(2);
    EXPECT_TRUE(IsPrice(TextOf(newbie->txtPrice), "cn")) << TextOf(newbie->txtPrice);
    Close(kNewbie);
}
