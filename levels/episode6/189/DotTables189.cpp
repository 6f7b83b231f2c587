/*
 * Turns released pillars into rows of dots that have to show given numbers. The first table draws
 * one pillar's number straight into the row chosen by the other. The two sum tables collect an
 * operand from each of two pillars and draw the result in the row of a third. checkDotTables
 * compares the dots themselves with the answers; the first two tables each unlock the next one's
 * pillars, and the last frees a key piece.
 */
#include "levels/episode6/189/Level189.h"

#include "levels/common/Mechanics.h"

#include <algorithm>

namespace tolvane {
namespace {

/// For each number, which of a row's dots show it.
using Faces = std::span<const std::string_view>;
constexpr std::string_view SmallFaces[] = {"...", ".o.", "o.o", "ooo"};
constexpr std::string_view DiceFaces[] = {".........", "....o....", "..o...o..", "..o.o.o..", "o.o...o.o",
                                          "o.o.o.o.o", "o.oo.oo.o", "o.ooooo.o", "oooo.oooo", "ooooooooo"};
constexpr int LargestFace = 9;
constexpr int RowPillar = 2;

// The length of the face is also the width of a row, so all faces of a table must be equally long:
// with nine marks, row 2 starts at dot 18.
void drawFace(const ElementList& dots, int row, std::string_view face) {
    for (std::size_t dot = 0; dot < face.size(); ++dot) dots[row * face.size() + dot]->visible = face[dot] == 'o';
}

// Walks the dots once from the first row on, so the list must hold a full face for each number.
// B1Correct, with 2, 1 and 3, asks for "o.o", ".o." and "ooo".
bool showsNumbers(const ElementList& dots, Faces faces, std::span<const int> numbers) {
    auto dot = dots.begin();
    for (int number : numbers)
        for (char mark : faces[number])
            if ((*dot++)->visible != (mark == 'o')) return false;
    return true;
}

} // namespace

/// Two number pillars, whose result is drawn on a third.
struct Level189::SumTable {
    const ElementList &pillars, &dots, &symbols, &operandLights;
    const ElementList* boxes[2];
    int* operands[2];
    const Hotspots &numberStops, &rowStops;
    /// Only a table that also subtracts has these, to mark a result below one.
    const ElementList* crosses;
};

const Level189::SumTable Level189::sumTables[] = {
    {B2PillarList,
     B2DotList,
     B2SymbolList,
     B2HighlightList,
     {&B2Pillar0BoxList, &B2Pillar1BoxList},
     {&B2Selected0, &B2Selected1},
     hotspots4,
     hotspots3,
     nullptr},
    {B3PillarList,
     B3DotList,
     B3SymbolList,
     B3HighlightList,
     {&B3Pillar0BoxList, &B3Pillar1BoxList},
     {&B3Selected0, &B3Selected1},
     hotspots5,
     hotspots4,
     &B3XList},
};

void Level189::initDotTables() {
    setHighlight(B1Pillar0BoxList, TileShade);
    setVisible(B1DotList, false);
    B1HighlightFrame->visible = false;
    for (const SumTable& table : sumTables) {
        // Unset is -1 and not zero, because zero is a number that can be entered.
        for (int* operand : table.operands) *operand = -1;
        for (const ElementList* boxes : table.boxes) setHighlight(*boxes, TileShade);
        setHighlight(table.operandLights, TileShade);
        setVisible(table.dots, false);
    }
    setVisible(B3XList, false);
}

// A number counts at the moment at which its pillar is let go.
void Level189::dragPillars(InteractionEventType type) {
    for (const ElementList* pillars : {&B1PillarList, &B2PillarList, &B3PillarList})
        for (Element* pillar : *pillars) dragHandle(type, pillar, {0, -0.4f});
    if (type != InteractionEventType::DragEnd) return;

    // The positions have to be read now, since updateNumberPillar sends a number pillar back to
    // its first stop once it is no longer held.
    if (B1Pillar0->focused)
        drawFace(B1DotList, pickHotspotIndex(B1Pillar1, hotspots2), SmallFaces[pickHotspotIndex(B1Pillar0, hotspots3)]);
    for (const SumTable& table : sumTables) enterOperand(table);
}

void Level189::enterOperand(const SumTable& table) {
    const int released = Elements(table.pillars).focusedIndex();
    if (released < 0 || released == RowPillar) return;
    *table.operands[released] = pickHotspotIndex(table.pillars[released], table.numberStops);

    int &first = *table.operands[0], &second = *table.operands[1];
    // The first number waits here for the other; releasing the same pillar again before that
    // replaces its number.
    if (first < 0 || second < 0) return;
    const int row = pickHotspotIndex(table.pillars[RowPillar], table.rowStops);
    // The operands go by pillar, not by the order of release. A difference of 2 - 5 = -3 is drawn
    // as zero, and a sum of 5 + 5 = 10 as nine, so that the index stays within DiceFaces.
    const int result = table.crosses && B3Subtracts(row) ? first - second : first + second;
    drawFace(table.dots, row, DiceFaces[std::clamp(result, 0, LargestFace)]);
    first = second = -1;
    table.symbols[row]->visible = false;
    if (table.crosses) (*table.crosses)[row]->visible = result < 1;
}

void Level189::updateNumberPillar(Element* pillar, const ElementList& boxes, HotspotSpan stops) {
    if (!pillar->focused) moveTowardsHotspot(pillar, stops[0], 2 * LevelTime::deltaTime);
    // Boxes are lit only while the pillar is held, although it may still be on its way back.
    const int lit = pillar->focused ? pickCurrentHotspotIndex(pillar, stops) : 0;
    lightFirst(boxes, lit);
}

void Level189::updatePillars() {
    updateNumberPillar(B1Pillar0, B1Pillar0BoxList, hotspots3);
    for (const SumTable& table : sumTables) {
        for (int side : {0, 1}) {
            updateNumberPillar(table.pillars[side], *table.boxes[side], table.numberStops);
            switchTo(table.operandLights[side], *table.operands[side] >= 0);
        }
    }
    snapReleased(B1Pillar1, hotspots2);
    snapReleased(B2Pillar2, hotspots3);
    // Once solved, the last table's rows go back to the first.
    snapReleased(B3Pillar2, wasStamped(FrameB3Reward) ? HotspotSpan(hotspots4).first(1) : hotspots4);
}

void Level189::checkDotTables() {
    // stampOnce stands second so that it is reached only with the right dots. Its result then
    // keeps the quest and the camera from being triggered again in every later frame.
    if (showsNumbers(B1DotList, SmallFaces, B1Correct) && stampOnce(B2Lock, 1, 1)) {
        stampNow(B2Hint, 1, 1);
        solveAndShow(Quest::SolvePuzzleB1, camB1Cinema);
    }
    setUsable(B2PillarList, isAtEnd(B2Lock));
    if (showsNumbers(B2DotList, DiceFaces, B2Correct) && stampOnce(B3Lock, 1, 1)) {
        stampNow(B3Hint, 1, 1);
        solveAndShow(Quest::SolvePuzzleB2, camB2Cinema);
    }
    setUsable(B3PillarList, isAtEnd(B3Lock));
    // Sending B3Lock back takes it off its end, and with that the check above makes the last
    // table's pillars unusable again.
    if (showsNumbers(B3DotList, DiceFaces, B3Correct) && stampOnce(FrameB3Reward, 1, 0.5f)) stampNow(B3Lock, -2, 0.5f);
    PortalKeyPartPickup3->usable = isAtEnd(FrameB3Reward);
}

} // namespace tolvane
