#pragma once
// Mutes the game while an ad plays: saves the engine's global audio pause flag and pauses
// all audio; SoundOpen puts the saved flag back.
class Sound {
public:
    static inline bool audioListennerPause = false;
    static void SoundMute();
    static void SoundOpen();
};
