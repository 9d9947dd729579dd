// Every map of the catalogue loads as a scene into "GamePlay" with its barriers, background
// and navigation mesh; each is drawn offscreen with pickups and a followed target, and saved.
#include <filesystem>
#include <map>

#include "ArenaFixture.h"
#include "data/config/GameConfigManager.h"
#include "engine/Pool.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/SortingLayers.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/nav/NavMesh2D.h"
#include "engine/platform/Platform.h"
#include "game/match/AlgaeEnergy.h"
#include "game/match/ArenaPools.h"
#include "game/match/CoinGameplayManager.h"
#include "game/match/EnergyRefill.h"
#include "game/match/MapSceneBuilder.h"

using engine::GameObject;
using engine::Vector2;

namespace {
class MapSceneTest : public ArenaTest {
protected:
    // A failed ASSERT leaves the test body early, so the clean-up sits here. The draw system is a
    // shared instance and its flag would carry over to later tests; the platform goes down last,
    // after the arena.
    void TearDown() override {
        engine::draw::DrawSystem::Instance().drawEnabled = true;
        ArenaTest::TearDown();
        engine::Platform::Shutdown();
    }
    // A stand-in for the match scene: the camera and the coin spawner.
    static void RegisterGamePlay() {
        // The function runs when the scene is loaded, so each map gets a new camera and coin
        // spawner. The camera's size of 12 is the base for the zoom check further down.
        engine::SceneManager::Register("GamePlay", [](engine::Scene&) {
            auto* camGo = GameObject::Create("Main Camera");
            camGo->SetTag("MainCamera");
            camGo->AddComponent<engine::draw::Camera>()->orthographicSize = 12;
            camGo->AddComponent<CameraController>();
            GameObject::Create("CoinManager")->AddComponent<CoinGameplayManager>();
        });
    }
    static bool Load(const std::string& name, engine::LoadSceneMode mode) {
        auto op = engine::SceneManager::LoadSceneAsync(name, mode);
        // A failed load can also be done, so both are tested.
        return FramesUntil([&] { return op->isDone(); }, 20) && !op->failed();
    }
    static GameObject* Target() {
        auto* fish = GameObject::Create("target fish");
        auto* s = fish->AddComponent<engine::draw::SpriteRenderer>();
        s->SetShape(engine::draw::Shape::Ellipse({3, 1.4f}, engine::Color::FromHex("#ff8c1a"))
                        .WithOutline(engine::Color::FromHex("#7a3b00"), 0.12f));
        // The layer matters: the drawn frame is later searched for something on "Fish".
        s->SetSortingLayer("Fish");
        return fish;
    }
};
}  // namespace

TEST_F(MapSceneTest, EveryMapLoadsDrawsAndIsSaved) {
    engine::PlatformConfig pc;
    pc.mode = engine::PlatformMode::Offscreen;
    ASSERT_TRUE(engine::Platform::Init(pc));
    auto dir = std::filesystem::path(SKEWERSEA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    // The catalogue names the map scenes.
    auto* services = GameObject::Create("GameServices");
    // Each Single load clears the previous scenes. The config manager must survive that, because
    // catalogue is a reference into it and is used throughout the loop.
    engine::DontDestroyOnLoad(services);
    services->AddComponent<GameConfigManager>();
    const auto& catalogue = GameConfigManager::Instance()->FishDataConfig.MapDatas;
    ASSERT_EQ(catalogue.size(), 10u);
    RegisterGamePlay();
    MapSceneBuilder::RegisterAll();
    auto ids = MapSceneBuilder::MapAssetIds();
    ASSERT_EQ(ids.size(), catalogue.size()) << "one scene per map file, named by the catalogue";
    for (size_t i = 0; i < catalogue.size(); ++i) EXPECT_EQ(ids[i], catalogue[i].AssetId);
    BeginWith([](ArenaSetup& s) { s.GameplayMode = GameMode::Online; });
    auto& draw = engine::draw::DrawSystem::Instance();
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(std::filesystem::exists(MapDefinition::PathOf(id)));
        // Opened before the load, so a map that falls back to the open map or has an unknown key
        // fails here with its name in the trace.
        engine::log::Capture cap;
        // The order matters: Single drops the previous map along with its scene, and Additive then
        // keeps the new camera and spawner. The other way round, the map would be unloaded again.
        ASSERT_TRUE(Load("GamePlay", engine::LoadSceneMode::Single));
        ASSERT_TRUE(Load(id, engine::LoadSceneMode::Additive));
        EXPECT_FALSE(cap.Contains("MapDefinition")) << "the map file has problems";
        ASSERT_TRUE(EnvironmentManager::IsInstanceValid());
        auto* env = EnvironmentManager::Instance();
        ASSERT_NE(engine::SceneManager::GetSceneByName(id), nullptr);
        EXPECT_EQ(env->gameObject()->scene()->name(), id);
        EXPECT_FALSE(env->ListBarrier.empty());
        for (auto& b : env->ListBarrier) {
            EXPECT_TRUE(b->CompareTag(TagName::Barrier));
            EXPECT_NE(b->GetComponent<engine::PolygonCollider2D>(), nullptr);
        }
        env->Init();
        // Init skips barriers without a usable collider, so equal sizes mean that each one gave an
        // outline.
        EXPECT_EQ(env->listRect.size(), env->ListBarrier.size());
        EXPECT_GT(env->listValid.size(), env->listNotValid.size());

        // The mesh joins the open water: two far apart open points have a path.
        engine::NavMesh2D* mesh = engine::NavMesh2D::Active();
        ASSERT_NE(mesh, nullptr);
        // Both points are 4 units in from the top corners, so the path has to cross nearly the
        // whole width of the map.
        Vector2 a{env->MinXBound() + 4, env->MaxYBound() - 4}, b{env->MaxXBound() - 4, env->MaxYBound() - 4};
        EXPECT_TRUE(mesh->PathExists(a, b));

        // Pickups, a followed target in a corner, the camera clamped there.
        ArenaPools::Declare();
        auto* spawner = CoinGameplayManager::Current();
        ASSERT_NE(spawner, nullptr);
        spawner->Init();
        spawner->curGameState = GameState::Playing;
        // Lives on the stack for this pass only; Current() hands out the pointer by reference,
        // which is why it can be set here and must be cleared below.
        EnergyRefill refill;
        EnergyRefill::Current() = &refill;
        // The software renderer only draws the frame that is saved; the simulated frames
        // run the same logic without it.
        draw.drawEnabled = false;
        auto* cc = CameraController::Instance();
        auto* fish = Target();
        fish->transform().SetPosition(cc->RandomPos());
        cc->Player = fish;
        cc->FollowPlayer();
        // Four seconds of play give the spawner and the refill time to put out the pickups that
        // the drawn frame must contain.
        for (int f = 0; f < 60 * 4; ++f) {
            refill.CreateEnergy(nullptr, 300);
            Frame();
        }
        // 8 units above the lower bound is less than the view's half height of 12, so the camera
        // cannot centre on the target and has to stop at the anchors.
        fish->transform().SetPosition({env->MinXBound() + 6, env->MinYBound() + 8, 0});
        for (int f = 0; f < 60 * 3; ++f) Frame();
        engine::Rect view = cc->CameraBound();
        EXPECT_NEAR(view.x - view.width, env->Left->transform().position().x, 0.05f);
        EXPECT_NEAR(view.y - view.height, env->Bottom->transform().position().y, 0.05f);
        // A scale of 0.6 enlarges by 0.6 / 4 = 0.15, from 12 to 13.8. It takes 0.5 s, and the 45
        // frames are 0.75 s.
        cc->SetZoom(0.6f, 0.5f, 0, false);
        for (int f = 0; f < 45; ++f) Frame();
        EXPECT_NEAR(cc->mCamera->orthographicSize, 12 * 1.15f, 1e-3f);
        // Must be on before the next Frame, or there would be no commands to count and no picture
        // to save.
        draw.drawEnabled = true;
        Frame();
        // The frame holds the water, every barrier and pickups.
        std::map<int, int> perLayer;
        // Commands without vertices draw nothing and are left out, so the counts stand for visible
        // shapes.
        for (const auto& cmd : draw.world().commands())
            if (!cmd.vertices.empty()) ++perLayer[cmd.sortingLayer];
        EXPECT_GT(perLayer[engine::draw::SortingLayers::Value("Background")], 0);
        EXPECT_GE(perLayer[engine::draw::SortingLayers::Value("Map")], static_cast<int>(env->ListBarrier.size()));
        EXPECT_GT(perLayer[engine::draw::SortingLayers::Value("Pickup")], 0);
        EXPECT_GT(perLayer[engine::draw::SortingLayers::Value("Fish")], 0);
        auto png = dir / (id + ".png");
        ASSERT_TRUE(engine::Platform::SaveScreenshot(png));
        EXPECT_GT(std::filesystem::file_size(png), 1000u);
        // refill is destroyed at the end of this pass, so the shared pointer is cleared first.
        EnergyRefill::Current() = nullptr;
        // Empties the pools, so that no pooled object of this map is handed out in the next; the
        // next pass declares them again.
        engine::PoolManager::Instance().RemoveAll();
    }
}

TEST_F(MapSceneTest, MissingOrBrokenMapDataFallsBackToAnOpenMap) {
    engine::log::Capture cap;
    MapDefinition def = MapDefinition::Load("no_such_map");
    EXPECT_TRUE(cap.Contains("MapDefinition::Load:: cannot read map \"no_such_map\""));
    // The fallback keeps the requested id, so callers still see which map they asked for.
    EXPECT_EQ(def.Id, "no_such_map");
    EXPECT_TRUE(def.Barriers.empty());
    EXPECT_LT(def.Left, def.Right);

    MapDefinition bad;
    bad.Id = "bad";
    bad.Left = 10;
    bad.Right = -10;
    bad.Barriers.push_back({});                              // no points
    // Five numbers are two points and half of a third, so the barrier is dropped. The one below
    // has six, a full triangle, and stays.
    bad.Barriers.push_back(MapBarrierDef{"odd", "rock", 0, 0, 0, 1, 1, {0, 0, 1, 0, 1}, "#fff", "#000"});
    bad.Barriers.push_back(MapBarrierDef{"ok", "rock", 0, 0, 0, 1, 1, {0, 0, 1, 0, 1, 1}, "#fff", "#000"});
    // Validate repairs the definition in place: the unusable barriers go, the good one stays, and
    // the bounds come back in order.
    bad.Validate();
    EXPECT_LT(bad.Left, bad.Right);
    ASSERT_EQ(bad.Barriers.size(), 1u);
    EXPECT_EQ(bad.Barriers[0].Name, "ok");
    EXPECT_TRUE(cap.Contains("reversed bounds"));
}
