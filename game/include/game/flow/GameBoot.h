#pragma once
// The game's scenes and the objects that serve the whole run.
namespace engine {
class GameObject;
}

// "Initial" (the whole-run services), "Main" (home and menus), "GamePlay" (the match base)
// and one scene per map.
void RegisterGameScenes();

// Managers of the modules above the flow that serve the whole run go on the kept services
// object, before GameService, in the order their builders were added (each builder once).
// The composition root adds them before the first scene loads.
using RunServicesBuilder = void (*)(engine::GameObject& services);
void AddRunServices(RunServicesBuilder builder);
