#pragma once
// Typed notifications delivered on later frames, the last subscriber first, spending at most
// 1/60 s of real time per frame on delivery.
#include <any>
#include <deque>
#include <map>
#include <vector>

#include "engine/Delegate.h"
#include "framework/util/SingletonMono.h"

enum class MessageBusType {
    NONE = 0,
    RequestUpdateRanking = 1,
    UpdatePlayerKillTutorial = 2,
    RequestUpdateShopItem = 3,
    UnlockPackageID = 4,
    OnClickIAPLock = 5,
    UpdateUnlockFeatureIAP = 6,
    OnLeaderboardUpdated = 7,
    UpdateCoinBalance = 8,
    UpdateDiamondBalance = 9,
};

class Message {
public:
    Message() = default;
    explicit Message(MessageBusType type) : messageType(type) {}
    Message(MessageBusType type, std::any payload) : messageType(type), data(std::move(payload)) {}

    MessageBusType messageType = MessageBusType::NONE;
    std::any data;
};

// An empty type with no users: the bus carries Message values only.
class MessageExchange {};

// Added by Initialize; the bus keeps it for frame timing and does not otherwise use it.
class FrameTimer : public engine::Component {};

class MessageBus : public SingletonMono<MessageBus> {
public:
    using Listener = engine::Delegate<void(const Message&)>;
    static constexpr float MAX_FRAME_TIME = 1.0f / 60.0f;

    void Initialize();
    // The same listener may be added several times and is then called that often.
    void Subscribe(MessageBusType type, Listener handler);
    // Removes the first equal entry (same target and method).
    void Unsubscribe(MessageBusType type, const Listener& handler);

    static void Annouce(Message message);
    static void AnnouceHighPriorityMessage(Message message);
    void SendMessage(Message message, bool immidiately);
    void DispatchMessage(const Message& message);

    size_t PendingCount() const { return normalMSGs.size(); }
    bool IsInit() const { return isInit; }
    static bool isInitialize;

protected:
    void Update() override;

private:
    std::map<MessageBusType, engine::Event<void(const Message&)>> listeners;
    engine::Ref<FrameTimer> timer;
    std::deque<Message> normalMSGs;
    float lastBreakTime = 0;
    bool isInit = false;
};
