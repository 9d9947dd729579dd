#pragma once
// Registers the game's scenes and starts the first one.
struct BootOptions {
    bool headless = false;
};

void Boot(const BootOptions& options);
