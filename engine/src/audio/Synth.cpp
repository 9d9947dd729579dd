/*
 * Builds mono sound effects by adding waves into a growing float buffer. Tone, Chord and Melody
 * all end in Sweep, while Noise fills the buffer itself; each layer is added to what is there, so
 * overlapping sounds mix. Tremolo reshapes whatever has been written so far, so its place in the
 * call order matters. Build copies the result into a clip and leaves the buffer usable.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine::audio {

float Envelope::At(float t, float duration) const {
    if (t < 0 || t >= duration) return 0;
    float level;
    if (attack > 0 && t < attack) level = t / attack;
    else if (decay > 0 && t < attack + decay) level = 1 - (1 - sustain) * (t - attack) / decay;
    else level = sustain;
    // The release fades the level to zero at the end of the tone. With duration 1 and release 0.2
    // it starts at 0.8, and at 0.9 the level is halved. A release longer than the tone fades over
    // its whole length.
    float relStart = std::max(0.0f, duration - release);
    if (release > 0 && t > relStart) level *= (duration - t) / (duration - relStart);
    return level;
}

Synth::Synth(int sampleRate, uint64_t seed)
    : rate_(sampleRate > 0 ? sampleRate : AudioClip::kDefaultRate), noiseState_(seed ? seed : 1) {}

void Synth::Ensure(size_t frames) {
    if (buf_.size() < frames) buf_.resize(frames, 0.0f);
}

namespace {
constexpr double kTwoPi = 6.283185307179586;
float WaveAt(Wave w, double phase, uint64_t& rng) {
    double f = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return static_cast<float>(std::sin(kTwoPi * f));
        case Wave::Square: return f < 0.5 ? 0.8f : -0.8f;
        case Wave::Triangle: return static_cast<float>(4 * std::fabs(f - 0.5) - 1);
        case Wave::Saw: return static_cast<float>(2 * f - 1) * 0.8f;
        case Wave::Noise: {
            rng ^= rng << 13;
            rng ^= rng >> 7;
            rng ^= rng << 17;
            // The top 53 bits fill a double exactly; dividing by 2^53 gives 0 up to but not
            // including 1, which is then stretched to -1 up to 1.
            return static_cast<float>(static_cast<double>(rng >> 11) / 9007199254740992.0 * 2 - 1);
        }
    }
    return 0;
}
}  // namespace

Synth& Synth::Sweep(float start, float duration, float f0, float f1, Wave wave, float gain, Envelope env) {
    if (duration <= 0) return *this;
    auto first = static_cast<size_t>(std::max(0.0f, start) * static_cast<float>(rate_));
    auto n = static_cast<size_t>(duration * static_cast<float>(rate_));
    Ensure(first + n);
    double phase = 0;
    bool expo = f0 > 0 && f1 > 0;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rate_);
        float k = t / duration;
        // With both ends positive the pitch moves by equal ratios: 200 to 800 passes 400 halfway.
        // A zero or negative end has no usable ratio, so the sweep is linear.
        double f = expo ? f0 * std::pow(static_cast<double>(f1) / f0, static_cast<double>(k)) : f0 + (f1 - f0) * k;
        buf_[first + i] += WaveAt(wave, phase, noiseState_) * gain * env.At(t, duration);
        // Phase is summed in cycles sample by sample, so a changing frequency bends the wave
        // without jumps.
        phase += f / rate_;
    }
    return *this;
}

Synth& Synth::Tone(float start, float duration, float frequency, Wave wave, float gain, Envelope env) {
    return Sweep(start, duration, frequency, frequency, wave, gain, env);
}

Synth& Synth::Noise(float start, float duration, float gain, Envelope env, float lowpass) {
    if (duration <= 0) return *this;
    auto first = static_cast<size_t>(std::max(0.0f, start) * static_cast<float>(rate_));
    auto n = static_cast<size_t>(duration * static_cast<float>(rate_));
    Ensure(first + n);
    float a = std::clamp(lowpass, 0.001f, 1.0f), y = 0;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rate_);
        // One-pole low-pass: a of 1 passes the noise unchanged, and smaller values follow it more
        // slowly, giving a duller and quieter sound.
        y += a * (WaveAt(Wave::Noise, 0, noiseState_) - y);
        buf_[first + i] += y * gain * env.At(t, duration);
    }
    return *this;
}

Synth& Synth::Chord(float start, float duration, const std::vector<float>& freqs, Wave wave, float gain, Envelope env) {
    if (freqs.empty()) return *this;
    // Sharing the gain among the notes keeps their sum within the gain of a single tone.
    float g = gain / static_cast<float>(freqs.size());
    for (float f : freqs) Tone(start, duration, f, wave, g, env);
    return *this;
}

// Places the notes one after another and returns the end time, which can be the start of the next
// phrase. At 120 bpm a beat lasts 0.5 seconds. A note with frequency 0 is a rest: it adds no sound
// but still advances the time.
float Synth::Melody(float start, const std::vector<Note>& notes, float bpm, Wave wave, float gain, Envelope env) {
    float beat = 60.0f / (bpm > 0 ? bpm : 120.0f);
    float t = start;
    for (const Note& n : notes) {
        float d = n.beats * beat;
        if (n.frequency > 0 && d > 0) Tone(t, d, n.frequency, wave, gain, env);
        t += d;
    }
    return t;
}

Synth& Synth::Tremolo(float rateHz, float depth) {
    for (size_t i = 0; i < buf_.size(); ++i) {
        double t = static_cast<double>(i) / rate_;
        // The factor swings between 1 and 1 - depth, starting at 1; depth 0.5 dips to half level.
        buf_[i] *= static_cast<float>(1 - depth * 0.5 * (1 - std::cos(kTwoPi * rateHz * t)));
    }
    return *this;
}

float Synth::length() const { return static_cast<float>(buf_.size()) / static_cast<float>(rate_); }

std::shared_ptr<AudioClip> Synth::Build(std::string name, float peak) const {
    std::vector<float> out = buf_;
    float p = 0;
    for (float v : out) p = std::max(p, std::fabs(v));
    // Only scales down: a buffer already within the peak keeps its level.
    if (p > peak && p > 0)
        for (float& v : out) v *= peak / p;
    return std::make_shared<AudioClip>(std::move(name), rate_, 1, std::move(out));
}

float Synth::MidiToFrequency(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

float Synth::NoteFrequency(const std::string& name) {
    if (name.empty()) return 0;
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char l = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (l < 'A' || l > 'G') return 0;
    int semi = semis[l - 'A'];
    size_t i = 1;
    if (i < name.size() && name[i] == '#') { ++semi; ++i; }
    else if (i < name.size() && name[i] == 'b') { --semi; ++i; }
    if (i >= name.size()) return 0;
    int octave = 0;
    try {
        size_t used = 0;
        octave = std::stoi(name.substr(i), &used);
        // Rejects text after the number, such as "A4x"; a missing or non-numeric octave also gives
        // 0.
        if (used != name.size() - i) return 0;
    } catch (...) {
        return 0;
    }
    // "A4" gives (4 + 1) * 12 + 9 = 69, which is 440 Hz. A flat may step below the octave: "Cb4"
    // gives 59, the same as "B3".
    return MidiToFrequency((octave + 1) * 12 + semi);
}

}  // namespace engine::audio
