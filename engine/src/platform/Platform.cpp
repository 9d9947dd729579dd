/*
 * Picks and owns the renderer and audio device behind the Platform calls, and feeds both into the
 * engine's module loop. A single State, reached through S(), holds everything; the accessors hand
 * out the SDL back end when one started and otherwise the null one, so callers get a usable object
 * even before Init or after a failed one. Init tears down an earlier session, chooses back ends,
 * then registers the modules; Shutdown unregisters them before it destroys what they point at.
 */
#include "engine/platform/Platform.h"

#include <cstdlib>
#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/draw/DrawSystem.h"
#include "engine/input/Input.h"
#include "null/NullAudio.h"
#include "null/NullRenderer.h"
#include "sdl/SdlAudio.h"
#include "sdl/SdlRenderer.h"

namespace engine {

namespace {

// Frame start: the back end's events and the scripted ones become this frame's input.
class InputModule final : public EngineModule {
public:
    // Borrowed from State::renderer and set only in Window mode, so an offscreen session pumps no
    // events. Shutdown clears it before the renderer goes.
    platform::SdlRenderer* window = nullptr;
    void Input() override;
    void Shutdown() override { engine::Input::Reset(); }
};

class AudioModule final : public EngineModule {
public:
    void PostLateUpdate() override;
    void Shutdown() override;
};

struct State {
    PlatformMode mode = PlatformMode::Null;
    bool initialized = false;
    // Changes with each start and each effective shutdown, so a holder of texture or voice ids can
    // tell that its session has ended. A first Init gives 2, and a second Init on top of it gives
    // 4.
    uint32_t generation = 1;
    std::unique_ptr<platform::Renderer> renderer;
    std::unique_ptr<audio::AudioDevice> audio;
    platform::NullRenderer nullRenderer;
    platform::NullAudio nullAudio;
    InputModule input;
    AudioModule audioModule;
};

// Built on first use, so no static initialization order is involved.
State& S() {
    static State s;
    return s;
}

void InputModule::Input() {
    engine::Input::SetScreenSize(Platform::renderer().ScreenSize());
    engine::Input::BeginFrame();
    // Pumped between BeginFrame and EndFrame so that the window's events land in the frame being
    // collected.
    if (window) window->PumpEvents();
    engine::Input::EndFrame();
}

// Unscaled time keeps voices advancing at real speed when game time is slowed or stopped.
void AudioModule::PostLateUpdate() { Platform::audio().Update(Time::unscaledDeltaTime()); }
void AudioModule::Shutdown() { Platform::audio().StopAll(); }

}  // namespace

const char* PlatformModeName(PlatformMode m) {
    switch (m) {
        case PlatformMode::Window: return "window";
        case PlatformMode::Offscreen: return "offscreen";
        case PlatformMode::Null: return "null";
    }
    return "?";
}

bool Platform::Init(PlatformMode mode) {
    PlatformConfig c;
    c.mode = mode;
    return Init(c);
}

bool Platform::Init(const PlatformConfig& config) {
    // Does nothing on the first start; later it removes the modules, which would otherwise be
    // registered twice.
    Shutdown();
    auto& s = S();
    ++s.generation;
    bool ok = true;
    // Stays Null unless a renderer really starts, and the audio choice below depends on it.
    s.mode = PlatformMode::Null;
    if (config.mode != PlatformMode::Null) {
        platform::SdlRenderer::Options o;
        o.window = config.mode == PlatformMode::Window;
        o.width = config.width;
        o.height = config.height;
        o.title = config.title;
        // A negative value means "use the saved setting"; 0 and positive values override it.
        o.fullscreen = config.fullscreen < 0 ? Settings::Instance().GetInt("engine.fullscreen", 0) != 0
                                             : config.fullscreen != 0;
        auto r = std::make_unique<platform::SdlRenderer>(o);
        if (r->ok()) {
            r->SetKeepLastFrame(config.keepLastFrame);
            if (o.window) s.input.window = r.get();
            s.renderer = std::move(r);
            s.mode = config.mode;
        } else {
            log::Error("The {} back end could not start; drawing nothing", PlatformModeName(config.mode));
            // The engine still runs, on the null back ends, with the modules registered; false
            // only reports that the requested mode was not reached.
            ok = false;
        }
    }
    if (s.mode == PlatformMode::Window) {
        auto a = std::make_unique<platform::SdlAudio>();
        // A failed sound device leaves s.audio empty, so audio() falls back to the silent one; the
        // result of Init is not affected.
        if (a->ok()) s.audio = std::move(a);
    }
    // A fresh object takes the configured size and drops the textures and counters of an earlier
    // null session.
    if (!s.renderer) s.nullRenderer = platform::NullRenderer({static_cast<float>(config.width), static_cast<float>(config.height)});
    s.initialized = true;
    auto& eng = Engine::Instance();
    eng.AddModule(&s.input);
    eng.AddModule(&s.audioModule);
    eng.AddModule(&draw::DrawSystem::Instance());
    log::Info("Platform: {} (drawing {}, audio {})", PlatformModeName(s.mode), renderer().Name(), audio().Name());
    return ok;
}

void Platform::Shutdown() {
    auto& s = S();
    if (!s.initialized) return;
    auto& eng = Engine::Instance();
    // Modules go first, so that the engine no longer calls into a renderer or device being
    // destroyed.
    eng.RemoveModule(&s.input);
    eng.RemoveModule(&s.audioModule);
    eng.RemoveModule(&draw::DrawSystem::Instance());
    audio().StopAll();
    s.input.window = nullptr;
    s.renderer.reset();
    s.audio.reset();
    s.nullAudio.StopAll();
    Input::Reset();
    ++s.generation;
    s.mode = PlatformMode::Null;
    s.initialized = false;
}

PlatformMode Platform::mode() { return S().mode; }
bool Platform::IsInitialized() { return S().initialized; }
uint32_t Platform::generation() { return S().generation; }

platform::Renderer& Platform::renderer() {
    auto& s = S();
    return s.renderer ? *s.renderer : static_cast<platform::Renderer&>(s.nullRenderer);
}

audio::AudioDevice& Platform::audio() {
    auto& s = S();
    return s.audio ? *s.audio : static_cast<audio::AudioDevice&>(s.nullAudio);
}

// A variable that is set but empty counts as no display.
bool Platform::HasDisplay() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (w && *w);
}

void Platform::SetFullscreen(bool fullscreen) {
    renderer().SetFullscreen(fullscreen);
    // Stored even if the renderer ignores the request; a later Init with a negative fullscreen
    // value picks it up.
    Settings::Instance().SetInt("engine.fullscreen", fullscreen ? 1 : 0);
}

bool Platform::IsFullscreen() { return renderer().IsFullscreen(); }

bool Platform::SetClipboardText(const std::string& text) { return renderer().SetClipboardText(text); }
std::string Platform::ClipboardText() { return renderer().ClipboardText(); }

bool Platform::SaveScreenshot(const std::filesystem::path& path) { return renderer().SaveScreenshot(path); }

}  // namespace engine
