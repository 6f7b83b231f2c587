#pragma once

// The islands' teleports hide their jumps behind the screen going black.
namespace tolvane {

/// Black within a fifth of a second, black until 1.3 s, clear again a second later; the overlay is put away after 4 s.
/// A teleport that lets the new view settle longer stays black until `clearsFrom`.
struct TeleportFade {
    static constexpr float Clears = 1.3f;
    /// The overlay's opacity this far into a fade.
    static float alpha(float elapsed, float clearsFrom = Clears);
    /// Shows this frame of the fade that began at `startedAt`, 0 for none, and sets it back to 0 once it is over.
    static void update(float& startedAt, float clearsFrom = Clears);
};

} // namespace tolvane
