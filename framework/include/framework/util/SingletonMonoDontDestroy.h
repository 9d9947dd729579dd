#pragma once
// As SingletonMono, for managers whose objects are kept across scene loads.
#include "framework/util/SingletonMono.h"

template <class T>
class SingletonMonoDontDestroy : public engine::Component {
public:
    static T* Instance() { return fw::detail::RequireManager(singleton, reported); }
    static T* instance() { return Instance(); }
    static T* TryInstance() { return fw::detail::FindManager(singleton); }
    static bool IsInstanceValid() { return fw::detail::ManagerAlive(singleton); }
    // The live instance, else a new object "[@Type]" kept across scene loads: for the
    // start-up that owns the manager, never for a read.
    static T* Create() {
        if (T* found = fw::detail::FindManager(singleton)) return found;
        return fw::detail::CreateManager(singleton, true);
    }

protected:
    static inline engine::Ref<T> singleton;

private:
    static inline bool reported = false;
};
