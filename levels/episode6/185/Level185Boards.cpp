/*
 * Keeps every board as numbers and makes the scene follow them. A tap goes through the shared
 * TileSwap to the slot array of its board, which is indexed by piece and holds the slot where that
 * piece lies. For the line boards the lights are worked out afresh from the slots in each frame
 * and compared with the target; the cube boards also keep two half turns for each cube, flipped by
 * swaps across a lit line. A solved board opens the door to the next one, or the slab that frees a
 * key, and that same element is passed to the swap as the board's lock.
 */
#include "levels/common/Mechanics.h"
#include "levels/episode6/185/Level185.h"

#include <algorithm>
#include <bitset>

// The boards on which pieces change places: three of lines on side A, and three of cubes on side B.
namespace tolvane {
namespace {

constexpr float LightSpeed = 4;

using Lights = std::bitset<Level185::A3.lattice.count()>;

// `values` needs an entry for each piece. Those with 0, the blank tiles and unmarked cubes, get no
// shade.
void initPieces(Elements pieces, std::span<const int> values) {
    setSlideSound(pieces, AudioLib::T6_highLoop01);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (values[i] != 0) setHighlight(pieces[i], TileShade);
}

/// The edges that the tiles point at, and the joints in which two of those meet.
Lights linesOf(const Level185::LineBoard& board, std::span<const int> slots) {
    const Lattice& lattice = board.lattice;
    Lights lit;
    for (std::size_t tile = 0; tile < slots.size(); ++tile)
        for (Lattice::Cell side : Level185::sidesOf(board.symbols[tile]))
            if (const int edge = lattice.indexAt(lattice.gap(slots[tile]) + side); edge >= 0) lit.set(edge);

    // Joints need the finished edges, so they come in a second pass. Their neighbours are edges
    // and never other joints, so the order among them is free, and a node has a light on each
    // side, so `beside` cannot give -1 here.
    for (int joint = 0; joint < lattice.count(); ++joint) {
        const auto isLit = [&](Lattice::Cell side) { return lit.test(lattice.beside(joint, side)); };
        if (lattice.isNode(joint)) lit[joint] = std::ranges::count_if(PathPanel::Directions, isLit) > 1;
    }
    return lit;
}

/// Returns whether they are the lines of the target.
bool showLines(const Level185::LineBoard& board, std::span<const int> slots, Elements highlights) {
    const Lights lit = linesOf(board, slots);
    for (std::size_t i = 0; i < highlights.size(); ++i)
        LevelBase::stampNow(highlights[i], lit[i] ? LightSpeed : -LightSpeed);
    // Equal counts and every target light lit mean that nothing else is lit, as the targets hold
    // no number twice. A1 is solved with tiles 0, 4 and 8 on the slots of their own numbers: edges
    // 0, 4, 8 and 15 light up, and with them joints 3, 5 and 12.
    return lit.count() == board.target.size() &&
           std::ranges::all_of(board.target, [&](int light) { return lit[light]; });
}

/// One board's cubes as they lie.
struct Cubes {
    const Level185::CubeBoard& board;
    const ElementList& pieces;
    std::span<int> slots, rotX, rotY;

    bool isSolved() const {
        // Any marked cube will do for a goal, and each board has as many goals as marked cubes.
        // The unmarked ones may lie in any way. Only the numbers count, so a cube need not have
        // finished turning.
        return std::ranges::all_of(board.goals, [this](const Level185::CubeGoal& goal) {
            const int cube = TileSwap::tileOn(slots, goal.slot);
            return board.marks[cube] != 0 && rotX[cube] == goal.rotX && rotY[cube] == goal.rotY;
        });
    }

    void show() const {
        for (std::size_t i = 0; i < pieces.size(); ++i)
            LevelBase::moveTowardsLocalRotation(pieces[i], {180 * float(rotY[i]), 0, 180 * float(rotX[i])}, 8);
    }

    /// Cubes that change places across a lit line turn over. One line parts the first half of the slots from the
    /// second, and the other, where there is one, the odd from the even.
    void tap(TileSwap& swap, const Element* lock, const Element* halvesLine, const Element* oddLine = nullptr) const {
        // Turns may change only after an actual swap, and swapElem1 and swapElem2 then name the
        // two cubes.
        if (!swap.tap(pieces, slots, lock, board.marks)) return;
        const int first = Elements(pieces).indexOf(swap.swapElem1), second = Elements(pieces).indexOf(swap.swapElem2);
        const auto turnOver = [&](std::span<int> turns) {
            for (int cube : {first, second}) turns[cube] = 1 - turns[cube];
        };
        const int half = int(slots.size()) / 2;
        // The line must be fully lit; one still fading does not count. With six slots the half is
        // 3, so slots 2 and 3 lie across the line (0 and 1) and slots 0 and 2 do not. The order of
        // the two cubes makes no difference to the test.
        if (LevelBase::isAtEnd(halvesLine) && slots[first] / half != slots[second] / half) turnOver(rotY);
        // Independent of the first test: with both lines lit, a swap between slots 1 and 4 of
        // eight crosses both, and each cube gets both half turns.
        if (oddLine && LevelBase::isAtEnd(oddLine) && slots[first] % 2 != slots[second] % 2) turnOver(rotX);
    }
};

const Cubes B1Cubes{Level185::B1, Level185::B1TileList, Level185::B1Current, Level185::B1CurrentRotX,
                    Level185::B1CurrentRotY};
const Cubes B2Cubes{Level185::B2, Level185::B2TileList, Level185::B2Current, Level185::B2CurrentRotX,
                    Level185::B2CurrentRotY};
const Cubes B3Cubes{Level185::B3, Level185::B3TileList, Level185::B3Current, Level185::B3CurrentRotX,
                    Level185::B3CurrentRotY};

void switchLine(Element* button, Element* line) {
    // Goes by the line's present brightness, so a press during a fade also has a clear result: at
    // 0.3 it lights up, at 0.7 it goes out.
    if (pressButton(button)) LevelBase::stampNow(line, line->current < 0.5f ? LightSpeed : -LightSpeed);
}

} // namespace

std::span<const Lattice::Cell> Level185::sidesOf(int symbol) {
    // Static, since the returned span points into it. The count is needed because an unused side
    // is {0, 0}, which would stay on the gap itself and light a wrong number.
    static constexpr struct {
        std::size_t count;
        Lattice::Cell sides[2];
    } Symbols[] = {
        {0, {}},
        {1, {Lattice::Up}},
        {1, {Lattice::Down}},
        {1, {Lattice::Left}},
        {1, {Lattice::Right}},
        {2, {Lattice::Up, Lattice::Right}},
        {2, {Lattice::Up, Lattice::Left}},
    };
    return {Symbols[symbol].sides, Symbols[symbol].count};
}

void Level185::initBoards() {
    // Drops any swap left from before, ahead of the new arrangement.
    swap = {};
    // Read by tile: tile 0 starts on slot 6, tile 1 on slot 4.
    A1Current = {6, 4, 2, 3, 1, 8, 0, 7, 5};
    A2Current = {1, 0, 7, 4, 3, 6, 5, 2, 8};
    A3Current = {11, 1, 7, 3, 4, 15, 6, 2, 8, 9, 12, 0, 10, 13, 14, 5};
    TileSwap::arrange(A1TileList, A1Current);
    TileSwap::arrange(A2TileList, A2Current);
    TileSwap::arrange(A3TileList, A3Current);
    initPieces(A1TileList, A1Values);
    initPieces(A2TileList, A2Values);
    initPieces(A3TileList, A3Values);

    // The cubes start in order and need no arranging; show() brings them to their starting turns.
    B1Current = {0, 1, 2, 3, 4, 5};
    B2Current = B3Current = {0, 1, 2, 3, 4, 5, 6, 7};
    B1CurrentRotX = {};
    B2CurrentRotX = B3CurrentRotX = {};
    B1CurrentRotY = {0, 0, 0, 0, 0, 1};
    B2CurrentRotY = {0, 0, 1, 0, 0, 0, 0, 0};
    B3CurrentRotY = {0, 0, 0, 1, 0, 1, 0, 0};
    for (const Cubes& cubes : {B1Cubes, B2Cubes, B3Cubes}) initPieces(cubes.pieces, cubes.board.marks);

    for (const ElementList* lights : {&A1HighlightList, &A2HighlightList, &A3HighlightList, &B3HighlightList})
        setHighlight(*lights, TileShade);
    setHighlight({B1Hightlight, B2Hightlight}, TileShade);
    initButtons({B1Button0, B2Button0, B3Button0, B3Button1});
}

void Level185::updateLineBoards() {
    if (showLines(A1, A1Current, A1HighlightList)) openAndShow(PuzzleDoorA2, Quest::SolvePuzzleA1, camA1Cinema);
    if (showLines(A2, A2Current, A2HighlightList)) openAndShow(PuzzleDoorA3, Quest::SolvePuzzleA2, camA2Cinema);
    if (showLines(A3, A3Current, A3HighlightList)) stampOnce(PuzzleSlabA3, 1, 0.5f);
    // Usable only once the door is fully open, not as soon as the board is solved.
    zoomA2->usable = isAtEnd(PuzzleDoorA2);
    zoomA3->usable = isAtEnd(PuzzleDoorA3);
    keyPickup1->usable = isAtEnd(PuzzleSlabA3);
}

void Level185::updateCubeBoards() {
    springBack({B1Button0, B2Button0, B3Button0, B3Button1});
    // Follows the other two lines, and is lit when either is; the clamp keeps it at 1 when both
    // are.
    B3Highlight2->current = clamp01(B3Highlight0->current + B3Highlight1->current);
    if (B1Cubes.isSolved()) openAndShow(PuzzleDoorB2, Quest::SolvePuzzleB1, camB1Cinema);
    if (B2Cubes.isSolved()) openAndShow(PuzzleDoorB3, Quest::SolvePuzzleB2, camB2Cinema);
    if (B3Cubes.isSolved()) stampOnce(PuzzleSlabB3, 1, 0.5f);
    zoomB2->usable = isAtEnd(PuzzleDoorB2);
    zoomB3->usable = isAtEnd(PuzzleDoorB3);
    PortalKeyPickup->usable = isAtEnd(PuzzleSlabB3);
    for (const Cubes& cubes : {B1Cubes, B2Cubes, B3Cubes}) cubes.show();
}

void Level185::tapLineBoards() {
    swap.tap(A1TileList, A1Current, PuzzleDoorA2, A1Values);
    swap.tap(A2TileList, A2Current, PuzzleDoorA3, A2Values);
    swap.tap(A3TileList, A3Current, PuzzleSlabA3, A3Values);
}

void Level185::tapCubeBoards() {
    switchLine(B1Button0, B1Hightlight);
    switchLine(B2Button0, B2Hightlight);
    // The numbers cross over: button 0 switches highlight 1, the line between the halves, and
    // button 1 switches highlight 0, the line between odd and even slots.
    switchLine(B3Button0, B3Highlight1);
    switchLine(B3Button1, B3Highlight0);
    B1Cubes.tap(swap, PuzzleDoorB2, B1Hightlight);
    B2Cubes.tap(swap, PuzzleDoorB3, B2Hightlight);
    B3Cubes.tap(swap, PuzzleSlabB3, B3Highlight1, B3Highlight0);
}

} // namespace tolvane
