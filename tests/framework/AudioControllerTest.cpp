/*
 * Checks music fades, sound effects with cool-downs, the looping effect, haptics and the listener
 * pause of the audio controller. The fixture creates the controller and provides a switches port
 * whose values a test can change at any time. Tests call the controller, step frames at 60 per
 * second, then read the music and loop sources or compare voice counts. A source's voice number
 * shows whether a clip carried on or was started again: the same number means it was not
 * restarted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/audio/Haptics.h"
#include "engine/platform/Platform.h"
#include "framework/services/AudioController.h"
#include "support/EngineFixture.h"
#include "support/Managers.h"

using engine::audio::AudioSource;

namespace {

class AudioControllerTest : public EngineTest {
protected:
    // Stands in for the player's settings. The port hands out a copy of these values on each call,
    // so a change made through the reference below counts from the next call on.
    struct FixedSwitches : AudioSwitchesPort {
        AudioSwitches now;
        AudioSwitches Switches() override { return now; }
    } fixed;
    AudioSwitches& switches = fixed.now;

    void SetUp() override {
        EngineTest::SetUp();
        CreateManagers<AudioController>();
        // No back end advancing voices: a started one-shot stays counted for the whole test.
        engine::Platform::Shutdown();
        // The port is given the address of a fixture member, so TearDown has to withdraw it before
        // the fixture goes away.
        engine::Port<AudioSwitchesPort>::Provide(&fixed);
    }
    void TearDown() override {
        engine::Port<AudioSwitchesPort>::Withdraw(&fixed);
        // The pause flag is static and survives the controller, so it would otherwise still be set
        // in the next test.
        AudioController::SetListenerPaused(false);
        EngineTest::TearDown();
    }
    static AudioController* Audio() { return AudioController::Instance(); }
    static AudioSource& Music() { return *Audio()->pMusic.Get(); }
    static AudioSource& Rush() { return *Audio()->pRushAudio.Get(); }
    // Gives an empty name while there is no clip, so a comparison fails instead of dereferencing
    // null.
    static std::string MusicClip() { return Music().clip ? Music().clip->name() : std::string(); }
    // Counts every voice on the platform, music included, so tests compare the count before and
    // after a call.
    static int Voices() { return engine::Platform::audio().PlayingCount(); }
    // Seconds of frames, at 60 per second.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Plays "bgMusic" and lets its fade-in finish.
    static void MusicAtFullVolume() {
        Audio()->PlayBgMusic("bgMusic");
        // 36 frames, a little more than the 30 of the half-second fade.
        Seconds(0.6f);
        ASSERT_FLOAT_EQ(Music().volume(), 1.0f);
    }
};

TEST_F(AudioControllerTest, MusicFromSilenceFadesInOverHalfASecond) {
    Audio()->PlayBgMusic("bgMusic");
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_EQ(MusicClip(), "bgMusic");
    EXPECT_TRUE(Music().loop);
    // Starting does not advance the fade; the volume first rises with the next frame.
    EXPECT_FLOAT_EQ(Music().volume(), 0.0f);
    std::vector<float> volumes;
    for (int i = 0; i < 30; ++i) {
        Frame();
        volumes.push_back(Music().volume());
    }
    for (size_t i = 1; i < volumes.size(); ++i) EXPECT_GE(volumes[i], volumes[i - 1]);
    // Index 14 is the fifteenth of thirty frames. Only a value between the ends is required, so
    // the shape of the fade is left open.
    EXPECT_GT(volumes[14], 0.0f);
    EXPECT_LT(volumes[14], 1.0f);
    EXPECT_FLOAT_EQ(volumes.back(), 1.0f);
}

TEST_F(AudioControllerTest, StopFadesOutOverOneSecondThenStopsAndCallsBack) {
    MusicAtFullVolume();
    int called = 0;
    Audio()->StopBgMusic([&] { ++called; });
    Seconds(0.5f);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_GT(Music().volume(), 0.0f);
    EXPECT_LT(Music().volume(), 1.0f);
    EXPECT_EQ(called, 0);
    // Brings the total to 63 frames, just past the one-second fade of 60. The callback must come
    // with the end of the fade, not with the request.
    Seconds(0.55f);
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_FLOAT_EQ(Music().volume(), 0.0f);
    EXPECT_EQ(called, 1);
}

TEST_F(AudioControllerTest, StopWithoutMusicCallsBackAtOnce) {
    int called = 0;
    // With nothing to fade, the callback runs inside the call, without a frame, so a caller
    // waiting for it is not held up.
    Audio()->StopBgMusic([&] { ++called; });
    EXPECT_EQ(called, 1);
}

TEST_F(AudioControllerTest, ChangingTheMusicFadesOutForOneSecondThenInForAFifth) {
    MusicAtFullVolume();
    Audio()->PlayBgMusic("bgStartGame");
    // At frame 54 of the 60 frame fade-out the old clip must still be the one playing.
    Seconds(0.9f);
    EXPECT_EQ(MusicClip(), "bgMusic");
    EXPECT_LT(Music().volume(), 0.5f);
    // Now at frame 63: the clip has changed and the new fade-in is about three frames old.
    Seconds(0.15f);
    EXPECT_EQ(MusicClip(), "bgStartGame");
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_LT(Music().volume(), 1.0f);
    // Frame 75 in total. A fifth of a second is 12 frames, so the fade-in ends near frame 72; the
    // half-second fade used from silence would run to about 90.
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Music().volume(), 1.0f);
}

TEST_F(AudioControllerTest, PlayingTheSameClipAgainMidFadeChangesNothing) {
    Audio()->PlayBgMusic("bgMusic");
    Frames(10);
    int voice = Music().voice();
    float v = Music().volume();
    Audio()->PlayBgMusic("bgMusic");
    EXPECT_EQ(Music().voice(), voice);
    EXPECT_FLOAT_EQ(Music().volume(), v);
    // 10 + 21 = 31 frames since the first request. Had the second request restarted the fade, it
    // would be only 21 frames in and still below full volume.
    Frames(21);  // the first fade still ends half a second after it began
    EXPECT_FLOAT_EQ(Music().volume(), 1.0f);
    EXPECT_EQ(Music().voice(), voice);
}

TEST_F(AudioControllerTest, ForcePlayIsImmediateAndLogged) {
    engine::log::Capture cap;
    Audio()->ForcePlayBgMusic("bgStartGame");
    // The message at error level is part of the expected behaviour, not a sign of failure.
    EXPECT_TRUE(cap.Contains("[error] Play music BG"));
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_EQ(MusicClip(), "bgStartGame");
    EXPECT_FLOAT_EQ(Music().volume(), 1.0f);
}

TEST_F(AudioControllerTest, ForceStopEndsAFadeAndTheMusicAtOnce) {
    Audio()->PlayBgMusic("bgMusic");
    Frames(5);
    Audio()->ForceStopBgMusic();
    EXPECT_FALSE(Music().isPlaying());
    // Runs on for a second, so a fade left behind would have time to act on the source again.
    Frames(60);
    EXPECT_FALSE(Music().isPlaying());
}

TEST_F(AudioControllerTest, PauseThenResumeContinuesTheSameClip) {
    MusicAtFullVolume();
    int voice = Music().voice();
    Audio()->ForcePauseBgMusic();
    EXPECT_FALSE(Music().isPlaying());
    Audio()->ResumeBgMusic();
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_EQ(Music().voice(), voice);
}

TEST_F(AudioControllerTest, MusicResumedAfterAFadeOutIsAudible) {
    MusicAtFullVolume();
    Audio()->StopBgMusic();
    // Past the end of the fade-out, which leaves the source stopped at volume 0. Resuming
    // therefore has to restore the volume too.
    Seconds(1.1f);
    Audio()->ResumeBgMusic();
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_FLOAT_EQ(Music().volume(), 1.0f);
    // and the result screen's request for the same clip keeps it playing
    Audio()->PlayBgMusic("bgMusic");
    // No frame has run since the request, so a new fade-in would show here as volume 0.
    EXPECT_FLOAT_EQ(Music().volume(), 1.0f);
}

TEST_F(AudioControllerTest, AnEffectRequestedEveryFrameWithinItsCoolDownPlaysOnce) {
    int before = Voices();
    // The cool-down of 0.04 s is about 2.4 frames, yet 30 frames of requests give one voice. So a
    // refused request must start the cool-down again; a fixed window would let the effect through
    // several times.
    for (int i = 0; i < 30; ++i) {
        Audio()->PlaySFX("EatSushi", 1, false, 0.04f);
        Frame();
    }
    EXPECT_EQ(Voices() - before, 1);
    Frames(3);  // requests pause for longer than the cool-down
    Audio()->PlaySFX("EatSushi", 1, false, 0.04f);
    EXPECT_EQ(Voices() - before, 2);
}

TEST_F(AudioControllerTest, CoolDownsRunWithTheGameClock) {
    struct Case {
        float timeScale;
        int quietFrames;
        bool playsAgain;
    };
    // Three frames are 0.05 s at full speed, past the 0.04 s cool-down. At half speed they count
    // as 0.025 s, which is too short, while five frames give about 0.042 s. At scale 0 the
    // cool-down never runs out.
    const Case cases[] = {{1.0f, 3, true}, {0.5f, 3, false}, {0.5f, 5, true}, {0.0f, 30, false}};
    for (const Case& c : cases) {
        // Removes the cool-down left by the previous case, which would otherwise block the first
        // play of this one.
        Audio()->soundFXDelay.clear();
        engine::Time::SetTimeScale(1);
        Audio()->PlaySFX("EatSushi", 1, false, 0.04f);
        engine::Time::SetTimeScale(c.timeScale);
        Frames(c.quietFrames);
        // Taken after the first play, so the difference shows only whether the second was let
        // through.
        int before = Voices();
        Audio()->PlaySFX("EatSushi", 1, false, 0.04f);
        EXPECT_EQ(Voices() - before, c.playsAgain ? 1 : 0) << "scale " << c.timeScale << ", " << c.quietFrames;
    }
}

TEST_F(AudioControllerTest, EffectsWithoutDelayOverlap) {
    int before = Voices();
    Audio()->PlaySFX("BtnPress", 0.5f);
    Audio()->PlaySFX("BtnPress", 0.5f);
    EXPECT_EQ(Voices() - before, 2);
    // An effect played without a cool-down leaves no entry behind, which is why the second one is
    // not held back.
    EXPECT_TRUE(Audio()->soundFXDelay.empty());
}

TEST_F(AudioControllerTest, TheLoopingEffectIsNotRestartedButSwitchesClip) {
    // The third argument sends the clip to the controller's one looping source instead of a new
    // one-shot voice.
    Audio()->PlaySFX("fishRush", 0.8f, true);
    int voice = Rush().voice();
    EXPECT_TRUE(Rush().isPlaying());
    EXPECT_TRUE(Rush().loop);
    Audio()->PlaySFX("fishRush", 0.8f, true);
    EXPECT_EQ(Rush().voice(), voice);
    // One source can loop only one clip, so a different clip replaces the first and gets a new
    // voice.
    Audio()->PlaySFX("Magnet", 0.8f, true);
    EXPECT_NE(Rush().voice(), voice);
    EXPECT_EQ(Rush().clip->name(), "Magnet");
    Audio()->StopSFX();
    EXPECT_FALSE(Rush().isPlaying());
}

TEST_F(AudioControllerTest, AnUnknownClipPlaysNothingAndRaisesNothing) {
    engine::log::Capture cap;
    int before = Voices();
    Audio()->PlaySFX("noSuchSound");
    // The looping path looks its clip up as well, so it is tried separately from the one-shot
    // path.
    Audio()->PlaySFX("noSuchLoop", 1, true);
    EXPECT_EQ(Voices() - before, 0);
    EXPECT_EQ(cap.Count("[error]"), 0u);
    EXPECT_EQ(Audio()->GetAudioClip("noSuchSound"), nullptr);
}

TEST_F(AudioControllerTest, EverySwitchIsObeyed) {
    struct Case {
        const char* name;
        AudioSwitches sw;
    };
    const Case cases[] = {{"all on", {true, true, true}},
                          {"music off", {false, true, true}},
                          {"sound off", {true, false, true}},
                          {"haptics off", {true, true, false}},
                          {"all off", {false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        switches = c.sw;
        // Opened anew for each case, so haptic messages logged by an earlier case cannot satisfy
        // this one.
        engine::log::Capture cap;
        int voices = Voices();
        int impacts = engine::Haptics::count();

        Audio()->PlayBgMusic("bgMusic");
        EXPECT_EQ(Music().isPlaying(), c.sw.music);
        // Stops the music between the ways of starting it, so each is judged from silence and not
        // by what the one before left playing.
        Audio()->ForceStopBgMusic();
        Audio()->ForcePlayBgMusic("bgStartGame");
        EXPECT_EQ(Music().isPlaying(), c.sw.music);
        Audio()->ForcePauseBgMusic();
        Audio()->ResumeBgMusic();
        EXPECT_EQ(Music().isPlaying(), c.sw.music);
        Audio()->ForceStopBgMusic();
        // Counted again, because the music calls above may have changed the number of voices.
        voices = Voices();

        Audio()->PlaySFX("BtnPress");
        Audio()->PlaySFX("EatSushi", 1, false, 0.1f);
        EXPECT_EQ(Voices() - voices, c.sw.sound ? 2 : 0);
        // A sound refused by the switch must not start a cool-down either.
        EXPECT_EQ(Audio()->soundFXDelay.count("EatSushi"), c.sw.sound ? 1u : 0u);
        Audio()->PlaySFX("fishRush", 1, true);
        EXPECT_EQ(Rush().isPlaying(), c.sw.sound);
        Audio()->StopSFX();

        Audio()->InitHaptic();
        Audio()->HapticKill();
        Audio()->HapticDead();
        // All three calls count as one impact each when haptics are on.
        EXPECT_EQ(engine::Haptics::count() - impacts, c.sw.haptic ? 3 : 0);
        EXPECT_EQ(cap.Contains("Haptics: impact Medium"), c.sw.haptic);
        EXPECT_EQ(cap.Contains("Haptics: impact Heavy"), c.sw.haptic);
        // No frames run between cases, so the cool-down of "EatSushi" would still be active and
        // suppress it in the next case.
        Audio()->soundFXDelay.clear();
    }
}

TEST_F(AudioControllerTest, SwitchesAreReadOnEveryCall) {
    Audio()->ForcePlayBgMusic("bgMusic");
    switches.music = false;
    Audio()->PlayBgMusic("bgStartGame");
    // Longer than a full change of music, 1 s out and 0.2 s in, so a change that had started would
    // be visible. Switching music off refuses the new clip but leaves the running one alone.
    Seconds(1.5f);
    EXPECT_EQ(MusicClip(), "bgMusic");
    EXPECT_FLOAT_EQ(Music().volume(), 1.0f);
}

TEST_F(AudioControllerTest, TheControllerOutlivesSceneLoads) {
    // Objects in this scene are kept when another scene is loaded.
    EXPECT_EQ(Audio()->gameObject()->scene(), engine::SceneManager::DontDestroyOnLoadScene());
}

TEST_F(AudioControllerTest, TheListenerPauseHoldsTheSourcesItPausedAndOutlivesTheController) {
    MusicAtFullVolume();
    Audio()->PlaySFX("fishRush", 1, true);
    ASSERT_TRUE(Rush().isPlaying());
    AudioController::SetListenerPaused(true);
    EXPECT_TRUE(AudioController::ListenerPaused());
    EXPECT_TRUE(Music().isPaused());
    EXPECT_TRUE(Rush().isPaused());
    // Both sources were playing when the pause began, so both have to continue.
    AudioController::SetListenerPaused(false);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_TRUE(Rush().isPlaying());

    // One flag for the run: it is kept while there is no controller at all.
    engine::DestroyImmediate(Audio()->gameObject());
    AudioController::SetListenerPaused(true);
    // From here on only static calls are possible, since the controller is gone.
    EXPECT_TRUE(AudioController::ListenerPaused());
}

}  // namespace
