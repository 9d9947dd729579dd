/*
 * Delivers typed messages to subscribed listeners, either at once or through a queue that Update
 * empties under a time budget. Normal messages wait in normalMSGs until Initialize has run, and
 * high-priority ones skip the queue and run inside the caller. Both paths meet in DispatchMessage.
 */
#include "framework/events/MessageBus.h"

#include <exception>

#include "engine/Log.h"
#include "engine/Time.h"

bool MessageBus::isInitialize = false;

void MessageBus::Initialize() {
    if (!timer) timer = gameObject()->AddComponent<FrameTimer>();
    normalMSGs = std::deque<Message>();  // what was announced before now is dropped
    isInitialize = true;
    isInit = true;
}

// Duplicates are kept: a handler added twice is called twice per message and needs two Unsubscribe
// calls, since each removes one entry.
void MessageBus::Subscribe(MessageBusType type, Listener handler) {
    auto& list = listeners[type];
    if (list.empty()) list.reserve(20);
    list.push_back(std::move(handler));
}

void MessageBus::Unsubscribe(MessageBusType type, const Listener& handler) {
    auto it = listeners.find(type);
    if (it == listeners.end()) return;
    auto& list = it->second;
    for (auto l = list.begin(); l != list.end(); ++l) {
        if (*l == handler) {
            list.erase(l);
            return;
        }
    }
}

// Without a live bus the message is silently dropped.
void MessageBus::Annouce(Message message) {
    if (MessageBus* bus = TryInstance()) bus->SendMessage(std::move(message), false);
}

void MessageBus::AnnouceHighPriorityMessage(Message message) {
    if (MessageBus* bus = TryInstance()) bus->DispatchMessage(message);
}

void MessageBus::SendMessage(Message message, bool immidiately) {
    if (immidiately) {
        DispatchMessage(message);
        return;
    }
    normalMSGs.push_back(std::move(message));
}

void MessageBus::DispatchMessage(const Message& message) {
    auto it = listeners.find(message.messageType);
    if (it == listeners.end()) return;
    // Changes made by listeners during this delivery count from the next message on.
    auto copy = it->second;
    // Runs backwards, so the latest subscriber hears a message first.
    for (auto l = copy.rbegin(); l != copy.rend(); ++l) {
        if (!*l) continue;
        // A failing listener is logged; the others still hear the message.
        try {
            (*l)(message);
        } catch (const std::exception& e) {
            engine::log::Error("MessageBus: listener of {} failed: {}", static_cast<int>(message.messageType), e.what());
        } catch (...) {
            engine::log::Error("MessageBus: listener of {} failed", static_cast<int>(message.messageType));
        }
    }
}

void MessageBus::Update() {
    if (!isInit || normalMSGs.empty()) return;
    lastBreakTime = static_cast<float>(engine::Time::realtimeSinceStartup());
    // At least one message per frame; the rest while the real-time budget lasts.
    do {
        // Taken off the queue before delivery, because a listener may announce more messages and
        // so change the deque. Those join the back and may still go out this frame.
        Message m = std::move(normalMSGs.front());
        normalMSGs.pop_front();
        DispatchMessage(m);
    } while (!normalMSGs.empty() &&
             static_cast<float>(engine::Time::realtimeSinceStartup()) - lastBreakTime < MAX_FRAME_TIME);
}
