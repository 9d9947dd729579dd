/*
 * Synthesizes the game's sounds in code: each name is tied to a recipe that places tones, sweeps,
 * noise and chords on a Synth timeline. Small helpers shape recurring building blocks such as
 * pops, chimes and slashes, and Recipes joins the results to names. Make runs a recipe and scales
 * the result to a common peak. Clips builds lazy clips once, registers those the AudioClips
 * registry lacks and returns the registry's clip for each name, so a clip registered earlier under
 * the same name takes precedence.
 */
#include "framework/services/SoundBank.h"

#include <functional>
#include <utility>

#include "engine/audio/AudioClips.h"
#include "engine/audio/Synth.h"
#include "framework/util/SoundName.h"

using engine::audio::AudioClips;
using engine::audio::ClipRef;
using engine::audio::Envelope;
using engine::audio::Note;
using engine::audio::Synth;
using engine::audio::Wave;

namespace {

float F(const char* note) { return Synth::NoteFrequency(note); }

// Struck: fast attack, decays to nothing.
Envelope Hit(float decay, float attack = 0.002f) { return {attack, decay, 0.0f, 0.01f}; }
// Held: quick attack, holds, short release.
Envelope Held(float release = 0.05f, float attack = 0.005f) { return {attack, 0.05f, 0.8f, release}; }
// Swell: slow attack.
Envelope Swell(float attack, float release) { return {attack, 0.05f, 0.9f, release}; }

// Pairs are a note name and a length in beats, so the tempo is applied only where the melody is
// played. A null name becomes frequency 0 and never reaches F; the tunes use it for a rest.
std::vector<Note> Notes(std::initializer_list<std::pair<const char*, float>> list) {
    std::vector<Note> out;
    for (auto& [n, beats] : list) out.push_back({n ? F(n) : 0.0f, beats});
    return out;
}

// ---- music ----

void BgMusic(Synth& s) {
    // At 100 beats a minute a beat lasts 0.6 s. Start times and lengths below are in seconds, so
    // beat counts are multiplied by this.
    const float bpm = 100, beat = 60.0f / bpm;
    // C - Am - F - G, a bar each, played twice with a lighter second half.
    auto lead = Notes({{"E5", .5f}, {"G5", .5f}, {"C6", 1}, {"B5", .5f}, {"G5", .5f}, {"E5", 1},
                       {"A5", .5f}, {"C6", .5f}, {"E6", 1}, {"D6", .5f}, {"C6", .5f}, {"A5", 1},
                       {"F5", .5f}, {"A5", .5f}, {"C6", 1}, {"A5", .5f}, {"F5", .5f}, {"G5", 1},
                       {"D6", .5f}, {"B5", .5f}, {"G5", .5f}, {"A5", .5f}, {"B5", 1}, {nullptr, 1}});
    // The lead adds up to 16 beats, final rest included, which is one pass of the four chords.
    s.Melody(0, lead, bpm, Wave::Square, 0.16f, {0.005f, 0.08f, 0.6f, 0.06f});
    auto echo = Notes({{"C5", 2}, {"E5", 2}, {"A4", 2}, {"C5", 2}, {"F4", 2}, {"A4", 2}, {"G4", 2}, {"B4", 2}});
    s.Melody(8 * beat, echo, bpm, Wave::Triangle, 0.18f, Held(0.2f, 0.05f));
    auto hook = Notes({{nullptr, 2}, {"G5", .5f}, {"A5", .5f}, {"G5", 1}, {nullptr, 2}, {"E6", .5f}, {"D6", .5f},
                       {"C6", 1}, {nullptr, 2}, {"A5", .5f}, {"G5", .5f}, {"F5", 1}, {nullptr, 2}, {"D5", 1},
                       {nullptr, 1}});
    s.Melody(8 * beat, hook, bpm, Wave::Square, 0.12f, {0.005f, 0.08f, 0.5f, 0.06f});
    // One row per bar and one column per beat: the bass stays on the root and moves to the fifth
    // on the third beat.
    const char* roots[4][4] = {{"C3", "C3", "G2", "C3"}, {"A2", "A2", "E2", "A2"},
                               {"F2", "F2", "C3", "F2"}, {"G2", "G2", "D3", "G2"}};
    const std::vector<std::vector<const char*>> chords = {
        {"C4", "E4", "G4"}, {"A3", "C4", "E4"}, {"F3", "A3", "C4"}, {"G3", "B3", "D4"}};
    for (int pass = 0; pass < 2; ++pass)
        for (int bar = 0; bar < 4; ++bar) {
            // A pass is 16 beats and a bar 4, so pass 1, bar 2 starts at beat 24, which is 14.4 s.
            float t0 = static_cast<float>(pass * 16 + bar * 4) * beat;
            for (int b = 0; b < 4; ++b)
                s.Tone(t0 + static_cast<float>(b) * beat, beat * 0.9f, F(roots[bar][b]), Wave::Triangle, 0.42f,
                       Hit(beat * 0.8f));
            std::vector<float> ch;
            for (const char* n : chords[static_cast<size_t>(bar)]) ch.push_back(F(n));
            s.Chord(t0, 4 * beat, ch, Wave::Sine, 0.16f, Swell(0.3f, 0.3f));
            // Eight half-beat noise ticks a bar, the odd ones louder, which puts the accent
            // between the beats.
            for (int h = 0; h < 8; ++h)
                s.Noise(t0 + static_cast<float>(h) * beat * 0.5f, 0.05f, h % 2 ? 0.07f : 0.04f, Hit(0.04f), 1);
        }
}

void BgStartGame(Synth& s) {
    // One beat is 60 / 132, about 0.4545 s, so the two passes of 16 beats last about 14.5 s.
    const float bpm = 132, beat = 60.0f / bpm;
    // Am - G - F - E, driving eighths, twice.
    auto lead = Notes({{"A4", .5f}, {"C5", .5f}, {"E5", .5f}, {"A5", .5f}, {"G5", .5f}, {"E5", .5f}, {"C5", .5f},
                       {"E5", .5f}, {"G4", .5f}, {"B4", .5f}, {"D5", .5f}, {"G5", .5f}, {"F#5", .5f}, {"D5", .5f},
                       {"B4", .5f}, {"D5", .5f}, {"F4", .5f}, {"A4", .5f}, {"C5", .5f}, {"F5", .5f}, {"E5", .5f},
                       {"C5", .5f}, {"A4", .5f}, {"C5", .5f}, {"E5", 1}, {"G#5", 1}, {"B5", 1}, {"E6", .5f},
                       {nullptr, .5f}});
    // The lead is 24 half-beat notes plus 4 closing beats, 16 in all: as long as one pass of the
    // accompaniment. Melody's return value serves as the start of the repeat, which changes only
    // wave and gain.
    float end = s.Melody(0, lead, bpm, Wave::Saw, 0.2f, {0.003f, 0.06f, 0.5f, 0.04f});
    s.Melody(end, lead, bpm, Wave::Square, 0.17f, {0.003f, 0.06f, 0.5f, 0.04f});
    const char* roots[4] = {"A2", "G2", "F2", "E2"};
    const char* highs[4] = {"A3", "G3", "F3", "E3"};
    for (int pass = 0; pass < 2; ++pass)
        for (int bar = 0; bar < 4; ++bar) {
            float t0 = static_cast<float>(pass * 16 + bar * 4) * beat;
            for (int e = 0; e < 8; ++e) {
                float t = t0 + static_cast<float>(e) * beat * 0.5f;
                s.Tone(t, beat * 0.45f, F(e % 2 ? highs[bar] : roots[bar]), Wave::Square, 0.2f, Hit(beat * 0.4f));
                s.Noise(t, 0.04f, e % 2 ? 0.08f : 0.03f, Hit(0.03f), 1);
            }
            // A short drop from 160 to 45 Hz on each beat acts as the kick drum.
            for (int b = 0; b < 4; ++b)
                s.Sweep(t0 + static_cast<float>(b) * beat, 0.14f, 160, 45, Wave::Sine, 0.55f, Hit(0.13f));
        }
}

// ---- effects ----

void Pop(Synth& s, float t, float f0, float f1, float dur, float gain = 0.6f) {
    // The sweep may run either way: pop_touch_in_out goes from 400 to 1100 Hz and then from 1100
    // back to 400. The decay is a little shorter than the sound, so it has faded before the end.
    s.Sweep(t, dur, f0, f1, Wave::Sine, gain, Hit(dur * 0.9f, 0.001f));
}

// Adds the second and third harmonic, each quieter and shorter than the one below, so the tone
// starts bright and mellows. With gain 0.4 the three layers get 0.4, 0.14 and 0.06.
void Chime(Synth& s, float t, float f, float dur, float gain = 0.4f) {
    s.Tone(t, dur, f, Wave::Sine, gain, Hit(dur));
    s.Tone(t, dur * 0.6f, f * 2.0f, Wave::Sine, gain * 0.35f, Hit(dur * 0.6f));
    s.Tone(t, dur * 0.3f, f * 3.0f, Wave::Triangle, gain * 0.15f, Hit(dur * 0.3f));
}

// Noise gives the hiss and a saw sweep the edge. At the default gain of 0.5 they get 0.4 and 0.25.
void Slash(Synth& s, float t, float f0, float f1, float dur, float gain = 0.5f) {
    s.Noise(t, dur, gain * 0.8f, Hit(dur, 0.01f), 0.9f);
    s.Sweep(t, dur, f0, f1, Wave::Saw, gain * 0.5f, Hit(dur, 0.005f));
}

void Whoosh(Synth& s, float t, float dur, float gain, float lowpass) {
    s.Noise(t, dur, gain, Swell(dur * 0.4f, dur * 0.5f), lowpass);
}

// The pitch falls to 35 percent of f0, so 160 Hz ends at 56 Hz. The noise lasts half as long and
// marks only the impact.
void Thud(Synth& s, float t, float f0, float dur, float gain = 0.7f) {
    s.Sweep(t, dur, f0, f0 * 0.35f, Wave::Sine, gain, Hit(dur));
    s.Noise(t, dur * 0.5f, gain * 0.3f, Hit(dur * 0.5f), 0.08f);
}

// step and dur are independent: a step shorter than dur lets notes overlap and ring together, as
// with 0.07 and 0.3 in the first use below.
void Arpeggio(Synth& s, float t, std::initializer_list<const char*> notes, float step, float dur, Wave w,
              float gain) {
    float at = t;
    for (const char* n : notes) {
        s.Tone(at, dur, F(n), w, gain, Hit(dur));
        at += step;
    }
}

using Maker = std::function<void(Synth&)>;

// Links each name to the function that draws its sound. The list is built once, on the first call;
// Make and Clips both search it from the top, so for a repeated name the first entry counts. Times
// in the recipes are seconds from the start of the clip, and layers that share a time sound
// together.
const std::vector<std::pair<const char*, Maker>>& Recipes() {
    static const std::vector<std::pair<const char*, Maker>> list = {
        {SoundName::BgMusic, BgMusic},
        {SoundName::BgStartGame, BgStartGame},
        {SoundName::BaldeUpgrade,
         [](Synth& s) {
             Arpeggio(s, 0, {"C5", "E5", "G5", "C6", "E6"}, 0.07f, 0.3f, Wave::Saw, 0.3f);
             s.Sweep(0.3f, 0.35f, 1200, 2400, Wave::Sine, 0.2f, Hit(0.35f));
         }},
        {SoundName::FishDie,
         [](Synth& s) {
             s.Sweep(0, 0.6f, 620, 110, Wave::Triangle, 0.6f, {0.005f, 0.1f, 0.7f, 0.2f});
             s.Noise(0, 0.25f, 0.25f, Hit(0.25f), 0.3f);
         }},
        {SoundName::FishRush,
         [](Synth& s) {
             Whoosh(s, 0, 1.0f, 0.5f, 0.25f);
             s.Sweep(0, 1.0f, 180, 260, Wave::Saw, 0.08f, Held(0.2f, 0.2f));
             s.Tremolo(6, 0.4f);
         }},
        {SoundName::FishSlash, [](Synth& s) { Slash(s, 0, 2600, 500, 0.18f); }},
        {SoundName::EatSushi,
         [](Synth& s) {
             Pop(s, 0, 280, 900, 0.07f);
             Pop(s, 0.05f, 420, 1300, 0.06f, 0.4f);
         }},
        {SoundName::Siren,
         [](Synth& s) {
             for (int i = 0; i < 3; ++i) {
                 // One cycle is 0.4 s: 0.2 s up and 0.2 s back down, meeting at 920 Hz. Three
                 // cycles make 1.2 s.
                 float t = static_cast<float>(i) * 0.4f;
                 s.Sweep(t, 0.2f, 620, 920, Wave::Square, 0.3f, Held(0.02f));
                 s.Sweep(t + 0.2f, 0.2f, 920, 620, Wave::Square, 0.3f, Held(0.02f));
             }
         }},
        {SoundName::Win,
         [](Synth& s) {
             // At 240 beats a minute a beat is 0.25 s, and the phrase is 3 beats long. The chord
             // and noise therefore enter at 0.75 s, just as it ends; changing tempo or lengths
             // means moving them.
             s.Melody(0, Notes({{"C5", .5f}, {"E5", .5f}, {"G5", .5f}, {"C6", 1.5f}}), 240, Wave::Saw, 0.3f,
                      Held(0.08f));
             s.Chord(0.75f, 0.9f, {F("C5"), F("E5"), F("G5"), F("C6")}, Wave::Square, 0.35f, {0.01f, 0.2f, 0.6f, 0.4f});
             s.Noise(0.75f, 0.5f, 0.12f, Hit(0.5f), 0.6f);
         }},
        {SoundName::GameOver,
         [](Synth& s) {
             // Three notes at 180 beats a minute take 1 s. The closing slide starts from the time
             // Melody returns, so it follows the tune if the notes are changed; it falls one
             // octave.
             float end = s.Melody(0, Notes({{"G4", 1}, {"F#4", 1}, {"F4", 1}}), 180, Wave::Triangle, 0.45f,
                                  Held(0.08f));
             s.Sweep(end, 0.9f, F("E4"), F("E4") * 0.5f, Wave::Triangle, 0.5f, {0.01f, 0.1f, 0.8f, 0.5f});
             s.Tremolo(5, 0.25f);
         }},
        {SoundName::Combo,
         [](Synth& s) { Arpeggio(s, 0, {"E5", "A5", "C#6"}, 0.06f, 0.12f, Wave::Square, 0.3f); }},
        {SoundName::btnPress,
         [](Synth& s) {
             // Hit takes decay first and attack second: here a decay of 0.05 s after an attack of
             // 0.001 s.
             s.Tone(0, 0.05f, 1250, Wave::Sine, 0.5f, Hit(0.05f, 0.001f));
             s.Noise(0, 0.015f, 0.25f, Hit(0.015f, 0.001f), 1);
         }},
        {SoundName::increaseCoin,
         [](Synth& s) {
             Chime(s, 0, F("B5"), 0.12f);
             Chime(s, 0.08f, F("E6"), 0.3f);
         }},
        {SoundName::increaseProgress, [](Synth& s) { s.Sweep(0, 0.3f, 400, 1200, Wave::Sine, 0.45f, Held(0.05f)); }},
        {SoundName::collectTreasure,
         [](Synth& s) {
             Arpeggio(s, 0, {"C6", "E6", "G6", "C7"}, 0.07f, 0.35f, Wave::Triangle, 0.3f);
             s.Noise(0.2f, 0.3f, 0.05f, Hit(0.3f), 1);
         }},
        {SoundName::collectCoin,
         [](Synth& s) {
             Chime(s, 0, F("E6"), 0.08f, 0.35f);
             Chime(s, 0.06f, F("A6"), 0.2f, 0.35f);
         }},
        {SoundName::crackGlass,
         [](Synth& s) {
             s.Noise(0, 0.06f, 0.5f, Hit(0.06f, 0.001f), 1);
             s.Tone(0, 0.2f, 3100, Wave::Sine, 0.2f, Hit(0.2f));
             s.Noise(0.09f, 0.04f, 0.3f, Hit(0.04f, 0.001f), 1);
         }},
        {SoundName::breakGlass,
         [](Synth& s) {
             s.Noise(0, 0.5f, 0.6f, Hit(0.5f, 0.001f), 1);
             // Six tones ring out 0.03 s apart, from 2200 Hz up to 4350 Hz in steps of 430 Hz.
             for (int i = 0; i < 6; ++i)
                 s.Tone(0.03f * static_cast<float>(i), 0.25f, 2200.0f + 430.0f * static_cast<float>(i), Wave::Sine,
                        0.12f, Hit(0.25f));
         }},
        {SoundName::fighting,
         [](Synth& s) {
             // Blows fall at 0, 0.15, 0.3 and 0.45 s, alternating between 160 and 120 Hz.
             for (int i = 0; i < 4; ++i) Thud(s, 0.15f * static_cast<float>(i), i % 2 ? 120.0f : 160.0f, 0.13f);
             s.Noise(0.075f, 0.45f, 0.12f, Hit(0.05f), 0.7f);
         }},
        {SoundName::endFighting,
         [](Synth& s) {
             // 311 Hz lies about a tritone above A3 at 220 Hz, which gives the chord its uneasy
             // sound.
             s.Chord(0, 1.2f, {F("A2"), F("E3"), F("A3"), 311.0f}, Wave::Sine, 0.6f, Hit(1.2f, 0.005f));
             s.Tremolo(3, 0.3f);
         }},
        {SoundName::bubbleSpawn,
         [](Synth& s) {
             for (int i = 0; i < 4; ++i) {
                 float f = 350.0f + 120.0f * static_cast<float>(i);
                 Pop(s, 0.06f * static_cast<float>(i), f, f * 2.2f, 0.05f, 0.35f);
             }
         }},
        {SoundName::drop, [](Synth& s) { s.Sweep(0, 0.25f, 800, 200, Wave::Sine, 0.55f, Hit(0.25f, 0.003f)); }},
        {SoundName::shapeHtting, [](Synth& s) { Thud(s, 0, 180, 0.2f); }},
        {SoundName::bubblePop, [](Synth& s) { Pop(s, 0, 500, 1500, 0.06f); }},
        {SoundName::Magnet,
         [](Synth& s) {
             s.Sweep(0, 0.6f, 110, 220, Wave::Saw, 0.3f, Held(0.1f, 0.05f));
             s.Tone(0, 0.6f, 660, Wave::Sine, 0.1f, Held(0.1f, 0.05f));
             s.Tremolo(14, 0.5f);
         }},
        {SoundName::collectItem,
         [](Synth& s) {
             s.Tone(0, 0.1f, F("G5"), Wave::Triangle, 0.45f, Hit(0.1f));
             s.Tone(0.08f, 0.18f, F("D6"), Wave::Triangle, 0.45f, Hit(0.18f));
         }},
        {SoundName::openDoor,
         [](Synth& s) {
             s.Sweep(0, 0.5f, 200, 350, Wave::Saw, 0.25f, Held(0.05f, 0.05f));
             s.Tremolo(22, 0.6f);
             // The thud lands at 0.5 s, where the sweep ends, so both times must move together.
             Thud(s, 0.5f, 120, 0.2f, 0.6f);
         }},
        {SoundName::bubble_pop,
         [](Synth& s) {
             Pop(s, 0, 700, 2000, 0.05f);
             Pop(s, 0.07f, 900, 2400, 0.04f, 0.35f);
         }},
        {SoundName::pop_touch_in_out,
         [](Synth& s) {
             Pop(s, 0, 400, 1100, 0.07f, 0.5f);
             Pop(s, 0.12f, 1100, 400, 0.07f, 0.5f);
         }},
        {SoundName::reviveCharm,
         [](Synth& s) {
             s.Chord(0, 0.9f, {F("D5"), F("F#5"), F("A5")}, Wave::Sine, 0.35f, Swell(0.3f, 0.3f));
             // The notes start at 0.1, 0.22, 0.34 and 0.46 s; the last ends at 0.76 s, inside the
             // 0.9 s chord.
             Arpeggio(s, 0.1f, {"D6", "F#6", "A6", "D7"}, 0.12f, 0.3f, Wave::Triangle, 0.18f);
         }},
        {SoundName::openGift,
         [](Synth& s) {
             s.Sweep(0, 0.3f, 300, 900, Wave::Triangle, 0.35f, Held(0.05f));
             s.Chord(0.3f, 0.5f, {F("G5"), F("B5"), F("D6"), F("G6")}, Wave::Sine, 0.5f, Hit(0.5f));
         }},
        {SoundName::CinderSkillSFX,
         [](Synth& s) {
             s.Noise(0, 0.8f, 0.4f, Swell(0.1f, 0.3f), 0.15f);
             for (int i = 0; i < 8; ++i) s.Noise(0.09f * static_cast<float>(i), 0.02f, 0.35f, Hit(0.02f, 0.001f), 1);
             s.Sweep(0, 0.8f, 90, 60, Wave::Saw, 0.2f, Held(0.3f));
         }},
        {SoundName::DragonSkillSFX,
         [](Synth& s) {
             s.Sweep(0, 0.9f, 300, 80, Wave::Saw, 0.45f, {0.05f, 0.1f, 0.8f, 0.3f});
             s.Noise(0, 0.9f, 0.3f, Swell(0.1f, 0.4f), 0.3f);
             s.Tremolo(18, 0.35f);
         }},
        {SoundName::EngineSkillSFX,
         [](Synth& s) {
             s.Sweep(0, 0.8f, 60, 150, Wave::Square, 0.35f, Held(0.15f, 0.05f));
             s.Tremolo(28, 0.6f);
         }},
        {SoundName::DemonSkillSFX,
         [](Synth& s) {
             // Raising Eb2 by one percent puts it slightly out of tune with the other notes and
             // roughens the chord.
             s.Chord(0, 0.9f, {F("C2"), F("Eb2") * 1.01f, F("F#2")}, Wave::Saw, 0.55f, Swell(0.2f, 0.3f));
             s.Sweep(0.2f, 0.7f, 400, 100, Wave::Sine, 0.2f, Held(0.2f));
         }},
        {SoundName::PlasmaSkillSFX,
         [](Synth& s) {
             s.Sweep(0, 0.35f, 2000, 200, Wave::Square, 0.35f, Hit(0.35f));
             s.Sweep(0.1f, 0.3f, 2600, 300, Wave::Square, 0.2f, Hit(0.3f));
             s.Tremolo(40, 0.5f);
         }},
        {SoundName::fullSizeBall, [](Synth& s) { s.Sweep(0, 0.5f, 200, 800, Wave::Triangle, 0.5f, Held(0.1f)); }},
        {SoundName::snowBall,
         [](Synth& s) {
             s.Noise(0, 0.6f, 0.45f, Held(0.15f, 0.05f), 0.1f);
             s.Tremolo(9, 0.7f);
         }},
        {SoundName::bladeKillLv1, [](Synth& s) { Slash(s, 0, 1800, 600, 0.15f); }},
        {SoundName::bladeKillLv2,
         [](Synth& s) {
             Slash(s, 0, 2200, 700, 0.15f);
             s.Tone(0.05f, 0.2f, F("E6"), Wave::Sine, 0.2f, Hit(0.2f));
         }},
        {SoundName::bladeKillLv3,
         [](Synth& s) {
             Slash(s, 0, 2800, 800, 0.15f);
             Slash(s, 0.12f, 3200, 900, 0.12f, 0.4f);
             s.Chord(0.1f, 0.3f, {F("E6"), F("B6")}, Wave::Sine, 0.3f, Hit(0.3f));
         }},
        {SoundName::snowImpact_1, [](Synth& s) { Thud(s, 0, 140, 0.15f, 0.5f); }},
        {SoundName::snowImpact_2,
         [](Synth& s) {
             // The three impacts go down in pitch, 140, 110 and 90 Hz, and up in length, 0.15,
             // 0.22 and 0.3 s, so a higher number sounds heavier.
             Thud(s, 0, 110, 0.22f, 0.6f);
             s.Noise(0, 0.2f, 0.2f, Hit(0.2f), 0.2f);
         }},
        {SoundName::snowImpact_3,
         [](Synth& s) {
             Thud(s, 0, 90, 0.3f, 0.7f);
             s.Noise(0, 0.35f, 0.35f, Hit(0.35f), 0.35f);
         }},
        // Blade kill sounds.
        {SoundNameCustom::CinderSFX,
         [](Synth& s) {
             Slash(s, 0, 1500, 400, 0.16f);
             s.Noise(0.1f, 0.35f, 0.3f, Hit(0.35f), 0.12f);
         }},
        {SoundNameCustom::FrostbiteSFX,
         [](Synth& s) {
             Slash(s, 0, 3000, 1200, 0.12f, 0.4f);
             s.Chord(0.05f, 0.45f, {F("B6"), F("E7"), F("G#7")}, Wave::Sine, 0.3f, Hit(0.45f));
         }},
        {SoundNameCustom::DragonbladeSFX,
         [](Synth& s) {
             Slash(s, 0, 2000, 300, 0.2f);
             s.Sweep(0.05f, 0.4f, 220, 70, Wave::Saw, 0.35f, Hit(0.4f, 0.02f));
         }},
        {SoundNameCustom::EngineswordSFX,
         [](Synth& s) {
             Slash(s, 0, 1600, 500, 0.14f);
             s.Sweep(0.05f, 0.35f, 80, 160, Wave::Square, 0.3f, Held(0.1f));
             s.Tremolo(32, 0.5f);
         }},
        {SoundNameCustom::MjolnirSFX,
         [](Synth& s) {
             s.Noise(0, 0.05f, 0.7f, Hit(0.05f, 0.001f), 1);
             s.Noise(0.02f, 0.7f, 0.6f, Hit(0.7f, 0.005f), 0.05f);
             s.Sweep(0, 0.3f, 120, 40, Wave::Sine, 0.6f, Hit(0.3f));
         }},
        {SoundNameCustom::MoonsickleSFX,
         [](Synth& s) {
             Slash(s, 0, 2400, 900, 0.12f, 0.35f);
             s.Sweep(0.05f, 0.5f, 600, 1400, Wave::Sine, 0.3f, Swell(0.15f, 0.25f));
         }},
        {SoundNameCustom::EnchantedSFX,
         [](Synth& s) {
             Slash(s, 0, 2000, 800, 0.12f, 0.35f);
             Arpeggio(s, 0.08f, {"A6", "C#7", "E7"}, 0.05f, 0.2f, Wave::Sine, 0.25f);
         }},
        {SoundNameCustom::DemonSFX,
         [](Synth& s) {
             Slash(s, 0, 1200, 250, 0.2f);
             s.Chord(0.05f, 0.4f, {F("C2"), F("F#2")}, Wave::Saw, 0.4f, Hit(0.4f, 0.02f));
         }},
        {SoundNameCustom::PlasmaSFX,
         [](Synth& s) {
             Slash(s, 0, 2600, 700, 0.12f, 0.4f);
             s.Sweep(0.04f, 0.25f, 1800, 300, Wave::Square, 0.25f, Hit(0.25f));
             s.Tremolo(45, 0.5f);
         }},
        {SoundNameCustom::RivenSFX,
         [](Synth& s) {
             Slash(s, 0, 2200, 600, 0.14f);
             // Plain frequencies instead of note names: 2210 and 3390 Hz are about 1.49 and 2.29
             // times 1480 Hz, not whole multiples, which gives a metallic ring.
             s.Chord(0.03f, 0.6f, {1480.0f, 2210.0f, 3390.0f}, Wave::Sine, 0.3f, Hit(0.6f));
         }},
    };
    return list;
}

// Every clip peaks at the same level, so quiet recipes are as audible as loud ones.
ClipRef Normalized(const std::shared_ptr<engine::audio::AudioClip>& clip) {
    constexpr float kPeak = 0.85f;
    float p = clip->Peak();
    // A silent clip has no peak to scale by; returning it here avoids a division by zero.
    if (p <= 0) return clip;
    // A copy, so the clip passed in keeps its samples. A peak of 0.5 gives a factor of 1.7.
    std::vector<float> d = clip->data();
    for (float& v : d) v *= kPeak / p;
    return std::make_shared<engine::audio::AudioClip>(clip->name(), clip->frequency(), clip->channels(), std::move(d));
}

// Hashes the name byte by byte, xor then multiply as in FNV-1a, wrapping at 64 bits. A name
// therefore gets the same seed on each run. The final or makes the seed odd, so it is never 0.
uint64_t Seed(const std::string& name) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return h | 1;
}

}  // namespace

// Synthesizes anew on each call; nothing is cached here. Returns null for a name without a recipe.
ClipRef SoundBank::Make(const std::string& name) {
    for (auto& [n, make] : Recipes())
        if (name == n) {
            Synth s(engine::audio::AudioClip::kDefaultRate, Seed(name));
            make(s);
            return Normalized(s.Build(name));
        }
    return nullptr;
}

std::vector<std::string> SoundBank::Names() {
    std::vector<std::string> out;
    for (const char* n : SoundName::All) out.emplace_back(n);
    for (const char* n : SoundNameCustom::All) out.emplace_back(n);
    return out;
}

std::vector<ClipRef> SoundBank::Clips() {
    // Listed at once, synthesized on first play.
    static const std::vector<ClipRef> built = [] {
        std::vector<ClipRef> out;
        // Names without a recipe are left out, so the loader below can use Make's result without a
        // null test.
        for (const std::string& n : Names())
            for (auto& [recipe, make] : Recipes())
                if (n == recipe) {
                    // n is captured by value because the loader can run long after this loop. It
                    // returns the samples by value, so they outlive the temporary clip from Make.
                    out.push_back(std::make_shared<engine::audio::AudioClip>(
                        n, engine::audio::AudioClip::kDefaultRate, 1, [n] { return Make(n)->data(); }));
                    break;
                }
        return out;
    }();
    std::vector<ClipRef> out;
    for (const ClipRef& c : built) {
        // Tested on each call and not only while building, so a clip that has since left the
        // registry is put back, and a name already taken is not overwritten.
        if (!AudioClips::Has(c->name())) AudioClips::Add(c);
        out.push_back(AudioClips::Get(c->name()));
    }
    return out;
}
