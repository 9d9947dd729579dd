#pragma once
// As SingletonMono, but an instance it creates is kept across scene loads.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "framework/util/TypeName.h"

template <class T>
class SingletonMonoDontDestroy : public engine::Component {
public:
    static T* Instance() {
        if (IsInstanceValid()) return singleton.Get();
        singleton = engine::GameObject::FindObjectOfType<T>();
        if (!singleton) {
            engine::GameObject* go = engine::GameObject::Create("[@" + fw::TypeNameOf<T>() + "]");
            engine::DontDestroyOnLoad(go);
            T* created = go->AddComponent<T>();
            if (!singleton) singleton = created;
        }
        return singleton.Get();
    }
    static T* instance() { return Instance(); }
    static bool IsInstanceValid() {
        T* t = singleton.Get();
        return t && !t->IsDestroyMarked();
    }

protected:
    static inline engine::Ref<T> singleton;
};
