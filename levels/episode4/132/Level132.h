#pragma once

#include "levels/episode4/132/LevelBase132.h"

namespace tolvane {

/// The episode's ending, without items, quests or a save block of its own: a walk from the last landing of the lake,
/// past hot pools and a grove of white trees, over the lava and among the rocks under the fire mountain, to a portal
/// that stands open from the start. Ivo's last three pages are the level's to take; the first three the core's.
class Level132 : public LevelBase132 {
public:
    static inline const Zooms zooms{
        {zoomCam1, camCam1},   {zoomCam3, camCam3, {viaCam3}}, {zoomCam4, camCam4, {viaCam4_0, viaCam4_1}},
        {zoomRocks, camRocks}, {zoomPillars, camPillars},      {zoomPortal, camPortal, {viaPortal0, viaPortal1}},
    };
    /// Where the portal's light is laid under its energy, in the energy's own frame.
    static constexpr Vec3 PortalLightAt{0, 0, 0.0399f};

    static void init();
    static void onTap();

private:
    static void openThePortal();
    static void initSounds();
    static void leaveThroughThePortal();
};

} // namespace tolvane
