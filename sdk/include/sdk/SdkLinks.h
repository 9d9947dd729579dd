#pragma once
// Hooks through which the SDK layer reaches screens and sound that live in other modules
// (the screen manager, the message popup, the audio controller). The start-up sets them;
// an unset hook logs what it would have done (or answers the stated default). SdkBoot
// points the screen and music hooks at GUIManager and AudioController.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "framework/gui/GUIName.h"

struct FirebaseConfig;

struct SdkLinks {
    // GUIManager.ShowGUI(id, parameters) / HideGUI(id)
    static inline std::function<void(int, std::vector<std::any>)> showGUI;
    static inline std::function<void(int)> hideGUI;
    // Opens the message popup (GUI_MessagePopupHandler) with a MessagePopup.Data of these
    // title and message keys, the other fields at their defaults.
    static inline std::function<void(const std::string&, const std::string&)> showMessagePopup;
    // AudioController.ForceStopBgMusic() / ResumeBgMusic()
    static inline std::function<void()> forceStopBgMusic;
    static inline std::function<void()> resumeBgMusic;
    // The engine's global audio pause flag (read / set). Unset: a flag kept here.
    static inline std::function<bool()> audioPaused;
    static inline std::function<void(bool)> setAudioPaused;
    // The remote-configuration record in use. Unset: the built-in defaults.
    static inline std::function<const FirebaseConfig&()> firebaseConfig;
    // GameService.IsDebug (false when unset)
    static inline std::function<bool()> isDebug;

    // Calls through the hooks (logged when unset).
    static void ShowGUI(int id, std::vector<std::any> parameters = {});
    static void HideGUI(int id);
    static void ShowMessagePopup(const std::string& titleId, const std::string& messageId);
    static void ForceStopBgMusic();
    static void ResumeBgMusic();
    static bool AudioPaused();
    static void SetAudioPaused(bool paused);
    static const FirebaseConfig& Firebase();
    static bool IsDebug();
};
