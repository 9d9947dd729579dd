#pragma once
// The mini-games' screens and scenes, registered before the screen manager is built.
void RegisterMinigames();
