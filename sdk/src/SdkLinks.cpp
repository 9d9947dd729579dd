/*
 * Routes the SDK's requests for screens, music, audio pause and configuration through replaceable
 * hooks. With a hook unset, a screen request is logged, a music request does nothing, and the
 * other calls use a local default.
 */
#include "sdk/SdkLinks.h"

#include "data/config/FirebaseConfig.h"
#include "engine/Log.h"

namespace {
// Used while the hooks are unset. Set the reading and writing hooks together: with the writer
// alone, AudioPaused would keep returning this unchanged value.
bool gAudioPaused = false;
}

void SdkLinks::ShowGUI(int id, std::vector<std::any> parameters) {
    if (showGUI)
        showGUI(id, std::move(parameters));
    else
        engine::log::Info("SDK: show screen {} (no screen manager)", id);
}

void SdkLinks::HideGUI(int id) {
    if (hideGUI)
        hideGUI(id);
    else
        engine::log::Info("SDK: hide screen {} (no screen manager)", id);
}

void SdkLinks::ShowMessagePopup(const std::string& titleId, const std::string& messageId) {
    if (showMessagePopup)
        showMessagePopup(titleId, messageId);
    else
        engine::log::Info("SDK: message popup {} / {} (no screen manager)", titleId, messageId);
}

void SdkLinks::ForceStopBgMusic() {
    if (forceStopBgMusic) forceStopBgMusic();
}

void SdkLinks::ResumeBgMusic() {
    if (resumeBgMusic) resumeBgMusic();
}

bool SdkLinks::AudioPaused() { return audioPaused ? audioPaused() : gAudioPaused; }

void SdkLinks::SetAudioPaused(bool paused) {
    if (setAudioPaused)
        setAudioPaused(paused);
    else
        gAudioPaused = paused;
}

const FirebaseConfig& SdkLinks::Firebase() {
    // Static because the function returns a reference that must outlive the call.
    static const FirebaseConfig defaults;
    return firebaseConfig ? firebaseConfig() : defaults;
}

bool SdkLinks::IsDebug() { return isDebug && isDebug(); }
