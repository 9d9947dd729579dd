#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

struct RoutineState {
    uint64_t id = 0;
    Ref<Component> owner;
    uint32_t epoch = 0;
    Routine::handle_type root;
    Routine::handle_type leaf;  // innermost routine: the one whose wait counts
    bool done = false;
    bool aborted = false;
    bool executing = false;
};

class RoutineScheduler {
public:
    static RoutineScheduler& Instance();
    RoutineHandle Start(Component* owner, Routine routine);
    bool IsRunning(uint64_t id) const;
    void Stop(uint64_t id);
    void StopOwner(const Component* owner);
    // Destroys the frames of every routine owned by one of `dying` (sorted) now; a routine
    // that is running at the moment is destroyed as soon as it yields.
    void Release(const std::vector<const Object*>& dying);
    // A routine owned by one of `dying` (sorted) is running at the moment.
    bool RunningFor(const std::vector<const Object*>& dying) const;
    // Resume routines whose wait is over; endOfFrame selects the end-of-frame waits.
    void Tick(bool endOfFrame);
    void Clear();
    size_t Count() const { return list_.size(); }

private:
    bool Alive(const RoutineState& s) const;
    bool Ready(const RoutineState& s, bool endOfFrame) const;
    void Resume(RoutineState& s);
    void Kill(RoutineState& s);
    void Sweep();
    std::vector<std::unique_ptr<RoutineState>> list_;
    std::unordered_map<uint64_t, RoutineState*> byId_;
    uint64_t nextId_ = 1;
    bool needSweep_ = false;
    int ticking_ = 0;
    int executing_ = 0;  // routines running at the moment (one may start another)
};

}  // namespace engine
