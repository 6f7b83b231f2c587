#pragma once

#include "tools/synth/Recipes.h"
#include "tools/synth/Tape.h"

namespace tolvane::synth {

/// The thing of a recipe, and the small sounds that the gestures make with it. No two of them come out alike.
class Body {
public:
    Body(Tape& tape, const Recipe& recipe);

    /// A `pitch` above 1 is a smaller piece of it.
    void strike(float time, float gain, float pitch = 1);
    /// The dull weight under a blow.
    void thud(float time, float gain);
    void rub(Swell swell);
    /// Loose grains, thickest in the middle of the swell.
    void crunch(Swell swell, float grainsPerSecond);
    void bubble(float time, float gain, float pitch = 1);

    /// A number within `spread` of 1.
    float about(float spread) { return tape.random.range(1 - spread, 1 + spread); }
    /// Calls `act` with about `perSecond` random times a second, spread evenly over the recipe's length.
    void scatter(float perSecond, auto act) {
        const int count = int(std::ceil(perSecond * seconds));
        for (int i = 0; i < count; ++i) {
            const float within = tape.random.range(0, 1);
            act((float(i) + within) * seconds / float(count));
        }
    }

    Tape& tape;
    const Material& material;
    const float seconds;
    /// The factor on the material's frequencies, and its two main frequencies with it.
    const float tuning, frequency, grit;
};

} // namespace tolvane::synth
