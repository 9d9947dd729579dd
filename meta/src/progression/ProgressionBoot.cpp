#include "meta/progression/ProgressionBoot.h"

#include "engine/GameObject.h"
#include "meta/progression/ProgressionMapEventManager.h"
#include "meta/progression/ProgressionMapManager.h"

void AddProgressionManagers(engine::GameObject& services) {
    if (!services.GetComponent<ProgressionMapEventManager>()) services.AddComponent<ProgressionMapEventManager>();
    if (!services.GetComponent<ProgressionMapManager>()) services.AddComponent<ProgressionMapManager>();
}
