#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

// Delayed calls by name, ordered by (due time, insertion), in game time.
class Invoker {
public:
    static Invoker& Instance();
    void Add(Component* owner, std::string name, float delay, float rate, std::function<void()> fn);
    void Cancel(const Component* owner, std::string_view name);
    void CancelAll(const Component* owner);
    // Empty name: any call of the owner.
    bool IsInvoking(const Component* owner, std::string_view name) const;
    void Run();
    // Drops every call of one of `dying` (sorted) now, with what its function holds.
    void Release(const std::vector<const Object*>& dying);
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        double due = 0;
        uint64_t seq = 0;
        Ref<Component> owner;
        uint32_t epoch = 0;
        std::string name;
        float rate = -1;  // < 0: once; >= 0: repeat
        std::function<void()> fn;
        bool dead = false;
    };
    bool Alive(const Entry& e) const;
    void Prune();
    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextSeq_ = 1;
    int running_ = 0;  // > 0 while Run walks the due calls
};

}  // namespace engine
