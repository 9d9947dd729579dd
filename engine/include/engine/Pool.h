#pragma once
// Object pools addressed by name. Returning re-parents under the pool's root and deactivates.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {

struct PoolDescription {
    std::string name;
    std::function<GameObject*()> builder;  // makes one object (the template)
    int initialSize = 0;
    bool canGrow = true;
    std::string kind;
};

struct PoolInfo {
    std::string name;
    std::string kind;
    int total = 0;
    int available = 0;
};

class PoolManager {
public:
    static PoolManager& Instance();

    // Builds the pool and its initial objects; an existing pool of that name is kept.
    bool InitPool(const PoolDescription& desc);
    bool HasPool(const std::string& name) const;
    // An active object from the pool, under `parent` when given; nothing when the pool is
    // unknown, or empty and may not grow.
    GameObject* Get(const std::string& name, Transform* parent = nullptr);
    // Back to its pool; an object from no pool is destroyed.
    void Return(GameObject* go);
    void ReturnAll(const std::string& name);
    void RemovePool(const std::string& name);
    void RemoveAll();
    std::vector<PoolInfo> List() const;
    std::vector<GameObject*> Objects(const std::string& name) const;
    Transform* Root(const std::string& name) const;

private:
    struct Pool {
        PoolDescription desc;
        Ref<GameObject> root;
        std::vector<Ref<GameObject>> all;
        std::vector<Ref<GameObject>> free;
    };
    GameObject* Build(Pool& p);
    Pool* FindPool(const std::string& name);
    std::vector<std::string> order_;
    std::unordered_map<std::string, Pool> pools_;
    std::unordered_map<uint64_t, std::string> owner_;  // object instance id -> pool name
};

}  // namespace engine
