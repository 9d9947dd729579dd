// The eat-the-smaller-fish game on its authored levels, steered by a held pointer: level one
// is won at the reward popup and lost to a stronger fish at the retry popup; the strength
// rule of every contact and the magnet's gather range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/draw/Camera.h"
#include "engine/draw/TextMesh.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/gui/GUIName.h"
#include "minigames/common/UI_Win_Lose_Controller.h"
#include "minigames/minigame4/MiniGame4.h"
#include "MiniGame4Driver.h"
#include "support/Managers.h"
#include "support/ScreenFixture.h"
#include "support/ScreenTexts.h"

using engine::GameObject;
using engine::Vector3;

namespace {
// The mini-game is played here without booting the whole game: SetUp makes the managers and the
// screens, and Load adds the mini-game's scene on top. gm, board, fish and drive are filled by
// Load, so a test calls it before anything else. Most steering goes through drive, while the
// expectations read the game's own objects.
class MiniGame4Test : public ScreenTest {
protected:
    // The platform mode is a parameter so that the screenshot fixture can reuse the whole set-up
    // and change only the back end.
    explicit MiniGame4Test(engine::PlatformMode mode = engine::PlatformMode::Null) : ScreenTest(mode) {}
    void SetUp() override {
        ScreenTest::SetUp();
        CreateManagers<GameConfigManager, UserDataService>();
        // Load writes into the user data, so it has to exist by then; it is loaded here only if
        // creating the managers has not already done so.
        if (!UserDataService::Instance()->UserData()) UserDataService::Instance()->LoadNow();
        BuildScreens();
    }
    void TearDown() override {
        // Dropping the driver releases a pointer that is still held, and the frame after it lets
        // the engine take in that release before the fixture goes down.
        drive.reset();
        Frames(1);
        ScreenTest::TearDown();
    }
    // The chosen game, level and fish are written before the scene loads, because the scene picks
    // its level from them as it starts. Two more frames after the load let the start-up finish
    // before the board and the fish are read.
    void Load(const char* id, int level) {
        UserData* u = UserDataService::Instance()->UserData();
        u->CurMiniGame = id;
        u->CurrMiniGameLevel = level;
        u->FishIdSelected = "sharky";
        // An earlier completion would make the later IsMiniGameComplete checks pass without a win,
        // so it is removed first.
        std::erase(u->listMiniGameComplete, std::string(id));
        minigame4::Register();
        auto op = engine::SceneManager::LoadSceneAsync("Minigame4", engine::LoadSceneMode::Additive);
        ASSERT_TRUE(FramesUntil([&] { return op->isDone(); }, 20));
        Frames(2);
        gm = GamePlayManager_Minigame04::Instance();
        ASSERT_NE(gm, nullptr);
        board = gm->gameController_Minigame04.Get();
        ASSERT_NE(board, nullptr);
        fish = board->PlayerFish();
        ASSERT_NE(fish, nullptr);
        drive.emplace(board);
    }
    static float DamageOf(GameObject* go) { return MiniGame4Driver::DamageOf(go); }
    int ActiveBots() const {
        // Bots that were eaten or taken off stay in list_Bots, either switched off or as an empty
        // reference, so the size of the list does not tell how many are in play.
        return int(std::count_if(board->list_Bots.begin(), board->list_Bots.end(),
                                 [](const engine::Ref<GameObject>& r) { return r.Get() && r.Get()->activeSelf(); }));
    }
    bool EndsAt(int screen) {
        // Two things have to agree: the game's own note of the screen it opened and a handler for
        // that screen in the GUI manager. The second is looked up only once the first has come
        // true.
        return FramesUntil([&] { return gm->openedScreen == screen; }, 600) && mgr->Handler(screen) != nullptr;
    }
    GamePlayManager_Minigame04* gm = nullptr;
    GameController_Minigame04* board = nullptr;
    PlayerController_Minigame04* fish = nullptr;
    std::optional<MiniGame4Driver> drive;
};
// The same on the drawing back end, for the saved frames.
class MiniGame4ScreenshotTest : public MiniGame4Test {
protected:
    MiniGame4ScreenshotTest() : MiniGame4Test(engine::PlatformMode::Offscreen) {}
};
}  // namespace

TEST_F(MiniGame4Test, LevelOneIsWonAgainstTheBossAtTheRewardPopup) {
    Load("Minigame4_1", 1);
    // The list still holds the bots that were taken off: 56 and 25 make 81 entries, of which 78
    // are active after each of the three magnets has removed one.
    EXPECT_EQ(board->list_Bots.size(), 56u + 25u);
    EXPECT_EQ(ActiveBots(), 81 - 3) << "one bot under each magnet is taken off";
    EXPECT_EQ(board->list_Magnets.size(), 3u);
    EXPECT_EQ(board->list_Magnets[1].Get()->transform().localScale().x, 1.7f);
    ASSERT_TRUE(FramesUntil([&] { return board->isCanClick; }, 300)) << "the intro ends with input on";
    EXPECT_TRUE(gm->btnSkip.Get()->activeSelf());
    // Read before the fight, to be compared with the fish's number after it.
    const float bossDamage = DamageOf(board->Boss.Get());
    ASSERT_TRUE(drive->PlayToTheBoss(60 * 60)) << "the fish reached the boss";
    EXPECT_TRUE(fish->IsStopMove);
    EXPECT_FALSE(board->isCanClick) << "beating the boss takes the input off";
    // The driver stops when the boss's collider goes off, which also happens when the boss wins,
    // so this sum is what shows the win. The fish needs at least the boss's number to beat it and
    // then adds that number to its own, which gives at least twice as much.
    EXPECT_GE(fish->Data.Damage, bossDamage * 2);
    ASSERT_TRUE(FramesUntil([&] { return gm->UIMinigame4.Get()->WinGo.Get()->activeSelf(); }, 400));
    EXPECT_TRUE(UserDataService::Instance()->IsMiniGameComplete("Minigame4_1"));
    EXPECT_TRUE(EndsAt(GUIName::GUI_OfferMiniGameRewardHandler));
}

namespace {
// Pixels of the last drawn frame in a screen rectangle whose red, green and blue `pick`
// takes; -1 when the frame can't be read.
template <class Pick>
int PixelsIn(const engine::Rect& r, Pick pick) {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    // A negative count fails both the checks for zero pixels and those for more than some number,
    // so an unreadable frame can't pass for an empty one.
    if (!engine::Platform::renderer().ReadPixels(px, w, h)) return -1;
    int n = 0;
    // Both loops are clamped to the frame, so a rectangle that hangs over an edge counts only the
    // part inside. A top of -3.5 starts at row 0, and a bottom past the last row ends at h.
    for (int y = std::max(0, int(r.y)); y < std::min(h, int(r.y + r.height)); ++y)
        for (int x = std::max(0, int(r.x)); x < std::min(w, int(r.x + r.width)); ++x) {
            // Four bytes a pixel, row after row: in a frame 1280 wide, the pixel at x 10, y 2
            // starts at byte (2 * 1280 + 10) * 4 = 10280. The fourth byte is not looked at.
            const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 4;
            if (pick(px[i], px[i + 1], px[i + 2])) ++n;
        }
    return n;
}
// Pixels of a warm button colour (the skip button's gold, coral and their darker rim); the
// sea and its numbers are cool or white.
int WarmPixels(const engine::Rect& r) {
    // A gold of 255, 200, 60 passes, as 255 is over 110 and over 220. White fails because its red
    // is no higher than its blue, and a blue fails for the same reason.
    return PixelsIn(r, [](int red, int green, int blue) { return red > blue + 50 && red > green + 20; });
}
// The gap between two world boxes, negative when they overlap (the larger of the two axes'
// gaps: boxes apart on one axis do not touch).
float Gap(const engine::Rect& a, const engine::Rect& b) {
    // On each axis one of the two differences is the distance and the other is negative. Boxes
    // spanning 0 to 2 and 5 to 6 give 5 - 2 = 3 and 0 - 6 = -6, so the gap on that axis is 3. If
    // they overlap on the other axis its value is negative, and 3 is the result.
    const float gx = std::max(a.xMin() - b.xMax(), b.xMin() - a.xMax());
    const float gy = std::max(a.yMin() - b.yMax(), b.yMin() - a.yMax());
    return std::max(gx, gy);
}
// Near-white pixels (a button's label).
int WhitePixels(const engine::Rect& r) {
    return PixelsIn(r, [](int red, int green, int blue) { return red > 230 && green > 230 && blue > 230; });
}
}  // namespace

// A second and a half in, the intro still runs and the skip button is hidden: nothing of it
// is drawn, no rim without its face and label. Once the intro ends it shows whole, its label
// read from the language tables and drawn on its face.
TEST_F(MiniGame4ScreenshotTest, TheSkipButtonShowsWholeOrNotAtAll) {
    Load("Minigame4_1", 1);
    // Load has already run two frames after the scene was ready, so 88 more make 90, the second
    // and a half at 60 frames a second.
    Frames(88);
    GameObject* skip = gm->btnSkip.Get();
    // This has to hold first: the count of zero warm pixels below says something only while the
    // button is meant to be hidden.
    ASSERT_FALSE(skip->activeInHierarchy()) << "the intro still runs";
    // The layout is brought up to date by hand, so the rectangle read next is where the button
    // would stand if it were shown.
    engine::ui::UISystem::Instance().UpdateLayout();
    engine::Rect area = engine::ui::RectTransform::Of(skip)->GetScreenRect();
    area.height += 12;  // the rim under the face
    EXPECT_EQ(WarmPixels(area), 0) << "part of the hidden skip button is drawn";
    EXPECT_TRUE(ShootInEnglishAndChinese("minigame4_intro", {}, 5000));

    ASSERT_TRUE(FramesUntil([&] { return board->isCanClick; }, 300));
    // The button has to be drawn before its pixels can be counted, and the frame that ends the
    // wait may not show it yet.
    Frames(2);
    ASSERT_TRUE(skip->activeInHierarchy());
    engine::ui::Text* label = skip->transform().Find("Label")->gameObject()->GetComponent<engine::ui::Text>();
    for (const char* lang : {"en", "cn", "ja", "ko", "vi"}) {
        SCOPED_TRACE(lang);
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
        // The pixels come from the last drawn frame, so the new language needs a couple of frames
        // to reach the label and the picture before either is checked.
        Frames(2);
        // The key has to stay the same in each language while the text changes; a label with fixed
        // text would have no such key.
        EXPECT_EQ(screen_texts::TableKey(*label), "ID_MINIGAME_SKIP");
        EXPECT_NE(label->text, "");
        EXPECT_TRUE(ShowsText(label->text));
        // The label is measured at the font size it settles on for this box, so text that shrinks
        // to fit is judged at its shrunken size. One unit of slack takes up rounding.
        const engine::Vector2 box = engine::ui::RectTransform::Of(label->gameObject())->size();
        EXPECT_LE(label->Measure(label->ResolvedSize(box), 0).x, box.x + 1) << label->text << " runs off the button";
        const engine::Rect face = engine::ui::RectTransform::Of(skip)->GetScreenRect();
        // The label covers part of the face, so a third of the area is enough: a face of 180 by 60
        // needs more than 3600 warm pixels. This rectangle leaves out the rim that was added to
        // the area above.
        EXPECT_GT(WarmPixels(face), int(face.width * face.height / 3)) << "the face is drawn";
        EXPECT_GT(WhitePixels(face), 40) << "the label is drawn on the face";
        EXPECT_TRUE(ShootScreen("minigame4_skip", {}, 5000));
    }
    // The language is shared by whatever runs next in this process, so it goes back to English.
    LocalizationSettings::SelectLocale("en");
}

TEST_F(MiniGame4ScreenshotTest, InPlayAndAtTheWinBanner) {
    Load("Minigame4_1", 1);
    ASSERT_TRUE(FramesUntil([&] { return board->isCanClick; }, 300));
    // The fish eats only up to 40 so that the picture shows a game in progress, with bots still
    // around it. The frame limit ends the loop if it grows too slowly.
    for (int f = 0; f < 600 && fish->Data.Damage < 40; ++f) drive->HoldAt(drive->NearestEatable()->transform().position());
    drive->Release();
    Frames(30);
    // The skip button at the top right reads its label from the language tables.
    engine::Transform* skipLabel = gm->btnSkip.Get()->transform().Find("Label");
    ASSERT_NE(skipLabel, nullptr);
    auto* skipText = skipLabel->gameObject()->GetComponent<engine::ui::Text>();
    ASSERT_NE(skipText, nullptr);
    EXPECT_TRUE(gm->btnSkip.Get()->activeInHierarchy());
    EXPECT_EQ(screen_texts::TableKey(*skipText), "ID_MINIGAME_SKIP");
    // The literal English word works here because no other language has been chosen yet; the table
    // key above is the check that doesn't depend on the language.
    EXPECT_TRUE(ShowsText("Skip"));
    EXPECT_TRUE(ShootInEnglishAndChinese("minigame4_play", {}, 5000));
    // Strong enough at once, so the drawn run stays short.
    fish->Data.Damage = DamageOf(board->Boss.Get());
    // With its number equal to the boss's the fish already counts as strong enough, so the driver
    // heads for the boss from the first frame instead of for the nearest small fish.
    ASSERT_TRUE(drive->PlayToTheBoss(60 * 20));
    ASSERT_TRUE(FramesUntil([&] { return gm->UIMinigame4.Get()->WinGo.Get()->activeSelf(); }, 400));
    Frames(20);
    // The view at the banner ends a little past the sea's swim bound, the fight in its right
    // part, not in its left half before empty water.
    auto* cam = board->MainCamera.Get()->GetComponent<engine::draw::Camera>();
    // An orthographic camera's size is half the height of its view, and the aspect turns it into
    // half the width: a size of 9 at 16 to 9 gives 16 world units to each side.
    const float camX = cam->transform().position().x, halfWidth = cam->aspect() * cam->orthographicSize;
    EXPECT_LE(camX + halfWidth, board->rightbottomPos.x + 2.5f);
    const float bossX = board->Boss.Get()->transform().position().x;
    EXPECT_GT(bossX, camX) << "the boss stands right of the view's middle";
    EXPECT_LT(bossX, camX + halfWidth);
    // The banner and the fish's number both read, apart, in each language.
    engine::draw::TextMesh* banner = gm->UIMinigame4.Get()->WinGo.Get()->GetComponent<engine::draw::TextMesh>();
    for (const char* lang : {"en", "cn", "ja", "ko", "vi"}) {
        SCOPED_TRACE(lang);
        ASSERT_TRUE(LocalizationSettings::SelectLocale(lang));
        Frames(2);
        EXPECT_EQ(UntranslatedTexts(), "");
        // The expected text is looked up in the language just chosen, so the test holds no
        // translations of its own.
        EXPECT_EQ(banner->text, LocalizationSettings::GetLocalizedString("Localizatiion", "ID_GUI_MINIGAME_WIN"));
        EXPECT_TRUE(ShowsText(banner->text));
        EXPECT_TRUE(ShowsText(fish->txt_Damage.Get()->text));
        // Both boxes are in world units and are measured again for each language, as the banner's
        // width changes with its text.
        EXPECT_GE(Gap(banner->WorldBox(), fish->txt_Damage.Get()->WorldBox()), 0.3f) << "the banner touches the number";
        EXPECT_TRUE(ShootScreen("minigame4_banner", {}, 5000));
    }
    LocalizationSettings::SelectLocale("en");
}

// Wherever the fish meets the boss, high or low in the view, the win and game-over banners
// keep clear of its number and stay inside the view.
TEST_F(MiniGame4Test, TheBannersKeepClearOfTheFishsNumber) {
    Load("Minigame4_1", 1);
    ASSERT_TRUE(FramesUntil([&] { return board->isCanClick; }, 300));
    auto* cam = board->MainCamera.Get()->GetComponent<engine::draw::Camera>();
    engine::draw::TextMesh* score = fish->txt_Damage.Get();
    ASSERT_NE(score, nullptr);
    UI_Win_Lose_Controller* ui = gm->UIMinigame4.Get();
    // The number and its text are both set by hand, because the gap is measured from the text's
    // box. Four digits make that box wide, and stopping the fish keeps it where each pass puts it.
    fish->Data.Damage = 1203;
    score->text = "1203";
    fish->IsStopMove = true;
    for (const bool win : {true, false})
        for (const float dy : {-7.0f, -4.0f, -1.5f, 0.0f, 1.0f, 2.0f, 3.0f, 5.0f, 7.0f}) {
            SCOPED_TRACE(std::string(win ? "win" : "game over") + ", the fish " + std::to_string(dy) + " over the middle");
            GameObject* banner = (win ? ui->WinGo : ui->GameOverGo).Get();
            // Each pass hides the banner first. Otherwise the wait below would end at once on the
            // banner of the pass before, still placed for the old position.
            banner->SetActive(false);
            const Vector3 c = cam->transform().position();
            // The fish stands right of the middle and dy carries it from 7 below to 7 above,
            // measured from where the camera is in this pass.
            fish->transform().SetPosition({c.x + 4, c.y + dy, fish->transform().position().z});
            // The outcome is called directly, so one loaded scene serves all eighteen passes
            // without a fight.
            if (win) gm->Win();
            else gm->Lose();
            ASSERT_TRUE(FramesUntil([&] { return banner->activeSelf(); }, 120));
            const engine::Rect b = banner->GetComponent<engine::draw::TextMesh>()->WorldBox();
            EXPECT_GE(Gap(b, score->WorldBox()), 0.3f) << "the banner touches the number";
            // The camera is read again, since it may have moved while the banner was awaited.
            const Vector3 v = cam->transform().position();
            EXPECT_GE(b.yMin(), v.y - cam->orthographicSize);
            // The top has a narrower limit than the bottom: with a view centred on 0 and a size of
            // 9, the banner may reach down to -9 but up only to 7.5.
            EXPECT_LE(b.yMax(), v.y + cam->orthographicSize - 1.5f) << "under the buttons";
        }
}

TEST_F(MiniGame4Test, AStrongerFishPushesBackAndEatsAtTheRetryPopup) {
    Load("Minigame4_1", 1);
    ASSERT_TRUE(FramesUntil([&] { return board->isCanClick; }, 300));
    GameObject* strong = drive->StrongOnTheMiddleLane();
    ASSERT_NE(strong, nullptr);
    ASSERT_TRUE(drive->SwimInto(strong, 600));
    // Both numbers are read while the fish is frozen but not yet eaten. It may have grown on its
    // way here, and later the stronger fish's number will already hold the sum.
    const float mine = fish->Data.Damage;
    ASSERT_LT(mine, DamageOf(strong));
    const float theirs = DamageOf(strong);
    EXPECT_TRUE(EndsAt(GUIName::GUI_OfferRetryMiniGameHandler));
    EXPECT_EQ(DamageOf(strong), theirs + mine);
    // The eaten fish is switched off, not destroyed, so it can still be asked for its state here.
    EXPECT_FALSE(fish->gameObject()->activeSelf());
    EXPECT_TRUE(gm->UIMinigame4.Get()->GameOverGo.Get()->activeSelf());
    EXPECT_FALSE(UserDataService::Instance()->IsMiniGameComplete("Minigame4_1"));
}

TEST_F(MiniGame4Test, LevelTwoFillsFourTiersTrailsCloserAndIsWon) {
    Load("Minigame4_2", 2);
    // Indexed by a bot's level, which runs from 1 to 4 here; the fifth slot is there so that level
    // 4 fits, and slot 0 is not checked.
    int perTier[5] = {};
    for (auto& ref : board->list_Bots) ++perTier[ref.Get()->GetComponent<BotController_Minigame04>()->Data.level];
    EXPECT_EQ(perTier[1], 105);
    EXPECT_EQ(perTier[2], 40);
    EXPECT_EQ(perTier[3], 30);
    EXPECT_EQ(perTier[4], 30);
    EXPECT_EQ(DamageOf(board->Boss.Get()), 6000);
    auto* cam = CameraController_Minigame04::Instance();
    EXPECT_EQ(cam->offsets, 5);
    EXPECT_EQ(board->rightbottomPos.x, cam->BottomRight_lv2.x);
    // The scales are compared exactly, which works because each of these values has an exact float
    // form. The magnets are expected in this order in the list.
    const float scales[] = {0.5f, 1, 1.5f, 2};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(board->list_Magnets[size_t(i)].Get()->transform().localScale().x, scales[i]);
    ASSERT_TRUE(FramesUntil([&] { return board->isCanClick; }, 300));
    EXPECT_TRUE(gm->btnSkip.Get()->activeSelf());
    // With no pointer held the fish gets no new target, so the camera has time to settle at its
    // offset of 5 ahead of the fish.
    Frames(120);
    const float camX = cam->transform().position().x;
    EXPECT_NEAR(camX, fish->transform().position().x + 5, 0.05f);
    // Here the camera follows along x only; its height stays exactly at 0.
    EXPECT_EQ(cam->transform().position().y, 0);
    // Up to 10800 frames, three times the limit of level one, as there are four tiers to eat
    // through before the boss can be beaten.
    ASSERT_TRUE(drive->PlayToTheBoss(60 * 180)) << "level two is won through all four tiers";
    EXPECT_TRUE(EndsAt(GUIName::GUI_OfferMiniGameRewardHandler));
}

TEST_F(MiniGame4Test, SkipFreezesTheFishAndOpensTheRewardAsAWin) {
    Load("Minigame4_1", 1);
    ASSERT_TRUE(FramesUntil([&] { return board->isCanClick; }, 300));
    gm->OnClickSkip();
    // The freeze is in place as soon as the click returns, while the popup takes some frames to
    // open.
    EXPECT_TRUE(fish->IsStopMove);
    ASSERT_TRUE(FramesUntil([&] { return mgr->IsShowed(GUIName::GUI_OfferMiniGameRewardHandler); }, 120));
    EXPECT_TRUE(UserDataService::Instance()->IsMiniGameComplete("Minigame4_1"));
    // The position is taken once the fish is frozen, and the pointer is then held 5 units to its
    // right. Exact equality afterwards shows that steering no longer moves it at all.
    const Vector3 at = fish->transform().position();
    drive->HoldAt({at.x + 5, at.y, 0});
    Frames(10);
    EXPECT_EQ(fish->transform().position().x, at.x);
}

TEST_F(MiniGame4Test, AStoredLevelZeroPlaysLevelOne) {
    Load("Minigame4_1", 0);
    // Levels count from 1 but their list from 0, so the stored 0 becomes level 1, found at index
    // 0, and the second level's object stays off.
    EXPECT_EQ(gm->level, 1);
    EXPECT_EQ(board->gameObject(), gm->List_GameLevels[0].Get());
    EXPECT_FALSE(gm->List_GameLevels[1].Get()->activeSelf());
    EXPECT_EQ(board->list_Bots.size(), 81u);
}

TEST_F(MiniGame4Test, ReleasingRightOfTheFishSwimsOnToNearTheReleasePoint) {
    Load("Minigame4_1", 1);
    ASSERT_TRUE(FramesUntil([&] { return board->isCanClick; }, 300));
    const Vector3 start = fish->transform().position();
    // HoldAt turns the world point into a screen point again for each frame, so the target stays
    // put in the world even while the camera moves.
    for (int i = 0; i < 10; ++i) drive->HoldAt({start.x + 4, start.y, 0});
    drive->Release();
    // The fish must still be short of its resting place at the release; only then do the checks
    // after the wait prove that it swam on by itself.
    EXPECT_LT(fish->transform().position().x, start.x + 2.5f);
    Frames(60);
    EXPECT_GE(fish->transform().position().x, start.x + 2.5f);
    // The pointer was let go 4 units ahead, and the fish comes to rest between 2.5 and 2.7 units
    // from its start, so it stops about 1.5 short of that point.
    EXPECT_LT(fish->transform().position().x, start.x + 2.5f + 0.2f);
}

TEST_F(MiniGame4Test, ReleasingLeftOfTheFishStopsIt) {
    Load("Minigame4_1", 1);
    ASSERT_TRUE(FramesUntil([&] { return board->isCanClick; }, 300));
    const Vector3 start = fish->transform().position();
    drive->HoldAt({start.x, start.y + 0.3f, 0});  // within 0.5: the fish stays
    // HoldAt leaves the button down, so the pointer is still held above the fish through these
    // frames.
    Frames(10);
    EXPECT_NEAR(fish->transform().position().y, start.y, 1e-4f);
    for (int i = 0; i < 20; ++i) drive->HoldAt({start.x - 6, start.y, 0});
    drive->Release();
    // Taken after the one frame that Release itself runs; the slack below leaves room for a last
    // small step.
    const Vector3 stopped = fish->transform().position();
    Frames(10);
    EXPECT_LT(stopped.x, start.x);
    EXPECT_NEAR(fish->transform().position().x, stopped.x, 0.11f);
}

// ---- rules on a bare board ----

namespace {
// The rules are tried without a scene or a level: one board, one fish, and bots and magnets placed
// by hand. A test reports each contact itself through Touch and then runs frames for whatever
// plays out over time, such as a push back or a magnet's pull.
class MiniGame4RulesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CreateManagers<UserDataService>();
        if (!UserDataService::Instance()->UserData()) UserDataService::Instance()->LoadNow();
        // The stored level is fixed before the board and the fish are made, so the results don't
        // hang on what the saved data holds.
        UserDataService::Instance()->UserData()->CurrMiniGameLevel = 1;
        Fresh();
    }
    // A new board and fish; what the last ones made goes.
    void Fresh() {
        // References are kept, not plain pointers, because the game may have destroyed an object
        // by now; such an entry reads as null and is skipped. The rest go at once, so nothing of
        // the last case is left beside the new board.
        for (auto& r : made)
            if (GameObject* go = r.Get()) engine::DestroyImmediate(go);
        made.clear();
        auto* boardGo = Made(GameObject::Create("Board"));
        board = boardGo->AddComponent<GameController_Minigame04>();
        auto* fishGo = Made(GameObject::Create("Player"));
        fishGo->SetTag("Player");
        fish = fishGo->AddComponent<PlayerController_Minigame04>();
        // The fish and the board point to each other, a link made by hand here as there is no
        // scene to hold it.
        fish->gameController_Minigame04 = board;
        board->Player = fishGo;
    }
    GameObject* Made(GameObject* go) {
        made.push_back(go);
        return go;
    }
    static float DamageOf(GameObject* go) { return go->GetComponent<BotController_Minigame04>()->Data.Damage; }
    // A boss is left out of list_Bots, which holds the ordinary fish only. The collider has to be
    // there because Touch hands it to the fish.
    GameObject* Bot(float damage, Vector3 at, bool boss = false) {
        auto* go = Made(GameObject::Create("Bot"));
        go->SetTag("Bot");
        go->transform().SetPosition(at);
        go->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
        auto* bc = go->AddComponent<BotController_Minigame04>();
        bc->Data.Damage = damage;
        bc->Data.isBoss = boss;
        if (!boss) board->list_Bots.push_back(go);
        return go;
    }
    // The trigger callback is called directly, so a contact happens when the test says so, even if
    // the two objects are apart.
    void Touch(GameObject* other) { fish->OnTriggerEnter2D(other->GetComponent<engine::Collider2D>()); }
    GameController_Minigame04* board = nullptr;
    PlayerController_Minigame04* fish = nullptr;
    std::vector<engine::Ref<GameObject>> made;
};
}  // namespace

TEST_F(MiniGame4RulesTest, TheStrongerNumberEatsAndTakesTheSum) {
    // The cases sit on the edges of the rule. Equal numbers go to the fish, against a boss too: 10
    // against 10 makes 20. With 10 against 11 the bot eats and ends at 21.
    struct Case {
        float mine, theirs;
        bool boss, fishEats;
    };
    const Case cases[] = {
        {10, 3, false, true}, {10, 10, false, true}, {10, 11, false, false},
        {10, 10, true, true}, {10, 12, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mine << " vs " << c.theirs << (c.boss ? " boss" : ""));
        Fresh();
        fish->Data.Damage = c.mine;
        GameObject* other = Bot(c.theirs, {3, 1, 0}, c.boss);
        Touch(other);
        // The numbers and the switched-off objects are checked after 300 frames, when the push
        // back and the eating are over.
        Frames(60 * 5);
        auto* bc = other->GetComponent<BotController_Minigame04>();
        if (c.fishEats) {
            EXPECT_EQ(fish->Data.Damage, c.mine + c.theirs);
            EXPECT_EQ(bc->Data.Damage, c.theirs);
            EXPECT_TRUE(fish->gameObject()->activeSelf());
            EXPECT_EQ(other->activeSelf(), c.boss) << "an eaten bot goes, the beaten boss stays";
        } else {
            EXPECT_EQ(bc->Data.Damage, c.mine + c.theirs);
            EXPECT_EQ(fish->Data.Damage, c.mine);
            EXPECT_FALSE(fish->gameObject()->activeSelf());
        }
        // The fish goes on swimming in one case only, after eating an ordinary bot. Beating the
        // boss or losing ends the game and stops it.
        EXPECT_EQ(fish->IsStopMove, c.boss || !c.fishEats);
        // The collider stays on only for an ordinary bot that won; an eaten bot and a boss,
        // whether it won or lost, have theirs off.
        EXPECT_EQ(other->GetComponent<engine::Collider2D>()->enabled(), !c.boss && !c.fishEats);
    }
}

TEST_F(MiniGame4RulesTest, EatenNumbersAddUpAndAPushBackGoesWhereTheLastOneStood) {
    fish->Data.Damage = 10;
    // The sum is there as soon as the contact returns: 10 + 3 + 5 = 18, with no frame run in
    // between. The place of the second meal, (4, 2), is the one that counts below.
    Touch(Bot(3, {2, 0, 0}));
    Touch(Bot(5, {4, 2, 0}));
    EXPECT_EQ(fish->Data.Damage, 18);
    // 20 beats 18 and takes the sum of 38. The big fish ends at (4, 2), where the last eaten bot
    // stood, and not where the two met.
    GameObject* big = Bot(20, {6, 0, 0});
    Touch(big);
    Frames(90);
    EXPECT_EQ(DamageOf(big), 38);
    EXPECT_EQ(big->transform().position().x, 4);
    EXPECT_EQ(big->transform().position().y, 2);
    EXPECT_FALSE(fish->gameObject()->activeSelf());
}

TEST_F(MiniGame4RulesTest, APushBackBeforeAnyMealGoesToTheOrigin) {
    // The fish starts away from the origin so that a push back towards it shows as a falling x.
    fish->gameObject()->transform().SetPosition({5, 5, 0});
    fish->Data.Damage = 1;
    Touch(Bot(2, {6, 5, 0}));
    Frames(30);
    const Vector3 p = fish->transform().position();
    EXPECT_LT(p.x, 5);
    Frames(40);
    EXPECT_FALSE(fish->gameObject()->activeSelf());
    // Later contacts of a decided game do nothing.
    fish->gameObject()->SetActive(true);
    // With 1 against 1 the fish would normally eat and reach 2, so a number that stays at 1 shows
    // that the contact was ignored.
    Touch(Bot(1, {0, 0, 0}));
    EXPECT_EQ(fish->Data.Damage, 1);
}

TEST_F(MiniGame4RulesTest, MagnetEffectByLevelAndName) {
    struct Case {
        int level;
        const char* name;
        float distance, growth, size;
    };
    // On level 1 Magnet_2 stands out, while Magnet_1 and Magnet_4 share one effect. On level 2
    // each of the four names has its own, and Magnet_2 is weaker there than on level 1.
    const Case cases[] = {
        {1, "Magnet_2", 3, 1, 1.5f},    {1, "Magnet_1", 2, 0.2f, 1},    {1, "Magnet_4", 2, 0.2f, 1},
        {2, "Magnet_2", 2, 0.5f, 1},    {2, "Magnet_3", 2.5f, 0.5f, 1.2f}, {2, "Magnet_4", 3, 0.5f, 1.7f},
        {2, "Magnet_1", 1, 0.1f, 0.7f}, {0, "Magnet_2", 3, 1, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.name);
        // The row with level 0 is turned into level 1 before the call, so it expects the same
        // values as the first row.
        const MagnetEffect_Minigame04 e = PlayerController_Minigame04::MagnetEffectOf(c.level == 0 ? 1 : c.level, c.name);
        EXPECT_EQ(e.distance, c.distance);
        EXPECT_EQ(e.growth, c.growth);
        EXPECT_EQ(e.effectSize, c.size);
    }
}

TEST_F(MiniGame4RulesTest, AMagnetGathersOnlyTheFishExactlyOnItsEightPoints) {
    struct Case {
        Vector3 at;
        bool gathered;
    };
    // The magnet stands at (10, 0) with a distance of 3, so its points are the corners and edge
    // middles of a square from (7, -3) to (13, 3). The last three rows miss: one is off by a
    // thousandth, one lies inside the square and one beyond it.
    const Case cases[] = {
        {{10, 3, 0}, true},       {{10, -3, 0}, true},  {{13, 0, 0}, true},      {{7, 0, 0}, true},
        {{13, 3, 0}, true},       {{13, -3, 0}, true},  {{7, 3, 0}, true},       {{7, -3, 0}, true},
        {{10.001f, 3, 0}, false}, {{12, 0, 0}, false},  {{10, 6, 0}, false},
    };
    // The fish is far weaker than the bots of 100, so the gathering can't be going by the strength
    // rule.
    fish->Data.Damage = 1;
    std::vector<GameObject*> bots;
    for (const Case& c : cases) bots.push_back(Bot(100, c.at));
    // The name chooses the effect: on level 1 Magnet_2 has distance 3 and growth 1, which the
    // positions above and the final scale rely on.
    auto* magnet = Made(GameObject::Create("Magnet_2"));
    magnet->SetTag("Magnet");
    magnet->transform().SetPosition({10, 0, 0});
    magnet->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
    magnet->AddComponent<MagnetController_Minigame04>()->Data.RangeEffect = 1;
    Touch(magnet);
    // The touch itself freezes the fish and takes the magnet away; the gathering then needs
    // frames, and the fish is free again once it is over.
    EXPECT_TRUE(fish->IsStopMove);
    EXPECT_FALSE(magnet->activeSelf());
    Frames(120);
    for (size_t i = 0; i < bots.size(); ++i)
        EXPECT_EQ(!bots[i]->activeSelf(), cases[i].gathered) << cases[i].at.x << ", " << cases[i].at.y;
    // Eight bots of 100 on top of its own 1 give 801.
    EXPECT_EQ(fish->Data.Damage, 1 + 8 * 100);
    EXPECT_FALSE(fish->IsStopMove);
    // The growth of 1 is added to the starting scale of 1, and the fish ends at the magnet's x.
    EXPECT_FLOAT_EQ(fish->transform().localScale().x, 2);
    EXPECT_EQ(fish->transform().position().x, 10);
}

TEST_F(MiniGame4RulesTest, AMagnetOfAnotherRangeGathersNothing) {
    fish->Data.Damage = 1;
    // The magnet below stays at the origin and Magnet_1 has a distance of 2 on level 1, so this
    // bot stands exactly on one of its points. Only the other RangeEffect keeps it from being
    // gathered.
    GameObject* near = Bot(5, {2, 0, 0});
    auto* magnet = Made(GameObject::Create("Magnet_1"));
    magnet->SetTag("Magnet");
    magnet->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
    magnet->AddComponent<MagnetController_Minigame04>()->Data.RangeEffect = 2;
    Touch(magnet);
    Frames(120);
    EXPECT_TRUE(near->activeSelf());
    EXPECT_EQ(fish->Data.Damage, 1);
}

TEST_F(MiniGame4RulesTest, GridsGrowRowsAlongXAndColumnsAlongY) {
    std::vector<Vector3> list;
    GameController_Minigame04::SpawnPosBot(list, {1, 2, 0}, 2, 2, 3);
    // Two rows of three with a step of 2: y runs fastest, so entry i lies in row i / 3 and column
    // i % 3. Entry 4 is row 1, column 1, which gives (1 + 2, 2 + 2) = (3, 4).
    const std::vector<std::pair<float, float>> want = {{1, 2}, {1, 4}, {1, 6}, {3, 2}, {3, 4}, {3, 6}};
    ASSERT_EQ(list.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(list[i].x, want[i].first);
        EXPECT_EQ(list[i].y, want[i].second);
    }
    list.clear();
    // No rows means no positions, even with three columns asked for.
    GameController_Minigame04::SpawnPosBot(list, {}, 2, 0, 3);
    EXPECT_TRUE(list.empty());
    // Neither 6 nor 0 as the second argument puts a position into any of the board's lists.
    board->CalculatingPosOfBot(1, 6);
    board->CalculatingPosOfBot(1, 0);
    for (auto& l : board->list_Pos_Bots) EXPECT_TRUE(l.empty());
}

TEST_F(MiniGame4RulesTest, LookupsCopyExceptTheShopEntry) {
    FishDataConfig_Minigame04 cfg;
    cfg.FishDatas_Minigame04 = {{"a", "", 5, 0, false}, {"b", "", 7, 1, false}};
    // An unknown id is reported, not replaced by some other fish: the index is -1 and the lookup
    // comes back empty, so callers have to check before use.
    EXPECT_EQ(cfg.GetFishIndexById("zz"), -1);
    EXPECT_FALSE(cfg.GetFishById("zz").has_value());
    EXPECT_EQ(cfg.GetFishIndexById("b"), 1);
    // The entry returned here is a copy, so the 100 is lost and the table keeps its 7.
    // GetFishShopById below reaches the entry in the table itself, and a write through it stays.
    cfg.GetFishById("b")->Damage = 100;
    EXPECT_EQ(cfg.FishDatas_Minigame04[1].Damage, 7);
    cfg.GetFishShopById("b")->Damage = 100;
    EXPECT_EQ(cfg.FishDatas_Minigame04[1].Damage, 100);
    EXPECT_EQ(cfg.GetDefaultFish()->Id, "a");
    // Neither entry in this table is a boss to choose from, so the result is empty.
    EXPECT_FALSE(cfg.RandomBoss().has_value());
}
