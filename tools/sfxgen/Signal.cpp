/*
 * Builds audio by adding tones and filtered noise into a float buffer, then shapes the whole
 * buffer and converts it to 16-bit samples. Tone and Noise both turn times into sample positions,
 * compute each sample from its envelope and glide, and add it to what is there. Sums may pass 1
 * while mixing, so SoftClip, Normalise and LimitRms belong after the drawing. Wrap also needs the
 * finished mix, because it cuts the buffer to the loop length.
 */
#include "tools/sfxgen/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sfxgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Partial {
    double ratio;
    double amp;
    double decayScale;  // >1 dies away faster than the fundamental
};

// Partials per wave; Sine, Triangle and SoftSquare are drawn directly.
std::vector<Partial> PartialsOf(Wave wave) {
    // The bell's ratios are not whole numbers, which gives its metallic ring. The organ's partials
    // have decayScale 1, so its tone colour stays steady.
    switch (wave) {
        case Wave::Bell:
            return {{1.0, 1.0, 1.0}, {2.76, 0.45, 2.2}, {5.40, 0.22, 3.5}, {8.93, 0.10, 5.0}};
        case Wave::Pluck:
            return {{1.0, 1.0, 1.0}, {2.0, 0.45, 1.8}, {3.0, 0.22, 2.6}, {4.0, 0.10, 3.4}};
        case Wave::Organ:
            return {{1.0, 1.0, 1.0}, {2.0, 0.35, 1.0}, {3.0, 0.15, 1.0}};
        default:
            return {{1.0, 1.0, 1.0}};
    }
}

double Shape(Wave wave, double phase) {
    switch (wave) {
        case Wave::Triangle:
            return 2.0 / std::numbers::pi * std::asin(std::sin(phase));
        case Wave::SoftSquare:
            // Dividing by tanh(2.5) brings the peak back to 1; a sine of 0.5 becomes about 0.86,
            // which flattens the top.
            return std::tanh(2.5 * std::sin(phase)) / std::tanh(2.5);
        default:
            return std::sin(phase);
    }
}

// Multiplies a linear attack, an exponential decay that begins where the attack ends, and a linear
// release that reaches 0 at duration, so the release lies inside the note. A time of 0 turns its
// stage off. With attack 0.01, decay 0.1 and release 0.05 in a 0.3 s note, t = 0.11 gives exp(-1),
// about 0.37.
double EnvelopeAt(const Envelope& env, double t, double duration) {
    double a = env.attack > 0.0 ? std::min(1.0, t / env.attack) : 1.0;
    double d = env.decay > 0.0 ? std::exp(-std::max(0.0, t - env.attack) / env.decay) : 1.0;
    double r = env.release > 0.0 ? std::clamp((duration - t) / env.release, 0.0, 1.0) : 1.0;
    return std::max(0.0, a * d * r);
}

// Exponential glide from a to b over the fraction u (0 … 1); b = 0 means no glide.
double Glide(double a, double b, double u) {
    // The ratio needs both ends positive. From 400 to 100, halfway gives 200, not 250.
    if (b <= 0.0 || a <= 0.0) return a;
    return a * std::pow(b / a, u);
}

// The share of the distance to its input that the filter covers per sample. The clamp matters for
// high cutoffs: 14000 Hz at rate 22050 becomes 9922.5 and gives about 0.94.
double OnePoleCoefficient(double cutoff, int rate) {
    cutoff = std::clamp(cutoff, 1.0, rate * 0.45);
    return 1.0 - std::exp(-kTwoPi * cutoff / rate);
}

}  // namespace

Signal::Signal(int sampleRate, double seconds)
    : rate_(sampleRate), data_(static_cast<size_t>(std::max(0.0, seconds) * sampleRate + 0.5), 0.f) {}

void Signal::Tone(const ToneSpec& spec) {
    const auto first = static_cast<long>(std::lround(spec.start * rate_));
    const auto count = static_cast<long>(std::lround(spec.duration * rate_));
    const auto partials = PartialsOf(spec.wave);
    const double partialTau = spec.env.decay > 0.0 ? spec.env.decay : std::max(spec.duration / 3.0, 1e-3);
    std::vector<double> phases(partials.size(), 0.0);
    for (long i = 0; i < count; ++i) {
        const long at = first + i;
        const double t = static_cast<double>(i) / rate_;
        double f = Glide(spec.freq, spec.freqEnd, count > 1 ? static_cast<double>(i) / (count - 1) : 0.0);
        if (spec.vibratoHz > 0.0) f *= 1.0 + spec.vibratoDepth * std::sin(kTwoPi * spec.vibratoHz * t);
        double value = 0.0;
        for (size_t p = 0; p < partials.size(); ++p) {
            const double pf = f * partials[p].ratio;
            // Phase is summed step by step, not computed as f times t, so glide and vibrato bend
            // the pitch without jumps. It advances before the skip, so a partial that drops back
            // into range carries on in step.
            phases[p] += kTwoPi * pf / rate_;
            if (pf >= rate_ * 0.45) continue;  // above what the rate can carry: would alias
            // The envelope already applies one decay, so this adds just the extra part: a partial
            // of scale 2.2 falls by exp(-1.2), about 0.30, after one decay time.
            double fall = partials[p].decayScale > 1.0
                              ? std::exp(-t * (partials[p].decayScale - 1.0) / partialTau)
                              : 1.0;
            value += partials[p].amp * fall * Shape(spec.wave, phases[p]);
        }
        // Skipped here, after the phases have moved, so a tone starting before the buffer enters
        // at the right phase.
        if (at < 0 || at >= static_cast<long>(data_.size())) continue;
        data_[static_cast<size_t>(at)] +=
            static_cast<float>(spec.amp * EnvelopeAt(spec.env, t, spec.duration) * value);
    }
}

void Signal::Noise(const NoiseSpec& spec) {
    const auto first = static_cast<long>(std::lround(spec.start * rate_));
    const auto count = static_cast<long>(std::lround(spec.duration * rate_));
    std::mt19937 random(spec.seed);
    double lp1 = 0.0, lp2 = 0.0, hp = 0.0;
    for (long i = 0; i < count; ++i) {
        const long at = first + i;
        const double t = static_cast<double>(i) / rate_;
        const double u = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        // The raw 32-bit draws are the same everywhere; distributions are not.
        const double white = static_cast<double>(random()) / 4294967295.0 * 2.0 - 1.0;
        const double aLow = OnePoleCoefficient(Glide(spec.lowPass, spec.lowPassEnd, u), rate_);
        const double aHigh = OnePoleCoefficient(Glide(spec.highPass, spec.highPassEnd, u), rate_);
        // Two low-pass steps in a row cut the highs more steeply than one. hp follows the slow
        // part of the result, and subtracting it leaves the band between the cutoffs.
        lp1 += aLow * (white - lp1);
        lp2 += aLow * (lp1 - lp2);
        hp += aHigh * (lp2 - hp);
        double value = lp2 - hp;
        if (spec.tremoloHz > 0.0)
            value *= 1.0 - spec.tremoloDepth * 0.5 * (1.0 - std::cos(kTwoPi * spec.tremoloHz * t));
        if (at < 0 || at >= static_cast<long>(data_.size())) continue;
        data_[static_cast<size_t>(at)] +=
            static_cast<float>(spec.amp * EnvelopeAt(spec.env, t, spec.duration) * value);
    }
}

void Signal::Click(double start, float amp, double lowPass, uint32_t seed) {
    NoiseSpec n;
    n.start = start;
    n.duration = 0.008;
    n.amp = amp;
    n.lowPass = lowPass;
    n.highPass = 300.0;
    n.env = {0.0005, 0.002, 0.0018};
    n.seed = seed;
    Noise(n);
}

void Signal::Wrap(double loopSeconds) {
    const auto loop = static_cast<size_t>(std::lround(loopSeconds * rate_));
    // A loop at least as long as the buffer has no tail to fold and is padded with silence.
    // Catching 0 here keeps the modulo below from dividing by zero.
    if (loop == 0 || loop >= data_.size()) {
        data_.resize(loop);
        return;
    }
    // The modulo sends a long tail round again: with loop 4 and 10 samples, samples 4 and 8 both
    // land on 0.
    for (size_t i = loop; i < data_.size(); ++i)
        data_[(i - loop) % loop] += data_[i];
    data_.resize(loop);
}

void Signal::Normalise(float peak) {
    float largest = 0.f;
    for (float v : data_)
        largest = std::max(largest, std::fabs(v));
    // A silent buffer has no peak to scale from and would divide by zero.
    if (largest <= 0.f) return;
    const float gain = peak / largest;
    for (float& v : data_)
        v *= gain;
}

double Signal::Rms() const {
    if (data_.empty()) return 0.0;
    double sum = 0.0;
    for (float v : data_)
        sum += static_cast<double>(v) * v;
    return std::sqrt(sum / static_cast<double>(data_.size()));
}

// Turns the level down but never up: 0.4 against a limit of 0.2 is halved. A later Normalise could
// lift it past the limit again.
void Signal::LimitRms(double rms) {
    const double now = Rms();
    if (now <= rms || now <= 0.0) return;
    const auto gain = static_cast<float>(rms / now);
    for (float& v : data_)
        v *= gain;
}

void Signal::Fade(double inSeconds, double outSeconds) {
    const auto n = data_.size();
    // Both lengths are capped at the buffer, and where the fades overlap a sample takes both
    // factors. An out of 4 scales the samples, from the last one backwards, by 0, 0.25, 0.5 and
    // 0.75.
    const auto in = std::min(n, static_cast<size_t>(inSeconds * rate_));
    const auto out = std::min(n, static_cast<size_t>(outSeconds * rate_));
    for (size_t i = 0; i < in; ++i)
        data_[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i)
        data_[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void Signal::SoftClip(float drive) {
    if (drive <= 0.f) return;
    // Keeps 1 at 1 and lifts quieter samples. Louder input still ends above 1: with drive 1.1, 2
    // becomes about 1.22, which Normalise or the clamp in ToPcm brings down.
    const float norm = std::tanh(drive);
    for (float& v : data_)
        v = std::tanh(drive * v) / norm;
}

std::vector<int16_t> Signal::ToPcm() const {
    std::vector<int16_t> pcm(data_.size());
    for (size_t i = 0; i < data_.size(); ++i) {
        // Without the clamp a louder sample would not fit int16_t. The scale is symmetric, so -1
        // becomes -32767.
        const float v = std::clamp(data_[i], -1.f, 1.f);
        pcm[i] = static_cast<int16_t>(std::lround(v * 32767.f));
    }
    return pcm;
}

}  // namespace sfxgen
