#pragma once
// Scenes: named builders loaded singly or additively, polled every frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Delegate.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend struct WorldAccess;
    friend void DontDestroyOnLoad(GameObject*);
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);

    std::string name_;
    int handle_ = 0;
    bool loaded_ = false;
    std::vector<GameObject*> roots_;
};

// Progress of an asynchronous load or unload. Done on a later frame; `failed` when the
// scene is unknown (the load never hangs).
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    float progress() const { return progress_; }
    const std::string& sceneName() const { return scene_; }
    const std::string& error() const { return error_; }
    Event<void(AsyncOperation&)> completed;

private:
    friend class SceneManager;
    std::string scene_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    bool unload_ = false;
    bool done_ = false;
    bool failed_ = false;
    float progress_ = 0;
    int requestFrame_ = 0;
    std::string error_;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // A builder fills a freshly created, active scene with its objects.
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    // A higher module's addition to a scene: runs after the scene's own builder, additions in
    // the order of their first registration. The same key replaces its earlier builder.
    static void Extend(const std::string& name, const std::string& key, Builder builder);

    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    // The scene that holds objects kept across loads.
    static Scene* DontDestroyOnLoadScene();

    // After a scene is built and its objects awake: (scene, mode).
    static Event<void(Scene*, LoadSceneMode)> sceneLoaded;
    static Event<void(Scene*)> sceneUnloaded;

    // Frame loop hook: complete the loads requested on earlier frames.
    static void ProcessPending();
    static void Reset();  // engine shutdown: destroy every scene

private:
    static void UnloadNow(Scene* scene);
    static Scene* CreateScene(const std::string& name);
};

}  // namespace engine
