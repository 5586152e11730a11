/*
 * Turns a recipe into finished sounds and encodes them as Ogg. Synthesise adds every note and
 * partial of the recipe's layers into one mix, with sox making the raw tones. It then sends that
 * mix through sox once for each variation, loops or trims the result and sets its loudness.
 * Samples are mono floats at SampleRate throughout, and cross to sox and back as raw bytes. The
 * first error stops further tones, and callers must look at the error text, since takes can come
 * back along with it.
 */
#include "bake/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>

#include <fmt/core.h>

#include "bake/Sox.h"

namespace Bake {
namespace {

/// Waves are made at a higher rate, so that the overtones of square and sawtooth ones don't fold back.
constexpr int SynthRate = 4 * SampleRate;
/// Room for the echoes that a recipe's effects add.
constexpr float TailSeconds = 2;
// About 1.9 decibels under full scale, which is 1.
constexpr float HighestPeak = 0.8f;

// Must agree with ToSamples and ToBytes, which treat the bytes as bare floats without a header.
const std::string RawFormat = fmt::format("-t f32 -c 1 -r {}", SampleRate);

// Amplitudes, hence 20 and not 10: -20 gives 0.1 and 6 gives about 2.
float FromDecibels(float decibels) {
    return std::pow(10.f, decibels / 20);
}

// To the nearest sample: 0.005 seconds are 120.
std::size_t ToCount(float seconds) {
    return std::lround(seconds * SampleRate);
}

// Copies rather than casts, as a string's bytes need not be aligned for floats. Bytes short of a
// whole sample are dropped.
Samples ToSamples(const std::string& bytes) {
    Samples samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    return samples;
}

// A view, good only while the samples stay alive and unchanged.
std::string_view ToBytes(const Samples& samples) {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Amplify(Samples& samples, float factor) {
    for (float& sample : samples) sample *= factor;
}

/// The RMS of the loudest fifth of a second, with less weight on the bass that a phone cannot play.
float Loudness(const Samples& samples) {
    constexpr float BassHertz = 200;
    const std::size_t window = ToCount(0.2f);
    // A running sum that starts with 0, so the energy of any stretch is the difference of two
    // entries.
    std::vector<double> energy{0};
    double bass = 0;
    double loudest = 0;
    for (const float sample : samples) {
        // A one-pole low-pass filter follows the bass, and what is left after subtracting it is
        // measured.
        bass += (sample - bass) * 2 * std::numbers::pi * BassHertz / SampleRate;
        energy.push_back(energy.back() + (sample - bass) * (sample - bass));
        // Looks back one window, or to the start while fewer samples have come. With a window of
        // 4800, sample 4801 is the first to look back to entry 1.
        loudest = std::max(loudest, energy.back() - energy[energy.size() - std::min(energy.size(), window + 1)]);
    }
    // Divides by the whole window even for shorter sounds, so a steady sound of 0.05 seconds
    // counts as half as loud as a long one.
    return static_cast<float>(std::sqrt(loudest / window));
}

/// Peaks at 1 before its envelope, whatever its effects took away, so that the layers' gains can be compared.
Samples MakeTone(const Layer& layer, float hertz, float seconds, std::string& error) {
    // Noise has no pitch to pass on, and so no glide either.
    std::string pitch = layer.Wave.ends_with("noise") ? "" : fmt::format("{}", hertz);
    // The glide is in semitones: 12 on 440 Hz gives "440-880".
    if (layer.Glide != 0 && !pitch.empty()) pitch += fmt::format("-{}", hertz * std::exp2(layer.Glide / 12));
    // Starting 12 decibels down gives the layer's effects headroom. The level itself doesn't
    // matter, as the peak is divided out below.
    Samples tone = ToSamples(RunSox(fmt::format("-r {} -n {} - synth {:f} {} {} gain -12 {}", SynthRate, RawFormat,
                                                seconds, layer.Wave, pitch, layer.Effects),
                                    {}, error));
    // The floor keeps a silent tone from being divided by zero.
    const float peak = std::max(Peak(tone), 1e-6f);
    // At most nine tenths of the tone, so that the decay below has a span to divide by.
    const float attack = std::min(layer.Attack * SampleRate, tone.size() * 0.9f);
    for (std::size_t index = 0; index < tone.size(); ++index) {
        // Rises as a squared sine, then falls from 1 by a power. With 1000 samples, an attack of
        // 100 and a decay of 2, sample 550 is halfway down and gets 0.25.
        const float envelope = index < attack ? std::pow(std::sin(index / attack * std::numbers::pi_v<float> / 2), 2.f)
                                              : std::pow((tone.size() - index) / (tone.size() - attack), layer.Decay);
        tone[index] *= envelope / peak;
    }
    return tone;
}

void MixLayer(const Layer& layer, Samples& mix, std::string& error) {
    // Pairs of a frequency multiple and a gain in decibels, so the overtones must come in whole
    // pairs. The first pair is the note itself, unchanged.
    std::vector<float> partials{1, 0};
    partials.insert(partials.end(), layer.Overtones.begin(), layer.Overtones.end());
    // Notes of equal pitch and length share one tone, which saves a run of sox.
    std::map<std::pair<float, float>, Samples> tones;
    for (const Layer::Note& note : layer.Notes) {
        const std::size_t start = ToCount(layer.At + note.Start * layer.Step);
        for (std::size_t index = 0; index < partials.size() && error.empty(); index += 2) {
            const float multiple = partials[index];
            const float hertz = note.Hertz * multiple;
            // As on a struck bar or string, the higher partials die away sooner.
            const float seconds = (layer.Length + (note.Steps - 1) * layer.Step) / std::sqrt(std::max(multiple, 1.f));
            // The output rate cannot hold such a partial. A note of 5000 Hz keeps its double but
            // loses its triple, as the limit is 12000.
            if (hertz >= SampleRate / 2) continue;
            Samples& tone = tones[{hertz, seconds}];
            if (tone.empty()) tone = MakeTone(layer, hertz, seconds, error);

            const float gain = FromDecibels(layer.Gain + partials[index + 1]);
            mix.resize(std::max(mix.size(), start + tone.size()));
            for (std::size_t offset = 0; offset < tone.size(); ++offset) mix[start + offset] += tone[offset] * gain;
        }
    }
}

/// What rings on past the end of a loop is heard at its start.
Samples WrapAround(const Samples& samples, std::size_t length) {
    // The length must not be 0. Sample 250 of a loop of 100 lands on 50, and a short take leaves
    // the rest silent.
    Samples loop(length);
    for (std::size_t index = 0; index < samples.size(); ++index) loop[index % length] += samples[index];
    return loop;
}

void TrimSilence(Samples& samples) {
    // Relative to the take's own peak, about 0.004 of it. A take of pure silence is trimmed to
    // nothing.
    const float silence = Peak(samples) * FromDecibels(-48);
    while (!samples.empty() && std::abs(samples.back()) <= silence) samples.pop_back();
    const std::size_t fade = std::min(samples.size(), ToCount(0.005f));
    // Counts from the end, so the last sample becomes 0 and the cut doesn't click.
    for (std::size_t index = 0; index < fade; ++index) samples.rbegin()[index] *= static_cast<float>(index) / fade;
}

}  // namespace

std::vector<Samples> Synthesise(const Recipe& recipe, std::string& error) {
    Samples mix;
    for (const Layer& layer : recipe.Layers) MixLayer(layer, mix, error);
    if (error.empty() && Peak(mix) == 0) error = "is silent";
    if (!error.empty()) return {};
    // Leaves the effects headroom; the final level is set from the loudness of each take.
    Amplify(mix, 0.25f / Peak(mix));
    mix.resize(mix.size() + ToCount(TailSeconds));

    std::vector<Samples> takes;
    for (const float semitones : recipe.Variations) {
        // Speed shifts pitch and length together: 12 semitones up play twice as fast.
        const float speed = std::exp2(semitones / 12);
        Samples take = ToSamples(
            RunSox(fmt::format("{0} - {0} - speed {1} {2}", RawFormat, speed, recipe.Effects), ToBytes(mix), error));
        // A faster take has a shorter loop: 2 seconds at double speed wrap after 24000 samples.
        if (const std::size_t length = ToCount(recipe.Loop / speed); recipe.Loop > 0 && length > 0) {
            take = WrapAround(take, length);
        } else {
            TrimSilence(take);
        }
        // Must come before the level is set, which divides by the loudness.
        if (error.empty() && Peak(take) == 0) error = "its effects leave it silent";
        if (!error.empty()) return {};
        Amplify(take, FromDecibels(recipe.Level) / Loudness(take));
        // Too high a peak is an error rather than being limited. A peak of 1.6 asks for a level
        // lower by 6.0.
        if (Peak(take) > HighestPeak) {
            error = fmt::format("would clip; lower its level by {:.1f}", 20 * std::log10(Peak(take) / HighestPeak));
        }
        takes.push_back(std::move(take));
    }
    return takes;
}

// The empty comment keeps sox from adding its own.
std::string EncodeOgg(const Samples& samples, std::string& error) {
    return RunSox(fmt::format("{} - -t ogg -C 1 --comment= -", RawFormat), ToBytes(samples), error);
}

}  // namespace Bake
