#pragma once
// Base of scene-wide manager components: Instance answers the cached component while it is
// alive, else the first active one in the loaded scenes, else a new object "[@Type]".
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "framework/util/TypeName.h"

namespace fw::detail {
template <class T>
bool ManagerAlive(const engine::Ref<T>& cache) {
    T* t = cache.Get();
    return t && !t->IsDestroyMarked();
}

// The lookup shared by the manager bases: the cache, else a search, else a new object
// (kept across scene loads when asked).
template <class T>
T* FindOrCreateManager(engine::Ref<T>& cache, bool keepAcrossLoads) {
    if (ManagerAlive(cache)) return cache.Get();
    cache = engine::GameObject::FindObjectOfType<T>();
    if (!cache) {
        engine::GameObject* go = engine::GameObject::Create("[@" + fw::TypeNameOf<T>() + "]");
        if (keepAcrossLoads) engine::DontDestroyOnLoad(go);
        T* created = go->template AddComponent<T>();
        if (!cache) cache = created;  // Awake may have looked itself up already
    }
    return cache.Get();
}
}  // namespace fw::detail

template <class T>
class SingletonMono : public engine::Component {
public:
    static T* Instance() { return fw::detail::FindOrCreateManager(singleton, false); }
    static T* instance() { return Instance(); }
    // True while the cached instance is alive; never searches nor creates.
    static bool IsInstanceValid() { return fw::detail::ManagerAlive(singleton); }
    // autoNew: search again (replacing the cache) and create when none is found;
    // otherwise the cache as it is.
    static T* GetInstance(bool autoNew) {
        if (!autoNew) return singleton.Get();
        singleton.Reset();
        return Instance();
    }

protected:
    static inline engine::Ref<T> singleton;
};
