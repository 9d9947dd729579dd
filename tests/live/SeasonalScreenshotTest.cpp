// The Mid-Autumn pass, its ticket popup in its three looks, the welcome card and the end
// gift; the older Christmas grid, its two offers and the energy offer: drawn offscreen in
// English, Chinese and Vietnamese and saved under build/screenshots.
#include <string>

#include "live/events/EventRewardKit.h"
#include "live/midautumn/EndMidAutumn.h"
#include "live/midautumn/GUI_ItemMidAutumnEvent.h"
#include "live/midautumn/MidAutumnEvent.h"
#include "live/midautumn/MidAutumnTicketPopup.h"
#include "live/xmas/ChristmasEvent.h"
#include "SeasonalFixture.h"
#include "support/ScreenFixture.h"
#include "support/ScreenTexts.h"

namespace {

class SeasonalScreenshotTest : public SeasonalTest {
protected:
    SeasonalScreenshotTest() : SeasonalTest(engine::PlatformMode::Offscreen) {}
    // The screen open with a title and a caption at least, saved as <name>_<LANG>.png.
    void Shot(int id, const std::string& name, const std::string&) {
        Frames(40);
        ASSERT_TRUE(gui->IsShowed(id)) << name;
        EXPECT_GE(VisibleTextCount(gui->GetGUI<GUIBase>(id)->gameObject()), 2) << name;
        EXPECT_TRUE(ShootScreen(name, {}, 5000));
    }
    void Hide(int id) {
        gui->HideGUI(id);
        Frames(20);
    }
};

TEST_F(SeasonalScreenshotTest, TheMidAutumnScreensInEnglishChineseAndVietnamese) {
    User().midAutumn.curLevel = 0;
    for (std::string lang : {"en", "cn", "vi"}) {
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
        gui->ShowGUI(GUIName::GUI_MidAutumnEventHandler);
        ASSERT_NO_FATAL_FAILURE(Shot(GUIName::GUI_MidAutumnEventHandler, "midautumn_pass", lang));

        gui->ShowGUI(GUIName::GUI_MidAutumnTicketPopupHandler);
        ASSERT_NO_FATAL_FAILURE(Shot(GUIName::GUI_MidAutumnTicketPopupHandler, "midautumn_ticket_offer", lang));
        auto* popup = gui->GetGUI<MidAutumnTicketPopup>(GUIName::GUI_MidAutumnTicketPopupHandler);
        ASSERT_NE(popup, nullptr);
        // The reward card names the fish as the pass row does, in the player's language.
        popup->ShowReward(false, EventRewardKit::ItemArt(ItemType::Fish, "puffer"),
                          LocalizationSettings::GetLocalizedString("Localizatiion", "ID_FISH_NAME_puffer"));
        ASSERT_NO_FATAL_FAILURE(Shot(GUIName::GUI_MidAutumnTicketPopupHandler, "midautumn_ticket_reward", lang));
        popup->owner->SetActive(true);
        popup->reward->SetActive(false);
        ASSERT_NO_FATAL_FAILURE(Shot(GUIName::GUI_MidAutumnTicketPopupHandler, "midautumn_ticket_owner", lang));
        Hide(GUIName::GUI_MidAutumnTicketPopupHandler);
        Hide(GUIName::GUI_MidAutumnEventHandler);

        gui->ShowGUI(GUIName::GUI_WelcomeMidAntumnHandler);
        ASSERT_NO_FATAL_FAILURE(Shot(GUIName::GUI_WelcomeMidAntumnHandler, "midautumn_welcome", lang));
        Hide(GUIName::GUI_WelcomeMidAntumnHandler);

        gui->ShowGUI(GUIName::GUI_EndMidAutumnHandler);
        Frames(90);
        auto* gift = gui->GetGUI<EndMidAutumn>(GUIName::GUI_EndMidAutumnHandler);
        ASSERT_NE(gift, nullptr);
        EXPECT_TRUE(gift->content->activeSelf()) << "the box opens by itself";
        ASSERT_NO_FATAL_FAILURE(Shot(GUIName::GUI_EndMidAutumnHandler, "midautumn_end_gift", lang));
        Hide(GUIName::GUI_EndMidAutumnHandler);
    }
}

TEST_F(SeasonalScreenshotTest, TheOlderChristmasScreensInEnglishChineseAndVietnamese) {
    User().CurrentLvChrismasEventProgression = 4;
    User().CurrentHeadChrismasProgression = 12;
    User().CurrentEnergy = 0;
    for (std::string lang : {"en", "cn", "vi"}) {
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
        gui->ShowGUI(GUIName::GUI_ChristmasEventHandler);
        Frames(40);
        Hide(GUIName::GUI_OfferEnergyHandler);
        ASSERT_NO_FATAL_FAILURE(Shot(GUIName::GUI_ChristmasEventHandler, "christmas_grid", lang));
        for (auto [id, name] : {std::pair{GUIName::GUI_ChristmasTicketPopupHandler, "christmas_ticket"},
                                std::pair{GUIName::GUI_ChristmasHappyPopupHandler, "christmas_discount"},
                                std::pair{GUIName::GUI_OfferEnergyHandler, "energy_offer"}}) {
            gui->ShowGUI(id);
            ASSERT_NO_FATAL_FAILURE(Shot(id, name, lang));
            Hide(id);
        }
        Hide(GUIName::GUI_ChristmasEventHandler);
    }
}

}  // namespace
