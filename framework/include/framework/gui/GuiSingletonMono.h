#pragma once
// The screen manager's base: the first component registers itself (and is kept across loads
// when it sits at the root); later duplicates destroy themselves, and duplicates that come
// with a newly loaded scene are destroyed right after that load.
#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace GFramework::GUI {

template <class T>
class SingletonMono : public engine::Component {
public:
    // The cached instance when alive, else the first active one found; never creates.
    static T* instance() {
        T* t = singleton.Get();
        if (t && !t->IsDestroyMarked()) return t;
        singleton = engine::GameObject::FindObjectOfType<T>();
        return singleton.Get();
    }

protected:
    // Subclasses that override Awake or OnDestroy call these bases.
    void Awake() override { OnCreateStep(); }
    void OnDestroy() override { OnDestroyStep(); }

    virtual void OnCreateStep() {
        T* cached = singleton.Get();
        bool alive = cached && !cached->IsDestroyMarked();
        if (!alive || cached == static_cast<T*>(this)) {
            singleton = static_cast<T*>(this);
            if (!transform().parent()) engine::DontDestroyOnLoad(gameObject());
        } else {
            engine::Destroy(gameObject());
        }
        engine::SceneManager::sceneLoaded.AddUnique(LoadedDelegate());
    }
    virtual void OnDestroyStep() { engine::SceneManager::sceneLoaded.Remove(LoadedDelegate()); }

    virtual void OnEventLevelWasLoaded(engine::Scene* scn, engine::LoadSceneMode mode) {
        T* keep = singleton.Get();
        for (T* other : engine::GameObject::FindObjectsOfType<T>()) {
            if (other != keep) engine::DestroyImmediate(other->gameObject());
        }
    }

    static inline engine::Ref<T> singleton;

private:
    // Keyed on this component; the call goes through a handle, so a listener destroyed
    // during the same notification is skipped.
    engine::Delegate<void(engine::Scene*, engine::LoadSceneMode)> LoadedDelegate() {
        engine::Ref<engine::Component> self(this);
        return engine::Delegate<void(engine::Scene*, engine::LoadSceneMode)>::Keyed(
            this, "OnEventLevelWasLoaded", [self](engine::Scene* scn, engine::LoadSceneMode mode) {
                if (auto* c = self.Get()) static_cast<SingletonMono*>(c)->OnEventLevelWasLoaded(scn, mode);
            });
    }
};

// Plain object created when the type is first used.
template <class T>
class Singleton {
public:
    static T& instance() {
        static T* singleton = new T();
        return *singleton;
    }
};

}  // namespace GFramework::GUI
