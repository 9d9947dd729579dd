/*
 * Builds the tree of game objects, attaches components, passes active state down, searches loaded
 * scenes and destroys objects. Destroy marks an object and its subtree at once and queues it;
 * FlushDestroyQueue later runs the hooks, releases routines, invokes and tweens tied to it, and
 * frees the memory. Components are owned by their object but also listed in one world-wide array,
 * where null holes are closed by CompactComponents. Hooks may create or destroy objects midway,
 * which is why loops here use copies, indices or Ref handles and check state again after a call.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "Invoker.h"
#include "RoutineScheduler.h"
#include "World.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace engine {

GameObject::GameObject(std::string name) : transform_(this), name_(std::move(name)) {}

GameObject::~GameObject() = default;

// A child takes its scene and active state from its parent; without a parent the object becomes a
// root of the active scene. The caller gets a plain pointer and should end the object through
// Destroy, not delete.
GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto* go = new GameObject(std::move(name));
    if (parent) {
        go->scene_ = parent->gameObject()->scene_;
        go->transform_.parent_ = parent;
        parent->children_.push_back(&go->transform_);
        if (parent->layoutWatched()) {
            parent->NoteLayoutChange();
            go->transform_.WatchForLayout();
        }
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    } else {
        Scene* s = SceneManager::GetActiveScene();
        go->scene_ = s;
        s->AddRoot(go);
        go->activeInHierarchy_ = true;
    }
    return go;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    transform_.NoteLayoutChange();
    World& w = GetWorld();
    ++w.structureEpoch;
    // listIndex_ must equal the component's place in w.components, so it is read before the push.
    // AddSlot then extends the per-slot data that runs parallel to that array.
    raw->listIndex_ = static_cast<int32_t>(w.components.size());
    w.components.push_back(raw);
    w.AddSlot(WorldAccess::BaseHooks(raw));
    // On an inactive object Awake is put off until RefreshActive first finds the object active.
    if (activeInHierarchy_ && !IsDestroyMarked()) {
        raw->awoken_ = true;
        WorldAccess::Awake(raw);
        // Tested again because Awake may have disabled or destroyed the component, or switched its
        // object off.
        if (raw->enabled_ && !raw->running_ && !raw->IsDestroyMarked() && activeInHierarchy_) {
            WorldAccess::SetRunning(raw, true);
            WorldAccess::OnEnable(raw);
        }
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    transform_.NoteLayoutChange();
    Transform* p = transform_.parent();
    // A root counts as having an active parent, so its own flag alone decides.
    RefreshActive(p ? p->gameObject()->activeInHierarchy_ : true);
}

// Stops when the combined state is unchanged, because the subtree depends on nothing else here:
// switching on an object under an inactive parent runs no hooks.
void GameObject::RefreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Components may be added by the hooks; walk by index over the count at entry.
    size_t n = components_.size();
    // The second bound covers hooks that remove components and so shrink the list below the count
    // at entry.
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->IsDestroyMarked()) continue;
        if (now) {
            if (!c->awoken_) {
                // Set before the call, so a nested activation from inside Awake cannot run it
                // twice.
                c->awoken_ = true;
                WorldAccess::Awake(c);
            }
            if (c->enabled_ && !c->running_ && activeInHierarchy_) {
                WorldAccess::SetRunning(c, true);
                WorldAccess::OnEnable(c);
            }
        } else if (c->running_) {
            WorldAccess::SetRunning(c, false);
            c->StopRunning();
            WorldAccess::OnDisable(c);
        }
    }
    if (activeInHierarchy_ != now) return;  // a hook flipped it again; that call did the rest
    // Copied because hooks in the subtree may add, move or remove children of this object.
    auto kids = transform_.children_;
    for (Transform* k : kids) k->owner_->RefreshActive(activeInHierarchy_);
}

// Visits parents before children and skips the whole subtree of an inactive or marked object. It
// ends when f returns true but does not tell its caller so.
void GameObject::WalkImpl(bool includeInactive, const std::function<bool(const GameObject*)>& f) const {
    if (!includeInactive && !activeInHierarchy_) return;
    if (IsDestroyMarked()) return;
    if (f(this)) return;
    // Stop flag travels through a shared lambda result: re-check by walking children.
    struct Walker {
        bool inc;
        const std::function<bool(const GameObject*)>& fn;
        // True means stop the entire walk. A skipped subtree returns false, so its siblings are
        // still visited.
        bool Go(const GameObject* g) const {
            if (!inc && !g->activeInHierarchy()) return false;
            if (g->IsDestroyMarked()) return false;
            if (fn(g)) return true;
            for (Transform* c : g->transform().children())
                if (Go(c->gameObject())) return true;
            return false;
        }
    } walker{includeInactive, f};
    for (Transform* c : transform_.children_)
        if (walker.Go(c->owner_)) return;
}

void GameObject::ForEachInLoadedScenes(bool includeInactive, const std::function<bool(GameObject*)>& f) {
    auto visit = [&](Scene* s) {
        if (!s) return false;
        bool stop = false;
        auto roots = s->GetRootGameObjects();
        for (GameObject* r : roots) {
            // The outer stop flag remembers what f answered, since WalkImpl returns nothing;
            // without it the search would go on into the next root.
            r->WalkImpl(includeInactive, [&](const GameObject* g) {
                stop = f(const_cast<GameObject*>(g));
                return stop;
            });
            if (stop) return true;
        }
        return false;
    };
    for (int i = 0; i < SceneManager::sceneCount(); ++i)
        if (visit(SceneManager::GetSceneAt(i))) return;
    visit(SceneManager::DontDestroyOnLoadScene());
}

// Returns the first match in walk order or null. Inactive objects are not found.
GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    ForEachInLoadedScenes(false, [&](GameObject* g) {
        if (g->name_ == name) found = g;
        return found != nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachInLoadedScenes(false, [&](GameObject* g) {
        if (g->tag_ == tag) found = g;
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    ForEachInLoadedScenes(false, [&](GameObject* g) {
        if (g->tag_ == tag) out.push_back(g);
        // Never asks to stop, so every active match is collected.
        return false;
    });
    return out;
}

// ---- destruction ----

void WorldAccess::MarkDestroyed(Object* o) {
    // Runs no hooks and frees nothing; it sets flags that other loops test. The early return also
    // keeps a subtree from being walked again.
    if (!o || o->destroyMarked_) return;
    o->destroyMarked_ = true;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        go->transform_.NoteLayoutChange();
        for (auto& c : go->components_) c->destroyMarked_ = true;
        for (Transform* k : go->transform_.children_) {
            // Children are freed with their parent; mark them so loops skip them now.
            Object* child = k->owner_;
            if (!child->destroyMarked_) {
                MarkDestroyed(child);
            }
        }
    } else if (auto* comp = dynamic_cast<Component*>(o); comp && comp->gameObject_) {
        comp->gameObject_->transform_.NoteLayoutChange();
    }
}

void WorldAccess::ReleaseKeyed(std::vector<const Object*> dying) {
    std::sort(dying.begin(), dying.end());
    RoutineScheduler::Instance().Release(dying);
    Invoker::Instance().Release(dying);
    TweenManager::Instance().Release(dying);
}

// A positive delay leaves the object unmarked and in use until then: at time 12 with delay 3 it is
// due at 15. The stored Ref allows the object to disappear earlier by other means.
void Destroy(Object* obj, float delay) {
    if (!obj) return;
    World& w = GetWorld();
    if (delay > 0) {
        w.delayedDestroys.push_back({Time::time() + delay, Ref<Object>(obj)});
        return;
    }
    // Already marked means already handled, so a second call adds no second queue entry.
    if (obj->IsDestroyMarked()) return;
    WorldAccess::MarkDestroyed(obj);
    w.destroyQueue.emplace_back(obj);
}

// Runs the hooks before returning and normally frees the object too, so do not use the pointer
// afterwards.
void DestroyImmediate(Object* obj) {
    if (!obj) return;
    WorldAccess::DestroyNow(obj);
}

void WorldAccess::DestroyNow(Object* o) {
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        DestroyGameObjectNow(go);
        return;
    }
    auto* c = dynamic_cast<Component*>(o);
    if (!c) {
        delete o;
        return;
    }
    c->destroyMarked_ = true;
    if (c->gameObject_) c->gameObject_->transform_.NoteLayoutChange();
    if (c->running_) {
        WorldAccess::SetRunning(c, false);
        c->StopRunning();
        OnDisable(c);
    }
    // Called again outside the branch so that a component that was not running is covered as well,
    // along with anything OnDisable started.
    c->StopRunning();
    if (c->awoken_) OnDestroy(c);
    ReleaseKeyed({c});
    GameObject* go = c->gameObject_;
    auto it = std::find_if(go->components_.begin(), go->components_.end(),
                           [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it == go->components_.end()) return;
    // If one of the component's routines is executing right now, freeing it would destroy an
    // object still in use up the stack. Moving it to parked leaves a null pointer in the list, so
    // the erase below frees nothing.
    if (RoutineScheduler::Instance().RunningFor({c})) GetWorld().parked.push_back(std::move(*it));
    ++GetWorld().structureEpoch;
    go->transform_.NoteLayoutChange();
    go->components_.erase(it);  // frees it unless parked
}

void WorldAccess::FreeParked() {
    World& w = GetWorld();
    // Destructors may park more objects, so batches are taken until none remain.
    while (!w.parked.empty()) {
        auto batch = std::move(w.parked);
        w.parked.clear();
        batch.clear();
    }
}

// Makes two passes over the subtree: every OnDisable comes before the first OnDestroy, so destroy
// hooks run when the whole subtree has been disabled.
void WorldAccess::DestroyGameObjectNow(GameObject* go) {
    Ref<GameObject> self(go);
    MarkDestroyed(go);
    // Disable then destroy hooks, parent first, then children in order.
    std::vector<GameObject*> order;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        order.push_back(g);
        for (Transform* k : g->transform_.children_) collect(k->owner_);
    };
    collect(go);
    // Hooks can free any of these objects. A Ref then gives null where a plain pointer would
    // dangle.
    std::vector<Ref<GameObject>> refs(order.begin(), order.end());
    for (auto& r : refs) {
        GameObject* g = r.Get();
        if (!g) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->running_) {
                WorldAccess::SetRunning(c, false);
                c->StopRunning();
                OnDisable(c);
            }
        }
    }
    for (auto& r : refs) {
        GameObject* g = r.Get();
        if (!g) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            c->StopRunning();
            if (c->awoken_) {
                // Cleared before the hook so that OnDestroy runs once even if destruction is
                // entered again from inside it.
                c->awoken_ = false;
                OnDestroy(c);
            }
        }
    }
    if (!self) return;  // a hook freed it already
    // Gathered after the hooks, so components they added are released too.
    std::vector<const Object*> dying;
    for (auto& r : refs) {
        GameObject* g = r.Get();
        if (!g) continue;
        dying.push_back(g);
        for (auto& c : g->components_) dying.push_back(c.get());
    }
    std::sort(dying.begin(), dying.end());
    // One executing routine anywhere in the subtree parks all of it, not just its owner.
    const bool park = RoutineScheduler::Instance().RunningFor(dying);
    ReleaseKeyed(std::move(dying));
    if (!self) return;  // a released routine's local freed it
    go->transform_.Detach();
    // Free children first (deepest last collected first), then the object.
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        GameObject* g = it->Get();
        if (!g) continue;
        // Links are cut before freeing, so no object is left pointing at relatives that are gone.
        g->transform_.children_.clear();
        g->transform_.parent_ = nullptr;
        if (park) {
            GetWorld().parked.emplace_back(g);  // its components go with it
            continue;
        }
        ++GetWorld().structureEpoch;
        g->components_.clear();
        delete g;
    }
}

void WorldAccess::FlushDestroyQueue() {
    World& w = GetWorld();
    // Hooks may destroy more; keep going until the queue stays empty.
    for (int guard = 0; guard < 64 && !w.destroyQueue.empty(); ++guard) {
        auto batch = std::move(w.destroyQueue);
        w.destroyQueue.clear();
        for (auto& r : batch)
            if (Object* o = r.Get()) DestroyNow(o);
    }
    CompactComponents();
}

void WorldAccess::CompactComponents() {
    World& w = GetWorld();
    // Moving entries would shift the indices of a loop in progress, so holes wait until nothing is
    // iterating.
    if (w.iterating > 0 || w.holes == 0) return;
    size_t out = 0;
    // Example: [A, null, B] becomes [A, B] and B's listIndex_ drops from 2 to 1. out never passes
    // i, so no unread entry is overwritten.
    for (size_t i = 0; i < w.components.size(); ++i) {
        Component* c = w.components[i];
        if (!c) continue;
        c->listIndex_ = static_cast<int32_t>(out);
        w.slotFlags[out] = w.slotFlags[i];
        w.components[out++] = c;
    }
    w.components.resize(out);
    w.slotFlags.resize(out);
    // One bit per slot, rounded up to whole 64-bit words: 65 components need 2 words. The bits are
    // rebuilt because the slot numbers have changed.
    for (auto& bits : w.passBits) bits.assign((out + 63) / 64, 0);
    for (size_t i = 0; i < out; ++i) w.SetSlot(i, w.slotFlags[i]);
    w.holes = 0;
}

void WorldAccess::SetScene(GameObject* go, Scene* s) {
    go->scene_ = s;
    for (Transform* k : go->transform_.children_) SetScene(k->owner_, s);
}

// Moves the whole tree, even when given a child. The root leaves its old scene's list before
// joining the new one, so it is never listed in both, and SetScene then updates every descendant.
void DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    Transform* root = go->transform().root();
    GameObject* r = root->gameObject();
    Scene* keep = SceneManager::DontDestroyOnLoadScene();
    if (r->scene() == keep) return;
    if (r->scene()) r->scene()->RemoveRoot(r);
    keep->AddRoot(r);
    WorldAccess::SetScene(r, keep);
}

}  // namespace engine
