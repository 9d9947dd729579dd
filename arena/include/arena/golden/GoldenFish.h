#pragma once
// A neutral golden fish of a golden-fish map: it wanders between random arena points, never
// attacks and is not ranked. The player's blade kills it for a ten-second booster; it then
// scatters sushi and a bone and goes back to its pool ("<id>Body"). While it is out of view
// a sign at the screen edge shows where it swims.
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "game/match/FishState.h"

class FishBody;

class GoldenFish : public engine::Component {
public:
    enum class GoldenFishBooster { None = 0, Immortal10s = 1, X2SpeedAndEnergy10s = 2, IncreaseBlade50Percent10s = 3 };

    engine::Event<void(GoldenFish*)> OnKilled;
    GoldenFishBooster boosterType = GoldenFishBooster::None;
    engine::Ref<engine::GameObject> root;          // turned toward the heading
    engine::Ref<engine::GameObject> fishRenderer;  // the body, mirrored for left-facing headings
    engine::Ref<FishBody> animator;                // plays the state's animation
    engine::Ref<engine::GameObject> SignTran;      // off-screen sign, optional
    engine::Vector2 nextPosition;
    bool isInited = false, isDead = false;
    float timeIntervalUpdate = 0;
    engine::Vector2 curDirection;
    float currentAngles = 0;
    engine::Vector3 rootAngles, rendererAngles;
    engine::Vector2 curPosition;
    float currentSpeed = 0;
    FishState fishState = FishState::Idle;

    const std::string& Id() const { return id_; }
    bool IsDead() const { return isDead; }

    void Init(const std::string& id, engine::Vector2 position, float speed);
    void Killed();
    void Move(engine::Vector2 direction, std::optional<float> angle = std::nullopt);
    void ReturnToPool();
    void SetState(FishState state);
    // The sign for a fish at `fish` and a camera rectangle (centre, half extents).
    void PlaceSign(engine::Vector2 fish, engine::Rect cameraBound);

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void NextWanderPoint();
    std::string id_;
};
