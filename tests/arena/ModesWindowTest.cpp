// A golden-fish match in a window (offscreen without a display): golden fish and the
// player's companions in view, saved as a screenshot under build/screenshots.
#include "ModesFixture.h"
#include "ModePools.h"
#include "arena/companions/MinifishBehavior.h"
#include "arena/fish/PlayerController.h"
#include "arena/golden/GoldenFish.h"
#include "arena/golden/GoldenFishController.h"
#include "arena/visuals/FishArt.h"
#include "arena/visuals/FishRenderTexture.h"
#include "data/config/GameConfigManager.h"
#include "engine/Pool.h"
#include "engine/draw/DrawSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Renderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "meta/home/ChoseFish.h"
#include "meta/home/FishPreview.h"

namespace {
class ModesWindowTest : public ModesAutoplayTest {
protected:
    ModesWindowTest() : ModesAutoplayTest("modes_window") {}
    void TearDown() override {
        // The draw system is shared by the whole process and the test switches it off. Restoring
        // it here also covers a test that a failed ASSERT ends early.
        engine::draw::DrawSystem::Instance().drawEnabled = true;
        ModesAutoplayTest::TearDown();
        // The platform goes last, so the game is torn down while the renderer still exists.
        engine::Platform::Shutdown();
    }
};
}  // namespace

TEST_F(ModesWindowTest, GoldenFishAndCompanionsAreVisible) {
    engine::PlatformConfig c;
    c.mode = engine::Platform::HasDisplay() ? engine::PlatformMode::Window : engine::PlatformMode::Offscreen;
    c.width = 1280;
    c.height = 720;
    // The screenshot and the pixel count read the frame after it has been drawn, so it must be
    // kept.
    c.keepLastFrame = true;
    // A display can be reported and the window still fail to open; the second try then draws
    // offscreen.
    if (!engine::Platform::Init(c)) {
        c.mode = engine::PlatformMode::Offscreen;
        ASSERT_TRUE(engine::Platform::Init(c));
    }
    auto& draw = engine::draw::DrawSystem::Instance();
    draw.drawEnabled = false;  // only the last frames are drawn
    ASSERT_TRUE(BootAndPlay("goldlagoon"));
    KeepPlayerAlive();
    GamePlayManager* gm = GamePlayManager::Live();
    auto* player = dynamic_cast<FishBehavior*>(gm->Player());
    ASSERT_TRUE(player);
    // Waits at most 1800 frames, 30 s of play, for the second golden fish to be alive.
    ASSERT_TRUE(FramesUntil(
        [] {
            auto* golden = engine::GameObject::FindObjectOfType<GoldenFishController>();
            return golden && golden->AliveCount() >= 2;
        },
        60 * 30));

    // The player's fish holds still; two golden fish swim beside it and three companions follow.
    if (auto* own = dynamic_cast<PlayerController*>(player)) own->selfDriven = false;
    player->CurDirection = {1, 0};
    auto* golden = engine::GameObject::FindObjectOfType<GoldenFishController>();
    engine::Vector2 at = player->transform().position();
    // The offset swaps sides after each fish: 5, then -5 - 1 = -6, then 6 - 1 = 5 again. A third
    // golden fish would therefore start where the first one did.
    float dx = 5;
    for (const auto& ref : golden->fishes) {
        GoldenFish* fish = ref.Get();
        // A reference can outlive its fish, so empty ones are passed over without using up a side.
        if (!fish) continue;
        fish->curPosition = {at.x + dx, at.y + 2};
        fish->timeIntervalUpdate = 100;
        // The direction points back towards the player: a fish on the right heads left, and one on
        // the left heads right.
        fish->Move({dx > 0 ? -1.0f : 1.0f, 0.2f}, dx > 0 ? 80.0f : 280.0f);
        dx = -dx - 1;
    }
    // The pools must be declared before the Get calls below, which ask for the same names, the id
    // followed by "_Asset". One object per pool is enough, as each kind is used once.
    DeclareCompanionPools(GameConfigManager::Instance()->FishAssetsConfig, 1);
    auto& pm = engine::PoolManager::Instance();
    const char* kinds[] = {"minirobot", "miniflash", "mininija"};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* go = pm.Get(std::string(kinds[i]) + "_Asset", &gm->transform());
        ASSERT_TRUE(go);
        auto* mini = go->GetComponent<MinifishBehavior>();
        mini->Init(player, kinds[i]);
        // The companions line up behind the player, which faces right: at 2, 3 and 4 units to its
        // left and one unit lower.
        mini->SetPosition({at.x - 2.0f - static_cast<float>(i), at.y - 1});
        go->SetActive(true);
    }
    // Nothing in this test adds to the list, so a count of three shows that the companions join
    // their owner by themselves.
    EXPECT_EQ(player->ListMiniFish.size(), 3u);
    draw.drawEnabled = true;
    for (int i = 0; i < 20; ++i) {
        // The player is put back before every frame, so the view stays where the golden fish and
        // companions were placed.
        player->TeleportFishToPos(at);
        Frame();
    }
    auto dir = std::filesystem::path(SKEWERSEA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    auto png = dir / "golden_and_companions.png";
    // An older picture is removed first, so the size check can only pass on one written by this
    // run.
    std::filesystem::remove(png);
    ASSERT_TRUE(engine::Platform::SaveScreenshot(png));
    EXPECT_GT(std::filesystem::file_size(png), 20000u);
    // Gold shows in the frame.
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(engine::Platform::renderer().ReadPixels(px, w, h));
    int gold = 0;
    // Pixels are four bytes each, red first. A colour such as (255, 200, 40) counts as gold, while
    // white fails on green and blue. Testing i + 3 against the size keeps the reads in range and
    // also copes with an empty buffer.
    for (size_t i = 0; i + 3 < px.size(); i += 4)
        if (px[i] > 200 && px[i + 1] > 160 && px[i + 1] < 230 && px[i + 2] < 80) ++gold;
    EXPECT_GT(gold, 800) << "golden fish in view";
}

TEST_F(ModesWindowTest, TheHomeScreenShowsTheRenderedPreview) {
    engine::PlatformConfig c;
    c.mode = engine::PlatformMode::Offscreen;
    c.width = 1280;
    c.height = 720;
    c.keepLastFrame = true;
    ASSERT_TRUE(engine::Platform::Init(c));
    ReturningPlayer();
    ASSERT_TRUE(BootUntilHome(3000));
    // A few frames let the home screen put its preview together before it is looked up.
    Frames(10);
    auto* home = GUIManagerBase::instance()->GetGUI<ChoseFish>(GUIName::GUI_ChoseFishHandler);
    ASSERT_TRUE(home && home->FishRender);
    engine::GameObject* shown = engine::ui::TemplateRefs::FindByName(home->FishRender->gameObject(), "FishTexture");
    ASSERT_TRUE(shown) << "the rendered preview, not the still drawing";
    auto* image = shown->GetComponent<engine::ui::RawImage>();
    ASSERT_TRUE(image);
    // Id 0 means that no texture was handed to the image.
    EXPECT_NE(image->textureId, 0u);
    auto* stage = engine::GameObject::FindObjectOfType<FishRenderTexture>();
    // The image alone could show an empty texture, so the stage behind it is checked for a fish
    // and a blade.
    ASSERT_TRUE(stage && stage->fishGo && stage->bladeGo);
    auto dir = std::filesystem::path(SKEWERSEA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(engine::Platform::SaveScreenshot(dir / "home_preview.png"));
}
