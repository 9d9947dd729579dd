#pragma once
// The composition root: the only place that knows every module. It registers the scenes and
// the screens, creates the plain service objects and provides their ports (components provide
// theirs while they are enabled), then loads the first scene, whose services run the start-up
// behind the loading screen.
struct BootOptions {
    bool headless = false;
};

void Boot(const BootOptions& options);

// Withdraws what Boot provided itself, in the reverse order, and tears down the services it
// built: at the end of the program after the engine's shutdown, and in tests between runs.
void Unboot();
