#pragma once
// Typed publish and subscribe, delivered at once in the publisher's call, in subscription
// order. Listeners owned by a destroyed scene component are skipped and dropped.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Log.h"
#include "framework/util/TypeName.h"

namespace QMClient::QMMessage {
struct ShowGUIPreBehavior {
    bool IsOpen = false;
};
struct PackageUpdate {
    bool UpdatePackageShop = false;
};
struct UnlockFish {};
struct UnlockBlase {};
struct UnlockTrail {};
struct UpdateXmas {};
struct UpdateCurrentIndexProgression {};
}  // namespace QMClient::QMMessage

class EventHandlerBase {
public:
    virtual ~EventHandlerBase() = default;
    virtual void CleanUp() {}
    virtual bool Firing() const { return false; }
};

// Who owns a listener: a scene component (dead once destroyed) or any other object.
struct QmEventCaller {
    const void* object = nullptr;
    engine::Ref<engine::Component> component;
    bool isComponent = false;
    std::string name;

    QmEventCaller() = default;
    QmEventCaller(engine::Component* c)  // NOLINT
        : object(c), component(c), isComponent(c != nullptr), name(c ? c->name() : std::string("null")) {}
    QmEventCaller(const void* o)  // NOLINT
        : object(o), name(o ? "object" : "null") {}
    bool Dead() const { return isComponent && (!component || component->IsDestroyMarked()); }
};

template <class T>
class QmEventHandler : public EventHandlerBase {
public:
    using Action = engine::Delegate<void(const T&)>;

    void Subscribe(QmEventCaller caller, Action action) {
        if (CheckSubscribed(action)) {
            engine::log::Error("{} 试图多次注册事件 {}  fun:{}", caller.name, ActionText(), action.MethodName());
            return;
        }
        entries.push_back(std::make_unique<Entry>(Entry{std::move(action), std::move(caller), false}));
    }
    void Unsubscribe(const Action& action) {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i]->removed && entries[i]->action == action) {
                SafeUnsubscribe(static_cast<int>(i));
                return;
            }
        }
        engine::log::Error("试图注销不存在的事件{}  fun:{}", ActionText(), action.MethodName());
    }
    void SafeUnsubscribe(int index) {
        if (index < 0 || static_cast<size_t>(index) >= entries.size()) {
            engine::log::Error("试图注销越界的index");
            return;
        }
        Drop(static_cast<size_t>(index));
    }
    // Listeners run in subscription order; one appended during the publication runs in it,
    // one removed during it is not called later in it, and those of destroyed owners are
    // skipped and dropped. Entries keep their address, so nothing is copied per call.
    void Fire(const T& arg) {
        ++depth_;
        for (size_t i = 0; i < entries.size(); ++i) {
            Entry& e = *entries[i];
            if (e.removed) continue;
            if (e.caller.Dead() || e.action.TargetGone()) {
                Drop(i);
                continue;
            }
            if (!e.action) {
                engine::log::Error("QmEventMgr: missing listener for {}", ActionText());
                continue;
            }
            try {
                e.action(arg);
            } catch (const std::exception& ex) {
                engine::log::Error("{}", ex.what());
            } catch (...) {
                engine::log::Error("QmEventMgr: listener of {} failed", ActionText());
            }
        }
        if (--depth_ == 0 && pruneDue_) Prune();
    }
    bool CheckSubscribed(const Action& action) const {
        for (auto& e : entries)
            if (!e->removed && e->action == action) return true;
        return false;
    }
    void CleanUp() override {
        if (depth_ == 0) {
            entries.clear();
            return;
        }
        for (auto& e : entries) e->removed = true;
        pruneDue_ = true;
    }
    bool Firing() const override { return depth_ > 0; }
    size_t Count() const {
        size_t n = 0;
        for (auto& e : entries)
            if (!e->removed) ++n;
        return n;
    }

private:
    struct Entry {
        Action action;
        QmEventCaller caller;
        bool removed;
    };
    // While a publication runs, removed entries stay as tombstones until it ends.
    void Drop(size_t i) {
        if (depth_ > 0) {
            entries[i]->removed = true;
            pruneDue_ = true;
        } else {
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    void Prune() {
        pruneDue_ = false;
        std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return e->removed; });
    }
    static std::string ActionText() { return "Action<" + fw::TypeNameOf<T>() + ">"; }
    std::vector<std::unique_ptr<Entry>> entries;
    int depth_ = 0;
    bool pruneDue_ = false;
};

class QmEventMgr {
public:
    template <class T>
    static void AddListener(QmEventCaller caller, typename QmEventHandler<T>::Action action) {
        GetOrCreateHandler<T>().Subscribe(std::move(caller), std::move(action));
    }
    template <class T>
    static void RemoveListener(const typename QmEventHandler<T>::Action& action) {
        auto it = handlers().find(std::type_index(typeid(T)));
        if (it == handlers().end()) return;
        static_cast<QmEventHandler<T>*>(it->second.get())->Unsubscribe(action);
    }
    template <class T>
    static void Action(const T& args) {
        GetOrCreateHandler<T>().Fire(args);
    }
    template <class T>
    static QmEventHandler<T>& GetOrCreateHandler() {
        auto& h = handlers()[std::type_index(typeid(T))];
        if (!h) h = std::make_unique<QmEventHandler<T>>();
        return *static_cast<QmEventHandler<T>*>(h.get());
    }
    template <class T>
    static bool HasHandler() {
        return handlers().count(std::type_index(typeid(T))) > 0;
    }
    static void ClearAll() {
        for (auto& [k, h] : handlers()) h->CleanUp();
        // A list whose publication is under way stays, emptied, until a later clear.
        std::erase_if(handlers(), [](const auto& kv) { return !kv.second->Firing(); });
    }

private:
    static std::unordered_map<std::type_index, std::unique_ptr<EventHandlerBase>>& handlers() {
        static std::unordered_map<std::type_index, std::unique_ptr<EventHandlerBase>> h;
        return h;
    }
};
