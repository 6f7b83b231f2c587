/*
 * Writes the tonal sounds, whose pitches come from `note` and the recipe's semitones instead of a
 * material. Bells are built from decaying partials, signals and glides from swelling tones, and
 * the two held sounds from steady hums on a looped tape. The one-off sounds end with their own
 * reverberation, while the loops get none here. The constants at the end give each function its
 * public name.
 */
#include "tools/synth/Gestures.h"
#include "tools/synth/Tape.h"

namespace tolvane::synth {
namespace {

constexpr float Octave = 12;
constexpr float Fifth = 7;

/// Each partial has a twin slightly out of tune, which makes it waver as cast metal does.
void strikeBell(Tape& tape, float time, float seconds, float frequency, float gain) {
    // The higher a partial, the shorter it rings: the one at 4.2 lasts about half as long as the
    // first.
    constexpr struct { float ratio, gain; } partials[] = {{1, 1}, {2, 0.35f}, {3.01f, 0.14f}, {4.2f, 0.06f}};
    for (const auto& partial : partials) {
        const float ringing = seconds / std::sqrt(partial.ratio);
        tape.ring(time, ringing, frequency * partial.ratio, gain * partial.gain, 0.004f);
        // The offset is added, not multiplied, so each partial wavers at the same 1.7 beats a
        // second.
        tape.ring(time, ringing, frequency * partial.ratio + 1.7f, 0.3f * gain * partial.gain, 0.004f);
    }
}

void signal(Tape& tape, const Recipe& recipe) {
    tape.tone({0, 1.5f * recipe.seconds, 1, 0.06f}, note(Octave + recipe.semitones), 0.15f);
    tape.reverberate(0.4f, 0.25f);
}

void toll(Tape& tape, const Recipe& recipe) {
    strikeBell(tape, 0, 1.5f * recipe.seconds, note(Octave + recipe.semitones), 1);
    tape.reverberate(1.2f, 0.3f);
}

void playThree(Tape& tape, const Recipe& recipe, std::array<float, 3> notes) {
    float time = 0;
    for (float semitones : notes) {
        const float gain = tape.random.range(0.7f, 1);
        // Each bell rings far longer than the half length between two strokes, so the three notes
        // blend into a chord.
        strikeBell(tape, time, 0.3f + 3 * recipe.seconds, note(Octave + recipe.semitones + semitones), gain);
        time += recipe.seconds / 2;
    }
    tape.reverberate(0.8f, 0.3f);
}

void rise(Tape& tape, const Recipe& recipe) {
    // The middle note is a major third or a fifth by the toss of a coin; `fall` keeps to the
    // fifth.
    const float middle = tape.random.chance(0.5f) ? 4.0f : Fifth;
    playThree(tape, recipe, {0, middle, Octave});
}

void fall(Tape& tape, const Recipe& recipe) {
    playThree(tape, recipe, {Octave, Fifth, 0});
}

/// A chord swells under a climbing run of small bells.
void bloom(Tape& tape, const Recipe& recipe) {
    constexpr int Bells = 11;
    for (float semitones : {-Octave, 0.0f, Fifth, Octave + 4})
        tape.tone({0, 1.3f * recipe.seconds, 0.25f, 0.35f}, note(recipe.semitones + semitones), 0.2f);
    tape.noise({0, recipe.seconds, 0.07f, 0.6f}, {500, 2500}, 2);
    for (int i = 0; i < Bells; ++i) {
        const float frequency = note(Octave + recipe.semitones + float(pentatonic(i)));
        // With 2.2 seconds the bells start 0.14 s apart and the last at 1.4 s, its gain down from
        // 0.3 to 0.12.
        strikeBell(tape, 0.7f * recipe.seconds * float(i) / Bells, 1.2f, frequency, 0.3f - 0.018f * float(i));
    }
    tape.reverberate(2, 0.5f, 1.5f);
}

void glide(Tape& tape, const Recipe& recipe, Sweep semitones, float rise) {
    for (float voice : {0.0f, Fifth}) {
        const float base = recipe.semitones + voice;
        // `semitones` holds steps of the scale, not frequencies. Both ends are shifted before
        // `note` converts them, which keeps the two voices a fifth apart all the way.
        const Sweep frequency(note(base + semitones.from), note(base + semitones.to));
        tape.tone({0, recipe.seconds, voice == 0 ? 1 : 0.4f, rise}, frequency, 0.3f);
    }
    tape.reverberate(0.6f, 0.35f);
}

void charge(Tape& tape, const Recipe& recipe) {
    glide(tape, recipe, {-Octave, 0}, 0.7f);
}

void discharge(Tape& tape, const Recipe& recipe) {
    glide(tape, recipe, {0, -Octave}, 0.16f);
}

/// A chord whose notes each beat slowly against a twin.
void hold(Tape& tape, const Recipe& recipe, std::initializer_list<float> notes) {
    tape.makeLoop(recipe.seconds);
    float gain = 1, beats = 1;
    for (float semitones : notes) {
        const float frequency = note(recipe.semitones + semitones);
        tape.hum(frequency, gain);
        // The twin gains a whole number of beats on its note in one loop, 1, 3, 5 and so on, so
        // the wavering is back where it began when the loop comes round.
        tape.hum(frequency + beats / recipe.seconds, 0.35f * gain);
        gain *= 0.55f;
        beats += 2;
    }
}

void beam(Tape& tape, const Recipe& recipe) {
    hold(tape, recipe, {-Octave, 0, Fifth, Octave, Octave + Fifth});
}

void glow(Tape& tape, const Recipe& recipe) {
    hold(tape, recipe, {-Octave, Fifth - Octave, 0, Fifth, Octave + 2});
    // One note begins on each full second. These ignore the recipe's semitones, unlike the chord
    // beneath them.
    for (float time = 0; time < recipe.seconds; ++time)
        tape.tone({time, 2.5f, 0.12f}, note(float(pentatonic(5 + tape.random.below(6)))));
}

} // namespace

namespace gestures {
const Gesture beep{signal, 0.16f};
const Gesture bell{toll, 0.22f};
const Gesture chimeUp{rise, 0.18f};
const Gesture chimeDown{fall, 0.18f};
const Gesture shimmer{bloom, 0.14f};
const Gesture powerUp{charge, 0.18f};
const Gesture powerDown{discharge, 0.18f};
const Gesture hum{beam, 0.07f};
const Gesture drone{glow, 0.035f};
} // namespace gestures

} // namespace tolvane::synth
