// The developer panel: access code, stored switches, tuning and fish editors, shortcuts,
// unlock all, mini-game jumps, tutorial skip and clear cache.
#include <algorithm>
#include <string>
#include <vector>

#include "DataFixture.h"
#include "data/config/FirebaseConfig.h"
#include "data/devpanel/DevPanelNumbers.h"
#include "data/devpanel/GameConfig.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"

using engine::Settings;

namespace {
// An empty result means the text did not parse, so a caller asserts on it before indexing into the
// stored object.
std::optional<engine::json::Json> ParseJson(const std::string& text) {
    engine::json::Json j;
    if (!engine::json::Parse(text, j)) return std::nullopt;
    return j;
}

constexpr int kPanel = GUIName::GUI_GameConfigHandler;

// Fixture that puts the real panel screen on top of the data fixture, with the platform layer in
// its null mode. Open, Unlocked and Press drive the panel the way a user does, through the manager
// and the named buttons, and the tests then read pages, inputs, settings and the fakes' call log.
class DevPanelTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        engine::Platform::Init(engine::PlatformMode::Null);
        // Registrations are static and outlast a test. Clearing them first leaves the panel as the
        // one screen registered when Build runs.
        GUIScreens::ClearRegistrations();
        GameConfig::RegisterScreen();
        mgr = GUIScreens::Build();
        // Called for its effect, not its result: the data service exists before a test opens the
        // panel.
        Service();
    }
    // The registrations are cleared while the data fixture is still up, and the platform is shut
    // down last because SetUp started it after the fixture.
    void TearDown() override {
        GUIScreens::ClearRegistrations();
        DataTest::TearDown();
        engine::Platform::Shutdown();
    }
    // Runs two frames between the show and the lookup, so the caller reads the panel after the
    // manager has had frames to work with, not in the middle of opening.
    GameConfig* Open() {
        mgr->ShowGUI(kPanel);
        Frames(2);
        return mgr->GetGUI<GameConfig>(kPanel);
    }
    // Opens the panel and gets past the access page.
    GameConfig* Unlocked() {
        // Types the default code, so this helper gets through only while no other valid code is
        // stored under DevPanelAccessCode. A fatal failure inside Press returns from Press alone.
        // This helper still returns the panel then, and the test goes on with the access page
        // showing.
        GameConfig* p = Open();
        p->passwordInput->SetText("530164");
        Press("btnPassConfirm");
        return p;
    }
    // Asks the manager again on each call, so Press acts on the panel the manager holds now, not
    // on a pointer kept from an earlier opening.
    GameConfig* View() const { return mgr->GetGUI<GameConfig>(kPanel); }
    // Finds the button by its object name below the panel root, so the panel must have been opened
    // before. ASSERT_NE leaves only this function, which is why tests that cannot go on after a
    // missing button wrap the call in ASSERT_NO_FATAL_FAILURE.
    void Press(const std::string& name) {
        engine::GameObject* go = engine::ui::TemplateRefs::FindByName(View()->gameObject(), name);
        ASSERT_NE(go, nullptr) << name;
        go->GetComponent<engine::ui::Button>()->Press();
    }
    // The unlocked lists hold one entry per copy, so a repeated id is meaningful: an item that
    // needs three videos is listed three times.
    static long Copies(const std::vector<std::string>& l, const std::string& id) {
        return std::count(l.begin(), l.end(), id);
    }
    // Set from Build in SetUp and never deleted by this fixture.
    GUIManagerBase* mgr = nullptr;
};
}  // namespace

TEST_F(DevPanelTest, TheScreenIdOpensThePanelOnItsAccessPageWithEveryElementBound) {
    // The capture has to exist before Open, because the messages looked for would be logged while
    // the panel binds its elements.
    engine::log::Capture cap;
    GameConfig* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(mgr->IsShowed(kPanel));
    EXPECT_FALSE(cap.Contains("template '"));
    EXPECT_EQ(p->ShownPage(), p->PassGo.Get());
    for (auto* page : {p->MenuGo.Get(), p->GamePlayGo.Get(), p->FishDataGo.Get(), p->MinigameGo.Get()})
        EXPECT_FALSE(page->activeSelf()) << page->name();
    // The rows are already there on the access page, one per catalogue fish, although the fish
    // page is still hidden.
    EXPECT_EQ(p->FishRows().size(), Config()->FishDataConfig.FishDatas.size());
}

// Trimming touches the ends only: spaces, tabs and newlines around the code are accepted, while a
// space in the middle, an extra digit or one wrong digit keeps the access page up.
TEST_F(DevPanelTest, OnlyTheTrimmedAccessCodeOpensTheMenuAndTheTypedCodeIsNeverLogged) {
    struct Case {
        const char* typed;
        bool opens;
    } cases[] = {{"530164", true}, {" 530164 ", true}, {"\t530164\n", true}, {"530165", false},
                 {"5301640", false}, {"", false}, {"53 0164", false}};
    for (const Case& c : cases) {
        // A new capture per case, opened before the typing, so a message from an earlier case
        // cannot count against this one.
        engine::log::Capture cap;
        GameConfig* p = Open();
        p->passwordInput->SetText(c.typed);
        ASSERT_NO_FATAL_FAILURE(Press("btnPassConfirm"));
        EXPECT_EQ(p->ShownPage(), c.opens ? p->MenuGo.Get() : p->PassGo.Get()) << '"' << c.typed << '"';
        // Leaves out the empty case, since an empty string is found in any log text and the check
        // would fail without a leak.
        if (std::string(c.typed).size() > 2) {
            EXPECT_FALSE(cap.Contains(c.typed)) << c.typed;
        }
        // Hiding and running frames makes the next Open a real reopening, which must start from
        // the access page even after a case that reached the menu.
        mgr->HideGUI(kPanel);
        Frames(2);
    }
    // A reopened panel asks again, with an empty input.
    GameConfig* p = Open();
    EXPECT_EQ(p->ShownPage(), p->PassGo.Get());
    EXPECT_EQ(p->passwordInput->text(), "");
}

// A valid stored code replaces the default completely: the default is refused first, on the same
// open panel, and then the stored one is accepted.
TEST_F(DevPanelTest, TheAccessCodeIsAStoredSettingAndAMalformedOneFallsBackToTheDefault) {
    EXPECT_EQ(GameConfig::AccessCode(), "530164");
    Settings::Instance().SetString("DevPanelAccessCode", "112233");
    GameConfig* p = Open();
    p->passwordInput->SetText("530164");
    ASSERT_NO_FATAL_FAILURE(Press("btnPassConfirm"));
    EXPECT_EQ(p->ShownPage(), p->PassGo.Get());
    p->passwordInput->SetText("112233");
    ASSERT_NO_FATAL_FAILURE(Press("btnPassConfirm"));
    EXPECT_EQ(p->ShownPage(), p->MenuGo.Get());

    // One value for each way to be malformed: empty, right length but with letters, and digits
    // only but one too many.
    for (const char* bad : {"", "12ab56", "1234567"}) {
        Settings::Instance().SetString("DevPanelAccessCode", bad);
        // Starts after the bad value is stored, so the message must come from the AccessCode call
        // itself. The code is therefore checked when it is read, not when it is written.
        engine::log::Capture cap;
        EXPECT_EQ(GameConfig::AccessCode(), "530164") << bad;
        EXPECT_TRUE(cap.Contains("access code is not six digits"));
    }
}

// The table ties four things together for a switch: the toggle in the panel, its settings key, its
// default and the static reader that game code calls. A new switch needs a row with all four.
TEST_F(DevPanelTest, SwitchesPersistAsGameConfigSettingsAndTheTogglesShowThemOnReopen) {
    struct Case {
        // A pointer to member, not a toggle, because the panel is fetched again after reopening
        // and the same row must work on the newly fetched one.
        engine::Ref<engine::ui::Toggle> GameConfig::*toggle;
        const char* key;
        bool def;
        bool (*read)();
    } cases[] = {
        {&GameConfig::EnableAdsToggle, "GameConfig_EnableAds", true, &GameConfig::EnableAds},
        {&GameConfig::ToggleInput, "GameConfig_EnableUI", true, &GameConfig::EnableUI},
        {&GameConfig::ReviveCharmToggle, "GameConfig_EnableReviveCharm", false, &GameConfig::EnableReviveCharm},
        {&GameConfig::HeadBonus100, "GameConfig_EnableHead100", false, &GameConfig::EnableHead100},
        {&GameConfig::EnablePvPToggle, "GameConfig_EnablePvP", false, &GameConfig::EnablePvP},
        {&GameConfig::EnableGoogleAdsToggle, "GameConfig_EnableGoogleAds", false, &GameConfig::EnableGoogleAds},
        {&GameConfig::CheatSleepingEventToggle, "GameConfig_CheatSleepingEvent", false,
         &GameConfig::CheatSleepingEvent},
    };
    GameConfig* p = Unlocked();
    for (const Case& c : cases) {
        EXPECT_EQ(c.read(), c.def) << c.key;
        EXPECT_EQ((p->*c.toggle)->isOn(), c.def) << c.key;
        (p->*c.toggle)->SetIsOn(!c.def);
        // The fallback of -1 tells a missing key from a stored 0. EnableAds, for example, defaults
        // to on, so flipping it must store 0, and a result of -1 would mean nothing was written.
        EXPECT_EQ(Settings::Instance().GetInt(c.key, -1), c.def ? 0 : 1) << c.key;
        EXPECT_EQ(c.read(), !c.def) << c.key;
    }
    // No apply button is pressed before closing, so the values shown on reopening come from what
    // the toggles stored when they changed.
    mgr->HideGUI(kPanel);
    Frames(2);
    p = Open();
    for (const Case& c : cases) {
        EXPECT_EQ((p->*c.toggle)->isOn(), !c.def) << c.key;
        // Each toggle has exactly one listener after reopening: its property setter.
        EXPECT_EQ((p->*c.toggle)->onValueChanged.Count(), 1u) << c.key;
    }
    // Any stored value above 0 reads as on.
    Settings::Instance().SetInt("GameConfig_EnablePvP", 7);
    EXPECT_TRUE(GameConfig::EnablePvP());
    // EnableAds defaults to on, so reading off here shows that a stored value beats the default
    // even when it is negative.
    Settings::Instance().SetInt("GameConfig_EnableAds", -1);
    EXPECT_FALSE(GameConfig::EnableAds());
}

// The match service is present from the start but reports no running match, so the first change is
// stored and makes no call.
TEST_F(DevPanelTest, TheUISwitchReachesARunningMatchAtOnce) {
    fakes.ProvideMatch();
    GameConfig* p = Unlocked();
    p->ToggleInput->SetIsOn(false);
    EXPECT_TRUE(fakes.calls.empty());
    // Raised only after the panel is open. Set earlier, it would add a pause entry to the log and
    // break the exact comparison below.
    fakes.match.match = true;
    // The toggle is off at this point, so both calls are real changes and each one reaches the
    // match.
    p->ToggleInput->SetIsOn(true);
    p->ToggleInput->SetIsOn(false);
    EXPECT_EQ(fakes.calls, (CallLog{"match.ui+", "match.ui-"}));
    EXPECT_FALSE(GameConfig::EnableUI());
}

// The log is compared whole, which fixes the order: the match is paused before the banner call,
// and closing adds the resume and nothing else.
TEST_F(DevPanelTest, OpeningDuringAMatchPausesItAndHidesTheBannerClosingResumesIt) {
    fakes.match.match = true;
    fakes.ProvideMatch();
    fakes.ProvideSdk();
    Open();
    ASSERT_NO_FATAL_FAILURE(Press("btnClose"));
    Frames(2);
    EXPECT_FALSE(mgr->IsShowed(kPanel));
    EXPECT_EQ(fakes.calls, (CallLog{"match.pause", "sdk.banner", "match.resume"}));
}

// The test values, such as 2.5, 0.75, 12.25 and 612.5, have exact binary forms, so the float
// comparisons can be exact. A difference means the path from number to text and back has lost
// something.
TEST_F(DevPanelTest, TuningDecimalsRoundTripAndTheApplyStoresTheOverride) {
    GamePlayConfig& cfg = Config()->GamePlayConfig;
    // Set before the panel opens, so that the inputs have these values to show.
    cfg.CameraSpeed = 2.5f;
    cfg.DelayCoinInit = 2.5f;
    cfg.DelayChestInit = 0.75f;
    cfg.IntervalCoinInit = 2.5f;
    cfg.IntervalChestInit = 12.25f;
    cfg.ComboInfo.ComboDuration = 2.5f;
    cfg.MaxBot = 7;
    GameConfig* p = Unlocked();
    ASSERT_NO_FATAL_FAILURE(Press("btnShowGamePlay"));
    EXPECT_EQ(p->ShownPage(), p->GamePlayGo.Get());
    EXPECT_EQ(p->cameraSpeedInput->text(), "2.5");
    EXPECT_EQ(p->DelayChest->text(), "0.75");
    EXPECT_EQ(p->comboDuration->text(), "2.5");
    EXPECT_EQ(p->maxBotInput->text(), "7");

    // Just two inputs and one toggle are edited. Apply still reads the other inputs back, so the
    // untouched 2.5 must survive as 2.5 to \"2.5\" to 2.5.
    p->rotationSpeedInput->SetText("612.5");
    p->maxBotInput->SetText("9");
    p->debugToggle->SetIsOn(true);
    ASSERT_NO_FATAL_FAILURE(Press("btnApply"));
    for (float v : {cfg.CameraSpeed, cfg.DelayCoinInit, cfg.IntervalCoinInit, cfg.ComboInfo.ComboDuration})
        EXPECT_EQ(v, 2.5f);
    EXPECT_EQ(cfg.DelayChestInit, 0.75f);
    EXPECT_EQ(cfg.IntervalChestInit, 12.25f);
    EXPECT_EQ(cfg.RotateSpeed, 612.5f);
    EXPECT_EQ(cfg.MaxBot, 9);
    EXPECT_TRUE(cfg.IsDebug);
    // The number at the end counts successful applies; refused ones are left out.
    EXPECT_EQ(p->noticeText->text, "GamePlayConfig updated !! : 1");

    // The override is kept in the settings as JSON text, with ComboInfo as a nested object, so the
    // check goes through the parser and not through string search.
    auto stored = ParseJson(Settings::Instance().GetString("GamePlayConfigKey", ""));
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["DelayCoinInit"].get<float>(), 2.5f);
    EXPECT_EQ((*stored)["RotateSpeed"].get<float>(), 612.5f);
    EXPECT_EQ((*stored)["ComboInfo"]["ComboDuration"].get<float>(), 2.5f);

    // Reopened, the inputs show the applied values again.
    mgr->HideGUI(kPanel);
    Frames(2);
    p = Open();
    EXPECT_EQ(p->IntervalChest->text(), "12.25");
    EXPECT_EQ(p->rotationSpeedInput->text(), "612.5");
}

// Apply is all or nothing: one unreadable input leaves the live config, the stored override and
// the apply count as they were.
TEST_F(DevPanelTest, ATuningInputThatIsNotANumberRefusesTheWholeApply) {
    GamePlayConfig& cfg = Config()->GamePlayConfig;
    // A copy, not a reference, so it keeps the old values if Apply writes to cfg.
    GamePlayConfig before = cfg;
    GameConfig* p = Unlocked();
    ASSERT_NO_FATAL_FAILURE(Press("btnShowGamePlay"));
    struct Case {
        engine::Ref<engine::ui::InputField> GameConfig::*input;
        const char* text;
        const char* field;
    } cases[] = {{&GameConfig::MaxChest, "", "MaxChestInit"},
                 {&GameConfig::DelayCoin, "-", "DelayCoinInit"},
                 {&GameConfig::cameraSpeedInput, ".", "CameraSpeed"},
                 {&GameConfig::maxBotInput, "99999999999", "MaxBot"}};
    for (const Case& c : cases) {
        p->cameraSpeedInput->SetText("31.5");  // a good edit before the bad one is not written either
        // Read after the camera edit above, so in the CameraSpeed case the text put back is 31.5.
        // Restoring it leaves one bad input per round, and the notice can then only name the field
        // of the current case.
        std::string old = (p->*c.input)->text();
        (p->*c.input)->SetText(c.text);
        ASSERT_NO_FATAL_FAILURE(Press("btnApply"));
        EXPECT_EQ(p->noticeText->text, std::string("GamePlayConfig not updated, not a number: ") + c.field);
        EXPECT_EQ(cfg.CameraSpeed, before.CameraSpeed);
        EXPECT_EQ(cfg.MaxBot, before.MaxBot);
        EXPECT_FALSE(Settings::Instance().HasKey("GamePlayConfigKey"));
        (p->*c.input)->SetText(old);
    }
    EXPECT_EQ(p->ApplyCount(), 0);
}

// Row i of the panel edits entry i of the catalogue. The test spoils row 0 and makes good edits in
// row 1, which shows that all rows are checked before one is written.
TEST_F(DevPanelTest, FishRowsEditTheCatalogueInOrderAndRefuseBadNumbers) {
    auto& fish = Config()->FishDataConfig.FishDatas;
    ASSERT_GE(fish.size(), 2u);
    // Copied before the edits, because fish refers to the live catalogue that the apply changes.
    FishData second = fish[1];
    GameConfig* p = Unlocked();
    ASSERT_NO_FATAL_FAILURE(Press("btnShowFishData"));
    const auto& rows = p->FishRows();
    ASSERT_EQ(rows.size(), fish.size());
    EXPECT_EQ(rows[1]->idInput->text(), second.Id);
    EXPECT_FALSE(rows[1]->idInput->IsInteractable());
    // Compared through Format, so the expected text follows the catalogue value and does not
    // repeat it here.
    EXPECT_EQ(rows[1]->speedInput->text(), DevPanelNumbers::Format(second.MoveSpeed));

    rows[1]->speedInput->SetText("7.5");
    // Spaces around an art id are cut on apply: the stored id must equal the original one.
    rows[1]->assetIdInput->SetText("  " + second.AssetId + "  ");
    rows[1]->energyInput->SetText("44");
    rows[0]->rushInput->SetText("-");
    ASSERT_NO_FATAL_FAILURE(Press("btnApplyFishData"));
    // Rows are counted from 1 in the notice, so rows[0] is reported as row 1.
    EXPECT_EQ(p->noticeText->text, "FishDataConfig not updated, row 1 needs an art id and numbers");
    EXPECT_EQ(fish[1].MoveSpeed, second.MoveSpeed);
    EXPECT_FALSE(Settings::Instance().HasKey("FishDataConfigKey"));

    // Only row 0 is repaired. The edits in row 1 are still in their inputs after the refusal, so
    // the second press applies 7.5 and 44 without typing them again.
    rows[0]->rushInput->SetText(DevPanelNumbers::Format(fish[0].RushSpeed));
    ASSERT_NO_FATAL_FAILURE(Press("btnApplyFishData"));
    EXPECT_EQ(p->noticeText->text, "FishDataConfig updated !! : 1");
    EXPECT_EQ(fish[1].Id, second.Id);
    EXPECT_EQ(fish[1].AssetId, second.AssetId);
    EXPECT_EQ(fish[1].MoveSpeed, 7.5f);
    EXPECT_EQ(fish[1].MaxEnergy, 44);
    // Skills are not edited here, so they must come through the apply unchanged.
    EXPECT_EQ(fish[1].Skills, second.Skills);
    auto stored = ParseJson(Settings::Instance().GetString("FishDataConfigKey", ""));
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["FishDatas"][1]["MoveSpeed"].get<float>(), 7.5f);

    // Rows are kept and reused by the next opening.
    engine::Ref<FishDataChild> first = rows[0];
    mgr->HideGUI(kPanel);
    Frames(2);
    p = Open();
    EXPECT_EQ(p->FishRows()[0].Get(), first.Get());
    EXPECT_EQ(p->FishRows()[1]->speedInput->text(), "7.5");
}

TEST_F(DevPanelTest, UnlockAllOnAFreshRecordOwnsEveryItemWithAsManyCopiesAsItNeedsVideos) {
    // Set before the panel is used, since the unlock works from the active event. Its 12 steps
    // give a last index of 11, and the last step's id, type and 40 fragments end up in the record.
    fakes.ladder.active = {{MapEvent::Christmax, 12, "xmas_s12", "blade", 40}};
    fakes.ProvideLadder();
    auto* svc = Service();
    GameConfig* p = Unlocked();
    ASSERT_NO_FATAL_FAILURE(Press("btnUnlockAll"));

    const FishDataConfig& cat = Config()->FishDataConfig;
    const UserData& r = Record();
    int videoItems = 0;
    for (const FishData& f : cat.FishDatas) {
        EXPECT_TRUE(svc->IsFishUnlocked(f.Id)) << f.Id;
        EXPECT_TRUE(svc->IsFishPassProgresison(f.Id)) << f.Id;
        if (f.ShopData && f.ShopData->UnlockType == FishUnlockType::VideoReward) {
            ++videoItems;
            // A fish whose requirement is 0 still needs one entry in the list to count as owned,
            // hence the lower bound of 1. A requirement of 3 gives three entries.
            EXPECT_EQ(Copies(r.listFishUnlocked, f.Id), std::max(1, f.ShopData->ValueRequireUnlock)) << f.Id;
        }
    }
    for (const BladeData& b : cat.BladeDatas) {
        EXPECT_TRUE(svc->IsBladeUnlocked(b.Id)) << b.Id;
        if (b.ShopData && b.ShopData->UnlockType == BladeUnlockType::VideoReward) {
            ++videoItems;
            EXPECT_EQ(Copies(r.listBladeUnlocked, b.Id), b.ShopData->ValueRequireUnlock) << b.Id;
        }
    }
    for (const TrailData& t : cat.TrailDatas) {
        EXPECT_TRUE(svc->IsTrailUnlocked(t.Id)) << t.Id;
        if (t.ShopData && t.ShopData->UnlockType == TrailUnlockType::VideoReward) {
            ++videoItems;
            EXPECT_EQ(Copies(r.listTrailUnlocked, t.Id), t.ShopData->ValueRequireUnlock) << t.Id;
        }
    }
    // Guards against a catalogue without video items, where the copy checks above would be skipped
    // and the test would pass having proved little.
    EXPECT_GT(videoItems, 2);
    for (const MapData& m : cat.MapDatas) EXPECT_TRUE(svc->IsMapUnlocked(m.Id)) << m.Id;

    EXPECT_EQ(r.CurrentIndexProgression, 100);
    // The fragments are filled up to the record's own target, whatever that is, so no fixed number
    // is expected.
    EXPECT_EQ(r.CurrentFragmentProgression, r.TargetFragmentProgression);
    ProgressionUserInfo xmas = r.ListCurrentProgressionData.GetData(MapEvent::Christmax);
    EXPECT_EQ(xmas.CurrentIndexProgression, 11);
    EXPECT_EQ(xmas.CurrentIDProgression, "xmas_s12");
    EXPECT_EQ(xmas.CurrentTypeProgression, "blade");
    EXPECT_EQ(xmas.CurrentFragmentProgression, 40);
    EXPECT_EQ(fakes.calls, (CallLog{"ladder.finished", "ladder.refresh+", "ladder.event1", "ladder.nocatchup"}));
    // Saved, and the panel closed.
    auto stored = UserData::FromJSonString(Stored());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->CurrentIndexProgression, 100);
    // The frames let the close finish before the screen is asked whether it is showing.
    Frames(2);
    EXPECT_FALSE(mgr->IsShowed(kPanel));
    (void)p;
}

TEST_F(DevPanelTest, UnlockAllWithoutTheMultiVideoSwitchAddsOneCopy) {
    // With the switch off, the number of required videos no longer matters: an item that would
    // otherwise be listed several times appears once.
    fakes.flow.remote.AB_MultibleVideoUnlockAD = false;
    fakes.ProvideFlow();
    Unlocked();
    ASSERT_NO_FATAL_FAILURE(Press("btnUnlockAll"));
    for (const BladeData& b : Config()->FishDataConfig.BladeDatas)
        EXPECT_EQ(Copies(Record().listBladeUnlocked, b.Id), 1) << b.Id;
}

TEST_F(DevPanelTest, UnlockAllAndSkipTutorialDuringAMatchEndItAndGoHome) {
    fakes.match.match = true;
    fakes.ProvideMatch();
    // Skipping the tutorial sets the played count to the length of this list, so three ids give 3,
    // both in the service and in the settings.
    fakes.flow.remote.sessionTutorial.FishId = {"sharky", "puffer", "tuna"};
    fakes.ProvideFlow();

    Unlocked();
    ASSERT_NO_FATAL_FAILURE(Press("btnSkipTutorial"));
    EXPECT_EQ(Service()->UserPlayedCount(), 3);
    EXPECT_EQ(Settings::Instance().GetInt("USER_PLAYED_COUNT", 0), 3);
    // The panel closes before the match is ended, which is why the resume stands ahead of end,
    // clear and home. The first entry comes from opening the panel.
    EXPECT_EQ(fakes.calls,
              (CallLog{"match.pause", "flow.tutorial+", "match.resume", "match.end", "match.clear", "flow.home"}));
    // No frames are run after the press, so the panel is already hidden when the button handler
    // returns.
    EXPECT_FALSE(mgr->IsShowed(kPanel));
}

TEST_F(DevPanelTest, LadderChristmasAndCoinInputsAnswerBadValuesInTheInput) {
    // With 20 steps the valid indexes are 0 to 19, so 20 is too big, 19 is accepted further down
    // and -1 is too small.
    fakes.ladder.steps = 20;
    fakes.ProvideLadder();
    Record().TargetFragmentProgression = 30;
    // The event level can only be raised: with 4 recorded, typing 4 is too low and 5 is accepted.
    Record().CurrentLvChrismasEventProgression = 4;
    Record().CoinBalance = 12;
    GameConfig* p = Unlocked();
    EXPECT_EQ(p->CurrentLvChristmasEvent->text(), "4");
    EXPECT_EQ(p->SetCoinBalance->text(), "12");

    struct Case {
        engine::Ref<engine::ui::InputField> GameConfig::*input;
        const char* button;
        const char* typed;
        const char* answer;
    } cases[] = {
        {&GameConfig::CurrentProgressionLevel, "btnSetProgressionLevel", "abc", "Number only"},
        {&GameConfig::CurrentProgressionLevel, "btnSetProgressionLevel", "20", "Input is too big"},
        {&GameConfig::CurrentProgressionLevel, "btnSetProgressionLevel", "-1", "Input is too small"},
        {&GameConfig::CurrentLvChristmasEvent, "btnSetLvChrismasEvent", "x1", "Number only"},
        {&GameConfig::CurrentLvChristmasEvent, "btnSetLvChrismasEvent", "4", "Lv too low"},
        {&GameConfig::SetCoinBalance, "btnSetCoinBalance", "lots", "Number only"},
        {&GameConfig::SetCoinBalance, "btnSetCoinBalance", "-5", "Input is too small"},
    };
    for (const Case& c : cases) {
        (p->*c.input)->SetText(c.typed);
        ASSERT_NO_FATAL_FAILURE(Press(c.button));
        // The answer takes the place of the typed text in the same input, so a test types a new
        // value before it presses again.
        EXPECT_EQ((p->*c.input)->text(), c.answer) << c.typed;
    }
    EXPECT_EQ(Record().CurrentIndexProgression, 0);
    EXPECT_EQ(Record().CoinBalance, 12);
    // Refused values must not reach the ladder either, so the log is still empty here and the
    // later comparisons start from nothing.
    EXPECT_TRUE(fakes.calls.empty());

    p->CurrentProgressionLevel->SetText(" 19 ");
    ASSERT_NO_FATAL_FAILURE(Press("btnSetProgressionLevel"));
    EXPECT_EQ(Record().CurrentIndexProgression, 19);
    // Setting a level also fills its fragments to the target of 30 set above.
    EXPECT_EQ(Record().CurrentFragmentProgression, 30);
    EXPECT_EQ(fakes.calls, (CallLog{"ladder.nocatchup", "ladder.refresh+"}));
    p->CurrentLvChristmasEvent->SetText("5");
    ASSERT_NO_FATAL_FAILURE(Press("btnSetLvChrismasEvent"));
    EXPECT_EQ(Record().CurrentLvChrismasEventProgression, 5);
    // The log keeps growing through the test. The event level adds a single refresh to the two
    // earlier entries and no catch-up call.
    EXPECT_EQ(fakes.calls, (CallLog{"ladder.nocatchup", "ladder.refresh+", "ladder.refresh+"}));
    p->SetCoinBalance->SetText("900");
    ASSERT_NO_FATAL_FAILURE(Press("btnSetCoinBalance"));
    EXPECT_EQ(UserData::FromJSonString(Stored())->CoinBalance, 900);
}

// The stored id fills the input on opening, and changing the text is enough to store a new one,
// with no button pressed.
TEST_F(DevPanelTest, TheCompanionInputIsStoredAndFlushedAsTyped) {
    Settings::Instance().SetString("GetMiniFishIDByDev", "octo");
    GameConfig* p = Unlocked();
    EXPECT_EQ(p->NextMiniFishID->text(), "octo");
    p->NextMiniFishID->SetText("crab");
    EXPECT_EQ(Settings::Instance().GetString("GetMiniFishIDByDev", ""), "crab");
}

TEST_F(DevPanelTest, MiniGameButtonsPlayTheirLevelRecordItAndReturnToTheMenu) {
    fakes.ProvideFlow();
    GameConfig* p = Unlocked();
    // Walks the panel's own button table, so a new mini-game is covered once it is listed there.
    // Coming back to the menu after each game is what lets the next round press btnShowMiniGame
    // again.
    for (const auto& b : GameConfig::MiniGameButtons()) {
        ASSERT_NO_FATAL_FAILURE(Press("btnShowMiniGame"));
        ASSERT_NO_FATAL_FAILURE(Press(b.button));
        EXPECT_EQ(fakes.calls.back(), std::string("flow.minigame ") + b.levelId);
        EXPECT_EQ(Record().CurMiniGame, b.levelId);
        EXPECT_EQ(Record().CurrMiniGameLevel, b.level);
        EXPECT_EQ(p->ShownPage(), p->MenuGo.Get());
    }
    // An exact total, so a button that started its game twice would show up even though the last
    // entry looked right.
    EXPECT_EQ(fakes.calls.size(), 16u);
    EXPECT_EQ(Record().CurMiniGame, "Minigame8_1");
}

TEST_F(DevPanelTest, ClearCacheRemovesTheRecordEvenPastThePauseSaveAndQuits) {
    auto* svc = Service();
    // Forced, so that a record is in the store and its removal can be seen.
    svc->Save(true);
    Settings::Instance().SetInt("GameConfig_EnablePvP", 1);
    ASSERT_TRUE(Settings::Instance().HasKey("USER_DATA_PREF"));
    Unlocked();
    ASSERT_NO_FATAL_FAILURE(Press("btnClearCache"));
    EXPECT_TRUE(engine::Engine::Instance().IsQuitting());
    EXPECT_FALSE(Settings::Instance().HasKey("USER_DATA_PREF"));
    EXPECT_FALSE(Settings::Instance().HasKey("GameConfig_EnablePvP"));
    // With no listeners left on the quit event, nothing hooked to it can write the record back
    // after it was removed.
    EXPECT_EQ(engine::Engine::Instance().applicationQuit.Count(), 0u);
}

// Format must give enough digits for the same float to come back, also for 0.005, which has no
// exact binary form, and it drops a needless fraction, so 24.0 becomes 24.
TEST(DevPanelNumbersTest, PlainDecimalTextReadsBackExactly) {
    for (float v : {2.5f, 0.75f, 24.0f, 0.005f, 612.5f, -3.25f, 0.0f})
        EXPECT_EQ(DevPanelNumbers::ParseFloat(DevPanelNumbers::Format(v)), v) << v;
    EXPECT_EQ(DevPanelNumbers::Format(2.5f), "2.5");
    EXPECT_EQ(DevPanelNumbers::Format(24.0f), "24");
    EXPECT_EQ(DevPanelNumbers::ParseFloat(" +2.5 "), 2.5f);
    EXPECT_EQ(DevPanelNumbers::ParseInt(" 42\t"), 42);
    // Refused as a whole and not read up to the bad character: 2.5x does not give 2.5. A comma is
    // not a decimal point, inf and nan are not numbers here, and 1e60 is beyond the float range.
    for (const char* bad : {"", " ", "2,5", "2.5x", "inf", "nan", "1e60", "--1"})
        EXPECT_FALSE(DevPanelNumbers::ParseFloat(bad)) << bad;
    // Whole numbers are stricter: 4.0 is refused although its value is whole, and a value beyond
    // 32 bits is refused, not cut down.
    for (const char* bad : {"", "4.0", "12a", "99999999999", "+-3"}) EXPECT_FALSE(DevPanelNumbers::ParseInt(bad)) << bad;
}
