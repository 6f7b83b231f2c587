/*
 * Turns a recipe's material into short sounds on the tape. The constructor fixes one tuning for
 * the whole body, and every method derives its pitches from it, with small random shifts on top.
 * `strike` and `thud` make single blows, while `rub` and `crunch` fill a swell.
 */
#include "tools/synth/Body.h"
#include "engine/math/Functions.h"

#include <algorithm>

namespace tolvane::synth {

// `about` draws from the tape, so `tape` must stay declared before `tuning` in Body.h, and
// `tuning` before the two frequencies made with it.
Body::Body(Tape& tape, const Recipe& recipe)
    : tape(tape), material(recipe.material), seconds(recipe.seconds), tuning(interval(recipe.semitones) * about(0.05f)),
      frequency(material.frequency * tuning), grit(material.gritFrequency * tuning) {}

void Body::strike(float time, float gain, float pitch) {
    const float base = frequency * pitch * about(0.02f);
    const float ringing = material.ringSeconds / std::sqrt(tuning * pitch);
    float toneGain = gain * material.hardness;
    tape.ring(time, ringing, base, toneGain);
    for (float overtone : material.overtones) {
        toneGain *= 0.6f;
        // Kept apart from `toneGain`, so that the random factor does not pile up from overtone to
        // overtone. Drawing it before the call also fixes the order of the two draws, which C++
        // leaves open among arguments.
        const float overtoneGain = toneGain * about(0.3f);
        tape.ring(time, ringing / std::sqrt(overtone), base * overtone * about(0.03f), overtoneGain);
    }
    const float softness = 1 - material.hardness;
    tape.noise({time, 0.02f + 0.1f * softness, gain * (0.25f + 0.6f * softness), 0.06f}, grit * pitch);
}

void Body::thud(float time, float gain) {
    // Small loudspeakers give nothing much lower.
    const float low = std::max(75.0f, 120 * tuning) * about(0.06f);
    tape.tone({time, 0.16f / std::sqrt(tuning), gain, 0.03f}, {low, 0.6f * low}, 0.3f);
}

void Body::rub(Swell swell) {
    tape.noise(swell, grit * 0.7f * about(0.2f));
    tape.noise(swell, frequency * about(0.08f), 1 + 5 * material.hardness);
}

void Body::crunch(Swell swell, float grainsPerSecond) {
    for (int left = int(swell.seconds * grainsPerSecond); left > 0; --left) {
        const float early = tape.random.range(0, 1);
        // The mean of two even draws falls most often near the middle.
        const float progress = (early + tape.random.range(0, 1)) / 2;
        const float gain = swell.gain * tape.random.range(0.2f, 1) * maths::sin(Pi * progress);
        const float pitch = grit * about(0.5f);
        tape.noise({swell.start + progress * swell.seconds, 0.02f * about(0.5f), gain, 0.12f}, pitch, 2);
    }
}

void Body::bubble(float time, float gain, float pitch) {
    const float start = frequency * pitch * interval(tape.random.range(-7, 12));
    tape.tone({time, 0.07f * about(0.4f), gain * about(0.6f), 0.1f}, {start, 1.7f * start});
}

} // namespace tolvane::synth
