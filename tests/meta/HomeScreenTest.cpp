// The home screen and the revive popup drawn offscreen in English, Chinese and Japanese, and the home
// screen's Play pressed in a booted game starting a match.
#include <filesystem>
#include <string>
#include <vector>

#include "Boot.h"
#include "data/config/GameConfigManager.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Text.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "game/flow/AutoplayRoad.h"
#include "game/flow/GameService.h"
#include "game/match/GamePlayManager.h"
#include "meta/GuiBoot.h"
#include "engine/ui/InputField.h"
#include "meta/home/ChoseFish.h"
#include "meta/home/FishPreview.h"
#include "meta/popups/RevivePopup.h"
#include "support/BootFixture.h"
#include "support/EngineFixture.h"
#include "support/Managers.h"
#include "support/ScreenTexts.h"

using namespace engine;

namespace {
constexpr int kHome = GUIName::GUI_ChoseFishHandler;
constexpr int kRevive = GUIName::GUI_ReviveHandler;

// Draws real frames at 1280x720 over a player record with fixed values. The name and the coin
// balance set here are the ones the test looks for on the screen.
class HomeScreenshotTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlatformConfig c;
        c.mode = PlatformMode::Offscreen;
        c.width = 1280;
        c.height = 720;
        ASSERT_TRUE(Platform::Init(c));
        LocalizationSettings::Reset();
        LocalizationSettings::Initialize();
        GUIScreens::ClearRegistrations();
        RegisterMetaScreens();
        CreateManagers<GameConfigManager, UserDataService>();
        UserDataService* data = UserDataService::Instance();
        // Loads a record just when the service has none yet; the next line dereferences it.
        if (!data->UserData()) data->LoadNow();
        UserData& u = *data->UserData();
        u.FishIdSelected = "sharky";
        u.BladeIdSelected = "woodsword";
        u.PlayerName = "Skewer";
        u.CoinBalance = 1250;
        u.DiamondBalance = 12;
        mgr = GUIScreens::Build();
    }
    void TearDown() override {
        QmEventMgr::ClearAll();
        GUIScreens::ClearRegistrations();
        EngineTest::TearDown();
        Platform::Shutdown();
    }
    GUIManagerBase* mgr = nullptr;
};

// Runs the whole booted game instead of a few hand-made managers. It uses the null platform, since
// this test checks the match state and not a picture.
class HomePlayTest : public BootedGameTest {
protected:
    HomePlayTest() : BootedGameTest("home") {}
    void SetUp() override {
        BootedGameTest::SetUp();
        ASSERT_TRUE(Platform::Init(PlatformMode::Null));
    }
    void TearDown() override {
        BootedGameTest::TearDown();
        GUIScreens::ClearRegistrations();
        Platform::Shutdown();
    }
};
}  // namespace

TEST_F(HomeScreenshotTest, HomeAndRevivePopupInEnglishChineseAndJapanese) {
    for (std::string lang : {"en", "cn", "ja"}) {
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
        // Read after the locale is selected, because it is compared with the language that the
        // texts report.
        const std::string tag = ShotTag();
        mgr->ShowGUI(kHome);
        Frames(20);
        auto* home = mgr->GetGUI<ChoseFish>(kHome);
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->txtRank->text, "1");
        EXPECT_EQ(home->txtCoin->text, "1250");
        EXPECT_GT(home->FishRender->gameObject()->transform().children().size(), 5u) << "the fish is drawn";
        auto* play = ui::TemplateRefs::FindByName(home->gameObject(), "txtPlay")->GetComponent<ui::Text>();
        EXPECT_EQ(play->language, tag);
        // Text that still equals its key would mean that no translation was found.
        EXPECT_NE(play->text, "ID_GUI_HOME_PLAY");
        EXPECT_TRUE(ShowsText("Skewer")) << "the player's name";
        // No door's caption runs under the door below it (CJK captions sit lower).
        ui::UISystem::Instance().UpdateLayout();
        std::vector<ui::Button*> doors = home->gameObject()->GetComponentsInChildren<ui::Button>(false);
        for (ui::Text* label : home->gameObject()->GetComponentsInChildren<ui::Text>(false)) {
            // Door captions are the texts on objects named "Label"; other texts and empty captions
            // are left out of the overlap check.
            if (label->gameObject()->name() != "Label" || label->text.empty()) continue;
            const Rect box = ui::RectTransform::Of(label->gameObject())->GetScreenRect();
            // Measure works in the label's own units, and box.height / size.y turns them into
            // screen units. A text 30 high in a label 40 high that covers 20 on screen gives 30 *
            // 20 / 40 = 15.
            const float drawn = label->Measure(label->ResolvedSize(ui::RectTransform::Of(label->gameObject())->size()), 0).y *
                                box.height / ui::RectTransform::Of(label->gameObject())->size().y;
            // The text is centred on its box and may be taller than it. With a box at y 100 of
            // height 20 and a drawn height of 30, the ink runs from 95 to 125, which is how a
            // caption can reach the next door although its box does not.
            const Rect ink{box.x, box.y + (box.height - drawn) / 2, box.width, drawn};
            for (ui::Button* door : doors) {
                // A caption lies on its own door by design, so the door that is its direct parent
                // is skipped.
                if (label->transform().parent() == &door->transform()) continue;
                const Rect r = ui::RectTransform::Of(door->gameObject())->GetScreenRect();
                // The comparisons are strict, so edges that merely touch do not count: ink ending
                // at 125 is clear of a door that starts at 125.
                const bool covered = ink.x < r.x + r.width && r.x < ink.x + ink.width && ink.y < r.y + r.height &&
                                     r.y < ink.y + ink.height;
                EXPECT_FALSE(covered) << label->text << " under " << door->gameObject()->name();
            }
        }
        EXPECT_TRUE(ShootScreen("home", {"Skewer"}));

        RevivePopup::Data d;
        d.NumberOfReviveLeft = 2;
        d.OnSkip = [] {};
        mgr->ShowGUI(kRevive, {d});
        // The countdown is expected to read 5 after these 50 frames, so a longer wait here could
        // change what the check below sees.
        Frames(50);
        auto* revive = mgr->GetGUI<RevivePopup>(kRevive);
        ASSERT_NE(revive, nullptr);
        EXPECT_EQ(revive->ReviveText->language, tag);
        EXPECT_EQ(revive->txtCountdown->text, "5");
        EXPECT_TRUE(revive->ReviveText->gameObject()->activeInHierarchy());
        EXPECT_TRUE(ShootScreen("revive", {"Skewer"}));
        // The popup is hidden and given time to leave before the next language, so that the home
        // screen is not photographed beneath it.
        mgr->HideGUI(kRevive);
        Frames(30);
    }
}

TEST_F(HomePlayTest, PressingPlayOnTheHomeScreenStartsAMatchWithTheName) {
    ReturningPlayer();
    ASSERT_TRUE(BootUntilHome(3000));
    auto* home = GUIManagerBase::instance()->GetGUI<ChoseFish>(kHome);
    ASSERT_NE(home, nullptr);
    // A new player is greeted by the newbie offer once the home screen has opened: closed first.
    ASSERT_TRUE(FramesUntil(
        [] { return GUIManagerBase::instance()->IsShowed(GUIName::GUI_WellcomeNewbiePopupHandler); }, 120));
    // Play is pressed further down as a click at its place on the screen, so an offer still lying
    // over the home screen could take that click.
    CloseNewbieOffer();
    Frames(20);
    // The blank name goes in without the change event, so it is left to later steps such as Play
    // to deal with it.
    home->YourNameInput->SetTextWithoutNotify("   ");
    Frames(5);
    AutoplayRoad::PressAt(ui::TemplateRefs::FindByName(home->gameObject(), "btnPlay"));
    ASSERT_TRUE(FramesUntil(
        [] {
            // There may be no live match manager while the game is still on its way into the
            // match, so the pointer is tested before its state is read.
            GamePlayManager* gm = GamePlayManager::Live();
            return gm && gm->CurState() == GameState::Playing;
        },
        2000));
    // Three spaces count as no name, so the session gets the default and not the blanks.
    EXPECT_EQ(GameService::Instance()->CurrentSession.PlayerName, "Player1");
}
