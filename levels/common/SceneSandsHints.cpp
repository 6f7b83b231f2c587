/*
 * Builds the hint stones, choosing the symbol by hint and the turret turns by pose.
 */
#include "levels/common/SceneSandsHints.h"

namespace tolvane::sands {

using namespace solids;

Shape poseStone(int pose) {
    constexpr float Buried = 5.5f;
    const HintPose& shown = hintPoses[pose];
    // Poses 0 and 1 share hint 0, so both show sign 17.
    Shape clue = glyphs::symbol(HintSigns[shown.hint], shining(theme().crystal)).scaled(1.7f).at(0, 2.85f);
    for (int i = 0; i < 4; ++i) {
        const Shape turret = ring(0.42f, 0.62f, 0.05f, shining(theme().ink)) +
                             plate({{-0.42f, 0.45f}, {0, 1.4f}, {0.42f, 0.45f}}, 0.06f, shining(theme().ink), 0);
        // Frames are fractions of a turn, so 0.875 becomes 315 degrees; corner {-1, 1} lands at
        // {-1.4, 0.35}.
        clue += turret.rolled(shown.frames[i] * 360).at(Spot(FrameCorners[i] * 1.4f - Vec2{0, 1.05f}));
    }
    const props::Tablet tablet = props::tablet({6, 8.2f});
    return (tablet.shape + clue.at(tablet.face)).at(0, -Buried).scaled(0.85f);
}

} // namespace tolvane::sands
