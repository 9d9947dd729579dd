// What the shop's cards must show, drawn offscreen on a booted game: trail puffs that read at
// card size and stay on their card, and pack cards that carry their store price.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Boot.h"
#include "data/player/PlayerPrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/UISystem.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizationSettings.h"
#include "meta/home/ChoseFish.h"
#include "meta/shop/GUI_ItemCard.h"
#include "meta/shop/ShopScreen.h"
#include "support/BootFixture.h"
#include "support/ScreenFixture.h"

namespace {
constexpr int kShop = GUIName::GUI_ShopHandler;
constexpr int kHome = GUIName::GUI_ChoseFishHandler;

// The test boots to home, opens the shop through the home screen's button and measures the laid
// out cards in screen pixels. It needs the offscreen platform because it also saves a picture.
class ShopLooksTest : public BootedGameTest {
protected:
    ShopLooksTest() : BootedGameTest("shoplooks") {}
    void SetUp() override {
        BootedGameTest::SetUp();
        ASSERT_TRUE(engine::Platform::Init(engine::PlatformMode::Offscreen));
    }
    // The last selected ids are static and would carry over into the next test, as would the
    // locale.
    void TearDown() override {
        ChoseFish::lastSelectFishId.clear();
        ChoseFish::lastSelectBladeId.clear();
        ChoseFish::lastSelectTrailId.clear();
        BootedGameTest::TearDown();
        engine::Platform::Shutdown();
        LocalizationSettings::SelectLocale("en");
    }
    void BootToHome() {
        // Both values must be stored before Boot, so that the game starts for a player who is past
        // the tutorial.
        PlayerPrefsHelper::SetInt("IsFinishTutorial", 1);
        PlayerPrefsHelper::SetInt("USER_PLAYED_COUNT", 10);
        Boot(BootOptions{true});
        ASSERT_TRUE(FramesUntil([] { return GUIManagerBase::instance() && GUIManagerBase::instance()->IsShowed(kHome); },
                                3000));
        // The newbie offer gets half a second to appear before it is closed.
        Frames(30);
        CloseNewbieOffer();
        Frames(5);
    }
    // An open shop is first swapped for home, since the way in is home's own button. Failures use
    // EXPECT and a null return because ASSERT cannot be used in a function that returns a value.
    ShopScreen* OpenShop(int tab) {
        GUIManagerBase* gui = GUIManagerBase::instance();
        if (gui->IsShowed(kShop)) {
            gui->HideGUI(kShop);
            Frames(5);
            gui->ShowGUI(kHome);
            Frames(5);
        }
        auto* home = gui->GetGUI<ChoseFish>(kHome);
        EXPECT_NE(home, nullptr);
        if (!home) return nullptr;
        home->OnClickOpenShop(tab);
        Frames(30);
        // Rectangles are read right after this call, so the layout has to be current.
        engine::ui::UISystem::Instance().UpdateLayout();
        return gui->GetGUI<ShopScreen>(kShop);
    }
};

engine::Rect ScreenRect(engine::GameObject* go) { return engine::ui::RectTransform::Of(go)->GetScreenRect(); }

// Touching edges count as inside: x 5 with width 5 fits a box from 0 to 10.
bool Inside(const engine::Rect& in, const engine::Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.width <= out.x + out.width &&
           in.y + in.height <= out.y + out.height;
}

// Walks the whole tree below the object and takes names that begin with "Puff". The 0 given to
// rfind allows a match at the start alone, so "Puff2" counts and "BigPuff" does not.
void CollectPuffs(engine::GameObject* go, std::vector<engine::GameObject*>& out) {
    if (go->name().rfind("Puff", 0) == 0) out.push_back(go);
    for (engine::Transform* c : go->transform().children()) CollectPuffs(c->gameObject(), out);
}

}  // namespace

// Each trail card shows its trail's puffs: each at least a tenth of the card's width, all on
// the card.
TEST_F(ShopLooksTest, TrailPuffsReadAtCardSizeAndStayOnTheirCard) {
    BootToHome();
    ShopScreen* shop = OpenShop(3);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(SaveTestScreenshot("shop_trail_cards_EN", 20000));
    int cards = 0;
    for (GUI_ItemCard* card : shop->gameObject()->GetComponentsInChildren<GUI_ItemCard>(false)) {
        if (card->kind != ItemKind::Trail || !card->gameObject()->activeInHierarchy()) continue;
        const engine::Rect box = ScreenRect(card->gameObject());
        // A card cut by the left or right screen edge is left out, as its puffs may be cut too.
        if (box.x < 0 || box.x + box.width > engine::ui::Canvas::ScreenSize().x) continue;  // scrolled away
        std::vector<engine::GameObject*> puffs;
        CollectPuffs(card->gameObject(), puffs);
        // Without this a card with no puffs would pass, because the loop below would have nothing
        // to check.
        ASSERT_FALSE(puffs.empty()) << card->Id;
        ++cards;
        for (engine::GameObject* puff : puffs) {
            const engine::Rect r = ScreenRect(puff);
            // On a card 200 px wide a puff must be at least 20 px wide.
            EXPECT_GE(r.width, box.width * 0.1f) << card->Id << " " << puff->name() << " is " << r.width
                                                 << " px on a card " << box.width << " px wide";
            EXPECT_TRUE(Inside(r, box)) << card->Id << " " << puff->name() << " leaves its card";
        }
    }
    // Guards against a run in which the filters above skipped nearly all the cards.
    EXPECT_GE(cards, 3);
}
