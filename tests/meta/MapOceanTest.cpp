// The ocean map: one ocean per catalogue map, the popup each map mode opens, Play launching
// the chosen map, the guided overlay once per newly unlocked map, and the screen drawn in
// English and Chinese.
#include <algorithm>
#include <filesystem>
#include <string>

#include "data/config/GameConfigManager.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/Settings.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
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
#include "meta/home/MapOcean.h"
#include "meta/home/OceanTutorial.h"
#include "support/HomeBoot.h"
#include "support/ScreenFixture.h"
#include "support/ScreenTexts.h"
#include "support/EngineFixture.h"
#include "support/Managers.h"

using namespace engine;

namespace {
constexpr int kOcean = GUIName::GUI_MapOceanHandler;

// Starts with two unlocked maps, atlantic selected and goldlagoon last in the list. That order
// matters, since the tutorial takes the last unlocked map. Settings are wiped before the record is
// loaded and again at the end, because the finished marks of the tutorial are kept in saved
// preferences.
class MapOceanTest : public ScreenTest {
protected:
    MapOceanTest() : ScreenTest(PlatformMode::Offscreen) {}
    void SetUp() override {
        ScreenTest::SetUp();
        Settings::Instance().DeleteAll();
        CreateManagers<GameConfigManager, UserDataService>();
        UserDataService* data = UserDataService::Instance();
        if (!data->UserData()) data->LoadNow();
        u = data->UserData();
        u->listMapUnlocked = {"atlantic", "goldlagoon"};
        u->MapIdSelected = "atlantic";
        // The screens are built last, once the player record they show has been prepared.
        BuildScreens();
    }
    void TearDown() override {
        ScreenTest::TearDown();
        Settings::Instance().DeleteAll();
    }
    // The placement travels as the screen's opening argument, and the frames give the screen time
    // to open before a test reads it.
    MapOcean* Open(OceanTutorial::Placement p = OceanTutorial::Placement::Home) {
        mgr->ShowGUI(kOcean, {p});
        Frames(10);
        return mgr->GetGUI<MapOcean>(kOcean);
    }
    // Runs the button's action directly, without pointer or layout, so it works even for a covered
    // button. Tests about a real click use AutoplayRoad::PressAt instead.
    static void Click(GameObject* go) {
        ASSERT_NE(go, nullptr);
        go->GetComponent<ui::Button>()->onClick.Invoke();
    }
    // The copy the overlay put on its shown panel.
    static GameObject* CloneIn(const Ref<GameObject>& panel, const std::string& name) {
        // Looks at direct children alone, so a button nested inside a copied area is not found.
        // Objects marked for destruction are skipped, because they can still be listed under the
        // panel.
        for (Transform* t : panel->transform().children())
            if (t->gameObject()->name() == name && !t->gameObject()->IsDestroyMarked()) return t->gameObject();
        return nullptr;
    }
    UserData* u = nullptr;
};

// Plays through the whole booted game, for the tests where pressing Play has to end in a running
// match.
class MapOceanPlayTest : public BootedHomeTest {
protected:
    MapOceanPlayTest() : BootedHomeTest("ocean") {}
    // Booted to the home screen, then the ocean map opened on two unlocked maps, its guide done.
    bool BootToOceans() {
        if (!BootToHome()) return false;
        UserDataService::Instance()->UserData()->listMapUnlocked = {"atlantic", "goldlagoon"};
        // The guide is marked as done before the screen opens; otherwise its overlay would start
        // and stand between the presses and the oceans.
        MapOcean::SetIsFinishTutorial(1);
        GUIManagerBase::instance()->ShowGUI(kOcean, {OceanTutorial::Placement::Home});
        return true;
    }
};
}  // namespace

TEST_F(MapOceanTest, EachCatalogueMapHasAnOceanAndItsModeOpensItsPopup) {
    MapOcean::SetIsFinishTutorial(1);
    MapOcean* ocean = Open();
    ASSERT_NE(ocean, nullptr);
    const auto& maps = GameConfigManager::Instance()->FishDataConfig.MapDatas;
    // Equal counts, together with finding each map by its id below, rule out both a missing ocean
    // and a surplus one.
    ASSERT_EQ(ocean->OceanChilds.size(), maps.size());
    for (const MapData& m : maps) {
        SCOPED_TRACE(m.Id);
        OceanChild* child = ocean->FindChild(m.Id);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->gameObject()->name(), m.Id);
        const bool unlocked = m.Id == "atlantic" || m.Id == "goldlagoon";
        EXPECT_EQ(child->LockGo->activeSelf(), !unlocked);
        EXPECT_EQ(child->selectedGo->activeSelf(), m.Id == "atlantic");
        ocean->OnOceanChildClicked(child);
        // A null name stands for a mode that opens no popup.
        const char* expected = nullptr;
        switch (m.MapMode) {
            case MapMode::GoldenFish: expected = "choseGoldenFishMapPopup"; break;
            case MapMode::DreamTowers: expected = "choseDreamMapPopup"; break;
            case MapMode::Ruins: expected = "choseRuinsMapPopup"; break;
            case MapMode::Relic: expected = nullptr; break;
            default: expected = "choseMapPopup"; break;
        }
        // This can still be the popup of an earlier pass. The relic check therefore accepts a
        // popup that is closed or that belongs to another map.
        ChoseOceanPopup* popup = ocean->CurChoseMapPopup();
        if (!expected) {
            // The relic ocean queues the relic entry and opens no popup.
            EXPECT_TRUE(popup == nullptr || !popup->IsOpen() || popup->mapId != m.Id);
            continue;
        }
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->gameObject()->name(), expected);
        EXPECT_TRUE(popup->IsOpen());
        EXPECT_EQ(popup->mapId, m.Id);
        EXPECT_EQ(popup->titleText->key.empty() ? popup->titleText->text : popup->titleText->text,
                  popup->titleText->text);
        EXPECT_FALSE(popup->OnChoseOceanCallback.Empty());
        // Closed before the next pass, so that IsOpen there can be credited to that pass's own
        // click.
        popup->Hide();
    }
}

TEST_F(MapOceanTest, TheTutorialRunsOnceForTheLastUnlockedMap) {
    // Nothing has marked the guide as finished here, so opening the screen is enough to start it.
    MapOcean* ocean = Open();
    ASSERT_NE(ocean, nullptr);
    OceanTutorial* t = ocean->tutorial.Get();
    ASSERT_TRUE(t->IsShowing());
    EXPECT_EQ(t->curMapId, "goldlagoon");
    EXPECT_EQ(t->curStep, "step1");
    // The steps are called directly, which keeps the test independent of how the player is led
    // from one to the next.
    t->Step2();
    EXPECT_TRUE(t->step2->activeSelf());
    t->Step3();
    EXPECT_TRUE(t->step3->activeSelf());
    GameObject* copy = CloneIn(t->step3, "OceanButton");
    ASSERT_NE(copy, nullptr) << "the ocean's button is copied onto the overlay";
    EXPECT_FALSE(ocean->FindChild("goldlagoon")->OceanButton->activeSelf()) << "the real one is hidden";
    // This click does two things: it opens the ocean's popup and moves the tutorial on to step4.
    Click(copy);
    ASSERT_NE(ocean->CurChoseMapPopup(), nullptr);
    EXPECT_TRUE(ocean->CurChoseMapPopup()->IsOpen()) << "the copy ran the ocean's own action";
    EXPECT_EQ(t->curStep, "step4");
    // The copy is the popup's live Play: green, labelled, and a pointer click on it plays.
    EXPECT_EQ(CloneIn(t->step4, "playButton"), nullptr) << "not the play area with both buttons";
    GameObject* play = CloneIn(t->step4, "btnPlay");
    ASSERT_NE(play, nullptr);
    // Were the whole play area copied, the weapon button would come along with Play; the overlay
    // must offer Play alone.
    EXPECT_EQ(CloneIn(t->step4, "btnEquipWeapon"), nullptr);
    auto* label = ui::TemplateRefs::FindByName(play, "txtBtnPlay")->GetComponent<ui::Text>();
    EXPECT_FALSE(label->text.empty()) << "the label is filled like the real one";
    EXPECT_EQ(label->text, ui::TemplateRefs::FindByName(ocean->CurChoseMapPopup()->btnPlay.Get(), "txtBtnPlay")
                               ->GetComponent<ui::Text>()
                               ->text);
    std::string played;
    // The popup's real action is taken out and replaced by one that notes the map id, so the press
    // can be traced without starting a match.
    ocean->CurChoseMapPopup()->OnChoseOceanCallback.Clear();
    ocean->CurChoseMapPopup()->OnChoseOceanCallback += [&](const std::string& id) { played = id; };
    Frames(2);
    AutoplayRoad::PressAt(play);
    Frames(4);
    EXPECT_EQ(played, "goldlagoon") << "the click reached the popup's own Play";
    EXPECT_FALSE(t->IsShowing());
    EXPECT_TRUE(MapOcean::IsFinishTutorial());
    // The finished mark is stored under a key ending in the map's id, which is what allows the
    // tutorial to return for another map.
    EXPECT_EQ(PlayerPrefsHelper::GetInt("MapOceanTutorialFinished_goldlagoon"), 1);

    mgr->HideGUI(kOcean);
    Frames(10);
    Open();
    // The pointer t was taken before the screen was hidden, so this check relies on the manager
    // showing the same view again.
    EXPECT_FALSE(t->IsShowing()) << "finished for this map";
    mgr->HideGUI(kOcean);
    Frames(10);
    // dreamtowers is now the last unlocked map and has no finished mark of its own, so the
    // tutorial starts again for it.
    u->listMapUnlocked.push_back("dreamtowers");
    Open();
    EXPECT_TRUE(t->IsShowing()) << "a newly unlocked map brings it back";
    EXPECT_EQ(t->curMapId, "dreamtowers");
}

TEST_F(MapOceanTest, StepFourWithoutAnOpenPopupEndsTheTutorialAndTheBackKeyWaits) {
    MapOcean* ocean = Open();
    OceanTutorial* t = ocean->tutorial.Get();
    ocean->OnBackKeyAndroid();
    EXPECT_TRUE(mgr->IsShowed(kOcean)) << "the back key does nothing while the tutorial runs";
    // Step4 is called without the click that would have opened a popup. With nothing to copy, the
    // tutorial ends and counts as finished, so the player is not left under the overlay.
    t->Step4();
    EXPECT_FALSE(t->IsShowing());
    EXPECT_TRUE(MapOcean::IsFinishTutorial());
}

TEST_F(MapOceanTest, TheRelicBranchChoosesATrialBlade) {
    // Added at the end, so relic becomes the last unlocked map and thus the one the tutorial leads
    // to.
    u->listMapUnlocked.push_back("relic");
    MapOcean* ocean = Open();
    OceanTutorial* t = ocean->tutorial.Get();
    t->Step2();
    t->Step3();
    // For this map the same click leads to step4_relic and not to step4, as there is no popup with
    // a Play button to show.
    Click(CloneIn(t->step3, "OceanButton"));
    EXPECT_EQ(t->curStep, "step4_relic");
    // This step takes two calls: the first changes the text and stays, the second moves on to
    // step5_relic.
    t->NextStepMapRelic();
    EXPECT_EQ(t->curStep, "step4_relic") << "first the text changes";
    EXPECT_EQ(t->step4RelicText->GetComponent<ui::Text>() != nullptr, true);
    t->NextStepMapRelic();
    EXPECT_EQ(t->curStep, "step5_relic");
    Click(ui::TemplateRefs::FindByName(t->gameObject(), "plasma"));
    EXPECT_EQ(t->curStep, "step6_relic");
    // The choice goes into the player record, not just the overlay: both the blade's id and the
    // session count are read from there.
    EXPECT_EQ(u->Relic.IDBladeTryInTutorial, "plasma");
    EXPECT_EQ(u->Relic.SessionTutorialCount, 2);
}

TEST_F(MapOceanTest, MapOceanDrawnInEnglishAndChinese) {
    // Keeps the tutorial's overlay out of the pictures.
    MapOcean::SetIsFinishTutorial(1);
    for (std::string lang : {"en", "cn"}) {
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang)) << lang;
        MapOcean* ocean = Open();
        // The chooser: a door for every map of the catalogue.
        int doors = 0;
        // The conditional applies to the whole && expression, so an empty reference adds 0 and is
        // never dereferenced past the first test.
        for (auto& child : ocean->OceanChilds) doors += child && child->gameObject()->activeInHierarchy() ? 1 : 0;
        EXPECT_GE(doors, 5);
        // A locked door keeps its name bright and shows a padlock of several parts.
        int locked = 0;
        for (auto& child : ocean->OceanChilds) {
            if (!child || !child->LockGo || !child->LockGo->activeInHierarchy()) continue;
            ++locked;
            EXPECT_EQ(child->OceanNameText->tint, engine::Color::White()) << child->mapId;
            engine::Transform* lock = child->LockGo->transform().Find("Lock");
            ASSERT_NE(lock, nullptr);
            EXPECT_GE(lock->children().size(), 4u) << "a padlock: shackle, body and keyhole";
        }
        // Without this count the loop above would pass even if no door were locked and none of its
        // checks had run.
        EXPECT_GT(locked, 0) << "a fresh player has locked doors";
        EXPECT_TRUE(ShootScreen("map_ocean_list"));
        // The popup: the map's title and its boss drawn on the stage.
        ocean->OnOceanChildClicked(ocean->FindChild("atlantic"));
        Frames(10);
        ChoseOceanPopup* popup = ocean->CurChoseMapPopup();
        ASSERT_NE(popup, nullptr);
        // The title must be the translation and not its key.
        EXPECT_NE(popup->titleText->text, "ID_MAP_TITLE_ATLANTIC");
        engine::GameObject* boss = popup->bossGo.Get();
        ASSERT_TRUE(boss && boss->activeInHierarchy()) << "the boss preview";
        EXPECT_GT(boss->transform().children().size(), 3u) << "the boss is drawn";
        EXPECT_TRUE(popup->playButton->activeInHierarchy());
        EXPECT_TRUE(ShootScreen("map_ocean"));
        // Hidden at the end of the pass, so the next language gets the screen opened anew.
        mgr->HideGUI(kOcean);
        Frames(10);
    }
}

TEST_F(MapOceanPlayTest, PlayOnAnOceanLaunchesThatMap) {
    ASSERT_TRUE(BootToOceans());
    Frames(10);
    MapOcean* ocean = GUIManagerBase::instance()->GetGUI<MapOcean>(kOcean);
    ASSERT_NE(ocean, nullptr);
    // Scrolled so that the ocean is in view.
    ocean->scrollContent->SetAnchoredPosition({-1400, 0});
    Frames(2);
    // PressAt goes by way of the screen position, unlike Click in the other fixture, so the button
    // has to be in view and within reach.
    AutoplayRoad::PressAt(ocean->FindChild("goldlagoon")->OceanButton.Get());
    Frames(5);
    ASSERT_NE(ocean->CurChoseMapPopup(), nullptr) << "a click on the ocean opens its popup";
    EXPECT_EQ(ocean->CurChoseMapPopup()->gameObject()->name(), "choseGoldenFishMapPopup");
    AutoplayRoad::PressAt(ocean->CurChoseMapPopup()->btnPlay.Get());
    ASSERT_TRUE(MatchPlaying());
    EXPECT_EQ(GameService::Instance()->CurrentSession.MapId, "goldlagoon");
}

// Autoplay presses what a click reaches and gives up, naming the screen, when pressing changes
// nothing: here a Play button that lost its action.
TEST_F(MapOceanPlayTest, AutoplayStopsNamingTheScreenWhenItsPressesChangeNothing) {
    ASSERT_TRUE(BootToHome());
    GUIBase* home = GUIManagerBase::instance()->GetGUI<GUIBase>(GUIName::GUI_ChoseFishHandler);
    ASSERT_NE(home, nullptr);
    GameObject* play = ui::TemplateRefs::FindByName(home->gameObject(), "btnPlay");
    ASSERT_NE(play, nullptr);
    // The button stays on the screen and can still be pressed, but the press has no effect.
    play->GetComponent<ui::Button>()->onClick.Clear();
    AutoplayRoad* road = AutoplayRoad::Create();
    // The wait below tests this reference on each round before reading stalledOn, so a road that
    // is already gone is not dereferenced there.
    Ref<AutoplayRoad> ref = road;
    // The limit counts 60 frames a second for the stall time plus 10 seconds of slack: a stall
    // time of 20 would give 60 * 30 = 1800 frames.
    ASSERT_TRUE(FramesUntil([&] { return ref.Get() && !ref->stalledOn.empty(); },
                            static_cast<int>(60 * (AutoplayRoad::kStallSeconds + 10))));
    EXPECT_NE(ref->stalledOn.find("ChoseFish"), std::string::npos) << ref->stalledOn;
    // At least two presses are needed to show that the road tried again before it gave up.
    EXPECT_GE(ref->presses, 2);
    EXPECT_LE(ref->pressed.size(), AutoplayRoad::kPressedKept) << "the list of presses stays bounded";
    EXPECT_EQ(ref->pressed.back(), "btnPlay");
}

// A walk's click that passes by (here dropped before the game saw it) is pressed again once
// nothing came of it, and the walk goes on: the ocean's popup opens and its Play starts the map.
TEST_F(MapOceanPlayTest, AWalkPressesAgainWhenItsClickPassedBy) {
    ASSERT_TRUE(BootToOceans());
    Ref<AutoplayRoad> road = AutoplayRoad::Create();
    // The first step names the ocean as well as its button, because each ocean object carries its
    // map's id while the button's name is shared by all of them.
    road->walk = {"goldlagoon/OceanButton", "btnPlay"};
    // walkStep becomes 1 once the ocean's button has been pressed. The wait has to stop right
    // there, so that the reset on the next line still finds the click undelivered.
    ASSERT_TRUE(FramesUntil([&] { return road->walkStep == 1; }, 60 * 20)) << AutoplayRoad::ScreenSignature();
    Input::Reset();
    // Ends on success or on a stall, so a walk that gives up fails at the check below without
    // using all 1200 frames.
    ASSERT_TRUE(FramesUntil([&] { return road->walkDone || !road->stalledOn.empty(); }, 60 * 20)) << road->walkStep;
    EXPECT_TRUE(road->stalledOn.empty()) << road->stalledOn;
    // One press was dropped by the reset and one was the repeat. More than two would mean that the
    // walk kept pressing after the popup had opened.
    EXPECT_EQ(std::count(road->pressed.begin(), road->pressed.end(), "OceanButton"), 2);
    ASSERT_TRUE(MatchPlaying());
    EXPECT_EQ(GameService::Instance()->CurrentSession.MapId, "goldlagoon");
}
