#pragma once
// The snowball of the snowball map (pool "snowBall"): attached to a fish at its blade while
// the fish rolls and grows it, then flying straight ahead once released. It bursts at the
// end of its flight, on any contact while it is not both full-size and flying, and when its
// owner dies; a full-size flying ball goes through the fish it kills and carries their heads.
#include <string>
#include <vector>

#include "arena/fish/FishSnowBall.h"
#include "engine/Object.h"

namespace engine {
class Collider2D;
}
class FishBehavior;
class SnowBallTrigger;

class SnowBallBase : public FishSnowBall {
public:
    static constexpr const char* PoolName = "snowBall";
    static constexpr const char* ExplosionPool = "explosionSnow";

    float currentTime = 0;  // flight time so far
    float Speed = 0;        // flight speed
    bool isInit = false;    // attached to a fish
    engine::Ref<FishBehavior> owner;
    bool isPlaySound = false;  // the full-size sound was played
    std::vector<engine::Ref<engine::GameObject>> lishHead;  // skewered heads, in order
    std::vector<engine::Ref<engine::GameObject>> lishPos;   // head slots, in order
    engine::Ref<SnowBallTrigger> trigger;                   // carries the collider and the heads

    void Init(FishBehavior* fish) override;
    void ReturnToPool() override;
    // A head of the fish's art on the next free slot (full-size or flying balls only).
    void AddHeadToSnowBall(const std::string& fishAssetId);
    void ReturnHeadToPool();
    // A contact after the owner judged it: another ball or a fish body bursts a ball that is
    // not both full-size and flying; a full-size flying ball takes the head of `killed`.
    void OnBallCollider2D(engine::Collider2D* collider, FishBehavior* killed);

    // The pooled ball: its looks, its trigger and four head slots.
    static engine::GameObject* Build();
    // An explosion from its pool at a world point, under the match controller's object.
    static void SpawnExplosion(engine::Vector3 worldPosition);

protected:
    void Update() override;
};
