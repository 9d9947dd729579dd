#pragma once
// Short sounds made from code: tones, sweeps, noise, chords and note sequences with
// envelopes, mixed into one mono buffer.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release in seconds; sustain is a level 0..1. The release ends the voice.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
    float At(float t, float duration) const;
};

struct Note {
    float frequency = 440;  // 0: a rest
    float beats = 1;
};

class Synth {
public:
    explicit Synth(int sampleRate = AudioClip::kDefaultRate, uint64_t seed = 1);

    // Each voice is mixed in at `start` seconds; the buffer grows to fit.
    Synth& Tone(float start, float duration, float frequency, Wave wave = Wave::Sine, float gain = 0.5f,
                Envelope env = {});
    // Frequency glides exponentially from f0 to f1.
    Synth& Sweep(float start, float duration, float f0, float f1, Wave wave = Wave::Sine, float gain = 0.5f,
                 Envelope env = {});
    // White noise through a one-pole low-pass (1: open, towards 0: darker).
    Synth& Noise(float start, float duration, float gain = 0.3f, Envelope env = {}, float lowpass = 1);
    Synth& Chord(float start, float duration, const std::vector<float>& frequencies, Wave wave = Wave::Sine,
                 float gain = 0.4f, Envelope env = {});
    // Notes one after another at `bpm` beats per minute; answers the end time.
    float Melody(float start, const std::vector<Note>& notes, float bpm, Wave wave = Wave::Square,
                 float gain = 0.3f, Envelope env = {});
    // Amplitude wobble over everything mixed so far.
    Synth& Tremolo(float rateHz, float depth);

    float length() const;
    // Peak-normalised to `peak` (when louder), mono.
    std::shared_ptr<AudioClip> Build(std::string name, float peak = 0.9f) const;

    static float MidiToFrequency(int midi);
    // "A4", "C#5", "Eb3"; 0 when the text does not parse.
    static float NoteFrequency(const std::string& name);

private:
    void Ensure(size_t frames);
    int rate_;
    std::vector<float> buf_;
    uint64_t noiseState_;
};

}  // namespace engine::audio
