#pragma once
// Base of scene-wide manager components. Instance answers the live component: the cached one
// while it is alive, else the first active one in the loaded scenes, else nothing. A read
// never creates a manager (during shutdown or a scene unload that would resurrect one): the
// scene builders and the start-up add them.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/util/TypeName.h"

namespace fw::detail {
template <class T>
bool ManagerAlive(const engine::Ref<T>& cache) {
    T* t = cache.Get();
    return t && !t->IsDestroyMarked();
}

// The cache while alive, else a search of the loaded scenes (the cache follows it).
template <class T>
T* FindManager(engine::Ref<T>& cache) {
    if (ManagerAlive(cache)) return cache.Get();
    cache = engine::GameObject::FindObjectOfType<T>();
    return cache.Get();
}

// A caller that needs the manager found none: said once until one is found again.
template <class T>
T* RequireManager(engine::Ref<T>& cache, bool& reported) {
    T* t = FindManager(cache);
    if (t) {
        reported = false;
    } else if (!reported) {
        reported = true;
        engine::log::Error("{}: no live instance (its scene or the start-up creates it)", fw::TypeNameOf<T>());
    }
    return t;
}

// A new object "[@Type]" carrying the manager (kept across scene loads when asked).
template <class T>
T* CreateManager(engine::Ref<T>& cache, bool keepAcrossLoads) {
    engine::GameObject* go = engine::GameObject::Create("[@" + fw::TypeNameOf<T>() + "]");
    if (keepAcrossLoads) engine::DontDestroyOnLoad(go);
    T* created = go->template AddComponent<T>();
    if (!ManagerAlive(cache)) cache = created;  // Awake may have looked itself up already
    return cache.Get();
}
}  // namespace fw::detail

template <class T>
class SingletonMono : public engine::Component {
public:
    // The live instance, or nothing (logged once: the caller relies on it).
    static T* Instance() { return fw::detail::RequireManager(singleton, reported); }
    static T* instance() { return Instance(); }
    // The live instance, or nothing, for callers to whom the manager is optional.
    static T* TryInstance() { return fw::detail::FindManager(singleton); }
    // True while the cached instance is alive; never searches nor creates.
    static bool IsInstanceValid() { return fw::detail::ManagerAlive(singleton); }
    // autoNew: search again (replacing the cache) and create a new object "[@Type]" when none
    // is found, an explicit request; otherwise the cache as it is.
    static T* GetInstance(bool autoNew) {
        if (!autoNew) return singleton.Get();
        singleton.Reset();
        if (T* found = fw::detail::FindManager(singleton)) return found;
        return fw::detail::CreateManager(singleton, false);
    }

protected:
    static inline engine::Ref<T> singleton;

private:
    static inline bool reported = false;
};
