#pragma once
// Builds the screen system: registers the screens whose views this module owns, creates
// "GUIRoot" and the screen manager with every controller, and opens the loading screen.
void GuiBoot();

// The registrations alone (tests build the manager themselves).
void RegisterMetaScreens();
