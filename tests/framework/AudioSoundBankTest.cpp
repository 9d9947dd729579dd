/*
 * Renders the named sounds through SoundBank or AudioController and judges them by their samples:
 * loudness, length, how closely two clips correlate, and how much energy lies in a low and a high
 * band. The fixture creates the controller after the engine setup, and the helpers above the tests
 * do the measuring. Clips are also held by name in the static AudioClips registry, so a test that
 * replaces one has to restore it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/Synth.h"
#include "framework/services/AudioController.h"
#include "framework/services/SoundBank.h"
#include "framework/util/SoundName.h"
#include "support/EngineFixture.h"
#include "support/Managers.h"

using engine::audio::ClipRef;

namespace {

class AudioSoundBankTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CreateManagers<AudioController>();
    }
};

// Joins both name lists without removing duplicates. A name present in both would be compared with
// itself by the correlation test and counted twice by the size check.
std::vector<std::string> AllNames() {
    std::vector<std::string> n(SoundName::All.begin(), SoundName::All.end());
    n.insert(n.end(), SoundNameCustom::All.begin(), SoundNameCustom::All.end());
    return n;
}

bool IsMusic(const std::string& n) { return n == SoundName::BgMusic || n == SoundName::BgStartGame; }

// Normalised correlation of the overlapping start of two clips: 1 for the same waveform.
double Similarity(const ClipRef& a, const ClipRef& b) {
    const auto& x = a->data();
    const auto& y = b->data();
    // Samples are compared at zero shift and only over the shorter clip, so a delayed copy of a
    // sound can score low.
    size_t n = std::min(x.size(), y.size());
    double xy = 0, xx = 0, yy = 0;
    for (size_t i = 0; i < n; ++i) {
        xy += static_cast<double>(x[i]) * y[i];
        xx += static_cast<double>(x[i]) * x[i];
        yy += static_cast<double>(y[i]) * y[i];
    }
    // Dividing by both energies cancels volume: for y = 2x the sums give 2S / sqrt(S * 4S) = 1.
    // The absolute value makes an inverted copy count as equal, and a silent or empty clip yields
    // 0 instead of a division by zero.
    return xx > 0 && yy > 0 ? std::fabs(xy) / std::sqrt(xx * yy) : 0;
}

// Root mean square of the part of a clip below `lowHz` and of the part above `highHz`
// (two one-pole stages each).
std::pair<double, double> Bands(const ClipRef& c, float lowHz, float highHz) {
    const double rate = c->frequency(), pi2 = 2 * 3.141592653589793;
    // Smoothing factor per sample for each corner frequency. At 44100 samples a second, 200 Hz
    // gives about 0.028 and 500 Hz about 0.069.
    double aLow = 1 - std::exp(-pi2 * lowHz / rate), aHigh = 1 - std::exp(-pi2 * highHz / rate);
    double l1 = 0, l2 = 0, h1 = 0, h2 = 0, h2in = 0, low = 0, high = 0;
    for (float v : c->data()) {
        l1 += aLow * (v - l1);
        l2 += aLow * (l1 - l2);
        low += l2 * l2;
        h1 += aHigh * (v - h1);
        // A high-pass stage is the input minus its own low-pass; h2in is the running low-pass of
        // the first stage's output.
        double hp1 = v - h1;
        h2in += aHigh * (hp1 - h2in);
        h2 = hp1 - h2in;
        high += h2 * h2;
    }
    double n = static_cast<double>(c->data().size());
    return {std::sqrt(low / n), std::sqrt(high / n)};
}

TEST_F(AudioSoundBankTest, EverySoundNameHasAnAudibleClip) {
    AudioController* audio = AudioController::Instance();
    for (const std::string& name : AllNames()) {
        SCOPED_TRACE(name);
        ClipRef c = audio->GetAudioClip(name);
        // Stops the test here, because the checks below dereference the clip.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->name(), name);
        EXPECT_TRUE(engine::audio::AudioClips::Has(name));
        EXPECT_GT(c->Rms(), 0.02f);
        EXPECT_GT(c->Peak(), 0.2f);
        EXPECT_LE(c->Peak(), 1.0f);
        if (IsMusic(name)) {
            EXPECT_GE(c->length(), 5.0f);
            EXPECT_LE(c->length(), 20.0f);
        } else {
            EXPECT_GE(c->length(), 0.04f);
            EXPECT_LE(c->length(), 2.0f);
        }
    }
    EXPECT_EQ(audio->ListAudio.size(), AllNames().size());
}

TEST_F(AudioSoundBankTest, NoTwoClipsSoundAlike) {
    std::vector<ClipRef> clips;
    for (const std::string& name : AllNames()) clips.push_back(SoundBank::Make(name));
    for (size_t i = 0; i < clips.size(); ++i)
        for (size_t j = i + 1; j < clips.size(); ++j)
            EXPECT_LT(Similarity(clips[i], clips[j]), 0.8)
                << clips[i]->name() << " and " << clips[j]->name();
}

TEST_F(AudioSoundBankTest, TheMusicHasABassLineUnderItsTune) {
    for (const char* name : {SoundName::BgMusic, SoundName::BgStartGame}) {
        SCOPED_TRACE(name);
        ClipRef clip = SoundBank::Make(name);
        auto [bass, tune] = Bands(clip, 200, 500);
        EXPECT_GT(bass, 0.2 * clip->Rms());
        EXPECT_GT(tune, 0.2 * clip->Rms());
    }
    // A bass line alone, or a tune alone, fails the same measure.
    engine::audio::Synth low, high;
    // Two filter stages are what make the 0.2 limit work. One stage lets about 0.22 of an 880 Hz
    // sine through a 200 Hz low-pass; two let through about 0.05. The 110 Hz sine against the 500
    // Hz high-pass comes out much the same.
    low.Tone(0, 2, 110, engine::audio::Wave::Sine);
    high.Tone(0, 2, 880, engine::audio::Wave::Sine);
    ClipRef lowClip = low.Build("low"), highClip = high.Build("high");
    EXPECT_LT(Bands(lowClip, 200, 500).second, 0.2 * lowClip->Rms());
    EXPECT_LT(Bands(highClip, 200, 500).first, 0.2 * highClip->Rms());
}

TEST_F(AudioSoundBankTest, AClipAlreadyRegisteredByNameIsKept) {
    auto custom = std::make_shared<engine::audio::AudioClip>("BtnPress", 44100, 1, std::vector<float>(4410, 0.5f));
    // Has to be registered before Clips() runs, since the test is about Clips() finding the name
    // taken.
    engine::audio::AudioClips::Add(custom);
    auto clips = SoundBank::Clips();
    auto it = std::find_if(clips.begin(), clips.end(), [](const ClipRef& c) { return c->name() == "BtnPress"; });
    ASSERT_NE(it, clips.end());
    EXPECT_EQ(it->get(), custom.get());
    // Removal comes first: with the custom clip still registered, Clips() would keep it.
    engine::audio::AudioClips::Remove("BtnPress");
    SoundBank::Clips();  // puts the synthesized one back for later tests
}

}  // namespace
