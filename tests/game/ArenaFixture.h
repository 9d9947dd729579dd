/*
 * Builds the map, barriers and camera that match tests need, out of real engine objects. A test
 * normally calls MakeArena first, then adds barriers to the manager it returned or makes a camera,
 * and steps frames itself. The match record is shared static state, so it is reset on both sides
 * of a test.
 */
#pragma once
// A match-like arena for tests: anchors, barriers, a camera with its controller.
#include <vector>

#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "framework/util/PolygonUtils.h"
#include "framework/util/TagName.h"
#include "game/match/ArenaSetup.h"
#include "game/match/CameraController.h"
#include "game/match/EnvironmentManager.h"
#include "support/EngineFixture.h"

class ArenaTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ArenaSetup::Reset();
    }
    void TearDown() override {
        ArenaSetup::Reset();
        EngineTest::TearDown();
    }
    // The match record the arena reads, with one field changed.
    template <class F>
    static void BeginWith(F change) {
        // Starts from a default record, so a test states just the field it cares about. The
        // callable must take the record by reference, or its change is lost.
        ArenaSetup s;
        change(s);
        ArenaSetup::Begin(s);
    }
    // Anchors at the given edges, no paddings.
    EnvironmentManager* MakeArena(float left, float right, float bottom, float top) {
        auto* root = engine::GameObject::Create("Map");
        auto* env = root->AddComponent<EnvironmentManager>();
        // Places an anchor in world space under the map. Each one matters for a single axis, so
        // the other coordinate is left at 0.
        auto anchor = [&](const char* n, float x, float y) {
            auto* a = engine::GameObject::Create(n, &root->transform());
            a->transform().SetPosition({x, y, 0});
            return engine::Ref<engine::GameObject>(a);
        };
        env->Left = anchor("Left", left, 0);
        env->Right = anchor("Right", right, 0);
        env->Bottom = anchor("Bottom", 0, bottom);
        env->Top = anchor("Top", 0, top);
        return env;
    }
    // The points are relative to pos. The object is both tagged and added to ListBarrier, so it
    // can be found by tag as well as through the manager.
    engine::GameObject* AddBarrier(EnvironmentManager* env, engine::Vector2 pos, std::vector<engine::Vector2> pts) {
        auto* go = engine::GameObject::Create("barrier");
        go->SetTag(TagName::Barrier);
        go->transform().SetPosition(pos);
        go->AddComponent<engine::PolygonCollider2D>()->SetPath(0, std::move(pts));
        env->ListBarrier.emplace_back(go);
        return go;
    }
    CameraController* MakeCamera(float size) {
        auto* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        auto* cam = go->AddComponent<engine::draw::Camera>();
        // Must be set before the frame below, since the controller takes its base size from it
        // then.
        cam->orthographicSize = size;
        auto* cc = go->AddComponent<CameraController>();
        Frame();  // Start saves the base size
        return cc;
    }
    // Corners run counter-clockwise around the local origin: half = 2 gives a square from -2 to 2,
    // four units wide.
    static std::vector<engine::Vector2> Square(float half) {
        return {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    }
};
