/*
 * Writes the sounds that go on without end, as loops. `looped` joins the ends of the tape, lets an
 * act fill it through a `Body`, and adds the reverberation. Acts place their sounds with
 * `inRhythm` for regular beats, with the body's `scatter` for irregular ones, and with `wash` for
 * a steady bed of noise. Sounds begun near the end run past it and count on the joined ends to
 * carry them into the start.
 */
#include "tools/synth/Body.h"
#include "tools/synth/Gestures.h"

namespace tolvane::synth {
namespace {

/// Lets a gesture be written for a body, on a tape whose ends are joined.
template <void (*Act)(Body&)>
void looped(Tape& tape, const Recipe& recipe) {
    // Comes before the body writes anything, as in `hold` in Chimes.cpp; keep this order.
    tape.makeLoop(recipe.seconds);
    Body body(tape, recipe);
    Act(body);
    tape.reverberate(0.35f, 0.25f, 0.7f);
}

/// Calls `act` with the number and the time of an even count of beats that fill the loop.
void inRhythm(Body& body, float perSecond, auto act) {
    // Rounded up to an even number, because callers alternate between odd and even beats and the
    // last must differ from the first that follows it. At 2.4 a second, a loop of 4 seconds gets
    // 10 beats, 0.4 s apart.
    const int count = 2 * int(std::ceil(perSecond * body.seconds / 2));
    for (int i = 0; i < count; ++i) act(i, float(i) * body.seconds / float(count));
}

/// Steady noise, from overlapping swells.
void wash(Body& body, float frequency, float gain) {
    // Four swells a second, each 0.8 s long, leave about three sounding at any moment, so no gap
    // opens between them.
    inRhythm(body, 4, [&](int, float time) {
        const float pitch = frequency * body.about(0.15f);
        body.tape.noise({time, 0.8f, gain * body.about(0.2f)}, pitch, 0.8f);
    });
}

void grind(Body& body) {
    body.scatter(14, [&](float time) { body.rub({time, 0.35f * body.about(0.3f), 0.3f * body.about(0.4f)}); });
    body.scatter(24, [&](float time) {
        const float pitch = 1.4f * body.about(0.4f);
        body.strike(time, 0.14f * body.about(0.8f), pitch);
    });
}

void turnTeeth(Body& body) {
    // Smaller things turn faster: a tuning of 4 doubles the rate to 18 teeth a second.
    inRhythm(body, 9 * std::sqrt(body.tuning),
             [&](int tooth, float time) { body.strike(time, 0.6f * body.about(0.25f), tooth % 2 ? 1.19f : 1); });
    wash(body, body.frequency, 0.06f);
}

void pushAndPull(Body& body) {
    inRhythm(body, 2.4f, [&](int stroke, float time) {
        const float pitch = stroke % 2 ? 0.8f : 1.1f;
        // Beats are at most 1/2.4 s, about 0.42 s, apart, so a stroke of 0.36 s can end before the
        // next begins.
        body.tape.noise({time, 0.36f, 0.4f}, {pitch * body.grit, 1.2f * pitch * body.grit}, 2);
        body.crunch({time, 0.36f, 0.5f}, 120);
    });
}

/// Heel and toe, the left foot a little lower than the right.
void tread(Body& body, float stepsPerSecond) {
    const float softness = 1 - body.material.hardness;
    inRhythm(body, stepsPerSecond, [&](int step, float beat) {
        const float time = beat + body.tape.random.range(0, 0.025f);
        const float pitch = (step % 2 ? 0.85f : 0.75f) * body.about(0.05f);
        const float gain = body.about(0.2f);
        body.thud(time, 0.3f * gain);
        body.strike(time, 0.5f * gain, pitch);
        // The toe follows sooner at a quicker pace: 0.07 s after the heel in `stroll`, 0.05 s in
        // `hurry`.
        body.strike(time + 0.16f / stepsPerSecond, 0.2f * gain, 1.2f * pitch);
        // Scaled by softness, so a material of hardness 1 has no crunch underfoot.
        body.crunch({time, 0.4f / stepsPerSecond, 0.35f * softness * gain}, 130);
    });
}

void stroll(Body& body) {
    tread(body, 2.4f);
}

void hurry(Body& body) {
    tread(body, 3.3f);
}

void quake(Body& body) {
    body.scatter(8, [&](float time) {
        const float pitch = 0.6f * body.frequency * body.about(0.3f);
        body.tape.noise({time, 0.6f, body.about(0.6f)}, pitch, 1.5f);
    });
    wash(body, body.grit, 0.12f);
}

void babble(Body& body) {
    wash(body, 0.7f * body.grit, 0.1f);
    body.scatter(40, [&](float time) { body.bubble(time, 0.14f); });
}

void rush(Body& body) {
    wash(body, 0.25f * body.grit, 0.3f);
    wash(body, 1.2f * body.grit, 0.3f);
    // More and higher bubbles than in `babble`, each at half the gain.
    body.scatter(60, [&](float time) { body.bubble(time, 0.07f, 1.5f); });
}

void trickle(Body& body) {
    wash(body, body.grit, 0.015f);
    body.scatter(6, [&](float time) { body.bubble(time, 0.4f); });
}

void blow(Body& body) {
    wash(body, 0.4f * body.grit, 0.15f);
    body.scatter(1.2f, [&](float time) {
        // Drawn first and on its own, because C++ does not fix which of two arguments is evaluated
        // first, and the ends of the whistle could otherwise swap between compilers.
        const float end = body.grit * body.about(0.4f);
        const Sweep whistle(body.grit * body.about(0.4f), end);
        body.tape.noise({time, 2 * body.about(0.3f), 0.4f * body.about(0.4f)}, whistle, 5);
    });
}

void whirr(Body& body) {
    constexpr float Throb = 6;
    const float base = 0.5f * body.frequency;
    for (float harmonic : {1, 2, 3, 5}) {
        body.tape.hum(base * harmonic, 0.3f / harmonic);
        // Each harmonic beats six times a second against its twin, whatever its pitch.
        body.tape.hum(base * harmonic + Throb, 0.1f / harmonic);
    }
    wash(body, 0.6f * body.grit, 0.13f);
    // Two light strikes to each throb: a loop of 4 seconds has 24 throbs and 48 strikes.
    inRhythm(body, 2 * Throb, [&](int, float time) { body.strike(time, 0.12f); });
}

void fizz(Body& body) {
    wash(body, body.grit, 0.05f);
    body.scatter(28, [&](float time) {
        const float pitch = body.about(0.4f);
        body.strike(time, 0.3f * body.about(0.8f), pitch);
    });
}

} // namespace

namespace gestures {
const Gesture slide{looped<grind>, 0.17f};
const Gesture ratchet{looped<turnTeeth>, 0.18f};
const Gesture sawing{looped<pushAndPull>, 0.09f};
const Gesture walk{looped<stroll>, 0.14f};
const Gesture run{looped<hurry>, 0.15f};
const Gesture rumble{looped<quake>, 0.25f};
const Gesture flow{looped<babble>, 0.13f};
const Gesture torrent{looped<rush>, 0.11f};
const Gesture drips{looped<trickle>, 0.12f};
const Gesture gusts{looped<blow>, 0.14f};
const Gesture motor{looped<whirr>, 0.14f};
const Gesture sparkle{looped<fizz>, 0.09f};
} // namespace gestures

} // namespace tolvane::synth
