#pragma once
// Base of every engine object and the generation-checked handle that refers to one.
#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint32_t Slot() const { return slot_; }
    uint32_t Generation() const { return generation_; }
    // Marked for destruction: loops skip it; it is freed at the end of the frame.
    bool IsDestroyMarked() const { return destroyMarked_; }
    // Process-unique, never reused; handy as a map key.
    uint64_t InstanceId() const { return (uint64_t(generation_) << 32) | slot_; }

protected:
    Object();

private:
    friend struct ObjectAccess;
    friend struct WorldAccess;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool destroyMarked_ = false;
};

namespace detail {
struct RegistrySlot {
    Object* ptr = nullptr;
    uint32_t generation = 1;
};
// The registry's slot array as handles read it; the registry refreshes it whenever it grows.
struct SlotView {
    const RegistrySlot* data = nullptr;
    uint32_t size = 0;
};
extern constinit SlotView gSlotView;

// Answers the live object in a slot when the generation still matches, else nullptr.
inline Object* LookupObject(uint32_t slot, uint32_t generation) {
    if (slot >= gSlotView.size) return nullptr;
    const RegistrySlot& s = gSlotView.data[slot];
    return s.generation == generation ? s.ptr : nullptr;
}
}  // namespace detail

// A handle that tests as nothing once the object behind it has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(const T* obj) {     // NOLINT: handles are made from pointers all the time
        if (obj) {
            slot_ = obj->Slot();
            generation_ = obj->Generation();
        }
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : slot_(other.RawSlot()), generation_(other.RawGeneration()) {}  // NOLINT

    T* Get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(detail::LookupObject(slot_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Same object (or both nothing); a dead handle equals nothing.
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() { slot_ = 0; generation_ = 0; }

    template <class U>
    Ref<U> Cast() const { return Ref<U>(dynamic_cast<U*>(Get())); }

    uint32_t RawSlot() const { return slot_; }
    uint32_t RawGeneration() const { return generation_; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// True when the pointer is set and its object is alive and not marked for destruction.
inline bool IsAlive(const Object* o) { return o && !o->IsDestroyMarked(); }

}  // namespace engine
