#pragma once
// A mono float buffer that sounds are drawn into: tones with pitch glides and envelopes, filtered
// noise, then normalised and turned into 16-bit PCM. Everything is deterministic: the same calls
// give the same samples on every run.
#include <cstdint>
#include <vector>

namespace sfxgen {

enum class Wave {
    Sine,
    Triangle,
    SoftSquare,  // tanh-rounded square: reedy, without the harsh edges
    Bell,        // sine with inharmonic partials that die away faster
    Pluck,       // first harmonics decaying faster than the fundamental: marimba-like
    Organ        // first three harmonics held: round and soft
};

// Shape shared by tones and noise. Times in seconds.
struct Envelope {
    double attack = 0.002;
    double release = 0.01;  // linear ramp to zero at the very end
    double decay = 0.0;     // time constant of an exponential fall after the attack; 0 holds
};

struct ToneSpec {
    double start = 0.0;
    double duration = 0.1;
    double freq = 440.0;   // Hz at the start
    double freqEnd = 0.0;  // Hz at the end (exponential glide); 0 keeps `freq`
    float amp = 0.5f;
    Wave wave = Wave::Sine;
    Envelope env;
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // fraction of the frequency
};

struct NoiseSpec {
    double start = 0.0;
    double duration = 0.1;
    float amp = 0.5f;
    double lowPass = 8000.0;   // Hz at the start; cut-offs glide exponentially
    double lowPassEnd = 0.0;   // 0 keeps `lowPass`
    double highPass = 20.0;    // Hz at the start
    double highPassEnd = 0.0;  // 0 keeps `highPass`
    Envelope env;
    double tremoloHz = 0.0;     // amplitude wobble (gurgles, rumbles)
    double tremoloDepth = 0.0;  // 0 … 1
    uint32_t seed = 1;
};

class Signal {
public:
    Signal(int sampleRate, double seconds);

    int sampleRate() const { return rate_; }
    double seconds() const { return static_cast<double>(data_.size()) / rate_; }
    std::vector<float>& data() { return data_; }
    const std::vector<float>& data() const { return data_; }

    // Adds into the buffer; parts reaching past its end are cut. Give a loop some slack and Wrap it.
    void Tone(const ToneSpec& spec);
    void Noise(const NoiseSpec& spec);
    // A short filtered tick, the attack transient of clicks and hits.
    void Click(double start, float amp, double lowPass = 6000.0, uint32_t seed = 7);

    // Folds everything past `loopSeconds` back onto the start, then cuts there: the tails of the
    // last notes ring into the first, so the loop has no seam.
    void Wrap(double loopSeconds);
    // Scales so the largest sample is `peak` (0 … 1).
    void Normalise(float peak);
    // Root mean square of the samples (0 … 1).
    double Rms() const;
    // Scales down (never up) so the loudness does not pass `rms`: held notes would otherwise
    // sound far louder than clicks normalised to the same peak.
    void LimitRms(double rms);
    // Linear fades at both ends; keeps clicks out of one-shot sounds.
    void Fade(double inSeconds, double outSeconds);
    // Gentle saturation that keeps stacked voices from spiking.
    void SoftClip(float drive);
    // Rounded to 16 bits; never at full scale after Normalise(< 1).
    std::vector<int16_t> ToPcm() const;

private:
    int rate_;
    std::vector<float> data_;
};

}  // namespace sfxgen
