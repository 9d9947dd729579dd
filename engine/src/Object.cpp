#include "engine/Object.h"

#include "World.h"

namespace engine {

constinit World gWorld;

Object::Object() {
    World& w = GetWorld();
    if (!w.freeSlots.empty()) {
        slot_ = w.freeSlots.back();
        w.freeSlots.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(w.slots.size());
        w.slots.push_back({});
    }
    RegistrySlot& s = w.slots[slot_];
    s.ptr = this;
    generation_ = s.generation;
}

Object::~Object() {
    World& w = GetWorld();
    RegistrySlot& s = w.slots[slot_];
    if (s.ptr == this) {
        s.ptr = nullptr;
        ++s.generation;
        if (s.generation == 0) s.generation = 1;
        w.freeSlots.push_back(slot_);
    }
}

namespace detail {
Object* LookupObject(uint32_t slot, uint32_t generation) {
    const World& w = GetWorld();
    if (slot >= w.slots.size()) return nullptr;
    const RegistrySlot& s = w.slots[slot];
    return s.generation == generation ? s.ptr : nullptr;
}
}  // namespace detail

}  // namespace engine
