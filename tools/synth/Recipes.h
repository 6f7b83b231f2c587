#pragma once

#include "shell/audio/AudioLib.h"

#include <array>

namespace tolvane::synth {

class Tape;
struct Recipe;

/// What a thing sounds like when it is struck or rubbed.
struct Material {
    /// The lowest tone of a fist-sized piece, and its others as multiples of that.
    float frequency;
    std::array<float, 3> overtones;
    float ringSeconds;
    /// From 0 for what only rustles to 1 for what rings clearly.
    float hardness;
    /// The middle of its noise.
    float gritFrequency;
};

namespace materials {
inline constexpr Material Stone{340, {1.59f, 2.47f, 3.83f}, 0.09f, 0.65f, 950};
inline constexpr Material Gravel{260, {1.71f, 2.63f, 4.1f}, 0.06f, 0.3f, 1500};
inline constexpr Material Clay{620, {1.47f, 2.09f, 3.3f}, 0.12f, 0.8f, 1400};
inline constexpr Material Wood{250, {2.57f, 4.2f, 6.1f}, 0.14f, 0.85f, 800};
inline constexpr Material Metal{520, {2.76f, 4.07f, 5.4f}, 0.55f, 0.9f, 1900};
inline constexpr Material Ice{980, {1.83f, 2.9f, 4.4f}, 0.13f, 0.7f, 2600};
inline constexpr Material Glass{1320, {1.5f, 2.32f, 3.01f}, 0.5f, 0.95f, 3400};
inline constexpr Material Sand{130, {1.5f, 2.2f, 3.1f}, 0.07f, 0.1f, 1700};
inline constexpr Material Snow{110, {1.6f, 2.3f, 3.4f}, 0.08f, 0.12f, 1100};
inline constexpr Material Leaves{150, {1.7f, 2.4f, 3.6f}, 0.06f, 0.08f, 2900};
inline constexpr Material Cloth{140, {1.5f, 2.1f, 2.9f}, 0.07f, 0.1f, 850};
inline constexpr Material Paper{400, {1.6f, 2.5f, 3.7f}, 0.03f, 0.05f, 2500};
inline constexpr Material Water{480, {1.35f, 1.9f, 2.6f}, 0.08f, 0.15f, 1200};
/// For what has no body: wind, light and magic.
inline constexpr Material Air{294, {2, 3, 4}, 0.1f, 0, 600};
} // namespace materials

/// What happens to the material.
struct Gesture {
    void (*perform)(Tape& tape, const Recipe& recipe);
    /// The root mean square of its loudest moment, which sets the gestures' balance.
    float loudness;
};

/// How one effect is made.
struct Recipe {
    const SoundEffect* effect;
    const Gesture& gesture;
    const Material& material;
    /// Big things are low. For chimes and hums it is the note.
    float semitones;
    /// How long the action lasts, without its echo.
    float seconds;
};

extern const std::span<const Recipe> recipes;

} // namespace tolvane::synth
