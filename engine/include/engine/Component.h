/*
 * Gives attached behaviours their lifecycle hooks, timers and coroutines, and implements the typed
 * lookups that GameObject declares. A component reaches its transform, name and tag through the
 * owner pointer, so those calls need it to be attached first. Every lookup filters by dynamic_cast
 * and skips components marked for destruction, which can still sit in the owner's list. Results
 * are plain pointers that carry no ownership. The templates live below Component because their
 * bodies call its members.
 */
#pragma once
// Base of everything attached to a game object: lifecycle hooks, routines and delayed calls.
#include <functional>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class Component : public Object {
public:
    ~Component() override;

    // Null until the component is attached; the forwarding accessors below dereference it without
    // a check.
    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const { return gameObject_->transform(); }
    const std::string& name() const { return gameObject_->name(); }
    bool CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool e);
    // Combines the component's own flag, the owner's state in the hierarchy and the destroy mark.
    // An enabled component on an inactive object yields false.
    bool isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy() && !IsDestroyMarked(); }

    template <class T>
    T* GetComponent() const { return gameObject_->GetComponent<T>(); }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return gameObject_->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

    // Routines owned by this component: they stop when it is disabled or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle);
    void StopAllCoroutines();

    // Delayed calls by name, in game time, ordered by (due time, insertion).
    void Invoke(std::string name, float delay, std::function<void()> fn);
    void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Bumped whenever the component stops running (disable, deactivate, destroy);
    // routines, delayed calls and tweens remember the value they started under.
    uint32_t RunEpoch() const { return runEpoch_; }

protected:
    // Protected, so a component is created only as part of a derived type.
    Component() = default;

    // Hooks default to empty bodies, so a derived type overrides just those it needs.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend struct WorldAccess;
    void StopRunning();

    GameObject* gameObject_ = nullptr;
    // The component's own switch only; it can be true while the owner is inactive, so use
    // isActiveAndEnabled() for the combined state.
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool running_ = false;  // OnEnable has run without a matching OnDisable
    bool hasRoutines_ = false;  // routines may be running under the current run
    uint32_t runEpoch_ = 1;
    int32_t listIndex_ = -1;
};

// ---- GameObject templates (need Component complete) ----

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    // gameObject_ is still null while T's constructor runs, so code there must not use
    // transform(), name() or GetComponent().
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move, which leaves c empty.
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
}

// Returns the first match in list order, including types derived from T. Disabled components count
// too; only destroy-marked ones are passed over.
template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (!c->IsDestroyMarked())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetOrAddComponent() {
    // A destroy-marked T does not count as present, so a fresh one is added beside it. An existing
    // subclass of T does count and is returned instead.
    if (auto* t = GetComponent<T>()) return t;
    return AddComponent<T>();
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->IsDestroyMarked())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    // found is overwritten at each object visited, so the result relies on the walk ending once
    // the callback returns true; a later object without a T would reset it to null.
    WalkImpl(includeInactive, [&](const GameObject* go) {
        found = go->GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    WalkImpl(includeInactive, [&](const GameObject* go) {
        // Keeps walk order between objects and list order within one: two matches on the first
        // object and one on the next give three entries in that sequence.
        for (auto* t : go->GetComponents<T>()) out.push_back(t);
        // False keeps the walk going so that every visited object contributes.
        return false;
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // The search begins at this object itself, then climbs to the root, with no check of active
    // state on the way.
    for (const Transform* t = &transform_; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    ForEachInLoadedScenes(includeInactive, [&](GameObject* go) {
        for (auto& c : go->components_) {
            // Unlike GetComponent, this also drops disabled components unless includeInactive is
            // set. The object's own active state is left to ForEachInLoadedScenes, which receives
            // the same flag.
            if (c->IsDestroyMarked() || (!includeInactive && !c->enabled())) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found = t;
                return true;
            }
        }
        return false;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    ForEachInLoadedScenes(includeInactive, [&](GameObject* go) {
        for (auto& c : go->components_) {
            if (c->IsDestroyMarked() || (!includeInactive && !c->enabled())) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return false;
    });
    // Empty when nothing matches, never null.
    return out;
}

}  // namespace engine
