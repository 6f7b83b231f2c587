#pragma once

// The hints of the Crossing Sands' control stand. Each is shown by a stone there, and one more lies in another world.
namespace tolvane::sands {

/// The values of the control stand's frames that light one of its hints.
struct HintPose {
    int hint;
    float frames[4];
};
inline constexpr HintPose hintPoses[] = {{0, {0.875f, 0.375f, 0.125f, 0.625f}}, {0, {0.375f, 0.875f, 0.625f, 0.125f}},
                                         {1, {0.75f, 0.25f, 0, 0.5f}},          {2, {0.125f, 0.625f, 0.875f, 0.375f}},
                                         {3, {0.5f, 0.125f, 0.25f, 0.75f}},     {4, {0.625f, 0.5f, 0.375f, 0}}};

} // namespace tolvane::sands
