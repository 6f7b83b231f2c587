#pragma once

#include "screens/Style.h"

/// The marks of the game and of its makers.
namespace tolvane::emblems {

/// The game's name over two dots on one line, hanging `depth` below the parent's top edge.
SceneObject& logo(SceneObject& parent, float depth);

/// The studio's mark: the answer to the toggle puzzle.
SceneObject& studioMark(SceneObject& parent, const style::Place& place);

/// The place of a cell in the square of that mark, or of the puzzle, when the square is this wide.
style::Place markCell(int index, float width);

} // namespace tolvane::emblems
