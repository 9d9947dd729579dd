/*
 * Picks where the giant comes from and shows a warning for it. RandomCouplePoint sorts the
 * player's height into one of three bands, notes the band in the isShowWarning flags and draws one
 * of that band's two anchors. ShowWarning reads those flags, so it has to come after; LateUpdate
 * then keeps the shown warning at the side of the view.
 */
#include "game/match/EnvironmentRuins.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/draw/Camera.h"

using engine::Vector2;
using engine::Vector3;

void EnvironmentRuins::Awake() {
    if (!IsInstanceValid()) singleton = this;
}

int EnvironmentRuins::BandOf(float y) {
    // The top limit itself belongs to band 1 and the bottom limit to band 3.
    if (y >= kBandTop) return 1;
    if (y > kBandBottom) return 2;
    return 3;
}

Vector2 EnvironmentRuins::RandomCouplePoint(Vector2 playerPos) {
    // Draws 1 or 2, since the upper end is left out, so r - 1 is a valid index into the pair.
    int r = engine::Random::Global().Range(1, 3);
    int band = BandOf(playerPos.y);
    isShowWarning1 = band == 1;
    isShowWarning2 = band == 2;
    isShowWarning3 = band == 3;
    const engine::Ref<engine::GameObject>* pair[3][2] = {{&Pos1, &Pos2}, {&Pos3, &Pos4}, {&Pos5, &Pos6}};
    engine::GameObject* anchor = pair[band - 1][r - 1]->Get();
    if (!anchor) return playerPos;
    Vector3 p = anchor->transform().position();
    return {p.x, p.y};
}

int EnvironmentRuins::ShowWarning(float fromX) {
    HideWarnings();
    warningSide_ = fromX < 0 ? -1.0f : 1.0f;
    engine::GameObject* w = isShowWarning1 ? warning1.Get() : isShowWarning2 ? warning2.Get() : isShowWarning3 ? warning3.Get() : nullptr;
    if (w) w->SetActive(true);
    return isShowWarning1 ? 1 : isShowWarning2 ? 2 : isShowWarning3 ? 3 : 0;
}

void EnvironmentRuins::HideWarnings() {
    for (auto* w : {warning1.Get(), warning2.Get(), warning3.Get()})
        if (w) w->SetActive(false);
}

void EnvironmentRuins::LateUpdate() {
    // A shown warning stands at the edge of the view on the side the giant comes from, at
    // its band's height held inside the view.
    auto* cam = engine::draw::Camera::main();
    if (!cam) return;
    Vector3 c = cam->transform().position();
    float hw = cam->aspect() * cam->orthographicSize, hh = cam->orthographicSize;
    const engine::Ref<engine::GameObject>* warnings[3] = {&warning1, &warning2, &warning3};
    const engine::Ref<engine::GameObject>* anchors[3] = {&Pos1, &Pos3, &Pos5};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* w = warnings[i]->Get();
        if (!w || !w->activeSelf()) continue;
        engine::GameObject* a = anchors[i]->Get();
        float y = a ? a->transform().position().y : c.y;
        // Stays 1.5 units inside the edges: a half width of 8 puts it 6.5 from the centre.
        // std::clamp needs its low not above its high, so hh must be at least 1.5.
        w->transform().SetPosition({c.x + warningSide_ * (hw - 1.5f), std::clamp(y, c.y - hh + 1.5f, c.y + hh - 1.5f), 0});
    }
}
