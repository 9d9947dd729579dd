/*
 * Gives each Object a slot in the world's registry for its lifetime; the slot's generation tells a
 * new occupant from an old one.
 */
#include "engine/Object.h"

#include "World.h"

namespace engine {

constinit World gWorld;
namespace detail {
constinit SlotView gSlotView;
}

Object::Object() {
    World& w = GetWorld();
    if (!w.freeSlots.empty()) {
        slot_ = w.freeSlots.back();
        w.freeSlots.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(w.slots.size());
        w.slots.push_back({});
        // Growing the vector may move its storage, so the view is refreshed.
        detail::gSlotView = {w.slots.data(), static_cast<uint32_t>(w.slots.size())};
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
        // After wrapping around, 0 is skipped.
        if (s.generation == 0) s.generation = 1;
        w.freeSlots.push_back(slot_);
    }
}

}  // namespace engine
