/*
 * Synthesises a looping tune from note tables and mixes it into one Signal. Render walks the bars,
 * giving each bar's start time and chord to Bass and Chords and its number to Drums, then lays the
 * melody over them. Voice fills in the tone descriptions, and Signal adds each sound to what is
 * already in the buffer. The closing calls depend on their order: the tail is folded onto the
 * start, the sum is softly clipped, and the result is scaled to its final peak.
 */
#include "tools/sfxgen/MusicTrack.h"

#include <array>
#include <cstddef>
#include <vector>

#include "tools/sfxgen/SoundEffects.h"

namespace sfxgen {
namespace {

// At 120 beats a minute an eighth lasts 0.25 s, so a bar takes 2 s and the 16 bars 32 s.
constexpr double kEighth = 60.0 / MusicTrack::kBeatsPerMinute / 2.0;
constexpr double kBar = kEighth * 8.0;

// The harmony of one bar, looked up by bar number in kChords. If kBars grew without new rows,
// std::array would fill the rest with zeros and those bars would play note 0.
struct Chord {
    int root;                  // MIDI note of the bass root (octave 2–3)
    std::array<int, 3> tones;  // MIDI notes of the plucked chord (octave 4)
};

// C G Am F | C G F G | Am F C G | Am F Dm G — ends on the dominant so the loop falls home.
constexpr std::array<Chord, MusicTrack::kBars> kChords = {{
    {48, {60, 64, 67}},
    {43, {59, 62, 67}},
    {45, {60, 64, 69}},
    {41, {60, 65, 69}},
    {48, {60, 64, 67}},
    {43, {59, 62, 67}},
    {41, {60, 65, 69}},
    {43, {59, 62, 67}},
    {45, {60, 64, 69}},
    {41, {60, 65, 69}},
    {48, {60, 64, 67}},
    {43, {59, 62, 67}},
    {45, {60, 64, 69}},
    {41, {60, 65, 69}},
    {50, {62, 65, 69}},
    {43, {59, 62, 67}},
}};

// Bars and slots count from 0: {0, 4, 2, 72} starts 1 s into the first bar and is written 0.5 s
// long.
struct MelodyNote {
    int bar;
    int slot;    // eighth within the bar
    int length;  // eighths
    int midi;
};

// The tune: a question in bars 1–8, an answer climbing higher in bars 9–16.
const std::vector<MelodyNote>& Melody() {
    // The bar numbers are not tied to kBars: a note in bar 16 would fall in the tail and be folded
    // onto bar 0.
    static const std::vector<MelodyNote> notes = {
        {0, 0, 2, 76},  {0, 2, 1, 79},  {0, 3, 1, 76},  {0, 4, 2, 72},  {0, 6, 2, 74},   //
        {1, 0, 2, 74},  {1, 2, 1, 71},  {1, 3, 1, 74},  {1, 4, 4, 79},                   //
        {2, 0, 2, 72},  {2, 2, 1, 76},  {2, 3, 1, 81},  {2, 4, 2, 79},  {2, 6, 2, 76},   //
        {3, 0, 3, 77},  {3, 3, 1, 76},  {3, 4, 4, 72},                                   //
        {4, 0, 2, 76},  {4, 2, 1, 79},  {4, 3, 1, 84},  {4, 4, 2, 79},  {4, 6, 2, 76},   //
        {5, 0, 2, 74},  {5, 2, 2, 79},  {5, 4, 2, 83},  {5, 6, 2, 79},                   //
        {6, 0, 2, 81},  {6, 2, 1, 79},  {6, 3, 1, 77},  {6, 4, 2, 76},  {6, 6, 2, 77},   //
        {7, 0, 3, 79},  {7, 3, 1, 77},  {7, 4, 2, 74},  {7, 6, 2, 71},                   //
        {8, 0, 2, 76},  {8, 2, 2, 72},  {8, 4, 2, 69},  {8, 6, 2, 72},                   //
        {9, 0, 2, 77},  {9, 2, 2, 81},  {9, 4, 4, 84},                                   //
        {10, 0, 2, 79}, {10, 2, 1, 76}, {10, 3, 1, 79}, {10, 4, 2, 84}, {10, 6, 2, 79},  //
        {11, 0, 4, 83}, {11, 4, 2, 79}, {11, 6, 2, 74},                                  //
        {12, 0, 2, 81}, {12, 2, 1, 79}, {12, 3, 1, 76}, {12, 4, 2, 72}, {12, 6, 2, 76},  //
        {13, 0, 2, 77}, {13, 2, 1, 76}, {13, 3, 1, 77}, {13, 4, 2, 81}, {13, 6, 2, 77},  //
        {14, 0, 2, 77}, {14, 2, 2, 74}, {14, 4, 2, 69}, {14, 6, 2, 74},                  //
        {15, 0, 2, 79}, {15, 2, 2, 74}, {15, 4, 2, 71}, {15, 6, 2, 74},                  //
    };
    return notes;
}

// Times are in seconds. Glide and vibrato keep the ToneSpec defaults; callers that want them set
// the fields on the returned value.
ToneSpec Voice(double start, double duration, double freq, float amp, Wave wave, double attack, double decay,
               double release) {
    ToneSpec t;
    t.start = start;
    t.duration = duration;
    t.freq = freq;
    t.amp = amp;
    t.wave = wave;
    t.env.attack = attack;
    t.env.decay = decay;
    t.env.release = release;
    return t;
}

void Bass(Signal& s, double barStart, const Chord& chord) {
    // Root, root, octave, fifth: a bouncing line that drives the beat.
    const int pattern[][3] = {{0, 3, 0}, {3, 1, 0}, {4, 2, 12}, {6, 2, 7}};
    // Each row holds start slot, length in eighths and semitones above the root. The lengths 3, 1,
    // 2 and 2 fill the bar; root 48 plays 48, 48, 60 and 55. Sounding for 95 percent of the length
    // leaves a gap that separates repeated roots.
    for (const auto& p : pattern) {
        const double f = SoundEffects::Note(chord.root + p[2]);
        s.Tone(Voice(barStart + p[0] * kEighth, p[1] * kEighth * 0.95, f, 0.5f, Wave::Triangle, 0.005, 0.35,
                     0.04));
        s.Tone(Voice(barStart + p[0] * kEighth, p[1] * kEighth * 0.95, f * 2.0, 0.08f, Wave::Sine, 0.005,
                     0.12, 0.04));
    }
}

void Chords(Signal& s, double barStart, const Chord& chord) {
    // Off-beat plucks for the skip in the step, and a quiet pad holding the harmony together.
    for (int slot = 1; slot < 8; slot += 2) {
        for (int tone : chord.tones)
            s.Tone(Voice(barStart + slot * kEighth, kEighth * 0.9, SoundEffects::Note(tone), 0.09f,
                         Wave::Pluck, 0.002, 0.07, 0.03));
    }
    for (int tone : chord.tones) {
        // A decay of 0 switches that stage off, so the pad holds its level between the rise and
        // the release. Both lie inside the bar, so one chord has faded out when the next begins.
        ToneSpec pad = Voice(barStart, kBar, SoundEffects::Note(tone), 0.045f, Wave::Organ, 0.25, 0.0, 0.3);
        pad.vibratoHz = 4.5;
        pad.vibratoDepth = 0.003;
        s.Tone(pad);
    }
}

// The seed is passed by reference and advances with each noise burst, so no two bursts in the
// track share one. A plain bar uses 12: two kick clicks, two snares and eight hats. An extra hit
// shifts the seeds of those after it.
void Drums(Signal& s, double barStart, int bar, uint32_t& seed) {
    const bool fill = bar == MusicTrack::kBars - 1;
    for (int slot = 0; slot < 8; ++slot) {
        const double at = barStart + slot * kEighth;
        const bool kick = slot == 0 || slot == 4 || (slot == 5 && bar % 4 == 3);
        const bool snare = slot == 2 || slot == 6 || (fill && slot >= 5);
        // The fill silences kicks from slot 4 on, so the last bar keeps just the one on slot 0,
        // although slots 4 and 5 ask for one.
        if (kick && !(fill && slot >= 4)) {
            ToneSpec kickTone = Voice(at, 0.22, 150.0, 0.6f, Wave::Sine, 0.001, 0.07, 0.05);
            kickTone.freqEnd = 45.0;
            s.Tone(kickTone);
            s.Click(at, 0.12f, 3000.0, seed++);
        }
        if (snare) {
            NoiseSpec n;
            n.start = at;
            n.duration = 0.16;
            // The fill grows over slots 5, 6 and 7 as 0.22, 0.26 and 0.30; slot 2 of that bar
            // keeps the usual 0.28.
            n.amp = fill && slot >= 5 ? 0.22f + 0.04f * (slot - 5) : 0.28f;
            n.lowPass = 7000.0;
            n.highPass = 900.0;
            n.env.attack = 0.001;
            n.env.decay = 0.045;
            n.env.release = 0.05;
            n.seed = seed++;
            s.Noise(n);
            s.Tone(Voice(at, 0.08, 220.0, 0.12f, Wave::Triangle, 0.001, 0.03, 0.03));
        }
        NoiseSpec hat;
        hat.start = at;
        hat.duration = 0.05;
        hat.amp = slot % 2 == 1 ? 0.12f : 0.07f;
        // Above what the filter allows at the music rate, so Signal holds it at 45 percent of
        // 22050, which is 9922.5 Hz.
        hat.lowPass = 14000.0;
        hat.highPass = 7000.0;
        hat.env.attack = 0.0005;
        hat.env.decay = 0.012;
        hat.env.release = 0.02;
        hat.seed = seed++;
        s.Noise(hat);
    }
}

}  // namespace

double MusicTrack::LoopSeconds() {
    return kBar * kBars;
}

Signal MusicTrack::Render() {
    // Two extra seconds let the last notes ring past the end; Wrap folds them onto the start.
    Signal s(kMusicRate, LoopSeconds() + 2.0);
    // A fixed start gives the same noise on each render.
    uint32_t seed = 1001;
    for (int bar = 0; bar < kBars; ++bar) {
        const double barStart = bar * kBar;
        Bass(s, barStart, kChords[static_cast<size_t>(bar)]);
        Chords(s, barStart, kChords[static_cast<size_t>(bar)]);
        Drums(s, barStart, bar, seed);
    }
    for (const auto& note : Melody()) {
        const double at = note.bar * kBar + note.slot * kEighth;
        const double length = note.length * kEighth;
        // The bell sounds 0.25 s beyond its written length. The last note starts at 31.5 s and
        // ends at 32.25 s, and Wrap carries that overhang to the start.
        ToneSpec lead =
            Voice(at, length + 0.25, SoundEffects::Note(note.midi), 0.26f, Wave::Bell, 0.003, 0.35, 0.2);
        s.Tone(lead);
        ToneSpec body =
            Voice(at, length * 0.95, SoundEffects::Note(note.midi), 0.12f, Wave::Organ, 0.01, 0.5, 0.06);
        body.vibratoHz = 5.0;
        body.vibratoDepth = 0.004;
        s.Tone(body);
    }
    // Folding adds samples together and can raise peaks, so it comes before the clip and the
    // scaling. It leaves exactly one pass, 705600 samples.
    s.Wrap(LoopSeconds());
    s.SoftClip(1.1f);
    // Background level: it sits under the effects, which are normalised near full scale.
    s.Normalise(0.5f);
    return s;
}

}  // namespace sfxgen
