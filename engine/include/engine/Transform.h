#pragma once
// Position, rotation (degrees about z) and scale of a game object, and its place in the hierarchy.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/LayoutStamp.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }

    // Local space
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    float localRotation() const { return localRotation_; }  // degrees, counter-clockwise
    void SetLocalRotation(float degrees);
    Vector3 localEulerAngles() const { return {0, 0, localRotation_}; }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(e.z); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    // World space
    Vector3 position() const;
    void SetPosition(Vector3 p);
    float rotation() const;  // world degrees about z
    void SetRotation(float degrees);
    Vector3 eulerAngles() const { return {0, 0, rotation()}; }
    Vector3 lossyScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector2 TransformDirection(Vector2 local) const;
    Vector2 up() const;     // local +Y in world space, normalised
    Vector2 right() const;  // local +X in world space, normalised
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    // Hierarchy
    Transform* parent() const { return parent_; }
    // Keeps the world position when worldPositionStays is true.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    const std::vector<Transform*>& children() const { return children_; }
    Transform* Find(std::string_view name) const;  // direct child by name, or "a/b" path
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    Transform* root();

    // 2D affine world matrix: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
    struct Matrix {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, z = 0;
    };
    const Matrix& WorldMatrix() const;

    // Changes whenever the world placement (position, rotation, scale) may have changed since
    // it was last read: a reader that remembers it can skip the transforms that kept theirs.
    uint64_t changeStamp() const { return stamp_; }

    // Read by the UI layout: from now on a change to this transform's placement, children,
    // activity or components moves LayoutStamp, and so do children that join it.
    void WatchForLayout() const { layoutWatched_ = true; }
    bool layoutWatched() const { return layoutWatched_; }
    void NoteLayoutChange() const {
        if (layoutWatched_) LayoutStamp::Bump();
    }
    // A reader that must hear of every stamp change (the physics world) gives the transform
    // a watch number: each change that moves the stamp appends it to Changed(). The numbers
    // are the reader's to interpret, stale ones included. Past kMaxChanged entries the list
    // stops growing and ChangedOverflowed() answers true until the reader clears it.
    void SetWatch(uint32_t watch) { watch_ = watch; }
    uint32_t watch() const { return watch_; }
    static std::vector<uint32_t>& Changed() { return changed_; }
    static bool ChangedOverflowed() { return changedOverflowed_; }
    static void ClearChanged() {
        changed_.clear();
        changedOverflowed_ = false;
    }
    static constexpr size_t kMaxChanged = 1u << 16;

private:
    friend class GameObject;
    friend struct WorldAccess;
    void MarkDirty();
    void Detach();

    // What a change walks (MarkDirty) comes first and together, for the cache's sake.
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable bool dirty_ = true;  // a dirty node's descendants are all dirty too
    uint32_t watch_ = 0;
    uint64_t stamp_ = 0;
    float localRotation_ = 0;
    Vector3 localPosition_{};
    Vector3 localScale_{1, 1, 1};
    mutable Matrix world_{};
    // Cosine and sine of the local rotation, kept for the rotation whose bits are in rotBits_.
    mutable float rotCos_ = 1, rotSin_ = 0;
    mutable uint32_t rotBits_ = 0;
    mutable bool layoutWatched_ = false;
    static inline uint64_t nextStamp_ = 0;
    static inline std::vector<uint32_t> changed_;
    static inline bool changedOverflowed_ = false;
};

}  // namespace engine
