/*
 * Answers what map mode and turn speed apply now, and does the angle arithmetic for swimming
 * looks. A live match is asked first, then the loaded configuration, then built-in defaults, so
 * callers need no match to get an answer.
 */
#include "VisualContext.h"

#include <algorithm>
#include <cmath>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Transform.h"
#include "game/hud/Existing.h"
#include "game/match/GamePlayManager.h"

namespace visuals {

MapMode CurrentMapMode() {
    if (auto* gm = GamePlayManager::Live()) return gm->CurMapMode();
    auto* cfg = Existing<GameConfigManager>();
    auto* uds = Existing<UserDataService>();
    if (!cfg || !uds || !uds->userData) return MapMode::Default;
    if (MapData* map = cfg->FishDataConfig.GetMapById(uds->userData->MapIdSelected)) return map->MapMode;
    return MapMode::Default;
}

float RotateSpeed() {
    if (auto* gm = GamePlayManager::Live()) return gm->Setup().config.RotateSpeed;
    if (auto* cfg = Existing<GameConfigManager>()) return cfg->GamePlayConfig.RotateSpeed;
    return GamePlayConfig{}.RotateSpeed;
}

}  // namespace visuals

namespace visuals {

float DeltaAngle(float a, float b) {
    // fmod leaves up to a full turn either way, so one correction is enough: from 350 to 10 gives
    // -340, then 20.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

float Wrap360(float a) {
    // fmod keeps the sign of its input, so -30 stays -30 and becomes 330 here.
    float r = std::fmod(a, 360.0f);
    return r < 0 ? r + 360 : r;
}

float TurnAngle(float current, float target, float maxDegrees) {
    // A negative limit would hand std::clamp reversed bounds, which is undefined.
    float limit = std::max(0.0f, maxDegrees);
    return Wrap360(current + std::clamp(DeltaAngle(current, target), -limit, limit));
}

}  // namespace visuals

namespace visuals {

void PoseHeading(engine::Transform* root, engine::Transform* art, float rootAngle) {
    if (root && root->localRotation() != rootAngle) root->SetLocalRotation(rootAngle);
    if (!art) return;
    float flip = FacesLeft(rootAngle) ? -1.0f : 1.0f;
    if (art->localRotation() != 90) art->SetLocalRotation(90);
    if (art->localScale().y != flip) art->SetLocalScale({1, flip, 1});
}

}  // namespace visuals
