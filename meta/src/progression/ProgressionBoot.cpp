/*
 * Hooks the creation of both ladder managers into the start-up scene. RegisterProgressionManagers
 * only stores a callback with the scene manager, so it has to be called before that scene's
 * extensions run; the callback then finds the services object by name and attaches the managers to
 * it.
 */
#include "meta/progression/ProgressionBoot.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "framework/util/SceneName.h"
#include "meta/progression/ProgressionMapEventManager.h"
#include "meta/progression/ProgressionMapManager.h"

namespace {
constexpr const char* kServicesObject = "GameServices";
}

void AddProgressionManagers(engine::GameObject& services) {
    // The lookup before each add keeps a repeated call from attaching a second manager of the same
    // type.
    if (!services.GetComponent<ProgressionMapEventManager>()) services.AddComponent<ProgressionMapEventManager>();
    if (!services.GetComponent<ProgressionMapManager>()) services.AddComponent<ProgressionMapManager>();
}

void RegisterProgressionManagers() {
    engine::SceneManager::Extend(SceneName::Initial, "progression", [](engine::Scene&) {
        engine::GameObject* services = engine::GameObject::Find(kServicesObject);
        if (!services) {
            engine::log::Error("Progression: no '{}' object in the start-up scene; the ladders are not built",
                               kServicesObject);
            return;
        }
        AddProgressionManagers(*services);
    });
}
