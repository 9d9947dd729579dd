#pragma once
// As SingletonMono, but an instance it creates is kept across scene loads.
#include "framework/util/SingletonMono.h"

template <class T>
class SingletonMonoDontDestroy : public engine::Component {
public:
    static T* Instance() { return fw::detail::FindOrCreateManager(singleton, true); }
    static T* instance() { return Instance(); }
    static bool IsInstanceValid() { return fw::detail::ManagerAlive(singleton); }

protected:
    static inline engine::Ref<T> singleton;
};
