// What the pack offers must show, drawn offscreen over the home screen of a booted game, in
// English and Chinese: each item of the pack drawn as the shop draws it, at its own place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Boot.h"
#include "data/player/PlayerPrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/platform/Platform.h"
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
#include "meta/home/FishPreview.h"
#include "ChinaNewbieView.h"
#include "support/BootFixture.h"
#include "support/ScreenFixture.h"

namespace {
GUIManagerBase* Gui() { return GUIManagerBase::instance(); }

class PackOfferLooksTest : public BootedGameTest {
protected:
    PackOfferLooksTest() : BootedGameTest("offerlooks") {}
    void SetUp() override {
        BootedGameTest::SetUp();
        engine::PlatformConfig c;
        c.mode = engine::PlatformMode::Offscreen;
        c.width = 1280;
        c.height = 720;
        ASSERT_TRUE(engine::Platform::Init(c));
    }
    void TearDown() override {
        ChoseFish::lastSelectFishId.clear();
        ChoseFish::lastSelectBladeId.clear();
        ChoseFish::lastSelectTrailId.clear();
        BootedGameTest::TearDown();
        GUIScreens::ClearRegistrations();  // the next boot registers every screen again
        engine::Platform::Shutdown();
        LocalizationSettings::SelectLocale("en");
    }
    void BootToHome() {
        PlayerPrefsHelper::SetInt("IsFinishTutorial", 1);
        PlayerPrefsHelper::SetInt("USER_PLAYED_COUNT", 10);
        Boot(BootOptions{true});
        ASSERT_TRUE(FramesUntil(
            [] {
                GameService* gs = GameService::TryInstance();
                return gs && gs->startupFinished && Gui() && Gui()->IsShowed(GUIName::GUI_ChoseFishHandler);
            },
            3000));
        Frames(30);
        CloseNewbieOffer();
        Frames(5);
    }
    // Opens the screen, saves it in both languages and answers its view's object.
    engine::GameObject* Shoot(int screen, const std::string& name) {
        Gui()->ShowGUI(screen, {});
        Frames(16);  // past the show animation
        EXPECT_TRUE(Gui()->IsShowed(screen)) << name;
        GUIBase* view = Gui()->GetGUI<GUIBase>(screen);
        for (const char* lang : {"en", "cn"}) {
            EXPECT_TRUE(LocalizationSettings::SelectLocale(lang));
            Frames(3);
            EXPECT_TRUE(SaveTestScreenshot(name + (std::string(lang) == "en" ? "_EN" : "_CN"), 20000));
        }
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

bool Inside(const engine::Rect& in, const engine::Rect& out) {
    return in.x >= out.x - 0.5f && in.y >= out.y - 0.5f && in.x + in.width <= out.x + out.width + 0.5f &&
           in.y + in.height <= out.y + out.height + 0.5f;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// What a preview shows, as "fish/blade/trail".
std::string Shown(const FishPreview* p) { return p->fishId + "/" + p->bladeId + "/" + p->trailId; }

// The welcome pack's marlin, trident and ink: the fish alone, the blade alone, the trail
// behind the player's fish and blade.
bool IsWelcomeItem(const FishPreview* p, int i) {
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
    const char* slots[] = {"SlotFish", "SlotBlade", "SlotTrail"};
    const char* labels[] = {"txtSlotFish", "txtSlotBlade", "txtSlotTrail"};
    const char* names[] = {"Marlin", "Trident", "Ink"};
    std::vector<engine::Rect> placed;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* slot = engine::ui::TemplateRefs::FindByName(view, slots[i]);
        ASSERT_NE(slot, nullptr) << slots[i];
        auto previews = slot->GetComponentsInChildren<FishPreview>(false);
        ASSERT_EQ(previews.size(), 1u) << slots[i];
        EXPECT_TRUE(IsWelcomeItem(previews[0], i)) << slots[i] << " shows " << Shown(previews[0]);
        const engine::Rect r = ScreenRect(previews[0]->gameObject());
        EXPECT_TRUE(Inside(r, ScreenRect(slot))) << slots[i] << "'s picture leaves its slot";
        for (const engine::Rect& o : placed) EXPECT_FALSE(Overlap(r, o)) << slots[i] << " covers another item";
        placed.push_back(r);
        engine::GameObject* label = engine::ui::TemplateRefs::FindByName(slot, labels[i]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<engine::ui::Text>()->text, names[i]);
    }
    Close(kNewbie);

    UseChinaNewbieView(*Gui());
    Frames(2);
    view = Shoot(kNewbie, "welcome_pack_items_video");
    ASSERT_NE(view, nullptr);
    engine::GameObject* art = engine::ui::TemplateRefs::FindByName(view, "PackArt");
    ASSERT_NE(art, nullptr);
    auto previews = art->GetComponentsInChildren<FishPreview>(false);
    ASSERT_EQ(previews.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(IsWelcomeItem(previews[i], i)) << "item " << i << " shows " << Shown(previews[i]);
        const engine::Rect r = ScreenRect(previews[i]->gameObject());
        EXPECT_TRUE(Inside(r, ScreenRect(art))) << "item " << i << " leaves the art panel";
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(r, ScreenRect(previews[j]->gameObject()))) << "items " << j << " and " << i;
    }
    Close(kNewbie);
}
