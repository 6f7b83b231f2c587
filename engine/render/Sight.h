#pragma once

namespace engine::sight {

/// Whether a view that has stood still leaves out what it has found hidden behind what stands still in front of it,
/// and every view the clusters of which every triangle faces away from it.
inline bool enabled = true;
/// Draws only what the views leave out, to see what that is.
inline bool showDropped = false;

/// What the last view drawn left out.
struct Dropped {
    int clusters = 0;
    long triangles = 0;
    long opaqueTriangles = 0; ///< Of all the opaque clusters in its frame, those left out among them.
    long movingTriangles = 0; ///< Of those, the ones of things that have moved, which hide nothing and always draw.
    /// Besides those, of the clusters that faced wholly away, opaque or not, which never reach the view's lists.
    long facingAwayTriangles = 0;
};
inline Dropped lastDropped;
/// How many frames have found what a view hides, each costing more than one that draws it.
inline long findings = 0;

} // namespace engine::sight
