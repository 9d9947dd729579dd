#include "Boot.h"

#include "engine/Scene.h"

void Boot(const BootOptions&) {
    engine::SceneManager::Register("Initial", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneAsync("Initial");
}
