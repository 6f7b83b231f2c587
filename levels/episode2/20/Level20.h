#pragma once

#include "core/Zoom.h"
#include "levels/episode2/20/LevelBase20.h"

namespace tolvane {

/// The forest's secret glade: a grave among lanterns on a drowned island, to stand in for a while. From the edge of
/// the water one goes closer to the lanterns, or to the grave, and back. Nothing is to be solved, taken or found.
class Level20 : public LevelBase20 {
public:
    /// A way is taken as soon as its mark is pressed, not once the finger is lifted.
    static inline const Zooms zooms{
        {lanternZoom, camLanterns, {}, 1},
        {graveZoom, camGrave, {}, 1},
    };

    static void init();
    static void onEveryEvent(InteractionEventType type);
};

} // namespace tolvane
