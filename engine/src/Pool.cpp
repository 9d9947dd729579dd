/*
 * Keeps named pools of reusable GameObjects. InitPool makes a root object and fills the pool, Get
 * takes a free object or builds one, and Return deactivates it and puts it back under the root.
 * owner_ maps an instance id to its pool's name, which is how Return finds the pool. Objects may
 * be destroyed elsewhere, so stored references are checked before use.
 */
#include "engine/Pool.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

PoolManager& PoolManager::Instance() {
    static PoolManager m;
    return m;
}

PoolManager::Pool* PoolManager::FindPool(const std::string& name) {
    auto it = pools_.find(name);
    return it == pools_.end() ? nullptr : &it->second;
}

bool PoolManager::HasPool(const std::string& name) const { return pools_.count(name) > 0; }

// The one place where pool objects are made: it records them in owner_ and `all`, but leaves
// parenting and the free list to the caller.
GameObject* PoolManager::Build(Pool& p) {
    GameObject* go = p.desc.builder ? p.desc.builder() : nullptr;
    if (!go) {
        log::Error("Pool '{}': the template made nothing", p.desc.name);
        return nullptr;
    }
    owner_[go->InstanceId()] = p.desc.name;
    p.all.emplace_back(go);
    return go;
}

bool PoolManager::InitPool(const PoolDescription& desc) {
    if (desc.name.empty() || !desc.builder) {
        log::Error("Pool: a pool needs a name and a template");
        return false;
    }
    // A pool whose root still lives is left as it is and the new description is ignored. If the
    // root is gone, the pool is started afresh below.
    if (Pool* existing = FindPool(desc.name); existing && existing->root) return true;
    Pool& p = pools_[desc.name];
    p = Pool{};
    p.desc = desc;
    GameObject* root = GameObject::Create("[Pool] " + desc.name);
    DontDestroyOnLoad(root);
    p.root = root;
    // A restarted pool keeps its earlier place in the order.
    if (std::find(order_.begin(), order_.end(), desc.name) == order_.end()) order_.push_back(desc.name);
    for (int i = 0; i < desc.initialSize; ++i) {
        GameObject* go = Build(p);
        // A template that makes nothing ends the filling, but the pool exists and true is still
        // returned.
        if (!go) break;
        go->transform().SetParent(&root->transform(), false);
        go->SetActive(false);
        p.free.emplace_back(go);
    }
    return true;
}

GameObject* PoolManager::Get(const std::string& name, Transform* parent) {
    Pool* p = FindPool(name);
    if (!p || !p->root) {
        log::Error("Pool '{}' does not exist", name);
        return nullptr;
    }
    GameObject* go = nullptr;
    // Takes the most recently returned object first and discards references to objects destroyed
    // or marked for it.
    while (!p->free.empty() && !go) {
        go = p->free.back().Get();
        p->free.pop_back();
        if (go && go->IsDestroyMarked()) go = nullptr;
    }
    if (!go) {
        if (!p->desc.canGrow) {
            log::Warn("Pool '{}' is empty and may not grow", name);
            return nullptr;
        }
        go = Build(*p);
        if (!go) return nullptr;
        go->transform().SetParent(&p->root->transform(), false);
    }
    // The parent is set before activation, so the object becomes active already in its final
    // place.
    if (parent) go->transform().SetParent(parent, false);
    go->SetActive(true);
    return go;
}

void PoolManager::Return(GameObject* go) {
    if (!go) return;
    auto it = owner_.find(go->InstanceId());
    Pool* p = it == owner_.end() ? nullptr : FindPool(it->second);
    if (!p || !p->root) {
        // Objects that belong to no living pool are destroyed instead of kept.
        Destroy(go);
        return;
    }
    go->SetActive(false);
    go->transform().SetParent(&p->root->transform(), false);
    for (auto& r : p->free)
        if (r.Get() == go) return;  // returned twice
    p->free.emplace_back(go);
}

void PoolManager::ReturnAll(const std::string& name) {
    Pool* p = FindPool(name);
    if (!p) return;
    // A copy, because deactivating objects in Return may run code that makes the pool grow.
    auto all = p->all;
    for (auto& r : all)
        if (GameObject* g = r.Get()) Return(g);
}

void PoolManager::RemovePool(const std::string& name) {
    Pool* p = FindPool(name);
    if (!p) return;
    for (auto& r : p->all) {
        // Both free objects and those in use are destroyed, since `all` lists the two kinds.
        if (GameObject* g = r.Get()) {
            owner_.erase(g->InstanceId());
            Destroy(g);
        }
    }
    if (GameObject* root = p->root.Get()) Destroy(root);
    // p points into pools_ and must not be used after this.
    pools_.erase(name);
    order_.erase(std::remove(order_.begin(), order_.end(), name), order_.end());
}

void PoolManager::RemoveAll() {
    // A copy, as RemovePool erases from order_ while the loop runs.
    auto names = order_;
    for (auto& n : names) RemovePool(n);
    owner_.clear();
}

std::vector<PoolInfo> PoolManager::List() const {
    std::vector<PoolInfo> out;
    for (auto& n : order_) {
        auto it = pools_.find(n);
        if (it == pools_.end()) continue;
        const Pool& p = it->second;
        PoolInfo info{n, p.desc.kind, 0, 0};
        // Destroyed objects stay in the lists as empty references, so only live ones are counted.
        for (auto& r : p.all)
            if (r) ++info.total;
        for (auto& r : p.free)
            if (r) ++info.available;
        out.push_back(info);
    }
    return out;
}

std::vector<GameObject*> PoolManager::Objects(const std::string& name) const {
    std::vector<GameObject*> out;
    auto it = pools_.find(name);
    if (it == pools_.end()) return out;
    for (auto& r : it->second.all)
        if (GameObject* g = r.Get()) out.push_back(g);
    return out;
}

Transform* PoolManager::Root(const std::string& name) const {
    auto it = pools_.find(name);
    if (it == pools_.end()) return nullptr;
    GameObject* g = it->second.root.Get();
    return g ? &g->transform() : nullptr;
}

}  // namespace engine
