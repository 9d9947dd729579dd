/*
 * Keeps a tree of nodes whose local position, rotation and scale combine into a 2D world matrix
 * plus an additive z, computed only when asked for. Setters store local values and mark the
 * subtree dirty; WorldMatrix pulls through the parent chain and clears the flag. World-space
 * setters convert into the parent's space and end in the local setters. Re-parenting and sibling
 * order edit the children lists, and a node without a parent is held in its scene's root list
 * instead, so each change of parent must keep those two places in step.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "World.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

void Transform::MarkDirty() {
    if (dirty_) return;  // descendants of a dirty node are dirty already
    dirty_ = true;
    stamp_ = ++nextStamp_;
    // A node is recorded once per clean-to-dirty change. When the list is full only the overflow
    // flag is set, so from then on the list alone is incomplete.
    if (watch_) {
        if (changed_.size() < kMaxChanged) changed_.push_back(watch_);
        else changedOverflowed_ = true;
    }
    for (Transform* c : children_) c->MarkDirty();
}

// A node is made clean only by reading its world matrix, which cleans its ancestors first:
// so when this node is dirty its whole subtree is, and a second change in the same frame
// walks nothing.
void Transform::SetLocalPosition(Vector3 p) {
    // The comparison must come before the store. Writing an equal value leaves the layout stamp
    // alone, yet still marks the node dirty.
    if (layoutWatched_ && !(p == localPosition_)) LayoutStamp::Bump();
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(float degrees) {
    if (layoutWatched_ && !(degrees == localRotation_)) LayoutStamp::Bump();
    localRotation_ = degrees;
    MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
    if (layoutWatched_ && !(s == localScale_)) LayoutStamp::Bump();
    localScale_ = s;
    MarkDirty();
}

const Transform::Matrix& Transform::WorldMatrix() const {
    if (!dirty_) return world_;
    // Most moves leave the rotation alone: its cosine and sine are kept from the last time.
    if (const uint32_t bits = std::bit_cast<uint32_t>(localRotation_); bits != rotBits_) {
        float r = localRotation_ * kDeg2Rad;
        rotCos_ = std::cos(r);
        rotSin_ = std::sin(r);
        rotBits_ = bits;
    }
    const float cs = rotCos_, sn = rotSin_;
    Matrix local;
    // a and b hold the image of the local x axis, c and d that of y. With 90 degrees and scale (2,
    // 1) they are about 0, 2, -1, 0, so (1, 0) maps to (0, 2).
    local.a = cs * localScale_.x;
    local.b = sn * localScale_.x;
    local.c = -sn * localScale_.y;
    local.d = cs * localScale_.y;
    local.tx = localPosition_.x;
    local.ty = localPosition_.y;
    local.z = localPosition_.z;
    if (parent_) {
        // The recursive call brings every dirty ancestor up to date before its values are used
        // here.
        const Matrix& p = parent_->WorldMatrix();
        world_.a = p.a * local.a + p.c * local.b;
        world_.b = p.b * local.a + p.d * local.b;
        world_.c = p.a * local.c + p.c * local.d;
        world_.d = p.b * local.c + p.d * local.d;
        world_.tx = p.a * local.tx + p.c * local.ty + p.tx;
        world_.ty = p.b * local.tx + p.d * local.ty + p.ty;
        // Depth only adds up: neither the parent's rotation nor its scale touches z.
        world_.z = p.z + local.z;
    } else {
        world_ = local;
    }
    dirty_ = false;
    return world_;
}

Vector3 Transform::position() const {
    const Matrix& m = WorldMatrix();
    return {m.tx, m.ty, m.z};
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    const Matrix& m = WorldMatrix();
    return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty, m.z + p.z};
}

Vector2 Transform::TransformDirection(Vector2 v) const {
    // Rotation only, as directions ignore scale.
    float r = rotation() * kDeg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * v.x - sn * v.y, sn * v.x + cs * v.y};
}

Vector2 Transform::up() const { return TransformDirection({0, 1}); }
Vector2 Transform::right() const { return TransformDirection({1, 0}); }

// Undoes TransformPoint by inverting the 2x2 part. With scale 2 and translation (10, 0), the point
// (14, 6) becomes (4, 6) after subtraction, then (2, 3).
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    const Matrix& m = WorldMatrix();
    float det = m.a * m.d - m.b * m.c;
    // A matrix squashed to a line or point has no inverse, so x and y fall back to 0 instead of
    // dividing by nearly nothing.
    if (std::fabs(det) < 1e-12f) return {0, 0, p.z - m.z};
    float x = p.x - m.tx, y = p.y - m.ty;
    return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det, p.z - m.z};
}

void Transform::SetPosition(Vector3 p) {
    if (parent_) {
        SetLocalPosition(parent_->InverseTransformPoint(p));
    } else {
        SetLocalPosition(p);
    }
}

// Plain sum of local angles up the chain, not wrapped, so the result can lie outside 0 to 360.
float Transform::rotation() const {
    float r = localRotation_;
    for (Transform* p = parent_; p; p = p->parent_) r += p->localRotation_;
    return r;
}

void Transform::SetRotation(float degrees) {
    float parentRot = parent_ ? parent_->rotation() : 0.0f;
    SetLocalRotation(degrees - parentRot);
}

// Multiplies the scales axis by axis and ignores rotations between the levels, so skew from a
// rotated, unevenly scaled parent does not show.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

// Leaves the node in neither a children list nor the root list; SetParent must attach it again
// straight after.
void Transform::Detach() {
    NoteLayoutChange();
    if (parent_) parent_->NoteLayoutChange();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        parent_ = nullptr;
    } else if (owner_->scene_) {
        owner_->scene_->RemoveRoot(owner_);
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent == this || (parent && parent->IsChildOf(this))) return;  // no cycles
    ++GetWorld().structureEpoch;
    if (parent) {
        parent->NoteLayoutChange();
        if (parent->layoutWatched_) layoutWatched_ = true;
    }
    // World values have to be read while the old parent is still linked, since Detach cuts the
    // chain they are computed from.
    Vector3 worldPos = position();
    float worldRot = rotation();
    Vector3 worldScale = lossyScale();
    Scene* oldScene = owner_->scene_;
    Detach();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        if (parent->owner_->scene_ != oldScene) WorldAccess::SetScene(owner_, parent->owner_->scene_);
    } else if (oldScene) {
        oldScene->AddRoot(owner_);
    }
    if (worldPositionStays) {
        Vector3 ps = parent ? parent->lossyScale() : Vector3::One();
        // World scale 6 under a parent scale of 2 gives local 3. An axis the parent scales to 0
        // cannot be restored and becomes 0.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                       ps.z != 0 ? worldScale.z / ps.z : 0};
        localRotation_ = worldRot - (parent ? parent->rotation() : 0.0f);
        // Clearing the flag gets MarkDirty past its early return, so the node is stamped again and
        // its children are visited.
        dirty_ = false;
        MarkDirty();
        SetPosition(worldPos);
    } else {
        dirty_ = false;
        MarkDirty();
    }
    owner_->RefreshActive(parent ? parent->owner_->activeInHierarchy() : true);
}

// Matches one path segment per level against direct children. For "A/B", if the first A has no B,
// the search goes on to the next child named A.
Transform* Transform::Find(std::string_view name) const {
    auto slash = name.find('/');
    std::string_view head = name.substr(0, slash);
    for (Transform* c : children_) {
        if (c->owner_->name() == head) {
            if (slash == std::string_view::npos) return c;
            if (Transform* deeper = c->Find(name.substr(slash + 1))) return deeper;
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    std::vector<Transform*> roots;
    if (parent_) {
        list = &parent_->children_;
    } else if (owner_->scene_) {
        for (GameObject* g : owner_->scene_->GetRootGameObjects()) roots.push_back(&g->transform());
        list = &roots;
    }
    if (!list) return 0;
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    const auto old = std::find(sib.begin(), sib.end(), this) - sib.begin();
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // The index counts positions after removal. Moving A to 2 in [A, B, C] leaves [B, C], then
    // gives [B, C, A]; larger values clamp to the end, which SetAsLastSibling relies on.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    if (old != index) {
        NoteLayoutChange();
        parent_->NoteLayoutChange();
    }
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// A node counts as a child of itself, and a null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

}  // namespace engine
