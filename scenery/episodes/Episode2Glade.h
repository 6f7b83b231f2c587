#pragma once

#include "scenery/View.h"

/// The forest's hidden glade: a drowned island whose grave its builders ringed with lanterns, seen from the shore of
/// its pool. Two places are built on it, the secret glade and the same glade kept without logic, and their objects
/// bear the same names but for the one that stands before the grave.
namespace tolvane::episode2 {

/// Where the glade is seen from: the shore, the lanterns' terrace and the grave's foot.
struct GladeViews {
    View& shore;
    View& lanterns;
    View& grave;
};

/// What one looks at from the shore: between the lanterns' jetty and the island.
inline constexpr Vec3 ShoreLookAt{-5, 8, 64};
/// Where one stands to look at the lanterns, and at the grave: the marks that lead there lie on these spots.
inline constexpr Vec3 LanternStand{-10.5f, 0.6f, 24}, GraveStand{2, 0.8f, 50};

/// The whole glade, with the three views, the grave with its three key sockets, the lanterns and the stones that only
/// stand there. What stands before the grave is bound under `offering`: an altar block, or a tablet of carved lines.
/// The marks that lead to the lanterns and to the grave are the caller's.
GladeViews glade(Scene& scene, std::string_view offering, bool tablet);

} // namespace tolvane::episode2
