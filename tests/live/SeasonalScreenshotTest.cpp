// The Mid-Autumn pass, its ticket popup in its three looks, the welcome card and the end
// gift; the older Christmas grid, its two offers and the energy offer: drawn offscreen in
// English, Chinese and Vietnamese and saved under build/screenshots.
#include <string>

#include "live/events/EventRewardKit.h"
#include "live/midautumn/EndMidAutumn.h"
#include "live/midautumn/GUI_ItemMidAutumnEvent.h"
#include "live/midautumn/MidAutumnEvent.h"
#include "live/midautumn/MidAutumnTicketPopup.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "live/xmas/ChristmasEvent.h"
#include "live/xmas/GUI_ItemChrismaxEvent.h"
#include "SeasonalFixture.h"
#include "support/ScreenFixture.h"
#include "support/ScreenTexts.h"

namespace {

// The marks of the grid's cells in view that cover one another, one pair a line: level and
// ticket badges, the ladder markers, the head counts and the head icon, the fill bars, the
// pictures and their names, across every cell whose middle is in the grid's view.
std::string OverlappingMarkers(const ChristmasEvent& grid) {
    engine::ui::UISystem::Instance().UpdateLayout();
    auto rectOf = [](const engine::GameObject* go) { return engine::ui::RectTransform::Of(go)->GetScreenRect(); };
    const engine::Rect view = rectOf(grid.christmasView->gameObject());
    struct Mark {
        std::string name;
        engine::Rect box;
    };
    std::vector<Mark> marks;
    for (GUI_ItemChrismaxEvent* cell : grid.gameObject()->GetComponentsInChildren<GUI_ItemChrismaxEvent>(false)) {
        const engine::Rect c = rectOf(cell->gameObject());
        const float mid = c.x + c.width / 2;
        if (mid < view.x || mid > view.x + view.width) continue;
        auto add = [&](const engine::GameObject* go) {
            if (go && go->activeInHierarchy()) marks.push_back({cell->ID + "/" + go->name(), rectOf(go)});
        };
        for (const auto& go : {cell->FullImage, cell->TicketImage, cell->Lv0Location, cell->CurrentLocation}) add(go.Get());
        for (const auto& img : {cell->LvImage, cell->fishDieImage}) add(img->gameObject());
        for (const auto& t : {cell->TxtItemName, cell->TxTHeadRequire, cell->TxtCurrentHead, cell->TxtHeadLv0})
            add(t->gameObject());
        for (const auto& bar : {cell->ProgressionLv0, cell->Progression}) add(bar->gameObject());
    }
    std::string found;
    for (size_t a = 0; a < marks.size(); ++a)
        for (size_t b = a + 1; b < marks.size(); ++b) {
            const engine::Rect &r = marks[a].box, &o = marks[b].box;
            if (r.x < o.x + o.width && o.x < r.x + r.width && r.y < o.y + o.height && o.y < r.y + r.height)
                found += marks[a].name + " covers " + marks[b].name + "\n";
        }
    return marks.size() < 20 ? "only " + std::to_string(marks.size()) + " marks in view\n" + found : found;
}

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
        auto* grid = gui->GetGUI<ChristmasEvent>(GUIName::GUI_ChristmasEventHandler);
        ASSERT_NE(grid, nullptr);
        // Level 5 is being filled (its marker and count show) and level 6 needs the ticket.
        EXPECT_EQ(OverlappingMarkers(*grid), "") << lang;
        for (auto [id, name] : {std::pair{GUIName::GUI_ChristmasTicketPopupHandler, "christmas_ticket"},
                                std::pair{GUIName::GUI_ChristmasHappyPopupHandler, "christmas_discount"},
                                std::pair{GUIName::GUI_OfferEnergyHandler, "energy_offer"}}) {
            gui->ShowGUI(id);
            ASSERT_NO_FATAL_FAILURE(Shot(id, name, lang));
            Hide(id);
        }
        Hide(GUIName::GUI_ChristmasEventHandler);
    }
    // At level 0 the first cell fills with its own bar, marker and count; at level 13 the
    // grid shows a trail, drawn larger than the other pictures, and a fish and a blade.
    ASSERT_TRUE(LocalizationSettings::SelectLocale("en"));
    for (auto [level, shot] : {std::pair{0, "christmas_grid_start"}, std::pair{13, "christmas_grid_items"}}) {
        User().CurrentLvChrismasEventProgression = level;
        User().CurrentHeadChrismasProgression = 4;
        gui->ShowGUI(GUIName::GUI_ChristmasEventHandler);
        Frames(40);
        Hide(GUIName::GUI_OfferEnergyHandler);
        ASSERT_NO_FATAL_FAILURE(Shot(GUIName::GUI_ChristmasEventHandler, shot, "en"));
        auto* grid = gui->GetGUI<ChristmasEvent>(GUIName::GUI_ChristmasEventHandler);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(OverlappingMarkers(*grid), "") << "level " << level;
        Hide(GUIName::GUI_ChristmasEventHandler);
    }
}

}  // namespace
