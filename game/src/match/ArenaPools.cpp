/*
 * Builds the energy, coin and chest pickups from drawn shapes and registers their pools. Declare
 * gives the pool manager a name, a builder and a size for each kind. The builders share two
 * helpers: Sprite puts shapes on one sorting layer, and Body adds the tag, the kinematic rigidbody
 * and the trigger collider.
 */
#include "game/match/ArenaPools.h"

#include "engine/Pool.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/util/TagName.h"
#include "game/match/AlgaeEnergy.h"
#include "game/match/ChestCollect.h"
#include "game/match/CoinCollect.h"

using engine::Color;
using engine::GameObject;
using engine::draw::Shape;
using engine::draw::SpriteRenderer;

namespace {
constexpr const char* kLayer = "Pickup";

SpriteRenderer* Sprite(GameObject* go, const Shape& shape, int order) {
    auto* s = go->AddComponent<SpriteRenderer>();
    s->SetShape(shape);
    s->SetSortingLayer(kLayer);
    // The builders give the main shape order 0 and the detail on it order 1, so the detail draws
    // in front within the shared layer.
    s->sortingOrder = order;
    return s;
}

// A trigger body so the pickup meets the static barriers and the fishes' queries.
void Body(GameObject* go, float radius) {
    go->SetTag(TagName::Collectable);
    // Kinematic, so physics forces and gravity do not move the pickup; its movement has to come
    // from code.
    go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(radius);
    c->SetIsTrigger(true);
}

GameObject* BuildAlga() {
    auto* go = GameObject::Create("energy");
    Sprite(go, Shape::Ellipse({0.5f, 1.1f}, Color::FromHex("#5fd35a")).WithOutline(Color::FromHex("#2e7d32"), 0.06f), 0);
    // The leaf is a child, so its offset and tilt are relative to the alga and it follows when the
    // pickup moves.
    auto* leaf = GameObject::Create("leaf", &go->transform());
    leaf->transform().SetLocalPosition({0.22f, 0.15f, 0});
    leaf->transform().SetLocalRotation(-35);
    Sprite(leaf, Shape::Ellipse({0.3f, 0.6f}, Color::FromHex("#8be07e")), 1);
    Body(go, 0.5f);
    go->AddComponent<AlgaeEnergy>();
    return go;
}

GameObject* BuildCoin() {
    auto* go = GameObject::Create("coincollect");
    Sprite(go, Shape::Circle(0.9f, Color::FromHex("#ffd23f")).WithOutline(Color::FromHex("#c99700"), 0.1f), 0);
    auto* mark = GameObject::Create("mark", &go->transform());
    Sprite(mark, Shape::Rectangle({0.14f, 0.45f}, Color::FromHex("#c99700")), 1);
    Body(go, 0.5f);
    auto* coin = go->AddComponent<CoinCollect>();
    coin->DropSpeed = 3;
    coin->BotPos = -50;
    return go;
}

GameObject* BuildChest() {
    auto* go = GameObject::Create("chestcollect");
    Sprite(go, Shape::RoundedRectangle({1.8f, 1.1f}, 0.12f, Color::FromHex("#8d5524")).WithOutline(Color::FromHex("#f6c453"), 0.1f), 0);
    auto* lid = GameObject::Create("ChestAnim", &go->transform());
    // The lid's parent sits at the top left corner of the 1.8 by 1.1 body: half of each size gives
    // (-0.9, 0.55). Turning this object swings the lid about that corner like a hinge.
    lid->transform().SetLocalPosition({-0.9f, 0.55f, 0});
    auto* lidArt = GameObject::Create("lid", &lid->transform());
    // The 0.9 undoes the parent's shift, so the lid's art is centred over the chest at x 0 and y
    // 0.75.
    lidArt->transform().SetLocalPosition({0.9f, 0.2f, 0});
    Sprite(lidArt, Shape::RoundedRectangle({1.9f, 0.45f}, 0.15f, Color::FromHex("#a0522d")).WithOutline(Color::FromHex("#f6c453"), 0.08f), 1);
    Body(go, 0.9f);
    auto* chest = go->AddComponent<ChestCollect>();
    chest->ChestAnim = lid;
    return go;
}
}  // namespace

void ArenaPools::Declare(int energySize, int coinSize, int chestSize) {
    auto& pm = engine::PoolManager::Instance();
    // Inside this class CoinCollect and ChestCollect are pool names and hide the component types
    // of the same name, which the builders above use. Names returns the same three, so a pool
    // added here belongs there too.
    pm.InitPool({Energy, BuildAlga, energySize, true, "single"});
    pm.InitPool({CoinCollect, BuildCoin, coinSize, true, "single"});
    pm.InitPool({ChestCollect, BuildChest, chestSize, true, "single"});
}

std::vector<std::string> ArenaPools::Names() { return {Energy, CoinCollect, ChestCollect}; }
