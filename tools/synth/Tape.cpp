/*
 * Builds sounds sample by sample in a buffer of floats. Rings, tones, hums and noise each hand a
 * small generator to add(), which mixes it in, while echoes and the final clean-up run over the
 * whole buffer through apply(). A looped tape keeps its length and wraps at its end; an unlooped
 * one grows as needed. makeLoop() erases the buffer, so it comes before the sources; reverberate()
 * follows the sounds it should echo, and finish() comes last.
 */
#include "tools/synth/Tape.h"
#include "engine/math/Functions.h"

#include <algorithm>
#include <array>

namespace tolvane::synth {
namespace {

constexpr float RadiansPerHertz = 2 * Pi / SampleRate;
constexpr float HighestFrequency = 0.42f * SampleRate;
/// A sound counts as gone at this part of its loudness.
constexpr float Faded = 0.001f;
/// Keeps dying echoes away from denormal numbers, which are very slow.
constexpr float Floor = 1e-12f;

// Negative times count as zero, as they could not become a valid size.
std::size_t toSamples(float seconds) {
    return std::size_t(std::lround(std::max(seconds, 0.0f) * SampleRate));
}

// Rise is the share of the duration spent swelling. With a rise of 0.1, progress 0.55 is halfway
// through the fall and gives 0.5 cubed, or 0.125.
float envelope(float progress, float rise) {
    if (progress < rise) return smoothStep(0, 1, progress / rise);
    const float fall = (progress - rise) / (1 - rise);
    // What rises at once is a blow, and dies away like one.
    return rise < 0.15f ? (1 - fall) * (1 - fall) * (1 - fall) : smoothStep(1, 0, fall);
}

/// A sine wave, by turning a point about the origin.
struct Phasor {
    double x = 1, y = 0;
    double turnX = 1, turnY = 0;

    // Leaves the point where it is, so the pitch can change without a jump in the wave. A decay
    // below 1 also draws the point inwards at each step.
    void tune(double radians, double decay = 1) {
        turnX = decay * maths::cos(radians);
        turnY = decay * maths::sin(radians);
    }
    float next() {
        const double oldX = x;
        x = oldX * turnX - y * turnY;
        y = oldX * turnY + y * turnX;
        return float(y);
    }
};

/// A state-variable filter, whose frequency may change while it runs.
struct BandPass {
    float band = 0, low = 0;
    float step = 0, scale = 0;

    void tune(float frequency, float resonance) {
        step = maths::tan(std::min(frequency, HighestFrequency) * RadiansPerHertz / 2);
        scale = 1 / (1 + step * (step + 1 / resonance));
    }
    float next(float input) {
        const float output = scale * (band + step * (input - low));
        band = 2 * output - band;
        low += 2 * step * output;
        // At the same resonance a higher band is wider and lets more noise through, about as the
        // square root of its frequency. The division evens that out, and needs tune() to have set
        // a step above 0.
        return output / std::sqrt(step);
    }
};

class DelayLine {
public:
    explicit DelayLine(float seconds) : line(toSamples(seconds)) {}

    // Reads the sample pushed one full line ago, so it has to be called before push() overwrites
    // that place.
    float out() const { return line[position]; }
    void push(float sample) {
        line[position] = sample;
        if (++position == line.size()) position = 0;
    }

private:
    std::vector<float> line;
    std::size_t position = 0;
};

/// Parallel echoes that grow duller as they repeat, smeared by all-pass filters.
class Room {
public:
    Room(float seconds, float size) {
        // The feedback brings an echo down to Faded after the given seconds: a delay of 0.0297 s
        // over 1.5 s makes about 50 trips, at 0.872 each. Unequal delays keep the repeats from
        // falling together.
        for (float delay : {0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f, 0.0619f})
            echoes.push_back({DelayLine(delay * size), maths::pow(Faded, delay * size / seconds)});
    }

    float next(float input) {
        float sum = 0;
        for (Echo& echo : echoes) {
            echo.dulled += (echo.line.out() - echo.dulled) * Brightness;
            echo.line.push(input + Floor + echo.dulled * echo.feedback);
            sum += echo.dulled;
        }
        for (DelayLine& diffuser : diffusers) {
            const float delayed = diffuser.out();
            const float fed = sum + delayed * Diffusion;
            diffuser.push(fed);
            sum = delayed - fed * Diffusion;
        }
        return sum / float(echoes.size());
    }

private:
    static constexpr float Brightness = 0.6f;
    static constexpr float Diffusion = 0.6f;

    struct Echo {
        DelayLine line;
        float feedback;
        float dulled = 0;
    };

    std::vector<Echo> echoes;
    std::array<DelayLine, 2> diffusers{DelayLine(0.0127f), DelayLine(0.0047f)};
};

/// Sweeps are retuned only so many samples apart.
constexpr std::size_t TuningInterval = 32;

} // namespace

float interval(float semitones) {
    return maths::exp2(semitones / 12);
}

float note(float semitones) {
    return 293.665f * interval(semitones);
}

int pentatonic(int step) {
    constexpr int scale[] = {0, 2, 4, 7, 9};
    // Rounds down rather than towards zero, so the index below stays within 0 to 4 for negative
    // steps too: -1 gives octave -1 and scale[4], thus -3.
    const int octave = int(std::floor(float(step) / 5));
    return 12 * octave + scale[step - 5 * octave];
}

void Tape::makeLoop(float seconds) {
    data.assign(toSamples(seconds), 0);
    looped = true;
}

template <class Source>
void Tape::add(float start, float seconds, Source nextSample) {
    const std::size_t count = toSamples(seconds);
    std::size_t position = toSamples(start);
    if (looped)
        position %= data.size();
    else
        data.resize(std::max(data.size(), position + count));
    for (std::size_t i = 0; i < count; ++i) {
        data[position] += nextSample(i, float(i) / float(count));
        if (++position == data.size()) position = 0;
    }
}

template <class Filter>
void Tape::apply(Filter filter) {
    // A loop goes round once unheard, so that the filter meets its beginning with its end in mind.
    if (looped)
        for (float sample : data) filter(sample);
    for (float& sample : data) sample = filter(sample);
}

void Tape::ring(float start, float seconds, float frequency, float gain, float attack) {
    // Tones past half the sample rate would fold back as false lower ones, so high overtones are
    // left out before they get there.
    if (frequency > HighestFrequency) return;
    Phasor phasor;
    // The decay per sample is chosen so that the ring has sunk to Faded just as its seconds run
    // out.
    phasor.tune(frequency * RadiansPerHertz, maths::pow(double(Faded), 1.0 / (seconds * SampleRate)));
    const float rise = attack / seconds;
    add(start, seconds,
        [&](std::size_t, float progress) { return gain * smoothStep(0, 1, progress / rise) * phasor.next(); });
}

void Tape::tone(Swell swell, Sweep frequency, float overtones) {
    Phasor phasor;
    const bool sweeps = frequency.from != frequency.to;
    add(swell.start, swell.seconds, [&](std::size_t i, float progress) {
        if (i == 0 || (sweeps && i % TuningInterval == 0)) phasor.tune(frequency.at(progress) * RadiansPerHertz);
        const float sine = phasor.next();
        // After next(), x is the cosine of the same angle, so the sine and cosine of one phasor
        // also yield two and three times its frequency. The formulas hold only at radius 1, hence
        // no decay here.
        const float octave = 2 * sine * float(phasor.x);
        const float twelfth = sine * (3 - 4 * sine * sine);
        return swell.gain * envelope(progress, swell.rise) * (sine + overtones * (octave + 0.4f * twelfth));
    });
}

void Tape::hum(float frequency, float gain) {
    const double seconds = double(data.size()) / SampleRate;
    Phasor phasor;
    // Rounds to whole cycles per loop, so that the end meets the beginning: 100.3 Hz over 4 s
    // would be 401.2 cycles, and becomes 401 at 100.25 Hz.
    phasor.tune(std::round(frequency * seconds) / seconds * RadiansPerHertz);
    add(random.range(0, float(seconds)), float(seconds), [&](std::size_t, float) { return gain * phasor.next(); });
}

void Tape::noise(Swell swell, Sweep frequency, float resonance) {
    // One filter alone would let too much hiss through.
    BandPass band;
    float softened = 0, softening = 0;
    // A sharper band also rings louder, about as the square root of its resonance, which this
    // cancels.
    const float gain = swell.gain / std::sqrt(resonance);
    add(swell.start, swell.seconds, [&](std::size_t i, float progress) {
        if (i % TuningInterval == 0) {
            band.tune(frequency.at(progress), resonance);
            // Puts the second filter's cutoff at twice the middle of the band, and moves it along
            // with the sweep.
            softening = 1 - maths::exp(-2 * frequency.at(progress) * RadiansPerHertz);
        }
        softened += (band.next(random.range(-1, 1)) - softened) * softening;
        return gain * envelope(progress, swell.rise) * softened;
    });
}

void Tape::reverberate(float seconds, float wetness, float roomSize) {
    // Adds silence for the echoes to die away in. A loop keeps its length, and its echoes run on
    // into its beginning.
    if (!looped) data.resize(data.size() + toSamples(seconds));
    Room room(seconds, roomSize);
    apply([&](float sample) { return sample + wetness * room.next(sample); });
}

void Tape::finish() {
    constexpr float LowestFrequency = 25;
    float offset = 0;
    apply([&](float sample) {
        // The offset follows only what changes more slowly than about 25 Hz, so subtracting it
        // centres the wave on zero.
        offset += (sample + Floor - offset) * LowestFrequency * RadiansPerHertz;
        return sample - offset;
    });
    looped ? startAtQuietestCrossing() : trimAndFade();
}

// A loop may be played just once too, and then has to start from silence and end in it.
void Tape::startAtQuietestCrossing() {
    // Measures the two samples that would become the loop's last and first if it started at i.
    // Both must be near zero for a small sum.
    const auto jump = [&](std::size_t i) { return std::abs(data[i - 1]) + std::abs(data[i]); };
    std::size_t best = 1;
    for (std::size_t i = 2; i < data.size(); ++i)
        if (jump(i) < jump(best)) best = i;
    std::rotate(data.begin(), data.begin() + best, data.end());
}

void Tape::trimAndFade() {
    constexpr float FadeSeconds = 0.02f;
    float peak = 0;
    for (float sample : data) peak = std::max(peak, std::abs(sample));
    while (!data.empty() && std::abs(data.back()) < 2 * Faded * peak) data.pop_back();
    const std::size_t fade = std::min(toSamples(FadeSeconds), data.size());
    // Works backwards from the end: the last sample becomes 0, and the one before it keeps 1 /
    // fade of its level.
    for (std::size_t i = 0; i < fade; ++i) data[data.size() - 1 - i] *= float(i) / float(fade);
}

} // namespace tolvane::synth
