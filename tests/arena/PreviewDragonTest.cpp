// The menu preview (a fish with its level-1 blade and its trail drawn into a texture on the
// layer "UI") and the dragon body's level-3 form after five kills.
#include <filesystem>

#include "FishFixture.h"
#include "arena/visuals/Blade.h"
#include "arena/visuals/FishAnimator.h"
#include "arena/visuals/FishBody.h"
#include "arena/visuals/FishDragonController.h"
#include "arena/visuals/FishPreviewProvider.h"
#include "arena/visuals/FishRenderTexture.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/draw/Camera.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Renderer.h"

using engine::Vector3;

namespace {
class PreviewDragonTest : public FishTest {
protected:
    void TearDown() override {
        FishTest::TearDown();
        // Shut down after the fixture, so that game objects holding textures go while the renderer
        // is still there.
        engine::Platform::Shutdown();
    }
    // Builds the bot by hand so that it carries the dragon's records. The looks are declared
    // first, because InitBot takes the body and blade from their pools. Both ids must exist in the
    // catalogue, as the lookups are dereferenced unchecked.
    BotController* DragonBot() {
        DeclareLooks("dragon", "dragonblade");
        auto* go = FishSpawner::BuildFishObject(false);
        auto* bot = go->GetComponent<BotController>();
        FishBase data = Record("100");
        data.FishData = *Configs().FishDataConfig.GetFishById("dragon");
        data.BladeData = *Configs().FishDataConfig.GetBladeById("dragonblade");
        BotLevelBase level;
        level.IntervalScan = level.IntervalMin = level.IntervalMax = 100;
        bot->InitBot(level, data, {0, 0});
        return bot;
    }
    // Gives null both when the fish has no body and when its body carries no dragon controller;
    // the test of an ordinary fish relies on the second case.
    static FishDragonController* DragonOf(FishBehavior* fish) {
        engine::Transform* body = fish->GetFishBody();
        return body ? body->gameObject()->GetComponent<FishDragonController>() : nullptr;
    }
};

// Checks the object and everything below it, inactive children included. The callback returns true
// from the first mismatch on, and the result stays false after that.
bool IsOnLayer(engine::GameObject* root, int layer) {
    bool all = true;
    root->WalkImpl(true, [&](const engine::GameObject* g) {
        if (g->layer() != layer) all = false;
        return !all;
    });
    return all;
}
}  // namespace

TEST_F(PreviewDragonTest, TheDragonTakesItsLevelThreeFormAtTheFifthKillAndLosesItInThePool) {
    BotController* dragon = DragonBot();
    FishDragonController* form = DragonOf(dragon);
    ASSERT_TRUE(form) << "the dragon body carries its controller";
    FishBody* body = form->GetComponent<FishBody>();
    // The level-1 blade position and the stats are noted before the first kill, as later checks
    // compare against them.
    const Vector3 bladeLv1 = form->blade_parent->transform().localPosition();
    const float speed = dragon->Data.FishData.MoveSpeed, rush = dragon->Data.FishData.RushSpeed;
    const int energy = dragon->Data.FishData.MaxEnergy;
    for (int i = 0; i < 5; ++i) {
        // Checked before each kill, so the last pass proves that four kills are not enough.
        EXPECT_FALSE(form->IsLevel3()) << i << " kills";
        dragon->UpdateKill(MakeBot(std::to_string(200 + i), {40, 40}));
    }
    // The stats rise within the fifth UpdateKill call, before a frame has run. The new shape comes
    // later, once the effect has played.
    EXPECT_FLOAT_EQ(dragon->Data.FishData.MoveSpeed, speed + 2);
    EXPECT_FLOAT_EQ(dragon->Data.FishData.RushSpeed, rush + 10);
    EXPECT_EQ(dragon->Data.FishData.MaxEnergy, energy + 5);
    Frame();
    EXPECT_TRUE(form->levelUp_Effect->activeSelf()) << "the level-up effect first";
    EXPECT_FALSE(form->IsLevel3());
    // A little over a second at 60 frames a second, enough for the effect to finish and the bodies
    // to swap.
    Frames(65);
    EXPECT_TRUE(form->IsLevel3());
    EXPECT_FALSE(form->fishDragon_lv1->activeSelf());
    EXPECT_FALSE(form->levelUp_Effect->activeSelf());
    // The body must point to the animator of the form being shown, or animations would play on the
    // hidden one.
    EXPECT_EQ(body->animator.Get(), form->animatorLv3.Get());
    EXPECT_FLOAT_EQ(form->blade_parent->transform().localPosition().x, 1.86f);
    EXPECT_FLOAT_EQ(body->circleColli2D->radius(), FishDragonController::kColliderRadiusLv3);
    dragon->UpdateKill(MakeBot("210", {40, 40}));
    // A sixth kill must not add the bonus again: the speed stays at 2 above the start, not 4.
    EXPECT_FLOAT_EQ(dragon->Data.FishData.MoveSpeed, speed + 2) << "only the fifth kill";

    // Back in the pool and out again: level 1.
    dragon->ReturnToPool();
    Frame();
    // The pooled object is switched off and reused, not destroyed, so form and body remain valid
    // pointers. Whatever the level-3 form changed has to be undone, or the next fish to take this
    // body would start with it.
    engine::GameObject* again = engine::PoolManager::Instance().Get("dragonBody");
    ASSERT_TRUE(again);
    EXPECT_EQ(again, form->gameObject()) << "the same pooled body";
    EXPECT_FALSE(form->IsLevel3());
    EXPECT_TRUE(form->fishDragon_lv1->activeSelf());
    EXPECT_EQ(body->animator.Get(), form->animatorLv1.Get());
    EXPECT_FLOAT_EQ(form->blade_parent->transform().localPosition().x, bladeLv1.x);
    EXPECT_FLOAT_EQ(form->blade_parent->transform().localPosition().y, bladeLv1.y);
}

TEST_F(PreviewDragonTest, AnOrdinaryBodyHasNoDragonForm) {
    BotController* bot = MakeBot("100", {0, 0});
    EXPECT_FALSE(DragonOf(bot));
    for (int i = 0; i < 5; ++i) bot->UpdateKill(MakeBot(std::to_string(200 + i), {40, 40}));
    // The bot has been through the same five kills as the dragon, and its speed is still that of a
    // fresh record.
    EXPECT_FLOAT_EQ(bot->Data.FishData.MoveSpeed, Record("x").FishData.MoveSpeed);
}

TEST_F(PreviewDragonTest, ThePreviewDrawsTheFishWithItsLevelOneBladeIntoATexture) {
    engine::PlatformConfig c;
    c.mode = engine::PlatformMode::Offscreen;
    c.width = 640;
    c.height = 360;
    c.keepLastFrame = true;
    // The platform has to be up first, because the preview draws into a texture of the renderer.
    ASSERT_TRUE(engine::Platform::Init(c));
    FishRenderTexture* preview = FishRenderTexture::Create();
    preview->Init("dragon", "dragonblade", "rainbow");
    ASSERT_TRUE(preview->fishGo && preview->bladeGo && preview->trailGo);
    EXPECT_EQ(preview->bladeGo->GetComponent<Blade>()->bladeLevel, 1) << "always the level-1 art";
    EXPECT_FALSE(preview->trailGo->activeSelf()) << "the trail shows only on the shop's trail page";
    const int ui = engine::Layers::NameToLayer(FishRenderTexture::Layer);
    EXPECT_TRUE(IsOnLayer(preview->fishGo.Get(), ui));
    ASSERT_TRUE(preview->Texture());
    // The preview camera sees its own layer and nothing else, so objects of the scene cannot slip
    // into the picture.
    EXPECT_EQ(preview->Camera()->cullingMask, 1u << ui);

    // An empty id keeps what is there; a new trail replaces the old one.
    engine::GameObject* trail = preview->trailGo.Get();
    preview->Init("", "", "");
    EXPECT_EQ(preview->trailGo.Get(), trail);

    // A menu shows the texture: here a sprite filling most of the view.
    auto* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<engine::draw::Camera>();
    cam->orthographicSize = 5;
    cam->backgroundColor = engine::Color::FromHex("#203040");
    // The main camera leaves out the preview's layer, so a fish seen in the frame can only have
    // come through the texture.
    cam->cullingMask = ~(1u << ui);
    auto* screen = engine::GameObject::Create("menu image")->AddComponent<engine::draw::SpriteRenderer>();
    // The view is 10 units high, or 36 pixels a unit at 360 lines. The image covers 324 pixels
    // each way and leaves 158 free at each side and 18 above and below, so the corner shows the
    // background.
    screen->size = {9, 9};
    screen->SetTexture(preview->Texture());
    Frames(2);
    auto dir = std::filesystem::path(SKEWERSEA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    auto png = dir / "menu_preview.png";
    std::filesystem::remove(png);
    ASSERT_TRUE(engine::Platform::SaveScreenshot(png));
    EXPECT_GT(std::filesystem::file_size(png), 5000u);
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(engine::Platform::renderer().ReadPixels(px, w, h));
    // The dragon's red shows inside the image; outside it the background stays.
    int red = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows follow one another, four bytes to a pixel: at a width of 640, x = 2 and y = 1
            // give (640 + 2) * 4 = 2568. The casts come before the multiplication, so the product
            // is worked out in size_t.
            size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            // The background (32, 48, 64) is far below the red limit, so only drawn parts of the
            // image can count.
            if (px[i] > 150 && px[i + 1] < 90 && px[i + 2] < 90) ++red;
        }
    EXPECT_GT(red, 500) << "the preview fish is drawn";
    size_t corner = 0;
    // The first byte is the red value of the corner pixel, 0x20 in the background colour, with a
    // margin of 4 for rounding.
    EXPECT_NEAR(px[corner], 0x20, 4);
}

TEST_F(PreviewDragonTest, MenusReachThePreviewThroughTheirPort) {
    FishPreviewProvider port;
    engine::GameObject* stage = port.CreateFishPreview(nullptr);
    ASSERT_TRUE(stage);
    port.InitFishPreview(stage, "sharky", "woodsword", "");
    // The port deals in plain game objects; the stage it returns carries the preview component,
    // which lets the test look behind the port.
    auto* preview = stage->GetComponent<FishRenderTexture>();
    ASSERT_TRUE(preview && preview->fishGo && preview->bladeGo);
    // An empty trail id on the first call leaves nothing to keep, so there is no trail object at
    // all.
    EXPECT_FALSE(preview->trailGo) << "no trail asked";
    EXPECT_EQ(port.FishPreviewTexture(stage), preview->Texture());
    // A menu without a stage gets no texture instead of a crash.
    EXPECT_FALSE(port.FishPreviewTexture(nullptr));
    port.InitFishPreview(stage, "no-such-fish", "", "");  // logged, nothing shown
    // An unknown id takes the earlier fish away, unlike an empty id, which keeps it.
    EXPECT_FALSE(preview->fishGo);
}

// The map popup previews its boss: bosses come from the boss list, not the fish catalogue.
TEST_F(PreviewDragonTest, ThePreviewDrawsABossFromTheBossList) {
    FishRenderTexture* preview = FishRenderTexture::Create();
    // The capture must exist before Init, as it collects the messages logged while it is alive.
    engine::log::Capture cap;
    preview->Init("kingcrab", "", "");
    EXPECT_TRUE(preview->fishGo) << "the boss is built";
    // This has to be checked before the next Init, whose unknown id logs the very same words.
    EXPECT_FALSE(cap.Contains("no fish or art"));
    preview->Init("nosuchfish", "", "");
    EXPECT_FALSE(preview->fishGo);
    // The message names the id in quotes, which ties it to this call and not to the boss.
    EXPECT_TRUE(cap.Contains("no fish or art \"nosuchfish\""));
}
