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
        // A component owner takes its listener with it; other owners never count as dead.
        listeners_.Add(std::move(action), caller.isComponent ? caller.component.Get() : nullptr);
    }
    void Unsubscribe(const Action& action) {
        if (!listeners_.Remove(action))
            engine::log::Error("试图注销不存在的事件{}  fun:{}", ActionText(), action.MethodName());
    }
    void SafeUnsubscribe(int index) {
        if (index < 0 || !listeners_.RemoveAt(static_cast<size_t>(index))) engine::log::Error("试图注销越界的index");
    }
    // Listeners run in subscription order; one appended during the publication runs in it,
    // one removed during it is not called later in it, and those of destroyed owners are
    // skipped and dropped. A listener that throws is logged and the next still runs.
    void Fire(const T& arg) {
        listeners_.ForEachWithAdded([&](const Action& action) {
            if (!action) {
                engine::log::Error("QmEventMgr: missing listener for {}", ActionText());
                return;
            }
            try {
                action(arg);
            } catch (const std::exception& ex) {
                engine::log::Error("{}", ex.what());
            } catch (...) {
                engine::log::Error("QmEventMgr: listener of {} failed", ActionText());
            }
        });
    }
    bool CheckSubscribed(const Action& action) const { return listeners_.Contains(action); }
    void CleanUp() override { listeners_.Clear(); }
    bool Firing() const override { return listeners_.Walking(); }
    size_t Count() const { return listeners_.Count(); }

private:
    static std::string ActionText() { return "Action<" + fw::TypeNameOf<T>() + ">"; }
    engine::Event<void(const T&)> listeners_;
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
