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
        actionList.push_back(std::move(action));
        callerList.push_back(std::move(caller));
    }
    void Unsubscribe(const Action& action) {
        for (size_t i = 0; i < actionList.size(); ++i) {
            if (actionList[i] == action) {
                SafeUnsubscribe(static_cast<int>(i));
                return;
            }
        }
        engine::log::Error("试图注销不存在的事件{}  fun:{}", ActionText(), action.MethodName());
    }
    void SafeUnsubscribe(int index) {
        if (index < 0 || static_cast<size_t>(index) >= actionList.size() ||
            static_cast<size_t>(index) >= callerList.size()) {
            engine::log::Error("试图注销越界的index");
            return;
        }
        actionList.erase(actionList.begin() + index);
        callerList.erase(callerList.begin() + index);
    }
    void Fire(const T& arg) {
        shouldDeleteList.clear();
        for (size_t i = 0; i < actionList.size(); ++i) {
            if (callerList[i].Dead()) {
                shouldDeleteList.push_back(static_cast<int>(i));
                continue;
            }
            Action current = actionList[i];  // the list may change during the call
            if (!current) {
                engine::log::Error("QmEventMgr: missing listener for {}", ActionText());
                continue;
            }
            try {
                current(arg);
            } catch (const std::exception& e) {
                engine::log::Error("{}", e.what());
            } catch (...) {
                engine::log::Error("QmEventMgr: listener of {} failed", ActionText());
            }
        }
        for (auto it = shouldDeleteList.rbegin(); it != shouldDeleteList.rend(); ++it) {
            size_t i = static_cast<size_t>(*it);
            if (i < actionList.size() && callerList[i].Dead()) {
                actionList.erase(actionList.begin() + *it);
                callerList.erase(callerList.begin() + *it);
            }
        }
        shouldDeleteList.clear();
    }
    bool CheckSubscribed(const Action& action) const {
        for (auto& a : actionList)
            if (a == action) return true;
        return false;
    }
    void CleanUp() override {
        actionList.clear();
        callerList.clear();
    }
    size_t Count() const { return actionList.size(); }

private:
    static std::string ActionText() { return "Action<" + fw::TypeNameOf<T>() + ">"; }
    std::vector<Action> actionList;
    std::vector<QmEventCaller> callerList;
    std::vector<int> shouldDeleteList;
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
        handlers().clear();
    }

private:
    static std::unordered_map<std::type_index, std::unique_ptr<EventHandlerBase>>& handlers() {
        static std::unordered_map<std::type_index, std::unique_ptr<EventHandlerBase>> h;
        return h;
    }
};
