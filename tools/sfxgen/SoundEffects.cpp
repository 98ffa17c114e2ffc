#include "tools/sfxgen/SoundEffects.h"

#include <algorithm>
#include <cmath>

namespace sfxgen {
namespace {

constexpr int R = SoundEffects::kEffectRate;

Envelope E(double attack, double decay, double release = 0.01) {
    Envelope e;
    e.attack = attack;
    e.decay = decay;
    e.release = release;
    return e;
}

ToneSpec T(double start, double duration, double freq, double freqEnd, float amp, Wave wave, Envelope env) {
    ToneSpec t;
    t.start = start;
    t.duration = duration;
    t.freq = freq;
    t.freqEnd = freqEnd;
    t.amp = amp;
    t.wave = wave;
    t.env = env;
    return t;
}

NoiseSpec N(double start, double duration, float amp, double lowPass, double lowPassEnd, double highPass,
            double highPassEnd, Envelope env, uint32_t seed) {
    NoiseSpec n;
    n.start = start;
    n.duration = duration;
    n.amp = amp;
    n.lowPass = lowPass;
    n.lowPassEnd = lowPassEnd;
    n.highPass = highPass;
    n.highPassEnd = highPassEnd;
    n.env = env;
    n.seed = seed;
    return n;
}

// Every effect ends here: the same loudness for all, and no step at either end.
Signal Finish(Signal s, float peak = 0.89f) {
    s.Normalise(peak);
    s.LimitRms(0.2);
    s.Fade(0.002, 0.015);
    return s;
}

}  // namespace

double SoundEffects::Note(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// ---- interface ---------------------------------------------------------------------------------

Signal SoundEffects::UiClick() {
    // A dry, woody tick: short falling blip over a filtered transient.
    Signal s(R, 0.07);
    s.Tone(T(0.0, 0.05, 1900.0, 1100.0, 0.6f, Wave::Sine, E(0.0008, 0.010, 0.005)));
    s.Tone(T(0.0, 0.04, 950.0, 700.0, 0.3f, Wave::Triangle, E(0.0008, 0.012, 0.005)));
    s.Click(0.0, 0.5f, 7000.0, 11);
    return Finish(s, 0.8f);
}

Signal SoundEffects::UiTap() {
    // A soft glassy "tink": a little bell with a quick upward lift.
    Signal s(R, 0.22);
    s.Tone(T(0.0, 0.22, Note(91), 0.0, 0.55f, Wave::Bell, E(0.001, 0.06, 0.03)));
    s.Tone(T(0.0, 0.03, Note(84), Note(91), 0.25f, Wave::Sine, E(0.001, 0.01, 0.005)));
    s.Click(0.0, 0.15f, 9000.0, 12);
    return Finish(s, 0.8f);
}

Signal SoundEffects::WindowOpen() {
    // An airy upward swoosh that lands on a soft pop.
    Signal s(R, 0.34);
    s.Noise(N(0.0, 0.24, 0.55f, 900.0, 5000.0, 300.0, 1500.0, E(0.14, 0.0, 0.08), 21));
    s.Tone(T(0.02, 0.2, 380.0, 760.0, 0.25f, Wave::Sine, E(0.1, 0.0, 0.06)));
    s.Tone(T(0.19, 0.13, Note(79), Note(86), 0.5f, Wave::Sine, E(0.002, 0.04, 0.03)));
    s.Tone(T(0.19, 0.13, Note(91), 0.0, 0.15f, Wave::Bell, E(0.002, 0.05, 0.03)));
    return Finish(s);
}

Signal SoundEffects::WindowClose() {
    // The opening swoosh turned around: falling air and a muted dip.
    Signal s(R, 0.3);
    s.Tone(T(0.0, 0.08, Note(84), Note(76), 0.4f, Wave::Sine, E(0.002, 0.03, 0.02)));
    s.Noise(N(0.02, 0.26, 0.5f, 5000.0, 700.0, 1400.0, 250.0, E(0.04, 0.09, 0.06), 22));
    s.Tone(T(0.03, 0.24, 720.0, 330.0, 0.22f, Wave::Sine, E(0.02, 0.09, 0.05)));
    return Finish(s);
}

// ---- shots and the board -----------------------------------------------------------------------

Signal SoundEffects::Shoot() {
    // "Fwip": a rising blip riding on a short burst of air.
    Signal s(R, 0.24);
    s.Tone(T(0.0, 0.16, 320.0, 980.0, 0.55f, Wave::Sine, E(0.003, 0.05, 0.03)));
    s.Tone(T(0.0, 0.1, 640.0, 1500.0, 0.15f, Wave::Triangle, E(0.003, 0.03, 0.02)));
    s.Noise(N(0.0, 0.2, 0.45f, 2500.0, 7000.0, 700.0, 2500.0, E(0.01, 0.05, 0.05), 31));
    return Finish(s);
}

Signal SoundEffects::RocketLaunch() {
    // Ignition crack, then a jet that climbs and fades away.
    Signal s(R, 0.85);
    s.Click(0.0, 0.5f, 4000.0, 41);
    NoiseSpec jet = N(0.0, 0.85, 0.7f, 600.0, 6000.0, 200.0, 1800.0, E(0.08, 0.3, 0.25), 42);
    jet.tremoloHz = 23.0;
    jet.tremoloDepth = 0.35;
    s.Noise(jet);
    ToneSpec engine = T(0.0, 0.7, 140.0, 620.0, 0.22f, Wave::SoftSquare, E(0.05, 0.25, 0.2));
    engine.vibratoHz = 18.0;
    engine.vibratoDepth = 0.03;
    s.Tone(engine);
    return Finish(s);
}

Signal SoundEffects::WallBounce() {
    // A light rubbery "boink" off the wall.
    Signal s(R, 0.18);
    s.Tone(T(0.0, 0.16, 300.0, 210.0, 0.6f, Wave::Sine, E(0.001, 0.045, 0.03)));
    s.Tone(T(0.0, 0.12, 610.0, 430.0, 0.25f, Wave::Triangle, E(0.001, 0.03, 0.03)));
    s.Click(0.0, 0.3f, 3000.0, 51);
    return Finish(s, 0.82f);
}

Signal SoundEffects::BubblePop() {
    // The signature "blop": a fast upward sine sweep with a wet tick on top.
    Signal s(R, 0.16);
    s.Tone(T(0.0, 0.12, 520.0, 1500.0, 0.7f, Wave::Sine, E(0.001, 0.035, 0.03)));
    s.Tone(T(0.0, 0.07, 1300.0, 2600.0, 0.2f, Wave::Sine, E(0.001, 0.015, 0.02)));
    s.Click(0.0, 0.35f, 5000.0, 61);
    return Finish(s);
}

Signal SoundEffects::ComboPop(int step) {
    // Up a major scale from C6, so a run of matches climbs like a tune.
    constexpr double scale[] = {84, 86, 88, 91, 93, 96};
    const int i = std::clamp(step, 1, kComboSteps) - 1;
    const double root = Note(scale[i]);
    Signal s(R, 0.24);
    s.Tone(T(0.0, 0.1, root * 0.5, root, 0.6f, Wave::Sine, E(0.001, 0.03, 0.03)));
    s.Tone(T(0.01, 0.2, root * 2.0, 0.0, 0.25f + 0.04f * static_cast<float>(i), Wave::Bell,
             E(0.001, 0.05, 0.08)));
    s.Click(0.0, 0.25f, 6000.0, 90 + static_cast<uint32_t>(i));
    return Finish(s, 0.7f);
}

Signal SoundEffects::BubblesFall() {
    // A tumbling run of soft knocks going down, over a low rush of air.
    Signal s(R, 0.8);
    const double pitches[] = {84, 81, 79, 76, 74, 72, 69, 67};
    for (int i = 0; i < 8; ++i) {
        const double at = 0.07 * i + (i % 2) * 0.012;
        const float amp = 0.55f - 0.045f * static_cast<float>(i);
        s.Tone(T(at, 0.1, Note(pitches[i]), Note(pitches[i] - 5), amp, Wave::Pluck, E(0.001, 0.03, 0.03)));
        s.Click(at, amp * 0.3f, 2500.0, 70 + static_cast<uint32_t>(i));
    }
    s.Noise(N(0.0, 0.75, 0.22f, 1400.0, 300.0, 120.0, 80.0, E(0.05, 0.25, 0.2), 79));
    return Finish(s);
}

Signal SoundEffects::SwapBubble() {
    // "Bloop-bleep": two quick rounded blips, low then high.
    Signal s(R, 0.2);
    s.Tone(T(0.0, 0.08, Note(74), Note(76), 0.55f, Wave::Triangle, E(0.002, 0.03, 0.02)));
    s.Tone(T(0.075, 0.11, Note(81), Note(83), 0.55f, Wave::Triangle, E(0.002, 0.035, 0.03)));
    s.Tone(T(0.075, 0.11, Note(93), 0.0, 0.1f, Wave::Sine, E(0.002, 0.03, 0.03)));
    return Finish(s, 0.82f);
}

Signal SoundEffects::BombExplode() {
    // A deep boom: falling sub thump, a burst of debris noise darkening as it goes.
    Signal s(R, 1.0);
    s.Tone(T(0.0, 0.9, 120.0, 34.0, 0.9f, Wave::Sine, E(0.002, 0.22, 0.2)));
    s.Tone(T(0.0, 0.3, 240.0, 70.0, 0.35f, Wave::Triangle, E(0.002, 0.07, 0.1)));
    s.Noise(N(0.0, 0.95, 0.8f, 3500.0, 180.0, 40.0, 30.0, E(0.003, 0.18, 0.25), 81));
    s.Click(0.0, 0.6f, 5000.0, 82);
    s.SoftClip(1.6f);
    return Finish(s);
}

Signal SoundEffects::ThunderStrike() {
    // A sharp electric crack with crackles, then a rolling low rumble.
    Signal s(R, 1.1);
    s.Noise(N(0.0, 0.12, 0.9f, 12000.0, 5000.0, 1500.0, 900.0, E(0.0005, 0.025, 0.03), 91));
    const double crackles[] = {0.015, 0.04, 0.058, 0.09, 0.13, 0.17};
    for (int i = 0; i < 6; ++i)
        s.Click(crackles[i], 0.6f - 0.07f * static_cast<float>(i), 9000.0, 92 + static_cast<uint32_t>(i));
    NoiseSpec rumble = N(0.02, 1.05, 0.85f, 320.0, 140.0, 30.0, 25.0, E(0.03, 0.35, 0.3), 99);
    rumble.tremoloHz = 7.0;
    rumble.tremoloDepth = 0.5;
    s.Noise(rumble);
    s.Tone(T(0.0, 0.7, 90.0, 45.0, 0.35f, Wave::Sine, E(0.005, 0.22, 0.2)));
    ToneSpec zap = T(0.0, 0.18, 2400.0, 600.0, 0.18f, Wave::SoftSquare, E(0.001, 0.05, 0.05));
    zap.vibratoHz = 60.0;
    zap.vibratoDepth = 0.08;
    s.Tone(zap);
    s.SoftClip(1.4f);
    return Finish(s);
}

Signal SoundEffects::RainbowBurst() {
    // A sparkling glissando up a major pentatonic, over a warm swelling chord.
    Signal s(R, 1.05);
    const int steps[] = {0, 2, 4, 7, 9};
    for (int i = 0; i < 15; ++i) {
        const double midi = 72 + 12 * (i / 5) + steps[i % 5];
        s.Tone(T(0.035 * i, 0.35, Note(midi), 0.0, 0.32f, Wave::Bell, E(0.001, 0.12, 0.08)));
    }
    for (double midi : {60.0, 64.0, 67.0, 72.0})
        s.Tone(T(0.0, 1.0, Note(midi), 0.0, 0.12f, Wave::Organ, E(0.25, 0.0, 0.45)));
    s.Noise(N(0.1, 0.8, 0.08f, 14000.0, 0.0, 6000.0, 0.0, E(0.2, 0.3, 0.3), 131));
    s.SoftClip(1.2f);
    return Finish(s);
}

Signal SoundEffects::BlackHoleSwallow() {
    // A wobbling descent into the deep, air drawn in after it.
    Signal s(R, 0.9);
    ToneSpec fall = T(0.0, 0.85, 900.0, 70.0, 0.6f, Wave::Sine, E(0.02, 0.0, 0.25));
    fall.vibratoHz = 11.0;
    fall.vibratoDepth = 0.06;
    s.Tone(fall);
    ToneSpec under = T(0.0, 0.85, 450.0, 35.0, 0.3f, Wave::Triangle, E(0.05, 0.0, 0.3));
    under.vibratoHz = 7.0;
    under.vibratoDepth = 0.04;
    s.Tone(under);
    s.Noise(N(0.0, 0.85, 0.4f, 5000.0, 250.0, 400.0, 60.0, E(0.15, 0.35, 0.25), 151));
    return Finish(s);
}

Signal SoundEffects::LockBreak() {
    // A metal clank with a crack, a loose piece tinkling a moment later.
    Signal s(R, 0.45);
    for (double f : {820.0, 1310.0, 2230.0, 3190.0})
        s.Tone(T(0.0, 0.35, f, f * 0.985, 0.22f, Wave::Sine, E(0.0008, 0.07 + 200.0 / f * 0.02, 0.05)));
    s.Noise(N(0.0, 0.05, 0.7f, 9000.0, 3000.0, 1200.0, 0.0, E(0.0005, 0.012, 0.01), 311));
    s.Tone(T(0.07, 0.3, 1650.0, 1630.0, 0.18f, Wave::Bell, E(0.001, 0.06, 0.08)));
    s.Tone(T(0.13, 0.25, 2480.0, 2460.0, 0.12f, Wave::Bell, E(0.001, 0.05, 0.08)));
    return Finish(s);
}

Signal SoundEffects::WaterSpread() {
    // Drips and bubbles: quick upward "plips" over a soft gurgle.
    Signal s(R, 0.65);
    const double at[] = {0.0, 0.07, 0.16, 0.23, 0.34, 0.42};
    const double base[] = {700.0, 900.0, 620.0, 1050.0, 800.0, 980.0};
    for (int i = 0; i < 6; ++i)
        s.Tone(T(at[i], 0.06, base[i], base[i] * 2.1, 0.5f - 0.05f * static_cast<float>(i), Wave::Sine,
                 E(0.001, 0.02, 0.015)));
    NoiseSpec gurgle = N(0.0, 0.6, 0.25f, 900.0, 600.0, 150.0, 0.0, E(0.05, 0.25, 0.2), 301);
    gurgle.tremoloHz = 14.0;
    gurgle.tremoloDepth = 0.8;
    s.Noise(gurgle);
    return Finish(s);
}

Signal SoundEffects::IceSpread() {
    // Frost creeping over glass: high crystalline bells tumbling down, cold shimmer behind.
    Signal s(R, 0.85);
    const double notes[] = {100, 98, 95, 93, 91, 88, 86};
    for (int i = 0; i < 7; ++i)
        s.Tone(T(0.05 * i, 0.4, Note(notes[i]), 0.0, 0.3f, Wave::Bell, E(0.001, 0.09, 0.08)));
    s.Noise(N(0.0, 0.8, 0.22f, 16000.0, 9000.0, 5000.0, 3000.0, E(0.08, 0.3, 0.25), 121));
    s.Click(0.0, 0.3f, 10000.0, 122);
    return Finish(s, 0.85f);
}

// ---- tools -------------------------------------------------------------------------------------

Signal SoundEffects::ToolBuy() {
    // "Ka-ching": two coin strikes rising a fourth, with a bright metallic glint.
    Signal s(R, 0.6);
    s.Click(0.0, 0.4f, 9000.0, 161);
    s.Tone(T(0.0, 0.2, Note(83), 0.0, 0.45f, Wave::Bell, E(0.001, 0.06, 0.05)));
    s.Tone(T(0.08, 0.5, Note(88), 0.0, 0.55f, Wave::Bell, E(0.001, 0.16, 0.12)));
    s.Tone(T(0.08, 0.5, Note(100), 0.0, 0.12f, Wave::Sine, E(0.001, 0.1, 0.12)));
    s.Noise(N(0.08, 0.3, 0.12f, 16000.0, 0.0, 7000.0, 0.0, E(0.002, 0.08, 0.1), 162));
    return Finish(s);
}

Signal SoundEffects::ToolSelect() {
    // A confident two-note "ba-ding" up a fifth.
    Signal s(R, 0.32);
    s.Tone(T(0.0, 0.1, Note(84), 0.0, 0.45f, Wave::Pluck, E(0.001, 0.05, 0.03)));
    s.Tone(T(0.08, 0.24, Note(91), 0.0, 0.5f, Wave::Pluck, E(0.001, 0.08, 0.06)));
    s.Tone(T(0.08, 0.24, Note(103), 0.0, 0.08f, Wave::Sine, E(0.001, 0.06, 0.06)));
    return Finish(s, 0.84f);
}

Signal SoundEffects::ToolEffect() {
    // A magic swell: a quick rising arpeggio of bells and a glittering rush.
    Signal s(R, 0.9);
    const double notes[] = {72, 76, 79, 84, 88, 91, 96};
    for (int i = 0; i < 7; ++i)
        s.Tone(T(0.045 * i, 0.45, Note(notes[i]), 0.0, 0.28f, Wave::Bell, E(0.001, 0.14, 0.1)));
    s.Noise(N(0.0, 0.85, 0.22f, 9000.0, 15000.0, 2500.0, 6000.0, E(0.3, 0.0, 0.45), 221));
    s.Tone(T(0.0, 0.8, Note(60), Note(72), 0.15f, Wave::Organ, E(0.25, 0.0, 0.4)));
    s.SoftClip(1.2f);
    return Finish(s);
}

// ---- stars and jingles -------------------------------------------------------------------------

Signal SoundEffects::StarBar() {
    // A bright "ding" with a little sparkle on top.
    Signal s(R, 0.5);
    s.Tone(T(0.0, 0.5, Note(93), 0.0, 0.5f, Wave::Bell, E(0.001, 0.15, 0.12)));
    s.Tone(T(0.0, 0.5, Note(81), 0.0, 0.25f, Wave::Sine, E(0.002, 0.18, 0.12)));
    s.Tone(T(0.05, 0.2, Note(100), 0.0, 0.12f, Wave::Bell, E(0.001, 0.05, 0.06)));
    return Finish(s);
}

Signal SoundEffects::WinStar() {
    // A rich chime: a stacked major sixth with a rising glint, ringing out.
    Signal s(R, 0.75);
    s.Tone(T(0.0, 0.04, Note(88), Note(95), 0.3f, Wave::Sine, E(0.001, 0.015, 0.01)));
    s.Tone(T(0.02, 0.72, Note(88), 0.0, 0.45f, Wave::Bell, E(0.001, 0.22, 0.15)));
    s.Tone(T(0.02, 0.72, Note(95), 0.0, 0.3f, Wave::Bell, E(0.001, 0.18, 0.15)));
    s.Tone(T(0.02, 0.72, Note(76), 0.0, 0.2f, Wave::Organ, E(0.005, 0.25, 0.15)));
    s.Noise(N(0.02, 0.4, 0.08f, 16000.0, 0.0, 8000.0, 0.0, E(0.002, 0.1, 0.1), 281));
    return Finish(s);
}

Signal SoundEffects::LevelStart() {
    // A quick upbeat "ready, go": a rising C-major arpeggio landing on a held chord.
    Signal s(R, 1.0);
    const double run[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) {
        s.Tone(T(0.09 * i, 0.12, Note(run[i]), 0.0, 0.45f, Wave::SoftSquare, E(0.004, 0.06, 0.03)));
        s.Tone(T(0.09 * i, 0.12, Note(run[i]), 0.0, 0.2f, Wave::Pluck, E(0.001, 0.05, 0.03)));
    }
    for (double midi : {84.0, 79.0, 76.0}) {
        ToneSpec held =
            T(0.27, 0.7, Note(midi), 0.0, midi == 84.0 ? 0.4f : 0.22f, Wave::SoftSquare, E(0.01, 0.35, 0.25));
        held.vibratoHz = 5.5;
        held.vibratoDepth = 0.004;
        s.Tone(held);
    }
    s.Tone(T(0.27, 0.7, Note(48), 0.0, 0.35f, Wave::Triangle, E(0.005, 0.3, 0.25)));
    s.Tone(T(0.27, 0.5, Note(96), 0.0, 0.1f, Wave::Bell, E(0.001, 0.12, 0.15)));
    s.SoftClip(1.3f);
    return Finish(s);
}

Signal SoundEffects::LevelWin() {
    // A triumphant fanfare: a brassy pickup into a big C-major chord with bells and a shimmer.
    Signal s(R, 1.8);
    const double pickup[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) {
        ToneSpec brass = T(0.1 * i, 0.13, Note(pickup[i]), 0.0, 0.4f, Wave::SoftSquare, E(0.008, 0.08, 0.03));
        s.Tone(brass);
        s.Tone(T(0.1 * i, 0.13, Note(pickup[i] - 12), 0.0, 0.15f, Wave::Organ, E(0.005, 0.08, 0.03)));
    }
    const double chord[] = {84, 79, 76, 72};
    for (double midi : chord) {
        ToneSpec held =
            T(0.4, 1.35, Note(midi), 0.0, midi == 84.0 ? 0.36f : 0.2f, Wave::SoftSquare, E(0.015, 0.6, 0.45));
        held.vibratoHz = 5.0;
        held.vibratoDepth = 0.005;
        s.Tone(held);
    }
    s.Tone(T(0.4, 1.3, Note(48), 0.0, 0.4f, Wave::Triangle, E(0.005, 0.5, 0.4)));
    s.Tone(T(0.4, 0.25, Note(36), Note(33), 0.45f, Wave::Sine, E(0.002, 0.1, 0.1)));  // drum thump
    for (int i = 0; i < 4; ++i)
        s.Tone(T(0.45 + 0.12 * i, 0.6, Note(96 + (i % 2) * 4), 0.0, 0.12f, Wave::Bell, E(0.001, 0.15, 0.2)));
    s.Noise(N(0.4, 1.3, 0.12f, 14000.0, 9000.0, 5000.0, 0.0, E(0.005, 0.45, 0.4), 271));
    s.SoftClip(1.4f);
    return Finish(s);
}

Signal SoundEffects::LevelFail() {
    // The classic sad "wah, wah, wah, wahhh": four sagging notes, the last wobbling away.
    Signal s(R, 1.7);
    const double notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) {
        const double at = 0.28 * i;
        s.Tone(
            T(at, 0.26, Note(notes[i]), Note(notes[i] - 0.4), 0.45f, Wave::SoftSquare, E(0.02, 0.0, 0.07)));
        s.Tone(T(at, 0.26, Note(notes[i] - 12), Note(notes[i] - 12.4), 0.2f, Wave::Triangle,
                 E(0.02, 0.0, 0.07)));
    }
    ToneSpec last = T(0.84, 0.85, Note(64), Note(62.6), 0.45f, Wave::SoftSquare, E(0.02, 0.0, 0.35));
    last.vibratoHz = 5.0;
    last.vibratoDepth = 0.02;
    s.Tone(last);
    ToneSpec lastLow = T(0.84, 0.85, Note(52), Note(50.6), 0.2f, Wave::Triangle, E(0.02, 0.0, 0.35));
    lastLow.vibratoHz = 5.0;
    lastLow.vibratoDepth = 0.02;
    s.Tone(lastLow);
    return Finish(s, 0.85f);
}

}  // namespace sfxgen
