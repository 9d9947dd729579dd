/*
 * Plays generated tones through audio sources on the platform's audio device and advances frames
 * to see positions, voices and volumes change, then checks the synthesiser, the clip registry and
 * the haptics log on their own. Tests with a source give it a clip, start it and compare its state
 * with the device shared by all sources. Frame counts stand for time, at 60 a second. The clip
 * registry is shared too, so the fixture clears it before each of its tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DrawFixture.h"
#include "engine/Log.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Haptics.h"
#include "engine/audio/Synth.h"

using namespace engine;
using namespace engine::audio;

namespace {
ClipRef Beep(float seconds, const char* name = "beep") {
    return Synth().Tone(0, seconds, 440).Build(name);
}
// Zero counts as positive, so a wave passing exactly through 0 is counted once, not twice. A sine
// gives two crossings per period, about 2 * frequency * seconds. Fewer than two samples give 0.
int ZeroCrossings(const AudioClip& c) {
    int n = 0;
    const auto& d = c.data();
    for (size_t i = 1; i < d.size(); ++i)
        if ((d[i - 1] < 0) != (d[i] < 0)) ++n;
    return n;
}
}  // namespace

class AudioTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Use(PlatformMode::Null);
        AudioClips::Clear();
    }
    AudioSource* Source() { return GameObject::Create("speaker")->AddComponent<AudioSource>(); }
};

TEST_F(AudioTest, OneShotClipPlaysForItsLengthThenStops) {
    auto* s = Source();
    s->clip = Beep(0.5f);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    // 15 frames are 0.25 s, half of the clip. The 20 frames after that bring it to about 0.58 s,
    // past the end.
    Frames(15);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25f, 0.02f);
    Frames(20);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, LoopKeepsPlayingUntilStopped) {
    auto* s = Source();
    s->clip = Beep(0.25f);
    s->loop = true;
    s->Play();
    // One second, four times the clip's length. The position has to wrap, so it stays below 0.25.
    Frames(60);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_LT(s->time(), 0.25f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Platform::audio().PlayingCount(), 0);
}

TEST_F(AudioTest, PauseHoldsThePosition) {
    auto* s = Source();
    s->clip = Beep(1);
    s->Play();
    Frames(6);
    s->Pause();
    // Read after Pause, so the 30 frames that follow must not move it at all.
    float at = s->time();
    Frames(30);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    EXPECT_FLOAT_EQ(s->time(), at);
    s->UnPause();
    Frames(6);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_GT(s->time(), at);
}

TEST_F(AudioTest, VolumeMuteAndOneShotsReachTheDevice) {
    auto* s = Source();
    s->clip = Beep(2);
    s->SetVolume(0.8f);
    s->Play();
    auto& dev = Platform::audio();
    EXPECT_FLOAT_EQ(dev.Volume(s->voice()), 0.8f);
    s->SetMute(true);
    EXPECT_FLOAT_EQ(dev.Volume(s->voice()), 0);
    s->SetMute(false);
    s->PlayOneShot(Beep(0.1f, "tick"), 0.5f);
    s->PlayOneShot(Beep(0.1f, "tick"), 0.5f);
    // One-shots get voices of their own: the clip and both ticks sound together, although the
    // ticks share a name.
    EXPECT_EQ(dev.PlayingCount(), 3);
    // 0.2 s, enough for both 0.1 s ticks to end while the 2 s clip goes on.
    Frames(12);
    EXPECT_EQ(dev.PlayingCount(), 1);
    s->SetVolume(3);  // clamped
    EXPECT_FLOAT_EQ(s->volume(), 1);
    // The object is gone after the next frame, and its voice must stop with it.
    Destroy(s->gameObject());
    Frame();
    EXPECT_EQ(dev.PlayingCount(), 0);
}

TEST_F(AudioTest, VolumeTweenFadesAndIsKilledBySource) {
    auto* s = Source();
    s->clip = Beep(5);
    s->isMusic = true;
    s->Play();
    // Linear, so that half a second gives half the volume; another ease would miss 0.5.
    AudioVolume(*s, 0, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(s->volume(), 0.5f, 0.03f);
    EXPECT_NEAR(Platform::audio().Volume(s->voice()), s->volume(), 1e-6f);
    // The source serves as the tween's key. The result 1 also shows that the fade was still
    // running.
    EXPECT_EQ(TweenManager::Instance().Kill(s), 1);
    // Music replaces music.
    auto* other = Source();
    other->clip = Beep(5, "song");
    other->isMusic = true;
    // Only one music source plays at a time: starting this one stops the other, though nothing
    // calls Stop on it.
    other->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(other->isPlaying());
}

TEST_F(AudioTest, PlayWithoutClipLogs) {
    auto* s = Source();
    log::Capture cap;
    s->Play();
    // A null clip is logged like a missing one, which makes two lines in all.
    s->PlayOneShot(nullptr);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(cap.Count("without a clip"), 2u);
}

TEST(SynthTest, ClipsHaveTheirLengthAndEnergy) {
    struct Case {
        const char* name;
        std::function<void(Synth&)> make;
        float length;
    };
    // The length counts from time 0, so the sweep's start is included: 0.1 + 0.4 = 0.5. The melody
    // has 1 + 1 + 2 = 4 beats, at 240 a minute 0.25 s each, which makes 1 s.
    std::vector<Case> cases = {
        {"tone", [](Synth& s) { s.Tone(0, 0.3f, 660, Wave::Square); }, 0.3f},
        {"sweep", [](Synth& s) { s.Sweep(0.1f, 0.4f, 200, 1200, Wave::Triangle); }, 0.5f},
        {"noise", [](Synth& s) { s.Noise(0, 0.2f, 0.5f, {}, 0.3f); }, 0.2f},
        {"chord", [](Synth& s) { s.Chord(0, 0.6f, {261.63f, 329.63f, 392.0f}, Wave::Saw); }, 0.6f},
        {"melody",
         [](Synth& s) {
             s.Melody(0, {{Synth::NoteFrequency("C5"), 1}, {0, 1}, {Synth::NoteFrequency("G5"), 2}}, 240);
         },
         1.0f},
    };
    for (auto& c : cases) {
        Synth s;
        c.make(s);
        auto clip = s.Build(c.name);
        EXPECT_NEAR(clip->length(), c.length, 0.001f) << c.name;
        EXPECT_EQ(clip->frequency(), 44100);
        // The lower limit rules out a silent clip; the peak limit below must hold even for the
        // chord, where three notes add up.
        EXPECT_GT(clip->Rms(), 0.02f) << c.name;
        EXPECT_LE(clip->Peak(), 0.9f + 1e-5f) << c.name;
    }
}

TEST(SynthTest, ToneHasItsPitchAndTheEnvelopeEndsSilent) {
    auto clip = Synth().Tone(0, 1, 440, Wave::Sine, 0.5f, {0.01f, 0.1f, 0.8f, 0.1f}).Build("a4");
    // 440 periods in one second cross zero twice each.
    EXPECT_NEAR(ZeroCrossings(*clip), 880, 4);
    EXPECT_NEAR(clip->data().back(), 0, 0.01f);
    EXPECT_NEAR(clip->data().front(), 0, 0.01f);
    EXPECT_FLOAT_EQ(Synth::NoteFrequency("A4"), 440);
    // Nine semitones below A4: 440 * 2^(-9/12) is about 261.63.
    EXPECT_NEAR(Synth::NoteFrequency("C4"), 261.63f, 0.01f);
    EXPECT_NEAR(Synth::NoteFrequency("C#4"), 277.18f, 0.01f);
    EXPECT_NEAR(Synth::NoteFrequency("Bb3"), 233.08f, 0.01f);
    // Names that are no note give 0: an unknown letter, a missing octave and a trailing character.
    EXPECT_EQ(Synth::NoteFrequency("H4"), 0);
    EXPECT_EQ(Synth::NoteFrequency("A"), 0);
    EXPECT_EQ(Synth::NoteFrequency("A4x"), 0);
}

TEST_F(AudioTest, ADeferredClipIsMadeOnceWhenFirstPlayed) {
    int made = 0;
    // The maker captures a local counter by reference, so it may only run while this test does. It
    // returns 500 samples at 1000 a second, hence the length of 0.5.
    auto clip = std::make_shared<AudioClip>("later", 1000, 1, [&made] {
        ++made;
        return std::vector<float>(500, 0.25f);
    });
    EXPECT_FALSE(clip->IsMade());
    EXPECT_EQ(clip->name(), "later");
    auto* src = Source();
    src->clip = clip;
    Frames(2);
    // Giving the clip to a source and running frames doesn't make it; Play does.
    EXPECT_EQ(made, 0);
    src->Play();
    Frames(2);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_TRUE(clip->IsMade());
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_FLOAT_EQ(clip->Peak(), 0.25f);
    // Length and peak are read from the samples already made, without a second call of the maker.
    EXPECT_EQ(made, 1);
}

TEST(AudioClipsTest, RegistryKeepsInsertionOrderAndReplacesByName) {
    AudioClips::Clear();
    AudioClips::Add(Beep(0.1f, "b"));
    AudioClips::Add(Beep(0.1f, "a"));
    auto longer = Beep(0.3f, "b");
    // Replaces the first "b" but keeps its place, so the names stay in the order b, a.
    AudioClips::Add(longer);
    EXPECT_EQ(AudioClips::Names(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(AudioClips::Get("b"), longer);
    EXPECT_EQ(AudioClips::Get("zzz"), nullptr);
    // Four values in two channels are two samples per channel. 16384 / 32768 gives 0.5.
    auto pcm = AudioClip::FromInt16("pcm", 22050, 2, {0, 16384, -32768, 0});
    EXPECT_EQ(pcm->samples(), 2u);
    EXPECT_FLOAT_EQ(pcm->data()[1], 0.5f);
    AudioClips::Clear();
}

TEST(HapticsTest, ImpactsAreLogged) {
    log::Capture cap;
    // The count is shared and may not start at 0, so the test compares against its value before
    // the call.
    int before = Haptics::count();
    Haptics::Impact(HapticImpact::Medium);
    EXPECT_TRUE(cap.Contains("Haptics: impact Medium"));
    EXPECT_EQ(Haptics::count(), before + 1);
}
