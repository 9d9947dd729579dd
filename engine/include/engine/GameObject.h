#pragma once
// A named node of the scene tree carrying components.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class Component;
class Scene;

class GameObject final : public Object {
public:
    // A new active object at the root of the active scene, or under `parent`.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) {
        if (l != layer_) ++layerEpoch_;
        layer_ = l;
    }
    // Moves whenever any object's layer changes.
    static uint64_t LayerEpoch() { return layerEpoch_; }

    Scene* scene() const { return scene_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // First component of the type on this object (enabled or not, not marked destroyed).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetOrAddComponent();
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth-first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Finding in the loaded scenes: active objects only unless asked, scene order, depth-first.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // First active and enabled component of the type.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Depth-first over this object and its descendants; stop when f answers true.
    void WalkImpl(bool includeInactive, const std::function<bool(const GameObject*)>& f) const;
    static void ForEachInLoadedScenes(bool includeInactive, const std::function<bool(GameObject*)>& f);

    ~GameObject() override;

private:
    friend class Component;
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend struct WorldAccess;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c);
    void RefreshActive(bool parentActive);

    // The fields read every frame first, next to the object header.
    int layer_ = 0;
    static inline uint64_t layerEpoch_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Transform transform_;
    Scene* scene_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    std::vector<std::unique_ptr<Component>> components_;
};

// Mark for destruction at the end of this frame (or after `delay` game seconds).
void Destroy(Object* obj, float delay = 0);
// Destroy now, inside the call.
void DestroyImmediate(Object* obj);
// Keep a root object (and its children) alive across single scene loads.
void DontDestroyOnLoad(GameObject* go);

}  // namespace engine

#include "engine/Component.h"  // template definitions of GameObject
