// The relic entry: its legend rows, a trial started from a row's video, the popup's own
// video trial launching a relic match, an unlock by the pack's videos, rows built once.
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
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "game/flow/GameService.h"
#include "game/match/GamePlayManager.h"
#include "meta/GuiBoot.h"
#include "meta/home/MapRelicMessage.h"
#include "sdk/ads/QmAdsManager.h"
#include "sdk/grants/IAPManager.h"
#include "support/HomeBoot.h"
#include "support/ScreenFixture.h"
#include "support/ScreenTexts.h"
#include "support/EngineFixture.h"
#include "support/Managers.h"

using namespace engine;

namespace {
constexpr int kRelic = GUIName::GUI_MapRelicMessageHandler;

class MapRelicTest : public ScreenTest {
protected:
    // The whole fixture runs on the Offscreen platform because the last test of this group shoots
    // the screen in two languages.
    MapRelicTest() : ScreenTest(PlatformMode::Offscreen) {}
    void SetUp() override {
        ScreenTest::SetUp();
        // The settings are wiped before the managers exist, so no record stored by an earlier run
        // can be loaded. The record is then loaded by hand only if creating the managers has not
        // already done so.
        Settings::Instance().DeleteAll();
        CreateManagers<GameConfigManager, UserDataService, IAPManager, QmAdsManager>();
        UserDataService* data = UserDataService::Instance();
        if (!data->UserData()) data->LoadNow();
        d = data;
        u = data->UserData();
        // This blade is none of the six legends, so no row starts out as the chosen one.
        u->BladeIdSelected = "woodsword";
        BuildScreens();
        // A fixed seed makes every draw from the global generator repeat from run to run.
        Random::Global().Seed(3);
    }
    void TearDown() override {
        ScreenTest::TearDown();
        // Wiped after the base teardown, so that anything stored while the screens and managers go
        // down is cleared too.
        Settings::Instance().DeleteAll();
    }
    // Shows the popup and runs 20 frames before handing it out, so the tests read it once it has
    // opened. The result can be null if the screen did not build; the first test asserts that it
    // is not.
    MapRelicMessage* Open() {
        mgr->ShowGUI(kRelic);
        Frames(20);
        return mgr->GetGUI<MapRelicMessage>(kRelic);
    }
    // Collects the ids of the pictures that are switched on in a row. Callers compare the whole
    // list, so a second picture left on fails as surely as a missing one.
    static std::vector<std::string> ActivePictures(ItemBladeRelic* row) {
        std::vector<std::string> ids;
        for (auto& r : row->bladeRenderList)
            if (r->gameObject()->activeSelf()) ids.push_back(r->id);
        return ids;
    }
    UserDataService* d = nullptr;
    UserData* u = nullptr;
};
}  // namespace

TEST_F(MapRelicTest, NoLegendOwnedAndNoTrialShowsEveryRowWithItsPackOffer) {
    MapRelicMessage* p = Open();
    ASSERT_NE(p, nullptr);
    const std::vector<std::string> legends = {"demon", "cinder", "dragonblade", "enginesword", "plasma", "enchanted"};
    EXPECT_EQ(p->listBladeLegend, legends);
    // An assertion and not an expectation: the loop below uses the row index on legends, and the
    // last two lines read row 1.
    ASSERT_EQ(p->rows.size(), legends.size());
    // Across these tests look is 0 with nothing owned and no trial, 1 while a trial runs and 2
    // after a pack unlock.
    EXPECT_EQ(p->look, 0);
    for (size_t i = 0; i < p->rows.size(); ++i) {
        ItemBladeRelic* row = p->rows[i].Get();
        SCOPED_TRACE(i);
        EXPECT_EQ(ActivePictures(row), std::vector<std::string>{legends[i]});
        EXPECT_TRUE(row->btnBuy->activeSelf());
        EXPECT_FALSE(row->btnTry->activeSelf());
        EXPECT_EQ(row->id, legends[i]);
    }
    EXPECT_EQ(p->rows[1]->productId, "com.kelvane.cinderblade");
    EXPECT_EQ(p->rows[1]->priceText->text, "0/1");
}

// The pointer from the first showing is read again after the second, so the test also relies on
// hiding to keep the same popup object.
TEST_F(MapRelicTest, ShownAgainTheListsAndRowsDoNotGrow) {
    MapRelicMessage* p = Open();
    const size_t rows = p->rows.size();
    mgr->HideGUI(kRelic);
    Frames(20);
    Open();
    EXPECT_EQ(p->listBladeLegend.size(), 6u);
    EXPECT_EQ(p->rows.size(), rows);
    // The rows are split over two boards. Counting the children of both finds row objects left in
    // the tree even when the rows list has the right size.
    EXPECT_EQ(p->board->transform().children().size() + p->boardNext->transform().children().size(), rows);
}

TEST_F(MapRelicTest, ARowsVideoStartsAThreeMatchTrialOfItsBlade) {
    // Unlocked before the popup opens, because the order of the rows depends on what is owned.
    // With cinder at row 0, row 1 is the first blade still to be won; with no legend owned, no row
    // offers a trial at all.
    u->listBladeUnlocked.push_back("cinder");
    MapRelicMessage* p = Open();
    EXPECT_TRUE(p->isOwnedLegendWeapon);
    EXPECT_EQ(p->rows[0]->id, "cinder") << "owned blades first";
    EXPECT_TRUE(p->rows[1]->btnTry->activeSelf()) << "the first not-owned blade offers the trial";
    // Copied before the callback, so the comparison holds even if the row is refilled by it.
    const std::string tried = p->rows[1]->id;
    p->rows[1]->OnFinishWatchedVideo(true, "");  // the row's video watched
    EXPECT_EQ(u->Relic.bladeTryId, tried);
    EXPECT_TRUE(u->Relic.isTryLegendWeapon);
    EXPECT_EQ(u->Relic.TryMatchCount, 3);
    EXPECT_TRUE(p->rows[1]->btnChoosed->activeSelf());
    EXPECT_EQ(p->look, 1);
    // Only the digit is looked for, which leaves the wording of the text free to change.
    EXPECT_NE(p->localizedText->text.find('3'), std::string::npos);
}

TEST_F(MapRelicTest, APacksVideoUnlocksTheBladeAndSelectsIt) {
    MapRelicMessage* p = Open();
    // Nothing is owned here, so the rows keep the order of the legend list and index 2 is
    // dragonblade. The assertion on the id stops the test if that order changes.
    ItemBladeRelic* row = p->rows[2].Get();
    ASSERT_EQ(row->id, "dragonblade");
    // The callback is called directly, with no ad shown. One call is enough to complete this pack.
    row->OnPackVideoWatched(row->productId);
    EXPECT_TRUE(d->IsBladeUnlocked("dragonblade"));
    EXPECT_EQ(u->BladeIdSelected, "dragonblade");
    EXPECT_TRUE(row->btnChoosed->activeSelf());
    EXPECT_EQ(p->look, 2);
    EXPECT_TRUE(p->Owns("dragonblade"));
}

TEST_F(MapRelicTest, DrawnInEnglishAndChinese) {
    // Added once for both languages. Each pass picks its locale before opening the popup and hides
    // it at the end, so the second pass is a fresh showing.
    u->listBladeUnlocked.push_back("cinder");
    for (std::string lang : {"en", "cn"}) {
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
        MapRelicMessage* p = Open();
        // A row for each legend blade, the owned one first.
        EXPECT_EQ(p->rows.size(), 6u);
        EXPECT_EQ(p->rows[0]->id, "cinder");
        // Each row draws its own blade, not one sword for all.
        for (const auto& row : p->rows) {
            // The art is searched for under the picture named after the row's own id, not under
            // the whole row, so art belonging to another blade's picture does not count.
            engine::GameObject* picture = engine::ui::TemplateRefs::FindByName(row->gameObject(), row->id);
            ASSERT_NE(picture, nullptr) << row->id;
            EXPECT_NE(engine::ui::TemplateRefs::FindByName(picture, "BladeArt"), nullptr) << row->id;
        }
        EXPECT_TRUE(ShootScreen("relic_entry"));
        mgr->HideGUI(kRelic);
        Frames(20);
    }
}

// Starts from a booted home screen and not from a bare popup, because the trial has to launch a
// real match.
class MapRelicPlayTest : public BootedHomeTest {
protected:
    MapRelicPlayTest() : BootedHomeTest("relic") {}
};

TEST_F(MapRelicPlayTest, ThePopupsVideoTrialPlaysTheRelicMapAndCountsTheMatch) {
    ASSERT_TRUE(BootToHome());
    UserData* u = UserDataService::Instance()->UserData();
    GUIManagerBase::instance()->ShowGUI(kRelic);
    Frames(20);
    auto* p = GUIManagerBase::instance()->GetGUI<MapRelicMessage>(kRelic);
    ASSERT_NE(p, nullptr);
    p->OnFinishWatchedVideo(true, "");
    // The popup chooses the blade itself, so any of these four is accepted and the later checks
    // compare against the id it stored.
    const std::set<std::string> firstFour = {"demon", "cinder", "dragonblade", "enginesword"};
    EXPECT_TRUE(firstFour.count(u->Relic.bladeTryId)) << u->Relic.bladeTryId;
    // Read before the launched match is played, so the trial still has all its 3 matches.
    EXPECT_EQ(u->Relic.TryMatchCount, 3);
    EXPECT_EQ(u->Relic.bladeIdPlayInGame, u->Relic.bladeTryId);
    ASSERT_TRUE(MatchPlaying());
    EXPECT_EQ(GameService::Instance()->CurrentSession.MapId, "relic");
    EXPECT_EQ(GameService::Instance()->CurrentSession.BladeId, u->Relic.bladeTryId);
}
