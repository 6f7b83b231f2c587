#pragma once

#include "scenery/Scene.h"

#include <string>

// What the temples of plateaus 2, 3 and 4 have in common: a walled court on a granite plinth, two puzzle stands in it,
// and at its back a block of masonry whose face hides a stair. The third puzzle's panel stands on the stair's first
// step; once it is solved the steps slide out of the face and lead up to the terrace on the block, where the lever
// stands under a little roof and the laser waits in its turret.
namespace tolvane::volcano125 {

/// How one temple looks: its masonry, the lacquer of its timber and stands, the roofs' tiles, and its lamps.
struct TempleLook {
    Color stone, lacquer, tiles, glow;
    /// What stands on the terrace's far corner over the court, seen from the plateau: a hall, a pagoda or a pair of
    /// great lanterns.
    enum class Crown { Hall, Pagoda, Lanterns } crown;
};

/// A temple's parts, as the kit has laid them out in the frame of its site: x to the right of one who walks in, y up
/// from the plateau, z into the temple.
struct Temple {
    int number;
    /// "T2" and so on.
    std::string prefix;
    /// The temple's own prop, the plinth, court and back block; the stairs and the laser are its children.
    Prop& temple;
    /// The view from the court's gate, from which the three puzzles are taken up.
    View& court;
    /// The first step, which carries the third puzzle on its stele; the stele's face, in the step's frame.
    Prop& firstStep;
    Spot steleFace;
    /// The faces of the two stands' panels, in the world.
    Spot standFace[2];
    Spot site;
};

namespace temple {
/// The court's floor stands this high on the plinth; the back block's terrace this high over the floor.
inline constexpr float Floor = 2.4f, Terrace = 12;
/// The court runs from the plinth's front into the temple to the back block's face.
inline constexpr float FaceZ = 28, HalfWidth = 21;
/// The panels' faces stand this high over the floor, near the eye.
inline constexpr float PanelY = 8;
/// Panels this wide and high fit every stand and the stele.
inline constexpr float PanelWidth = 10, PanelHeight = 12;
/// The steps slide this far out of the face.
inline constexpr float StepOut = 3.6f;
/// The third board's close-up shows its stele as it comes out toward the viewer, the first steps beside it and the
/// floor before it, where the way up begins.
inline constexpr Vec2 SteleFrame{16, 20};
inline constexpr float SteleFrameDrop = 1.5f;
} // namespace temple

/// Lays out temple `number` at `site`, its way in from `plateau`, its stands, locks, stairs, lever and laser, and the
/// close-ups that show a lock opening and the laser firing. The caller places the panels on the stands and the stele,
/// makes their close-ups, and then calls `leadUp`.
Temple buildTempleShell(Scene& scene, View& plateau, const Spot& site, int number, const TempleLook& look);
/// The zooms to the three close-ups from the court, and the way up the stair from the third one's view.
void leadUp(Scene& scene, const Temple& temple, View& thirdPuzzle);

} // namespace tolvane::volcano125
