#pragma once
// Starts the game: scenes, the hooks between the modules, the screens, then the first scene
// whose services run the start-up sequence behind the loading screen.
void AppBoot();

// The hooks alone (tests that build their own scenes use them).
void WireAppLinks();
