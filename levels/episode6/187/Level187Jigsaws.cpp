/*
 * Shapes jigsaw pieces by switching their cells on and off, and opens the way when the shapes are
 * right. The first panel has a single piece; the other two share the Jigsaw helper, where a handle
 * selects the piece that the eight buttons act on. Cells follow the button positions every frame,
 * so a change of piece must first send the buttons to the new shape. The third note asks for other
 * shapes on the same panels, read after updateJigsaws has run.
 */
#include "levels/common/Mechanics.h"
#include "levels/episode6/187/Level187.h"

#include <algorithm>

namespace tolvane {
namespace {

using Cells = const ElementList*;
using Level = LevelBase187;

// The table keeps the addresses of the lists, which are fixed at compile time, while the lists
// themselves can be filled later.
constexpr Cells A2Cells[] = {&Level::A2JigSaw0_List, &Level::A2JigSaw1_List, &Level::A2JigSaw2_List,
                             &Level::A2JigSaw3_List};
constexpr Cells A3Cells[] = {&Level::A3JigSaw0_List, &Level::A3JigSaw1_List, &Level::A3JigSaw2_List,
                             &Level::A3JigSaw3_List, &Level::A3JigSaw4_List, &Level::A3JigSaw5_List,
                             &Level::A3JigSaw6_List, &Level::A3JigSaw7_List, &Level::A3JigSaw8_List};

// A button at rest, at 0, means that its cell is there; a pressed one, at 1, takes it away.
bool isUp(const Element* button) {
    return button->current < 0.5f;
}

} // namespace

/// A panel of several pieces, whose buttons shape the one that its handle selects.
struct Level187::Jigsaw {
    void update() const {
        // Lights the first piece once; later frames find its stamp and leave it alone.
        if (!wasStamped(pieces[0])) stampPiece(0, 1);
        snapReleased(handle, stops);
        // The nearest stop counts even while the handle is still held, so the selection changes
        // during the drag. It indexes the cells, so there must not be more stops than pieces.
        if (const int nearest = pickHotspotIndex(handle, stops); nearest != selected) select(nearest);
        followButtons();
    }

    bool shows(std::span<const Piece> wanted) const {
        // All pieces have to fit at once, and a different number of pieces counts as a mismatch.
        return std::ranges::equal(cells, wanted,
                                  [](Cells piece, const Piece& shape) { return visibleAs(*piece, shape); });
    }

    void stampPiece(int piece, float direction) const {
        stampNow(pieces[piece], direction);
        stampAll(*cells[piece], direction);
    }

    // All buttons move to show the new piece, with one click between them.
    void select(int piece) const {
        // The old piece has to be dimmed before the selection is overwritten.
        stampPiece(selected, -4);
        selected = piece;
        stampPiece(selected, 4);
        for (std::size_t i = 0; i < buttons.size(); ++i)
            stampSilently(buttons[i], (*cells[piece])[i]->visible ? -8 : 8);
        AudioPlayer::play(buttons[0]->soundActivate);
    }

    // A button that has only just set off still stands as it did for the last piece.
    void followButtons() const {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (timeElapsedTimer(buttons[i]->stamp) > 0.1f) (*cells[selected])[i]->visible = isUp(buttons[i]);
    }

    const ElementList& pieces;
    std::span<const Cells> cells;
    const ElementList& buttons;
    Element* handle;
    const Hotspots& stops;
    // Refers to the level's static selection, so the choice outlives this helper, and even a const
    // method can change it.
    int& selected;
};

void Level187::initJigsaws() {
    A2Current = A3Current = 0;
    hotspots3 = regularHotspots(3);
    hotspots8 = regularHotspots(8);
    setHighlight(A2JigSawList, TileShade);
    setHighlight(A3JigSawList, TileShade);
    for (Cells cells : A2Cells) setHighlight(*cells, TileShade);
    for (Cells cells : A3Cells) setHighlight(*cells, TileShade);
}

void Level187::updateJigsaws() {
    for (std::size_t i = 0; i < JigSaw1_List.size(); ++i) JigSaw1_List[i]->visible = isUp(A1JigButtonList[i]);
    if (visibleAs(JigSaw1_List, A1Correct)) openAndShow(A2Door, Quest::SolvePuzzleA1, camA1Cinema);
    zoomA2->usable = isAtEnd(A2Door);

    const Jigsaw second{A2JigSawList, A2Cells, A2JigButtonList, A2Handle, hotspots3, A2Current};
    second.update();
    if (second.shows(A2Correct)) stampOnce(A2Slab, 1, 0.5f);
    keyPickup0->usable = isAtEnd(A2Slab);

    const Jigsaw third{A3JigSawList, A3Cells, A3JigButtonList, A3Handle, hotspots8, A3Current};
    third.update();
    // The quest is solved only by the call that starts the door; in later frames stampOnce
    // declines.
    if (third.shows(A3Correct) && stampOnce(DoorA3, 1, 0.5f)) solveQuest(Quest::PlaceKey_SolvePuzzleA3);
    zoomEntrance->usable = isAtEnd(DoorA3);
}

void Level187::updateThirdNote() {
    // The first panel's piece and all four of the second must be plain squares at the same time,
    // whatever was solved there before.
    const auto isSquare = [](Cells cells) { return visibleAs(*cells, note3Piece); };
    if (isSquare(&JigSaw1_List) && std::ranges::all_of(A2Cells, isSquare) && stampOnce(note3Door, 1, 1))
        showResult(camCross1);
    note3->usable = isAtEnd(note3Door);
}

} // namespace tolvane
