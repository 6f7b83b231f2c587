/*
 * Writes the sounds of things that are struck, moved or broken once. Each act spaces the strikes,
 * thuds, rubs and grains of a `Body` along the recipe's length, often with plain noise or tones
 * put straight on its tape. `land`, `debris`, `collapse` and `groan` are building blocks that
 * several acts share. `once` turns an act into a function of a tape and a recipe, and the
 * constants at the end pair each such function with a number under a name that Gestures.h
 * declares.
 */
#include "engine/math/Functions.h"
#include "tools/synth/Body.h"
#include "tools/synth/Gestures.h"

namespace tolvane::synth {
namespace {

/// Lets a gesture be written for a body, and sets it in a small room.
template <void (*Act)(Body&)>
void once(Tape& tape, const Recipe& recipe) {
    // The body keeps references to the tape and to the recipe's material, so it must not outlive
    // this call.
    Body body(tape, recipe);
    Act(body);
    // The first value shrinks as the tuning rises: 0.3 at a tuning of 1, 0.15 at a tuning of 2.
    tape.reverberate(0.3f / body.tuning, 0.3f, 0.7f);
}

void land(Body& body, float time, float gain) {
    body.strike(time, gain);
    body.thud(time, 0.6f * gain);
}

/// Pieces that fall ever more thinly.
void debris(Body& body, float start, float seconds, float gain) {
    // A fall of one second has 6 + 18 = 24 pieces, and even the shortest has six.
    for (int left = 6 + int(18 * seconds); left > 0; --left) {
        // Squaring this draw crowds the pieces towards the start: 0.5 lands after a quarter of the
        // time. The gain falls with it from full to a tenth, so the last piece is still heard.
        const float late = body.tape.random.range(0.1f, 1);
        const float pitch = body.tape.random.range(0.9f, 2.4f);
        body.strike(start + late * late * seconds, gain * (1.1f - late), pitch);
    }
}

void collapse(Body& body, float start, float seconds) {
    land(body, start, 1);
    body.tape.noise({start, 1.3f * seconds, 0.9f, 0.01f}, {body.grit * 0.6f, body.grit * 0.15f}, 0.7f);
    debris(body, start, seconds, 0.25f);
}

/// Sticking and slipping, faster in the middle.
void groan(Body& body, float seconds, float gain) {
    for (float time = 0; time < seconds;) {
        const float strain = maths::sin(Pi * time / seconds);
        body.strike(time, gain * (0.2f + strain), 1.3f + 0.3f * time / seconds);
        // At either end the strain is 0 and the slips come about 1/22 s apart, in the middle about
        // 1/60 s. The step stays above zero, which ends the loop.
        time += body.about(0.15f) / (22 + 38 * strain);
    }
}

void knockOnce(Body& body) {
    body.strike(0, 1);
    body.tape.noise({0, body.seconds, 0.1f, 0.05f}, body.grit);
}

void clickInPlace(Body& body) {
    body.strike(0, 0.5f, 1.25f);
    body.strike(body.seconds * body.about(0.15f), 1);
}

void bounce(Body& body) {
    land(body, 0, 1);
    // The four gaps add up to 0.45 * (1 + 0.58 + 0.34 + 0.2), about 0.95 of the length, so the
    // last bounce falls close to its end. A change to the shrinking factor needs a new 0.45 to
    // keep that.
    float time = 0, gain = 1, gap = 0.45f * body.seconds * body.about(0.15f);
    for (int bounces = 0; bounces < 4; ++bounces) {
        time += gap;
        gap *= 0.58f;
        gain *= 0.5f;
        body.strike(time, gain, body.about(0.1f));
    }
}

void scrapeHome(Body& body) {
    body.rub({0, 1.1f * body.seconds, 0.22f, 0.4f});
    body.crunch({0, body.seconds, 0.2f}, 60);
    land(body, body.seconds, 0.8f);
}

void windAndLatch(Body& body) {
    constexpr float Tooth = 0.075f;
    // The teeth stop at least 0.075 s before the latch, which therefore stands apart from them. A
    // recipe no longer than one tooth has only the rub and the latch.
    for (float time = 0; time < body.seconds - Tooth; time += Tooth * body.about(0.1f))
        body.strike(time, 0.4f * body.about(0.3f), 1.3f + 0.4f * time / body.seconds);
    body.rub({0, body.seconds, 0.08f});
    land(body, body.seconds, 0.8f);
}

void breakApart(Body& body) {
    body.strike(0, 1);
    body.tape.noise({0, 0.25f, 0.4f, 0.02f}, body.grit);
    debris(body, 0, body.seconds, 0.55f);
}

void crack(Body& body) {
    body.scatter(14, [&](float time) {
        // Squared below, so that faint cracks outnumber loud ones: 0.5 becomes 0.25.
        const float gain = body.tape.random.range(0.2f, 1);
        body.strike(time, gain * gain, body.about(0.45f));
    });
    body.crunch({0, body.seconds, 0.3f}, 70);
}

void crashDown(Body& body) {
    collapse(body, 0, body.seconds);
}

void leanAndFall(Body& body) {
    // In a recipe of 2 seconds the groan ends at 1, the blow lands at 1.1 and the last pieces fall
    // by 2.
    groan(body, 0.5f * body.seconds, 0.15f);
    collapse(body, 0.55f * body.seconds, 0.45f * body.seconds);
}

void fallInTurn(Body& body) {
    constexpr float Gap = 0.45f;
    // Two seconds give 4 falls, 4.4 rounded, and less than half a gap gives none. A fall may last
    // up to 1.3 gaps and so run into the next.
    for (long i = 0; i < std::lround(body.seconds / Gap); ++i) collapse(body, float(i) * Gap, Gap * body.about(0.3f));
}

void creakOpen(Body& body) {
    groan(body, body.seconds, 0.4f);
}

void release(Body& body) {
    body.strike(0, 0.7f);
    body.tape.tone({0, body.seconds, 0.7f, 0.01f}, {0.7f * body.frequency, 0.6f * body.frequency}, 0.7f);
    body.tape.noise({0.02f, 0.6f * body.seconds, 0.2f, 0.2f}, {2 * body.grit, body.grit}, 2);
}

void brush(Body& body) {
    body.tape.noise({0, body.seconds, 0.3f, 0.3f}, {0.7f * body.grit, 1.1f * body.grit});
    body.crunch({0, body.seconds, 0.6f}, 110);
}

void plunge(Body& body) {
    body.thud(0, 0.6f);
    body.tape.noise({0, 1.2f * body.seconds, 0.7f, 0.05f}, {1.6f * body.grit, 0.6f * body.grit}, 0.7f);
    body.scatter(30, [&](float time) { body.bubble(time, 0.3f * (1.1f - time / body.seconds)); });
}

void pour(Body& body) {
    body.tape.noise({0, 1.1f * body.seconds, 0.2f, 0.3f}, {0.6f * body.grit, 1.3f * body.grit}, 1.5f);
    body.scatter(45, [&](float time) {
        // The share of the time gone by: the bubbles climb an octave, from 0.7 to 1.4, and are
        // loudest halfway.
        const float level = time / body.seconds;
        body.bubble(time, 0.25f * maths::sin(Pi * level), 0.7f + 0.7f * level);
    });
}

void sweepPast(Body& body) {
    body.tape.noise({0, body.seconds, 1, 0.45f}, {0.6f * body.grit, 2 * body.grit}, 2.5f);
}

void roar(Body& body) {
    body.tape.noise({0, body.seconds, 1, 0.25f}, {0.15f * body.grit, 0.3f * body.grit});
    body.tape.noise({0, body.seconds, 0.5f, 0.35f}, {0.5f * body.grit, 1.8f * body.grit});
    body.crunch({0, body.seconds, 0.4f}, 50);
}

} // namespace

namespace gestures {
// The extern declarations in Gestures.h are what makes these constants visible to other files; a
// new one must be declared there too.
const Gesture knock{once<knockOnce>, 0.16f};
const Gesture click{once<clickInPlace>, 0.2f};
const Gesture drop{once<bounce>, 0.2f};
const Gesture scrape{once<scrapeHome>, 0.2f};
const Gesture windUp{once<windAndLatch>, 0.2f};
const Gesture shatter{once<breakApart>, 0.2f};
const Gesture crackle{once<crack>, 0.15f};
const Gesture crash{once<crashDown>, 0.25f};
const Gesture topple{once<leanAndFall>, 0.25f};
const Gesture domino{once<fallInTurn>, 0.25f};
const Gesture creak{once<creakOpen>, 0.13f};
const Gesture twang{once<release>, 0.18f};
const Gesture rustle{once<brush>, 0.08f};
const Gesture splash{once<plunge>, 0.18f};
const Gesture fill{once<pour>, 0.14f};
const Gesture whoosh{once<sweepPast>, 0.15f};
const Gesture thrust{once<roar>, 0.22f};
} // namespace gestures

} // namespace tolvane::synth
