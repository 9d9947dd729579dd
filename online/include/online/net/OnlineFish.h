#pragma once
// A networked fish of a room match as the match host drives it: the receiving side of the
// events, each running the fish's own base operation (never the sending override).
#include <string>

#include "arena/fish/FishBase.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "online/net/OnlineWire.h"

class OnlineFish {
public:
    virtual ~OnlineFish() = default;

    // The player fish's owner user id, or the bot's view id as decimal text.
    virtual std::string OnlineId() const = 0;
    // This client owns (drives) the fish.
    virtual bool IsMine() const = 0;
    virtual bool IsOnlineDead() const = 0;

    virtual void InitOnlinePlayer(const std::string& recordJson) {}
    virtual void InitOnlineBot(const std::string& recordJson, const std::string& levelJson) {}
    virtual void OnDirectionReponse(const FishMoveMessage& m) = 0;
    virtual void OnRushReponse(const FishRushMessage& m) = 0;
    virtual void OnlineFunctionKilled(OnlineFish* killer) = 0;
    virtual void UpdatePointOnline(int point) = 0;
    virtual void OnlineCheckPassiveSkill() = 0;
    virtual void OnlineCheckPassiveSkillEquip(bool isRevive) = 0;
    virtual void OnlineCheckPassiveSkillAlgae() = 0;
    virtual void OnlineCheckPassiveSkillPerKill(const FishBase& fishKilled) = 0;
    virtual void OnlineCheckPassiveSkillPerSushi() = 0;
    virtual void OnlinecheckPassiveSkillWhenLevelUp() = 0;
    virtual void OnlineSpawnDartFloating(const std::string& id, engine::Vector3 position, engine::Vector3 rotation) = 0;
    virtual void OnlineSpawnDartForward(const std::string& id, engine::Vector3 position, engine::Vector3 rotation) = 0;
    virtual void OnlineSpawnChillyWaveFloating(const std::string& id, engine::Vector3 position, engine::Vector3 rotation) = 0;
    virtual void OnlineSwapBody(const std::string& newFishId) = 0;
    // The service moved the fish's network object to another owner.
    virtual void OnOwnershipTransfered() {}
    // The engine object whose life is the fish's (the component implementing it); null for
    // a fish that is no engine object.
    virtual const engine::Object* OnlineObject() const { return nullptr; }

    int CurrentPing = 0;
};

// A handle to a networked fish kept across frames: an engine::Ref to the fish's object with
// the fish's interface beside it. It answers nothing once that object has been destroyed; a
// fish that is no engine object is answered while it is set.
class OnlineFishRef {
public:
    OnlineFishRef() = default;
    OnlineFishRef(std::nullptr_t) {}  // NOLINT
    OnlineFishRef(OnlineFish* fish)   // NOLINT: made from pointers as Ref is
        : fish_(fish), object_(fish ? fish->OnlineObject() : nullptr), watched_(fish && fish->OnlineObject()) {}

    OnlineFish* Get() const { return watched_ && !object_.Get() ? nullptr : fish_; }
    OnlineFish* operator->() const { return Get(); }
    OnlineFish& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const OnlineFishRef& o) const { return Get() == o.Get(); }
    bool operator==(const OnlineFish* o) const { return Get() == o; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    OnlineFish* fish_ = nullptr;
    engine::Ref<engine::Object> object_;
    bool watched_ = false;
};

namespace online {

// The catch-up speed of a fish that received a move: positive when the fish is behind the
// position the sender's move predicts at this moment, negative when ahead, 0 when on it.
float DeadReckoningSpeed(const FishMoveMessage& m, double serverTimeNow, engine::Vector2 ownPosition);

// Player fish catch up over 0.5 s, bots over 1 s.
inline constexpr float kPlayerCatchUpTime = 0.5f;
inline constexpr float kBotCatchUpTime = 1.0f;

}  // namespace online
