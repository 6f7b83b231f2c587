/*
 * Draws the game's logo and the studio's mark from plain shapes and texts. The mark is coloured
 * from the solution that the toggle puzzle holds, so a change to that solution changes the mark
 * too. `markCell` lays out its cells and is public so that the puzzle can use the same grid.
 */
#include "screens/menu/Emblems.h"

#include "puzzles/Tolvane2SecretPuzzle.h"

namespace tolvane::emblems {

using namespace style;

SceneObject& logo(SceneObject& parent, float depth) {
    SceneObject& logo = group(parent, "Logo", below(depth, {960, 300}));
    Text& name = title(logo, "Name", "%gameTitle%", below(0, {960, 180}));
    name.size = 140;
    name.letterSpacing = 0.16f;
    SceneObject& line = shape(logo, "Line", below(196, {420, 3}), Ivory.withAlpha(0.7f)).object();
    for (const Vec2 end : {Left, Right}) shape(line, "Dot", spot(end, {}, 20), Amber);
    label(logo, "Episode", "%episodeTitle%", below(232, {960, 60}), 38).letterSpacing = 0.3f;
    return logo;
}

// Cells run row by row from the upper left, and y grows upwards. Were `Side` 3 and `width` 300,
// index 5 would be column 2 of row 1, at (100, 0) from the centre and 88 wide.
Place markCell(int index, float width) {
    constexpr int Side = Tolvane2SecretPuzzle::Side;
    constexpr float Middle = (Side - 1) / 2.0f, FilledShare = 0.88f;
    const float pitch = width / Side;
    return spot(Center, Vec2{float(index % Side) - Middle, Middle - float(index / Side)} * pitch, pitch * FilledShare);
}

SceneObject& studioMark(SceneObject& parent, const Place& place) {
    SceneObject& mark = group(parent, "StudioMark", place);
    for (int i = 0; i < Tolvane2SecretPuzzle::ToggleCount; ++i) {
        const Color color = Tolvane2SecretPuzzle::buttonPuzzleCorrect[i] ? Amber : Steel;
        shape(mark, "Cell" + std::to_string(i), markCell(i, place.size.x), color, place.size.x / 36);
    }
    return mark;
}

} // namespace tolvane::emblems
