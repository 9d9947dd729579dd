/*
 * Shows a floating "+ value" text for coins by handing its own settings to the shared
 * floating-text code. Create leaves the object transparent and parked far away at (5000, 5000),
 * where it also returns after each run.
 */
#include "game/hud/CoinPoinFloating.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/draw/TextMesh.h"
#include "game/hud/FloatingText.h"

void CoinPoinFloating::Init(int coinValue, engine::Vector3 lastLocalPos) {
    floating::Play(*this, mPoint.Get(), mSequence, "+ " + std::to_string(coinValue), lastLocalPos,
                   {Rise, MoveTime, FadeTime, engine::Vector3{5000, 5000, 0}});
}

CoinPoinFloating* CoinPoinFloating::Create(engine::Transform* parent) {
    auto* go = engine::GameObject::Create("CoinPoinShow", parent);
    auto* c = go->AddComponent<CoinPoinFloating>();
    c->mPoint = floating::MakeText(go, engine::Color::FromHex("#FFD23F"), engine::Color::FromHex("#5A3A00"), 0.75f);
    go->transform().SetLocalPosition({5000, 5000, 0});
    return c;
}
