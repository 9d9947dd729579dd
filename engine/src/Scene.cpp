/*
 * Keeps the loaded scenes, the active one and the queue of load and unload requests in a single
 * SceneState. The async calls only queue an operation; ProcessPending carries it out in a later
 * frame, where a load creates the scene, runs its builder and then its extensions, and announces
 * it through sceneLoaded. UnloadNow destroys a scene's objects before the Scene itself is freed.
 * The keep scene lives outside the loaded list, so a single-mode load leaves its objects alone.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "World.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

Event<void(Scene*, LoadSceneMode)> SceneManager::sceneLoaded;
Event<void(Scene*)> SceneManager::sceneUnloaded;

namespace {
struct SceneState {
    std::map<std::string, SceneManager::Builder> builders;
    // A vector rather than a map for the inner level, because extensions run in the order in which
    // their keys were first added.
    std::map<std::string, std::vector<std::pair<std::string, SceneManager::Builder>>> extensions;
    std::vector<std::unique_ptr<Scene>> loaded;  // load order
    std::unique_ptr<Scene> keep;                 // objects kept across loads
    Scene* active = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> pending;
    int nextHandle = 1;
};
SceneState& S() {
    static SceneState s;
    return s;
}
}  // namespace

void Scene::AddRoot(GameObject* go) {
    if (std::find(roots_.begin(), roots_.end(), go) == roots_.end()) roots_.push_back(go);
}

void Scene::RemoveRoot(GameObject* go) { roots_.erase(std::remove(roots_.begin(), roots_.end(), go), roots_.end()); }

Scene* SceneManager::CreateScene(const std::string& name) {
    auto s = std::make_unique<Scene>();
    s->name_ = name;
    s->handle_ = S().nextHandle++;
    // The Scene is held by unique_ptr, so this pointer stays valid when the loaded vector grows or
    // shifts, until the scene is unloaded.
    Scene* raw = s.get();
    S().loaded.push_back(std::move(s));
    return raw;
}

void SceneManager::Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return S().builders.count(name) > 0; }

void SceneManager::Extend(const std::string& name, const std::string& key, Builder builder) {
    auto& list = S().extensions[name];
    for (auto& [k, b] : list) {
        if (k == key) {
            // A known key is replaced in place and keeps its position: after adding A, B and then
            // A again, the new A still runs before B.
            b = std::move(builder);
            return;
        }
    }
    list.emplace_back(key, std::move(builder));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    op->mode_ = mode;
    // ProcessPending waits for a higher frame number: a load requested in frame 5 runs in frame 6
    // at the earliest.
    op->requestFrame_ = Time::frameCount();
    op->progress_ = 0.1f;
    S().pending.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    op->unload_ = true;
    op->requestFrame_ = Time::frameCount();
    S().pending.push_back(op);
    return op;
}

Scene* SceneManager::GetActiveScene() {
    auto& st = S();
    if (!st.active) {
        // With nothing loaded a scene is created on the spot, so the result is never null.
        // sceneLoaded is not invoked for it.
        if (st.loaded.empty()) {
            Scene* s = CreateScene("");
            s->loaded_ = true;
        }
        st.active = st.loaded.front().get();
    }
    return st.active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    // The keep scene is refused because the active scene is expected to come from the loaded list.
    if (!scene || !scene->loaded_ || scene == S().keep.get()) return false;
    S().active = scene;
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : S().loaded)
        if (s->name_ == name) return s.get();
    return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(S().loaded.size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto& l = S().loaded;
    return index >= 0 && static_cast<size_t>(index) < l.size() ? l[static_cast<size_t>(index)].get() : nullptr;
}

Scene* SceneManager::DontDestroyOnLoadScene() {
    auto& st = S();
    if (!st.keep) {
        st.keep = std::make_unique<Scene>();
        st.keep->name_ = "DontDestroyOnLoad";
        st.keep->handle_ = -1;
        st.keep->loaded_ = true;
    }
    return st.keep.get();
}

void SceneManager::UnloadNow(Scene* scene) {
    // Objects go first, each with its disable and destroy hooks.
    auto roots = scene->roots_;
    // Destroying one object can take others with it or change roots_, so the loop works on a copy
    // and checks each Ref again before use.
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    // All roots are marked before the first is destroyed, so hooks that run early already see the
    // others as going away.
    for (auto& r : refs) WorldAccess::MarkDestroyed(r.Get());
    for (auto& r : refs)
        if (GameObject* g = r.Get()) WorldAccess::DestroyGameObjectNow(g);
    scene->roots_.clear();
    scene->loaded_ = false;
    auto& st = S();
    if (st.active == scene) st.active = nullptr;
    // Handlers get a scene without roots that is still allocated; it is freed a few lines below,
    // so they must not keep the pointer.
    sceneUnloaded.Invoke(scene);
    auto it = std::find_if(st.loaded.begin(), st.loaded.end(), [scene](auto& p) { return p.get() == scene; });
    if (it != st.loaded.end()) st.loaded.erase(it);
    if (!st.active && !st.loaded.empty()) st.active = st.loaded.front().get();
}

void SceneManager::ProcessPending() {
    auto& st = S();
    if (st.pending.empty()) return;
    int frame = Time::frameCount();
    std::vector<std::shared_ptr<AsyncOperation>> ready, later;
    for (auto& op : st.pending) (op->requestFrame_ < frame ? ready : later).push_back(op);
    // The ready operations are taken out first, so requests queued by builders or handlers go to
    // pending without disturbing the loop below.
    st.pending = std::move(later);
    for (auto& op : ready) {
        if (op->unload_) {
            Scene* s = GetSceneByName(op->scene_);
            if (!s) {
                op->failed_ = true;
                op->error_ = "scene '" + op->scene_ + "' is not loaded";
                log::Error("SceneManager: cannot unload {}", op->error_);
            } else {
                UnloadNow(s);
            }
        } else {
            auto b = st.builders.find(op->scene_);
            // An unknown name is caught before anything is unloaded, so a failed single-mode load
            // leaves the current scenes in place.
            if (b == st.builders.end()) {
                op->failed_ = true;
                op->error_ = "scene '" + op->scene_ + "' does not exist";
                log::Error("SceneManager: cannot load {}", op->error_);
            } else {
                if (op->mode_ == LoadSceneMode::Single) {
                    while (!st.loaded.empty()) UnloadNow(st.loaded.back().get());
                }
                Scene* s = CreateScene(op->scene_);
                Scene* previous = st.active;
                // The new scene is active while its builder and extensions run, so GetActiveScene
                // returns it to them.
                st.active = s;
                s->loaded_ = true;
                auto builder = b->second;  // a builder may register scenes
                try {
                    builder(*s);
                } catch (const std::exception& e) {
                    // The scene stays loaded with whatever was built so far, and its extensions
                    // still run.
                    log::Error("SceneManager: building scene '{}' failed: {}", op->scene_, e.what());
                }
                if (auto ext = st.extensions.find(op->scene_); ext != st.extensions.end()) {
                    // Copied for the same reason as the builder: an extension may call Extend and
                    // change the list being walked.
                    auto extensions = ext->second;
                    for (auto& [key, extend] : extensions) {
                        try {
                            extend(*s);
                        } catch (const std::exception& e) {
                            log::Error("SceneManager: extension '{}' of scene '{}' failed: {}", key, op->scene_,
                                       e.what());
                        }
                    }
                }
                // An additive load gives the active role back before sceneLoaded handlers run.
                if (op->mode_ == LoadSceneMode::Additive && previous) st.active = previous;
                sceneLoaded.Invoke(s, op->mode_);
            }
        }
        // Failed operations are completed too, so callers have to look at failed_ to tell the
        // outcome.
        op->progress_ = 1.0f;
        op->done_ = true;
        op->completed.Invoke(*op);
    }
}

void SceneManager::Reset() {
    auto& st = S();
    // Dropped requests are not completed; their completed event is not invoked.
    st.pending.clear();
    while (!st.loaded.empty()) UnloadNow(st.loaded.back().get());
    if (st.keep) {
        auto roots = st.keep->roots_;
        std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
        for (auto& r : refs)
            if (GameObject* g = r.Get()) WorldAccess::DestroyGameObjectNow(g);
        // Only the objects go; the keep scene itself survives, so pointers to it remain valid.
        // Builders and extensions also stay registered.
        st.keep->roots_.clear();
    }
    st.active = nullptr;
}

}  // namespace engine
