#pragma once
// Choice of back ends, made once at start: a window (SDL2 with SDL_mixer), offscreen
// (SDL2 software renderer on a surface, no display, silent audio) or null (no drawing,
// text sizes estimated, silent audio). Init registers the input, draw and audio modules
// with the engine; window close quits the engine, focus changes reach SetFocused and
// minimising pauses it.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/Renderer.h"

namespace engine {

enum class PlatformMode { Window, Offscreen, Null };

struct PlatformConfig {
    PlatformMode mode = PlatformMode::Null;
    int width = 1280;
    int height = 720;
    std::string title = "skewersea";
    // Window: start fullscreen; unset reads the stored setting "engine.fullscreen".
    int fullscreen = -1;
    // Keep a copy of every frame so SaveScreenshot works in a window.
    bool keepLastFrame = false;
};

class Platform {
public:
    // Replaces any earlier back ends. False (and logged) when the window or offscreen
    // renderer cannot be made; the null back ends are then in place.
    static bool Init(PlatformMode mode);
    static bool Init(const PlatformConfig& config);
    // Removes the modules and closes the back ends (null ones stay answering).
    static void Shutdown();

    static PlatformMode mode();
    static bool IsInitialized();
    // Bumped whenever the back ends change: textures made before are gone.
    static uint32_t generation();

    // Never null: before Init these are null back ends.
    static platform::Renderer& renderer();
    static audio::AudioDevice& audio();

    // A display to open a window on: DISPLAY or WAYLAND_DISPLAY is set.
    static bool HasDisplay();

    // Window fullscreen (F11 toggles it); stored as "engine.fullscreen".
    static void SetFullscreen(bool fullscreen);
    static bool IsFullscreen();

    static bool SaveScreenshot(const std::filesystem::path& path);

    // The clipboard of the back end in use (a window's is the desktop's; the null and
    // offscreen back ends keep the text in memory). False when it was refused.
    static bool SetClipboardText(const std::string& text);
    static std::string ClipboardText();
};

const char* PlatformModeName(PlatformMode mode);

}  // namespace engine
