#pragma once
// Scripted play of the eat-the-smaller-fish game: the pointer is held on a world point for a
// frame at a time, the way a finger steers the fish.
#include <functional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "minigames/minigame4/MiniGame4.h"

class MiniGame4Driver {
public:
    explicit MiniGame4Driver(GameController_Minigame04* b) : board(b) {}
    ~MiniGame4Driver() {
        if (held) engine::Input::InjectMouseButton(0, false, {0, 0});
    }

    GameController_Minigame04* board;
    bool held = false;

    PlayerController_Minigame04* Fish() const { return board->PlayerFish(); }
    static float DamageOf(engine::GameObject* go) { return go->GetComponent<BotController_Minigame04>()->Data.Damage; }

    void HoldAt(engine::Vector3 world) {
        auto* cam = board->MainCamera.Get()->GetComponent<engine::draw::Camera>();
        const engine::Vector3 s = cam->WorldToScreenPoint(world);
        if (!held) engine::Input::InjectMouseButton(0, true, {s.x, s.y});
        else engine::Input::InjectMouseMove({s.x, s.y});
        held = true;
        engine::Engine::Instance().RunFrames(1);
    }
    void Release() {
        engine::Input::InjectMouseButton(0, false, engine::Input::mousePosition());
        held = false;
        engine::Engine::Instance().RunFrames(1);
    }
    // The nearest fish still on the board that the player's fish can eat.
    engine::GameObject* NearestEatable() const {
        engine::GameObject* best = nullptr;
        float bestD = 1e9f;
        const engine::Vector3 at = Fish()->transform().position();
        for (auto& ref : board->list_Bots) {
            engine::GameObject* b = ref.Get();
            if (!b || !b->activeInHierarchy() || !b->GetComponent<engine::Collider2D>()->enabled()) continue;
            if (DamageOf(b) > Fish()->Data.Damage) continue;
            const float d = engine::Vector3::Distance(at, b->transform().position());
            if (d < bestD) bestD = d, best = b;
        }
        return best;
    }
    // Eats its way up until it can beat the boss, then swims into it. True once the boss is met.
    bool PlayToTheBoss(int limitFrames, const std::function<void()>& eachFrame = {}) {
        engine::GameObject* boss = board->Boss.Get();
        auto* bossCollider = boss->GetComponent<engine::Collider2D>();
        for (int f = 0; f < limitFrames && bossCollider->enabled(); ++f) {
            engine::GameObject* target = Fish()->Data.Damage >= DamageOf(boss) ? boss : NearestEatable();
            if (!target) return false;
            HoldAt(target->transform().position());
            if (eachFrame) eachFrame();
        }
        Release();
        return !bossCollider->enabled();
    }
    // The first stronger fish on the middle lane, between two rows of small ones.
    engine::GameObject* StrongOnTheMiddleLane() const {
        for (auto& ref : board->list_Bots)
            if (engine::GameObject* b = ref.Get();
                b && b->activeSelf() && DamageOf(b) > Fish()->Data.Damage * 4 && b->transform().position().y == 0)
                return b;
        return nullptr;
    }
    // Swims straight at `target` until a contact freezes the fish.
    bool SwimInto(engine::GameObject* target, int limitFrames) {
        for (int f = 0; f < limitFrames && !Fish()->IsStopMove; ++f) HoldAt(target->transform().position());
        Release();
        return Fish()->IsStopMove;
    }
};
