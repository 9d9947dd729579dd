/*
 * Builds the fish objects of a match and passes spawn requests on to the live BotManager. Pools
 * have to be declared before anything is taken from them, so both BuildMatchObjects and
 * CreatePlayer do that first. Bots come from a pool whose builder is BuildFishObject, while the
 * player is built directly and then initialised from a record. Requests that need the BotManager
 * do nothing, or return null or zero, when none is live.
 */
#include "arena/fish/FishSpawner.h"

#include "arena/bots/BotController.h"
#include "arena/bots/BotManager.h"
#include "arena/fish/FishBase.h"
#include "arena/fish/PlayerController.h"
#include "arena/skills/SkillObjects.h"
#include "arena/visuals/FishArt.h"
#include "arena/visuals/FishRenderer.h"
#include "engine/Layers.h"
#include "engine/Pool.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/nav/NavMeshAgent2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/util/TagName.h"
#include "game/match/MatchLog.h"
#include "game/match/SushiCollect.h"

using engine::GameObject;

namespace {
// The scan collider's layer meets nothing: it only answers the bots' overlap queries.
int ScanLayerIndex() {
    int layer = engine::Layers::NameToLayer(FishSpawner::ScanLayer);
    // An unknown layer name falls back to layer 0 and leaves the collision settings alone, since
    // clearing them would affect everything else on that layer.
    if (layer < 0) return 0;
    engine::Physics2D::SetLayerCollisionMask(layer, 0);
    for (int i = 0; i < engine::Physics2D::kLayerCount; ++i) engine::Physics2D::IgnoreLayerCollision(layer, i, true);
    return layer;
}

// variant counts from 1, because it is reduced by one to index the colours. Variant 1 is drawn
// with radius 0.40 and variant 3 with 0.50, while the trigger radius stays 0.5 for all, so the
// size does not change how easily a piece is collected.
GameObject* BuildMeat(const std::string& name, int variant) {
    static const char* colours[] = {"#ff8a65", "#f06292", "#ffb74d"};
    auto* go = GameObject::Create(name);
    auto* s = go->AddComponent<engine::draw::SpriteRenderer>();
    s->SetShape(engine::draw::Shape::Circle(0.35f + 0.05f * static_cast<float>(variant),
                                            engine::Color::FromHex(colours[(variant - 1) % 3])));
    s->SetSortingLayer("Pickup");
    go->SetTag(TagName::Collectable);
    go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(0.5f);
    c->SetIsTrigger(true);
    go->AddComponent<SushiCollect>();
    return go;
}
}  // namespace

GameObject* FishSpawner::BuildFishObject(bool isPlayer) {
    return BuildFishObjectWith(isPlayer, [isPlayer](GameObject* go) {
        if (isPlayer) go->AddComponent<PlayerController>();
        else go->AddComponent<BotController>();
    });
}

// The callback runs after the rigidbody, scan collider and agent are added but before the renderer
// exists, so a controller added there can find the first three on the object and must not expect
// the renderer yet.
GameObject* FishSpawner::BuildFishObjectWith(bool isPlayer, const std::function<void(GameObject*)>& addController) {
    auto* go = GameObject::Create(isPlayer ? "Player" : "bot");
    go->SetTag(isPlayer ? TagName::Player : "Fish");
    go->SetLayer(ScanLayerIndex());
    go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Dynamic);
    auto* scan = go->AddComponent<engine::CircleCollider2D>();
    scan->SetRadius(1);
    scan->SetIsTrigger(true);
    auto* agent = go->AddComponent<engine::NavMeshAgent2D>();
    // The agent must not turn the object itself; the heading is handled by the fish code.
    agent->updateRotation = false;
    addController(go);
    FishRenderer::Create(go, !isPlayer);
    return go;
}

// Can be called repeatedly: a pool that exists is left as it is, so the bot count matters just on
// the call that first creates the bot pool.
void FishSpawner::DeclarePools(int bots) {
    auto& pm = engine::PoolManager::Instance();
    FishArt::DeclarePools();
    SkillPools::Declare();
    if (!pm.HasPool(BotManager::BotPool))
        pm.InitPool({BotManager::BotPool, [] { return BuildFishObject(false); }, bots, true, "bot"});
    for (int i = 1; i <= 3; ++i) {
        std::string name = "fishMeat" + std::to_string(i);
        // name and i are captured by value because the pool keeps the builder and may call it
        // after this loop has ended.
        if (!pm.HasPool(name)) pm.InitPool({name, [name, i] { return BuildMeat(name, i); }, 10, true, "remains"});
    }
}

void FishSpawner::BuildMatchObjects(GameObject& gamePlayRoot) {
    root_ = &gamePlayRoot;
    DeclarePools();
    auto* spawner = GameObject::Create("BotManager", &gamePlayRoot.transform());
    auto* manager = spawner->AddComponent<BotManager>();
    // The callback captures this, so the spawner has to live as long as the manager can raise the
    // event.
    manager->OnSpawnBotAction.Add([this](FishBehavior* fish) { onSpawnBot_.Invoke(fish); });
}

MatchFish* FishSpawner::CreateBotEvent() {
    BotManager* m = BotManager::Live();
    return m ? m->CreateBotEvent() : nullptr;
}

// The cast filters the input: null or a fish that is not a bot is ignored.
void FishSpawner::ForceKilled(MatchFish* bot) {
    if (auto* b = dynamic_cast<BotController*>(bot)) b->ForceKilled();
}

FishBase FishSpawner::PlayerRecord(const PlayerSpawnInfo& info) {
    FishBase data;
    data.Id = info.Id;
    data.Name = info.Name;
    data.Point = info.Point;
    data.CountryCode = info.CountryCode;
    data.ListMiniFishId = info.ListMiniFishId;
    data.FishData = info.fishData;
    data.BladeData = info.bladeData;
    // Without a trail the record keeps its default TrailData instead of copying a field that the
    // caller marked as not set.
    if (info.hasTrail) data.TrailData = info.trailData;
    return data;
}

MatchFish* FishSpawner::CreatePlayer(const PlayerSpawnInfo& info) {
    DeclarePools();
    GameObject* go = BuildFishObject(true);
    // The player is parented before Init places it. With no match root recorded, it stays where
    // Create put it.
    if (GameObject* root = root_.Get()) go->transform().SetParent(&root->transform(), false);
    auto* player = go->GetComponent<PlayerController>();
    player->Init(PlayerRecord(info), info.position);
    // Logged after Init because the values are read back from the player's own Data.
    MatchLog::Write("spawn", {{"id", player->Data.Id}, {"fish", player->Data.FishData.Id}, {"boss", false}});
    return player;
}

void FishSpawner::MoveBotAwayfromPlayer() {
    if (BotManager* m = BotManager::Live()) m->MoveBotAwayfromPlayer();
}

MatchFish* FishSpawner::InstanceRuinsGiant(engine::Transform* parent, engine::Vector2 position) {
    BotManager* m = BotManager::Live();
    return m ? m->InstanceRuinsGiant(parent, position) : nullptr;
}

// The skill is run with false, the opposite of the true used to start one, before it is removed
// from the set; the shield is then switched off as well.
void FishSpawner::MakeKillable(MatchFish* fish) {
    if (auto* f = dynamic_cast<FishBehavior*>(fish)) {
        f->passiveSkills.RunPassiveSkill(SkillEnum::ImmortalForever, false);
        f->passiveSkills.RemovePassiveSkill(SkillEnum::ImmortalForever);
        f->SetShieldActive(false);
    }
}

// Sets the field alone and skips UpdateBladeLevel, so none of that method's effects, such as the
// player's camera zoom, follow from this call.
void FishSpawner::HoldBladeLevel(MatchFish* fish, int level) {
    if (auto* f = dynamic_cast<FishBehavior*>(fish)) f->CurBladeLevel = level;
}

MatchFish* FishSpawner::SpawnBoss() {
    BotManager* m = BotManager::Live();
    return m ? m->SpawnBoss() : nullptr;
}

// The counter is raised by PlayerController::UpdateKill for bosses killed on the Ruins map.
int FishSpawner::KillBossCount() {
    BotManager* m = BotManager::Live();
    return m ? m->killBossCount : 0;
}
