// The match display: values, clock colour, banners, combo effects, the endless badge, the
// top five, the input layout and the rush button; floating texts and balance labels. The
// display is drawn offscreen and saved.
#include <filesystem>
#include <string>

#include "data/player/UserDataService.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/draw/Camera.h"
#include "engine/draw/TextMesh.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/events/MessageBus.h"
#include "framework/gui/GUIGradientImage.h"
#include "game/hud/CoinPoinFloating.h"
#include "game/hud/CoinUpdate.h"
#include "game/hud/DiamondUpdate.h"
#include "game/hud/EffectWowController.h"
#include "game/hud/Joystick.h"
#include "game/hud/PointFloating.h"
#include "game/hud/RushButton.h"
#include "game/hud/UIControllerManager.h"
#include "game/hud/UIEndlessBeginController.h"
#include "game/hud/UIGamePlay.h"
#include "game/hud/UIPlayerRanking.h"
#include "game/hud/UIRanking.h"
#include "game/hud/UITimeSkillBlade.h"
#include "support/EngineFixture.h"
#include "support/ScreenFixture.h"

using engine::GameObject;

namespace {

// Drives the match display through its public calls and reads back the texts, colours, active
// flags and positions that result. SetUp gives each test a new user record in uds and a display in
// ui, and the tests then step frames by hand, counting 60 of them as a second. Views that take
// their settings from the record are refreshed or switched off and on after the record is written,
// because the write alone tells them nothing. Two tests start a platform of their own, one to save
// a picture and one to hold a key, and both shut it down again.
class MatchDisplayTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* services = GameObject::Create("Services");
        // The service has to outlive scene changes, since uds is a raw pointer that the tests use
        // to the end.
        engine::DontDestroyOnLoad(services);
        uds = services->AddComponent<UserDataService>();
        uds->CreateNewUserData();
        // Only the record is needed: no day change or autosave in these tests.
        ASSERT_EQ(UserDataService::Instance(), uds);
        uds->SetEnabled(false);
        ui = UIGamePlay::Create(nullptr);
        // A fatal failure here makes the framework skip the test body, so the tests can use ui
        // without testing it again.
        ASSERT_TRUE(ui);
        Frame();
    }
    // The size test must come first: with a shorter text the subtraction would wrap around and
    // compare would throw. Callers pass the number with its leading space, so " 7" accepts a label
    // ending in " 7" but refuses one ending in "17", while the words before the number stay free
    // to change.
    static bool EndsWith(const std::string& s, const std::string& tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }
    UserDataService* uds = nullptr;
    UIGamePlay* ui = nullptr;
};

}  // namespace

// No frame is stepped in this test, so every value has to reach its label or slider inside the
// call itself.
TEST_F(MatchDisplayTest, ValuesAndTheClock) {
    EXPECT_TRUE(EndsWith(ui->KillText->text, " 0")) << "the display starts at zero";
    EXPECT_EQ(ui->CoinText->text, "0");
    // Points are cut down to whole numbers, not rounded: 12.9 has to read 12, where rounding would
    // give 13.
    ui->UpdatePoint(12.9f);
    EXPECT_TRUE(EndsWith(ui->PointText->text, " 12")) << ui->PointText->text;
    ui->UpdateKill(7);
    EXPECT_TRUE(EndsWith(ui->KillText->text, " 7"));
    ui->UpdateCoin(321);
    EXPECT_EQ(ui->CoinText->text, "321");
    // The slider takes the share of the maximum, here 25 / 100 = 0.25.
    ui->UpdateEnergy(25, 100);
    EXPECT_FLOAT_EQ(ui->EnergySlider->value(), 0.25f);
    struct Clock {
        float time;
        const char* text;
        bool red;
    };
    // The text drops the fraction but the colour looks at the raw time. Both 10 and 10.5 read
    // 00:10, yet 10 is red and 10.5 is not, so the warning starts at exactly ten seconds. 120
    // covers the carry into minutes and 0 the end of the clock.
    for (Clock c : {Clock{10, "00:10", true}, Clock{10.5f, "00:10", false}, Clock{120, "02:00", false}, Clock{0, "00:00", true}}) {
        ui->UpdateTimeSurvive(c.time);
        EXPECT_EQ(ui->TimeSurviveText->text, c.text);
        // Red is recognised by a green channel under one half, which leaves the exact shade open.
        EXPECT_EQ(ui->TimeSurviveText->color.g < 0.5f, c.red) << c.time;
    }
    // The two modes share the place for the score: an endless match shows points and hides kills,
    // and the default one does the reverse. Going there and back shows that neither call leaves
    // the other's label behind.
    ui->OnEndlessGameplay();
    EXPECT_FALSE(ui->KillText->gameObject()->activeSelf());
    EXPECT_TRUE(ui->PointText->gameObject()->activeSelf());
    ui->OnDefaultGameplay();
    EXPECT_TRUE(ui->KillText->gameObject()->activeSelf());
    EXPECT_FALSE(ui->PointText->gameObject()->activeSelf());
}

TEST_F(MatchDisplayTest, BannersShowForTheirTimeAndStopAllLeavesThreeRunning) {
    ui->StartBossAppearEffect();
    EXPECT_TRUE(ui->BossAppear->activeSelf());
    // These 170 frames stay just short of the banner's time. After the restart another 170 pass,
    // 340 since the first start, so a timer left over from the first call would have hidden the
    // banner by then. The last 20 bring the second run to 190 frames, a little over three seconds,
    // and it must be gone.
    Frames(170);
    ui->StartBossAppearEffect();  // a restart runs its full time again
    Frames(170);
    EXPECT_TRUE(ui->BossAppear->activeSelf());
    Frames(20);
    EXPECT_FALSE(ui->BossAppear->activeSelf());

    ui->StarWinEffect();
    ui->StarGameOverEffect();
    ui->StartInkEffect();
    ui->StarEndlessEffect();
    // Four effects are running here. The win and endless banners have to go at once, while the
    // game over banner and the ink carry on with their own timers.
    ui->StopAllEffect();
    EXPECT_FALSE(ui->WinGo->activeSelf());
    EXPECT_FALSE(ui->EndlessBeginGo->activeSelf());
    EXPECT_TRUE(ui->GameOverGo->activeSelf());
    EXPECT_TRUE(ui->InkOnCamera->activeSelf());
    // Long enough for the game over banner to finish by itself. The win banner is looked at again
    // because a timer that was not really stopped could still touch it in this time.
    Frames(100);
    EXPECT_FALSE(ui->GameOverGo->activeSelf());
    EXPECT_FALSE(ui->WinGo->activeSelf()) << "a stopped banner stays hidden";

    ui->gameObject()->SetActive(false);
    ui->StartBossAppearEffect();
    // activeSelf() is the banner's own flag, so the hidden parent alone could not make this pass:
    // the call must have left the banner untouched.
    EXPECT_FALSE(ui->BossAppear->activeSelf()) << "an inactive display starts nothing";
}

TEST_F(MatchDisplayTest, CombosBadgeAndRanking) {
    EffectWowController* wow = ui->effectWow.Get();
    ASSERT_EQ(wow->listWowEffect.size(), 5u);
    struct Combo {
        int combo, index;
    };
    // The effect index is the combo minus 2, held at the last of the five. A combo of 1 shows
    // nothing (-1), 2 gives 0, 6 gives 4, and 40 also gives 4.
    for (Combo c : {Combo{1, -1}, Combo{2, 0}, Combo{3, 1}, Combo{6, 4}, Combo{40, 4}}) {
        wow->gameObject()->SetActive(false);  // enabling hides every effect
        wow->gameObject()->SetActive(true);
        ui->UpdateCombo(c.combo);
        EXPECT_EQ(wow->shownIndex(), c.index) << c.combo;
        // The index is compared as a signed number so that -1 matches no effect. For a combo of 1
        // all five must then be off, and for the others exactly one is on.
        for (size_t i = 0; i < wow->listWowEffect.size(); ++i)
            EXPECT_EQ(wow->listWowEffect[i]->activeSelf(), static_cast<int>(i) == c.index);
    }

    // A combo banner goes off by itself: none is left 3 s after the kill, and the next
    // combo shows its banner again from the start.
    ui->UpdateCombo(2);
    // No reset comes before the next combo this time, so the first banner has to clear itself, and
    // combo 3 must then light index 1 without help from re-enabling the object.
    Frames(3 * 60);
    for (auto& e : wow->listWowEffect) EXPECT_FALSE(e->activeSelf()) << e->name() << " still shown 3 s after the kill";
    ui->UpdateCombo(3);
    Frames(30);
    EXPECT_TRUE(wow->listWowEffect[1]->activeSelf()) << "half a second after the kill";

    auto* badge = ui->EndlessBeginGo->GetComponent<UIEndlessBeginController>();
    struct Level {
        int saved;
        const char* tens;
        const char* ones;
        bool onesVisible;
    };
    // The badge shows the saved level plus one, split into two digits. A saved 9 becomes 10 and
    // reads "1" "0", 41 becomes 42, and 150 is held at 99. A saved 0 becomes level 1, a single
    // digit that stands in the first label while the second is hidden.
    for (Level l : {Level{9, "1", "0", true}, Level{0, "1", "0", false}, Level{41, "4", "2", true}, Level{150, "9", "9", true}}) {
        uds->userData->levelEndless = l.saved;
        // Switching the object off and on is what makes the badge read the record again, so the
        // level has to be written before it.
        ui->EndlessBeginGo->SetActive(false);
        ui->EndlessBeginGo->SetActive(true);
        EXPECT_EQ(badge->Imgx10->text, l.tens) << l.saved;
        // A hidden digit may hold any text, so the "0" in the table's second row is never
        // compared.
        if (l.onesVisible) {
            EXPECT_EQ(badge->Imgx0->text, l.ones);
        }
        // The second digit is hidden by its alpha, not by switching its object off.
        EXPECT_EQ(badge->Imgx0->color.a > 0, l.onesVisible);
    }

    UIRanking* board = ui->ranking.Get();
    ASSERT_EQ(board->listRanking.size(), 5u);
    board->playerId = "0";
    // Three entries go into five rows, so the last two rows have to be emptied: no crown, no
    // stored fish and blank texts. The entries come already sorted, and the one whose id equals
    // playerId, the second, gets the highlight.
    board->UpdateRanking({{"3", 120, "Ana"}, {"0", 90, "Me"}, {"5", 40, "Bo"}});
    for (size_t i = 0; i < 5; ++i) {
        UIPlayerRanking* row = board->listRanking[i].Get();
        EXPECT_EQ(row->Crown->activeSelf(), i < 3);
        EXPECT_EQ(row->mFishPoint.has_value(), i < 3);
        if (i >= 3) {
            EXPECT_EQ(row->UI_Name->text, "");
            EXPECT_EQ(row->UI_Point->text, "");
        }
    }
    EXPECT_EQ(board->listRanking[0]->UI_Name->text, "Ana");
    EXPECT_EQ(board->listRanking[0]->UI_Point->text, "120");
    EXPECT_TRUE(board->listRanking[1]->Highlight->gameObject()->activeSelf());
    EXPECT_FALSE(board->listRanking[0]->Highlight->gameObject()->activeSelf());
}

TEST_F(MatchDisplayTest, InputLayoutRushAndSkillCooldown) {
    UIControllerManager* cm = ui->controllerManager.Get();
    // Joystick and speed button are chosen separately. Here a fixed joystick goes with a movable
    // button, so a mix-up of the two flags would show in the checks below. The flags count once
    // RefreshUIGameplay has read them.
    uds->userData->EnableDynamicController = false;
    uds->userData->EnableDynamicBooster = true;
    ui->RefreshUIGameplay();
    EXPECT_EQ(cm->CurrentJoystick.Get(), cm->FixedJoystick.Get());
    EXPECT_FALSE(cm->DynamicJoystick->activeSelf());
    EXPECT_TRUE(cm->JoystickInfo());
    EXPECT_EQ(cm->CurrentSpeedBtn.Get(), cm->DynamicSpeedBtn.Get());
    uds->userData->EnableDynamicController = true;
    uds->userData->EnableSwapControllerBooster = true;
    ui->RefreshUIGameplay();
    EXPECT_EQ(cm->CurrentJoystick.Get(), cm->DynamicJoystick.Get());
    EXPECT_EQ(engine::ui::RectTransform::Of(cm->CurrentSpeedBtn.Get())->anchoredPosition(),
              cm->JoystickLocation->anchoredPosition())
        << "swapped: the button takes the joystick's place";

    int downs = 0, ups = 0;
    // One action carries both press and release as a bool, so the counts are kept apart to catch a
    // release that is reported as a second press.
    ui->OnRushAction.Add([&](bool on) { (on ? downs : ups)++; });
    // The button's own events are raised directly, which tests the wiring to OnRushAction without
    // a pointer. The route from a real press is covered by the pointer and space bar tests further
    // down.
    cm->CurSpeedBtnSelect->onDown.Invoke();
    cm->CurSpeedBtnSelect->onUp.Invoke();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    ui->ShowInputBtn(false);
    EXPECT_FALSE(cm->mCanvas->gameObject()->activeSelf());
    ui->ShowInputBtn(true);
    ui->SetAlphaInputBtn(0);
    EXPECT_FLOAT_EQ(cm->mCanvas->alpha, 0);

    // Tap, the skill ends and counts down, ready again.
    UITimeSkillBlade* skill = ui->timeSkillBlade.Get();
    ui->activeSkillBtn->SetActive(true);
    int taps = 0;
    ui->OnActiveSkillAction.Add([&] { ++taps; });
    ui->OnClickActiveSkill();
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(skill->isActive);
    // Step gets its time as an argument, so the cooldown can be walked through in exact amounts
    // without running frames.
    skill->Step(0.1f);
    EXPECT_FALSE(skill->activeBtn->IsInteractable());
    // The flags are set by hand to jump from the running skill to its countdown, with one second
    // put on the slider. A step of 0.6 leaves 0.4, and the next 0.6 has to stop at 0 and not run
    // on to -0.2. One more step then closes the countdown and makes the button usable again.
    skill->isActive = false;
    skill->isCountDown = true;
    skill->SetSlider(skill->TimeSlider.Get(), 1.0f);
    skill->Step(0.6f);
    EXPECT_NEAR(*skill->curTime, 0.4f, 1e-5f);
    skill->Step(0.6f);
    EXPECT_FLOAT_EQ(*skill->curTime, 0);
    skill->Step(0.1f);
    EXPECT_FALSE(skill->isCountDown);
    EXPECT_TRUE(skill->activeBtn->IsInteractable());
}

TEST_F(MatchDisplayTest, FloatingTextsRiseFadeAndRestart) {
    auto* world = GameObject::Create("Arena");
    PointFloating* points = PointFloating::Create(&world->transform());
    points->Init(150, {2, 3, 0});
    EXPECT_EQ(points->mPoint->text, "+ 150");
    EXPECT_FLOAT_EQ(points->mPoint->opacity(), 1);
    Frames(60);
    float midY = points->transform().localPosition().y;
    EXPECT_GT(midY, 3);
    EXPECT_LT(points->mPoint->opacity(), 1);
    // The first text is still moving when this call comes, so the old motion and fade must be
    // dropped. If they ran on, the height and opacity checked next, with no frame between, would
    // be off.
    points->Init(60, {-4, 1, 0});  // the next kill jumps back at full opacity
    EXPECT_EQ(points->mPoint->text, "+ 60");
    EXPECT_FLOAT_EQ(points->mPoint->opacity(), 1);
    EXPECT_FLOAT_EQ(points->transform().localPosition().y, 1);
    // By now the second run is over. It began at height 1 and ends at 4, so a text climbs three
    // units while it fades out completely.
    Frames(130);
    EXPECT_NEAR(points->transform().localPosition().y, 4, 1e-3f);
    EXPECT_NEAR(points->mPoint->opacity(), 0, 1e-3f);

    CoinPoinFloating* coins = CoinPoinFloating::Create(&world->transform());
    coins->Init(5, {1, 1, 0});
    Frames(60);
    EXPECT_LT(coins->transform().localPosition().x, 2);
    Frames(50);
    EXPECT_FLOAT_EQ(coins->transform().localPosition().x, 5000) << "parked out of view at the end";
}

TEST_F(MatchDisplayTest, BalanceLabelsCountToTheNewBalance) {
    // The bus exists before the label is added, so it is there when the label comes up and wants
    // to listen.
    auto* bus = GameObject::Create("Bus")->AddComponent<MessageBus>();
    bus->Initialize();
    auto* canvas = GameObject::Create("Labels");
    auto* coinGo = GameObject::Create("coin", &canvas->transform());
    auto* coinText = coinGo->AddComponent<engine::ui::Text>();
    // The balance is set before the label exists, and the label must show it straight away without
    // counting up from zero.
    uds->userData->CoinBalance = 1000;
    coinGo->AddComponent<CoinUpdate>();
    Frame();
    EXPECT_EQ(coinText->text, "1000");
    struct Change {
        int add;
        int end;
    };
    for (Change c : {Change{300, 1300}, Change{-200, 1100}}) {
        // Both fields must be written before the message goes out. The label works back from them
        // to the old balance: 1300 with a last change of 300 starts at 1000, and 1100 with -200
        // starts at 1300.
        uds->userData->LastCoinAdd = c.add;
        uds->userData->CoinBalance += c.add;
        MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
        Frames(3);
        int start = std::stoi(coinText->text);
        // Three frames have already moved the count, so a tenth of the change plus one is allowed:
        // 31 coins for the gain and 21 for the loss.
        EXPECT_NEAR(start, c.end - c.add, std::abs(c.add) / 10 + 1) << "starts from the old balance";
        Frames(60);
        int mid = std::stoi(coinText->text);
        // About a second in, the number must lie strictly between start and end. The comparison
        // turns round with the sign, since a loss counts downwards.
        EXPECT_TRUE(c.add > 0 ? (mid > start && mid < c.end) : (mid < start && mid > c.end)) << mid;
        Frames(70);
        EXPECT_EQ(coinText->text, std::to_string(c.end));
    }
    // Hidden labels miss the news and show the truth when shown again.
    coinGo->SetActive(false);
    uds->userData->CoinBalance = 50;
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    Frames(5);
    EXPECT_EQ(coinText->text, "1100");
    coinGo->SetActive(true);
    // No frame runs after the label is shown, so it has to take the balance at the moment it is
    // enabled, without a count.
    EXPECT_EQ(coinText->text, "50");
}

// The pause button is white under its template gradient: without the gradient it shows
// as a blank square with its bars lost on it.
TEST_F(MatchDisplayTest, ThePauseButtonWearsItsGradient) {
    GameObject* pause = engine::ui::TemplateRefs::FindByName(ui->gameObject(), "btnPause");
    ASSERT_NE(pause, nullptr);
    // The lookup goes by the base image type and the cast then tells whether the template really
    // built the gradient kind. A plain image gives null here.
    auto* img = dynamic_cast<GUIGradientImage*>(pause->GetComponent<engine::ui::Image>());
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->topColor, engine::Color::FromHex("#6cc6ff"));
    EXPECT_EQ(img->bottomColor, engine::Color::FromHex("#1f6fd0"));
    auto* button = pause->GetComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr);
    // The button has to tint this same image, otherwise its pressed and disabled looks would not
    // appear on the square the player sees.
    EXPECT_EQ(button->targetGraphic.Get(), img);
}

TEST_F(MatchDisplayTest, TheDisplayIsDrawnAndSaved) {
    engine::PlatformConfig pc;
    pc.mode = engine::PlatformMode::Offscreen;
    ASSERT_TRUE(engine::Platform::Init(pc));
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<engine::draw::Camera>()->backgroundColor = engine::Color::FromHex("#1B6FA8");
    ui->UpdateKill(4);
    ui->UpdateCoin(85);
    ui->UpdateEnergy(62, 100);
    ui->UpdateTimeSurvive(9.4f);
    ui->ranking->playerId = "0";
    ui->ranking->UpdateRanking({{"3", 320, "Sharkmaster"}, {"0", 250, "Player"}, {"101", 180, "Lena"}, {"104", 90, "Kenji"},
                                {"102", 40, "Duc"}});
    ui->StartBossAppearEffect();
    ui->UpdateCombo(2);
    // Half a second in, the boss and combo banners are both still up and get into the picture.
    Frames(30);
    // A failed save does not leave the test, so the platform below is shut down either way.
    EXPECT_TRUE(SaveTestScreenshot("match_display"));
    engine::Platform::Shutdown();
}

TEST_F(MatchDisplayTest, ATemplateWithoutAnElementIsAClearError) {
    engine::json::Json broken = {{"name", "UIGamePlay"}, {"children", engine::json::Json::array({{{"name", "KillText"}, {"text", {{"text", ""}}}}})}};
    GameObject* root = engine::ui::TemplateLoader::Instantiate(broken, nullptr, "UIGamePlay");
    ASSERT_TRUE(root);
    // Capturing starts before the component is added, so errors are caught whether they are logged
    // on adding or in Bind.
    engine::log::Capture cap;
    auto* view = root->AddComponent<UIGamePlay>();
    EXPECT_FALSE(view->Bind());
    // Two different missing elements are looked for, which shows that Bind goes on after the first
    // one and reports them together.
    EXPECT_TRUE(cap.Contains("template 'UIGamePlay': missing element 'TimeSurviveText'"));
    EXPECT_TRUE(cap.Contains("missing element 'Controls'"));
}

TEST_F(MatchDisplayTest, PressAndDragSteersAndTheRushButtonAnswersPointerAndSpace) {
    using engine::ui::PointerInput;
    auto& ui_ = engine::ui::UISystem::Instance();
    // An injected event is followed by a frame before its effect is checked. The name ui_ keeps
    // the UI system apart from the display in ui.
    auto pointer = [&](PointerInput::Kind k, engine::Vector2 p) { ui_.InjectPointer({k, p, 0, 0, {}}); };
    Frame();
    Joystick* stick = ui->controllerManager->JoystickInfo();
    ASSERT_TRUE(stick);
    engine::Vector2 screen = engine::ui::Canvas::ScreenSize();
    // Anywhere off the button: press, drag to the right and up.
    engine::Vector2 a{screen.x * 0.4f, screen.y * 0.5f};
    pointer(PointerInput::Kind::Move, a);
    pointer(PointerInput::Kind::Down, a);
    Frame();
    EXPECT_TRUE(stick->IsTouched());
    // Screen y grows downwards, so -200 is a drag upwards and must come out as a positive joystick
    // y. A unit vector at 45 degrees has about 0.71 on each axis, well over the 0.5 asked for.
    pointer(PointerInput::Kind::Move, a + engine::Vector2{200, -200});
    Frame();
    EXPECT_GT(stick->Direction().x, 0.5f);
    EXPECT_GT(stick->Direction().y, 0.5f) << "screen up is joystick up";
    pointer(PointerInput::Kind::Up, a + engine::Vector2{200, -200});
    Frame();
    EXPECT_FALSE(stick->IsTouched());

    std::vector<bool> rush;
    ui->OnRushAction.Add([&](bool on) { rush.push_back(on); });
    RushButton* button = ui->controllerManager->CurSpeedBtnSelect.Get();
    ASSERT_TRUE(button);
    engine::Vector2 b = engine::ui::RectTransform::Of(button->gameObject())->GetScreenRect().center();
    pointer(PointerInput::Kind::Move, b);
    pointer(PointerInput::Kind::Down, b);
    Frame();
    pointer(PointerInput::Kind::Up, b);
    Frame();
    // Comparing the whole list also catches repeated presses or a release that comes first, which
    // plain counts would miss.
    EXPECT_EQ(rush, (std::vector<bool>{true, false}));
    EXPECT_FALSE(stick->IsTouched()) << "the button is above the steering area";
}

TEST_F(MatchDisplayTest, TheSpaceBarHoldsTheRushButton) {
    engine::PlatformConfig pc;
    pc.mode = engine::PlatformMode::Null;
    ASSERT_TRUE(engine::Platform::Init(pc));
    // A failed assertion returns from the test at once. The destructor shuts the platform down on
    // that way out too.
    struct Down {
        ~Down() { engine::Platform::Shutdown(); }
    } down;
    std::vector<bool> rush;
    ui->OnRushAction.Add([&](bool on) { rush.push_back(on); });
    RushButton* button = ui->controllerManager->CurSpeedBtnSelect.Get();
    ASSERT_TRUE(button);
    engine::Input::InjectKey(engine::Key::Space, true);
    // The key stays down over both frames, yet the list at the end may hold a single true: holding
    // is one press, not one a frame.
    Frames(2);
    EXPECT_TRUE(button->IsPressed());
    engine::Input::InjectKey(engine::Key::Space, false);
    Frames(2);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(rush, (std::vector<bool>{true, false}));
}
