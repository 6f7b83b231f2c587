#pragma once

#include "engine/math/Random.h"
#include "shell/EngineNames.h"

#include <span>
#include <vector>

namespace tolvane::synth {

inline constexpr int SampleRate = 24000;

/// The factor on a frequency that raises it by so many semitones.
float interval(float semitones);
/// The frequency of a note, counted from the D above middle C. All chimes and all music share the key of D.
float note(float semitones);
/// A step of the pentatonic scale, in semitones; five steps make an octave.
int pentatonic(int step);

/// A value that moves evenly from one number to another while a sound lasts.
struct Sweep {
    Sweep(float steady) : from(steady), to(steady) {}
    Sweep(float from, float to) : from(from), to(to) {}

    float at(float progress) const { return from + (to - from) * progress; }

    float from, to;
};

/// When a sound is heard, and how loud.
struct Swell {
    float start;
    float seconds;
    float gain;
    /// The part of its time that it takes to rise. It falls for the rest.
    float rise = 0.5f;
};

/// One channel of sound, which is made by adding tones and noises to it. Times are in seconds.
class Tape {
public:
    explicit Tape(std::uint64_t seed) : random(seed) {}

    /// Joins the ends of an empty tape: what runs past the end is heard at the beginning, so it loops seamlessly.
    void makeLoop(float seconds);

    /// A struck tone. It falls to a thousandth within `seconds`.
    void ring(float start, float seconds, float frequency, float gain, float attack = 0.002f);
    /// A held tone with a little of its octave and twelfth.
    void tone(Swell swell, Sweep frequency, float overtones = 0);
    /// A tone that lasts for the whole loop, tuned to fit it.
    void hum(float frequency, float gain);
    /// A band of noise. The higher the resonance, the narrower it is.
    void noise(Swell swell, Sweep frequency, float resonance = 1);

    /// The echo of a room, which dies away within `seconds`. Rooms of different sizes sound unrelated.
    void reverberate(float seconds, float wetness, float roomSize = 1);
    /// Removes any offset, and lets the tape begin and end without a click.
    void finish();

    std::span<const float> samples() const { return data; }

    Random random;

private:
    template <class Source>
    void add(float start, float seconds, Source nextSample);
    template <class Filter>
    void apply(Filter filter);
    void startAtQuietestCrossing();
    void trimAndFade();

    std::vector<float> data;
    bool looped = false;
};

} // namespace tolvane::synth
