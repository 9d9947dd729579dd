#pragma once
// The SDK layer's own singleton bases. Singleton: a plain object made on first use and
// initialised once. MonoSingleton: a manager component on a persistent scene object named
// after its class, so that the native side's answer messages find it; it forwards to a
// platform implementation of type I that its init creates.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/bridge/NativeMessages.h"
#include "framework/util/TypeName.h"

namespace Yt::Extend {

class SingletonInterface {
public:
    virtual ~SingletonInterface() = default;
    virtual void init() = 0;
};

// Forget every SDK singleton of an earlier engine run (its objects are gone).
void ResetSingletons();
void AddSingletonReset(std::function<void()> reset);

template <class T>
class Singleton {
public:
    static T& Instance() {
        T* t = mInstance.load();
        if (!t) {
            std::lock_guard lock(mLock);
            t = mInstance.load();
            if (!t) {
                engine::log::Info("new Instance()");
                // Made whole before it is published: a failing init leaves nothing behind.
                auto made = std::unique_ptr<T>(new T());
                made->OnSingletonInit();
                t = made.release();
                mInstance.store(t);
                AddSingletonReset([] {
                    std::lock_guard l(mLock);
                    delete mInstance.exchange(nullptr);
                });
            }
        }
        return *t;
    }
    virtual ~Singleton() = default;

protected:
    virtual void OnSingletonInit() {}
    static inline std::atomic<T*> mInstance{nullptr};
    static inline std::mutex mLock;
};

template <class T, class I>
class MonoSingleton : public engine::Component, public SingletonInterface {
public:
    // The live manager (one found in the scenes is initialised and cached), or nothing: a
    // read never makes one.
    static T* Instance() {
        RegisterReset();
        if (applicationIsQuitting) return nullptr;
        T* t = mInstance.Get();
        if (t && t->IsDestroyMarked()) t = nullptr;
        if (!t) {
            auto found = engine::GameObject::FindObjectsOfType<T>(true);
            if (!found.empty()) {
                mInstance = found[0];
                t = found[0];
                t->init();  // makes its platform object when it has none
                if (found.size() >= 2) engine::log::Error("More than 1!");
            }
        }
        return t;
    }

    // The start-up's request: the live manager, else a new one on a kept object named after
    // its class (the native side's answer messages find it by that name).
    static T* Create() {
        T* t = Instance();
        if (!t && !applicationIsQuitting) {
            const std::string& name = fw::TypeNameOf<T>();
            engine::log::Info("Instance Name: {}", name);
            engine::GameObject* go = engine::GameObject::Find(name);
            if (!go) go = engine::GameObject::Create(name);
            t = go->AddComponent<T>();
            mInstance = t;
            std::string tag = name;
            if (auto pos = tag.find("Manager"); pos != std::string::npos) tag.erase(pos, 7);
            t->mTag = tag;
            t->init();
            engine::DontDestroyOnLoad(go);
        }
        return t;
    }
    static bool IsQuitting() { return applicationIsQuitting; }

    const std::string& Tag() const { return mTag; }
    I* Interface() const { return mInterface.get(); }

protected:
    // Answers `method` messages sent by the native side to this object.
    void OnNative(std::string method, engine::NativeMessages::Handler handler) {
        engine::NativeMessages::AddHandler(this, std::move(method), std::move(handler));
    }

    void OnDestroy() override {
        engine::log::Info("{} destroyed", fw::TypeNameOf<T>());
        engine::NativeMessages::RemoveHandlers(this);
        RegisterReset();
        applicationIsQuitting = true;
        mInstance.Reset();
    }

    std::string mTag;
    std::unique_ptr<I> mInterface;

private:
    static void RegisterReset() {
        if (resetRegistered) return;
        resetRegistered = true;
        AddSingletonReset([] {
            applicationIsQuitting = false;
            resetRegistered = false;
            mInstance.Reset();
        });
    }
    static inline bool resetRegistered = false;
    static inline engine::Ref<T> mInstance;
    static inline bool applicationIsQuitting = false;
};

}  // namespace Yt::Extend
