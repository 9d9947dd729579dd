#pragma once
// The game's scenes and the objects that serve the whole run.

// "Initial" (the whole-run services), "Main" (home and menus), "GamePlay" (the match base)
// and one scene per map.
void RegisterGameScenes();
