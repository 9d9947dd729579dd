/*
 * Carries text messages from any thread to handlers that components register by method name. Post
 * queues a message under a lock; the pump, an engine module, hands it over in PreUpdate of a later
 * frame. Delivery finds the object by name, then calls the matching handlers in component order.
 * Handlers are registered, removed and run without a lock, so all of that belongs on the main
 * thread.
 */
#include "engine/bridge/NativeMessages.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace {

struct Posted {
    int frame = 0;  // frame in which it was posted; delivered on a later one
    std::string object;
    std::string method;
    std::string text;
};

// A handler matches only if key equals the component and owner still resolves to it, so an entry
// left by a destroyed component cannot match a new one at the same address. RemoveHandlers needs
// key alone.
struct Receiver {
    Ref<Component> owner;
    const Component* key = nullptr;
    std::string method;
    NativeMessages::Handler handler;
};

class MessagePump final : public EngineModule {
public:
    static MessagePump& Get() {
        static MessagePump p;
        return p;
    }

    void Install() {
        // The thread that adds a handler is taken to be the main thread, so AddHandler must be
        // called from the one running the loop.
        mainThread_ = std::this_thread::get_id();
        hasMain_ = true;
        Engine::Instance().AddModule(this);
    }

    void Post(Posted p) {
        bool onMain = hasMain_.load() && std::this_thread::get_id() == mainThread_;
        std::lock_guard lock(mutex_);
        // Other threads use the frame of the last delivery instead of reading the engine's clock.
        // After a delivery in frame 7 their messages carry 7 and go out in frame 8, as do those
        // the main thread posts during frame 7.
        p.frame = onMain ? Time::frameCount() : lastFrame_.load();
        queue_.push_back(std::move(p));
    }

    void Deliver() {
        int now = Time::frameCount();
        lastFrame_.store(now);
        std::vector<Posted> due;
        {
            std::lock_guard lock(mutex_);
            // Stops at the first message of the current frame, which keeps the posting order.
            while (!queue_.empty() && queue_.front().frame < now) {
                due.push_back(std::move(queue_.front()));
                queue_.pop_front();
            }
        }
        // Runs after the lock is released, because a handler may call Post, which takes the same
        // mutex. Such a message carries the current frame and so waits for the next one.
        for (auto& m : due) Dispatch(m);
    }

    void Dispatch(const Posted& m) {
        GameObject* go = GameObject::Find(m.object);
        if (!go) {
            log::Warn("NativeMessages: no object '{}' for {}", m.object, m.method);
            return;
        }
        // Handlers of this object's components for the method, in component order.
        std::vector<Handler> calls;
        for (auto& c : go->components()) {
            // A component already marked for destruction receives nothing, even though it is still
            // in the list.
            if (c->IsDestroyMarked()) continue;
            for (auto& r : receivers_)
                if (r.key == c.get() && r.owner.Get() == c.get() && r.method == m.method) calls.push_back(r.handler);
        }
        if (calls.empty()) {
            log::Warn("NativeMessages: '{}' has no receiver of {}", m.object, m.method);
            return;
        }
        // Works on copies, so a handler may add or remove handlers without upsetting the loop; one
        // removed meanwhile still gets this message. Each call has its own try, so one failure
        // does not stop the rest.
        for (auto& h : calls) {
            try {
                h(m.text);
            } catch (const std::exception& e) {
                log::Error("NativeMessages: {}.{} failed: {}", m.object, m.method, e.what());
            } catch (...) {
                log::Error("NativeMessages: {}.{} failed", m.object, m.method);
            }
        }
    }

    using Handler = NativeMessages::Handler;

    void AddHandler(Component* owner, std::string method, Handler h) {
        Prune();
        for (auto& r : receivers_)
            if (r.key == owner && r.owner.Get() == owner && r.method == method) {
                r.handler = std::move(h);
                return;
            }
        receivers_.push_back({Ref<Component>(owner), owner, std::move(method), std::move(h)});
    }

    void RemoveHandlers(const Component* owner) {
        std::erase_if(receivers_, [&](const Receiver& r) { return r.key == owner; });
    }

    bool HasHandler(const Component* owner, const std::string& method) const {
        for (auto& r : receivers_)
            if (r.key == owner && r.owner.Get() == owner && r.method == method) return true;
        return false;
    }

    std::size_t QueuedCount() {
        std::lock_guard lock(mutex_);
        return queue_.size();
    }

    void Clear() {
        {
            std::lock_guard lock(mutex_);
            queue_.clear();
        }
        receivers_.clear();
    }

    void PreUpdate() override { Deliver(); }
    // The engine is torn down: the receivers are gone and so is what was meant for them.
    void Shutdown() override {
        Clear();
        lastFrame_.store(0);  // the frame count starts again with the next run
    }

private:
    void Prune() {
        std::erase_if(receivers_, [](const Receiver& r) { return !r.owner; });
    }

    // Guards queue_ only.
    std::mutex mutex_;
    std::deque<Posted> queue_;
    std::vector<Receiver> receivers_;
    std::atomic<int> lastFrame_{0};
    std::atomic<bool> hasMain_{false};
    std::thread::id mainThread_;
};

}  // namespace

void NativeMessages::Post(std::string objectName, std::string methodName, std::string text) {
    MessagePump::Get().Post({0, std::move(objectName), std::move(methodName), std::move(text)});
}

void NativeMessages::AddHandler(Component* owner, std::string method, Handler handler) {
    // Ignored before Install, so a null owner or empty handler does not set up the pump.
    if (!owner || !handler) return;
    MessagePump::Get().Install();
    MessagePump::Get().AddHandler(owner, std::move(method), std::move(handler));
}

void NativeMessages::RemoveHandlers(const Component* owner) { MessagePump::Get().RemoveHandlers(owner); }

bool NativeMessages::HasHandler(const Component* owner, const std::string& method) {
    return MessagePump::Get().HasHandler(owner, method);
}

void NativeMessages::Deliver() { MessagePump::Get().Deliver(); }
std::size_t NativeMessages::PendingCount() { return MessagePump::Get().QueuedCount(); }
void NativeMessages::Clear() { MessagePump::Get().Clear(); }

}  // namespace engine
