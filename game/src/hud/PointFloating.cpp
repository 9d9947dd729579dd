/*
 * Shows a "+ N" score text that rises and fades. Create builds the object and its text, then Init
 * hands that text to floating::Play.
 */
#include "game/hud/PointFloating.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/draw/TextMesh.h"
#include "game/hud/FloatingText.h"

void PointFloating::Init(int numberPoint, engine::Vector3 lastLocalPos) {
    floating::Play(*this, mPoint.Get(), mSequence, "+ " + std::to_string(numberPoint), lastLocalPos,
                   {Rise, MoveTime, FadeTime, std::nullopt});
}

PointFloating* PointFloating::Create(engine::Transform* parent) {
    auto* go = engine::GameObject::Create("PlayerPointWhenKill", parent);
    auto* c = go->AddComponent<PointFloating>();
    // Init reads mPoint, so it has to be set before Create returns.
    c->mPoint = floating::MakeText(go, engine::Color::FromHex("#FFE36A"), engine::Color::FromHex("#7A3A00"), 0.9f);
    return c;
}
