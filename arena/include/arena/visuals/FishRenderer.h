#pragma once
// The visual root of an arena fish: assembles body, blade, trail, name tag and crown from
// named pools, turns the fish toward its heading (mirroring the art when it heads left),
// keeps the name tag and the off-screen marker in place, and passes the trigger contacts
// of body and blade on to its fish. All game logic stays in the fish.
//
// Pools: body  = fish asset id + "Body", blade = blade asset id + "_" + level (1..3),
// trail = trail asset id + "Trail", head = fish asset id + "Head", name tag "playerName",
// crown "crown", snowball "snowBall".
#include <functional>
#include <string>
#include <vector>

#include "game/match/FishState.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

class MatchFish;
class FishBody;
class Blade;
class FishCrown;
class FishTrail;
class FishName;
class FishSnowBall;

class FishRenderer : public engine::Component {
public:
    using ContactCallback = std::function<void(engine::Collider2D*)>;
    ContactCallback OnFishBodyCollider2D;
    ContactCallback OnBladeCollider2D;

    engine::Ref<MatchFish> Owner;  // the fish this renderer shows
    engine::Ref<engine::GameObject> Root;      // turns with the heading
    engine::Ref<engine::GameObject> Renderer;  // mirrors the art
    engine::Ref<engine::GameObject> ShieldGo, ShieldInvincibleGo, TargetGo;
    engine::Ref<FishName> UserName;
    engine::Ref<engine::GameObject> SignTran, SignNormalGo, SignTargetGo;  // optional marker

    engine::Vector3 rootAngles, rendererAngles;
    float currentAngles = 0;
    engine::Ref<FishBody> fishBody;
    engine::Ref<Blade> blade;
    engine::Ref<FishCrown> crown;
    engine::Ref<FishTrail> trail;
    engine::Vector3 curTranPos;
    bool isBoss = false, isOwnerControl = true, isSyncInFishBehavior = false;
    engine::Vector3 curUserNamePos, curUserNameScale{1, 1, 1}, velocity;
    int userNameFrame = -2;  // the frame the name tag last followed the fish

    // Builds the renderer's own objects (root, renderer, shields, target mark) under the
    // fish object; withMarker adds the off-screen marker. Answers the renderer.
    static FishRenderer* Create(engine::GameObject* fish, bool withMarker = false);

    engine::Vector3 RootAngle() const { return rootAngles; }
    float CurAngles() const { return currentAngles; }
    Blade* GetBlade() const;
    std::vector<std::string> GetLishHead() const;
    engine::Transform* GetFishBody() const;

    void Init(MatchFish* owner, const std::string& username, const std::string& fishAssetId,
              const std::string& bladeAssetId, int bladeLevel, bool isBoss, const std::string& countryCode,
              const std::string& trailAssetId);
    void CreateBody(const std::string& assetId);
    void CreateTrail(const std::string& assetId);
    void CreateBlade(const std::string& bladeAssetId, int level, bool isUpgrade);
    void CreateFishName(const std::string& name, const std::string& countryCode);
    void CreateCrown(int rank);
    // Places a pooled snowball at the blade and answers it, for the fish to take; null when
    // there is no body or no ball.
    FishSnowBall* CreateSnowBall();
    void ChangeBody(const std::string& fishAssetId);
    void AddHead(const std::string& fishAssetId);
    void SetFishState(FishState state);
    // The body's short bite look after a kill.
    void PlayBite();
    void SetAngle(float angle) { currentAngles = angle; }
    void SetShield(bool isActive, bool isInvincible);
    void SetTarget(bool isActive);
    void SetActiveUsername(bool isActive);
    void SetFishNameColor(engine::Color color);
    void SetScaleBlade(float scalePlus);
    void ResetFishBodyEffect();
    void MultiplayerSync(MatchFish* fishParent, bool isInControl);
    void ReturnToPool();
    void ReturnFishBodyToPool();
    void ReturnBladeToPool();
    void ReturnCrownToPool();
    void ReturnTrailToPool();
    void ReturnUsernameToPool();
    void ReturnSnowBallToPool();
    void UpdateUserNamePosition(bool isForce);

    // The heading step alone: rootAngles.z toward currentAngles by at most maxDegrees
    // along the shorter arc; the renderer mirrors when 0 < z < 180.
    void TurnToward(float maxDegrees);
    bool IsMirrored() const { return rendererAngles.y == 180; }
    // True when the point lies inside the camera rectangle (centre, half extents), edges in.
    static bool InsideCameraBound(engine::Vector2 p, engine::Vector2 centre, engine::Vector2 halfSize);

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void ApplyRenderer();
    void UpdateMarker();
    // The transform the name tags hang under: the match's name layer, else the scene root.
    engine::Transform* NameLayer() const;
    std::string trailAssetId_;  // the fish's own trail, kept for a body change
};
