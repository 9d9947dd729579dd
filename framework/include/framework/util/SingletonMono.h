#pragma once
// Base of scene-wide manager components: Instance answers the cached component while it is
// alive, else the first active one in the loaded scenes, else a new object "[@Type]".
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "framework/util/TypeName.h"

template <class T>
class SingletonMono : public engine::Component {
public:
    static T* Instance() {
        if (IsInstanceValid()) return singleton.Get();
        singleton = engine::GameObject::FindObjectOfType<T>();
        if (!singleton) {
            engine::GameObject* go = engine::GameObject::Create("[@" + fw::TypeNameOf<T>() + "]");
            T* created = go->AddComponent<T>();
            if (!singleton) singleton = created;  // Awake may have looked itself up already
        }
        return singleton.Get();
    }
    static T* instance() { return Instance(); }
    // True while the cached instance is alive; never searches nor creates.
    static bool IsInstanceValid() {
        T* t = singleton.Get();
        return t && !t->IsDestroyMarked();
    }
    static T* GetInstance(bool autoNew) {
        if (!autoNew) return singleton.Get();
        singleton = engine::GameObject::FindObjectOfType<T>();
        if (!singleton) {
            engine::GameObject* go = engine::GameObject::Create("[@" + fw::TypeNameOf<T>() + "]");
            singleton = go->AddComponent<T>();
        }
        return singleton.Get();
    }

protected:
    static inline engine::Ref<T> singleton;
};
