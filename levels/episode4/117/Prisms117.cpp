/*
 * Runs both boards of prisms through one pair of functions, with a `Glyphs` record supplying what
 * differs. `tapGlyphs` turns a tap into a new state, a newly shown piece and a new target angle;
 * `updateGlyphs` then moves the prisms there, tests the solution and finishes a reset. The boards
 * are chained by GlyphPuzzleBLock, whose stamp closes the first and opens the second.
 */
#include "levels/episode4/117/Level117.h"

#include "core/CameraControls.h"
#include "engine/math/Scalar.h"

#include <cmath>

namespace tolvane {
namespace {

/// Selectors go in and out at this speed.
constexpr float SelectorSpeed = 5;

// The comparison is exact, so a prism that is merely near its target still counts as turning and
// takes no tap.
bool atRest(const Element* prism) {
    return prism->current == prism->target;
}

} // namespace

const Level117::Glyphs& Level117::glyphsA() {
    // The record holds references to the lists and fields, so a single copy made at the first call
    // keeps seeing their current contents.
    static const Glyphs board{PrismAList,
                              SlotAList,
                              prismAFull,
                              prismAHole,
                              basementPuzzleOneCurrent,
                              basementFirstPuzzleCorrect,
                              GlyphButton_0,
                              {GlyphButton_1, GlyphButton_2},
                              basementPuzzleReset1,
                              GlyphPuzzleBLock};
    return board;
}

const Level117::Glyphs& Level117::glyphsB() {
    static const Glyphs board{PrismBList,
                              SlotBList,
                              prismBFull,
                              prismBHole,
                              basementPuzzleTwoCurrent,
                              basementSecondPuzzleCorrect,
                              GlyphButtonB_0,
                              {GlyphButtonB_1, GlyphButtonB_2, GlyphButtonB_3},
                              basementPuzzleReset2,
                              GlyphPuzzleBPanel2};
    return board;
}

// A prism takes a first glyph, then a second that differs from it, and no more. A state names the glyphs in the order
// they were stamped: the first glyphs come first, then the pairs by their first glyph and, within, by the second.
int Level117::glyphAfter(bool boardB, int state, int selector) {
    const int glyphs = boardB ? 3 : 2;
    if (state == -1) return selector - 1;
    if (state >= glyphs) return state;
    const int first = state + 1;
    if (selector == first) return state;
    // Each first glyph owns a run of glyphs - 1 pairs, and selectors above the first move down by
    // one to close the gap it leaves. On board B, state 1 means glyph 2; selector 3 gives 3 + 1 *
    // 2 + 1 = 6, and selector 1 gives 5.
    return glyphs + state * (glyphs - 1) + (selector < first ? selector - 1 : selector - 2);
}

void Level117::tapGlyphs(const Glyphs& board, bool boardB) {
    const bool open =
        boardB ? wasStamped(GlyphPuzzleBLock) && !wasStamped(board.solvedBy) : !wasStamped(GlyphPuzzleBLock);
    if (!open || board.resetting) return;
    const int glyphs = int(board.selectors.size());
    for (std::size_t k = 0; k < board.prisms.size(); ++k) {
        Element* prism = board.prisms[k];
        if (!board.slots[k]->focused || !atRest(prism)) continue;
        int& state = board.state[k];
        for (int selector = 1; selector <= glyphs; ++selector) {
            if (board.selectors[std::size_t(selector - 1)].get()->current != 1) continue;
            const int next = glyphAfter(boardB, state, selector);
            if (next == state) continue;
            state = next;
            if (next < glyphs)
                board.full[k][std::size_t(next)]->visible = true;
            else
                board.hole[k][std::size_t(next - glyphs)]->visible = true;
            const int i = pickHotspotIndex(prism, hotspots4);
            // The last hotspot is replaced by 1, the full turn. With five hotspots, index 2 leads
            // to the position of hotspot 3, and index 3 leads to 1. The size is cast to int so
            // that the subtraction stays signed.
            prism->target = i + 1 < int(hotspots4.size()) - 1 ? hotspots4[std::size_t(i + 1)].position : 1;
            break;
        }
    }
    if (board.reset->focused) {
        stampNow(board.reset, SelectorSpeed);
        for (Element* selector : board.selectors) stampNow(selector, -SelectorSpeed);
        // Blocks further taps while the prisms turn home. The states and pieces stay as they are
        // until `updateGlyphs` sees the turn finished.
        board.resetting = true;
        for (Element* prism : board.prisms) prism->target = 0;
    }
    for (Element* selector : board.selectors) {
        if (!selector->focused) continue;
        stampNow(selector, SelectorSpeed);
        for (Element* other : board.selectors)
            if (other != selector) stampNow(other, -SelectorSpeed);
    }
}

void Level117::updateGlyphs(const Glyphs& board, bool boardB) {
    for (Element* prism : board.prisms) {
        prism->current = moveTowards(prism->current, prism->target, LevelTime::deltaTime);
        if (std::abs(prism->current - prism->target) >= 0.01f) continue;
        prism->commited = prism->target;
        // A full turn is back at the start.
        if (prism->target == 1) prism->current = prism->target = prism->commited = 0;
    }
    if (!wasStamped(board.solvedBy)) {
        bool solved = true;
        // A matching state is not enough: the last prism must also have stopped turning before the
        // board counts as solved.
        for (std::size_t k = 0; k < board.prisms.size(); ++k)
            solved = solved && board.state[k] == board.correct[k] && atRest(board.prisms[k]);
        if (solved && !boardB) {
            CameraControls::showActionCamera(camB_Action2, 1.5f, 0.5f, 0.5f);
            stampNow(GlyphPuzzleBLock, 1, 1);
            solveQuest(Quest::SolveBasementPuzzleOne);
            setUsable(GlyphButtonB_List, true);
            setUsable(SlotBList, true);
        } else if (solved) {
            stampNow(GlyphPuzzleBPanel2, 1, 0.5f);
            keyPickUp->usable = true;
        }
    }
    if (!board.resetting) return;
    // The glyphs are cleared once every prism is within 0.01 of its target and the reset button is
    // fully in, so none vanishes in mid-turn. Pieces and states are cleared together, because a
    // state of -1 has to mean a blank prism.
    for (const Element* prism : board.prisms)
        if (std::abs(prism->current - prism->target) >= 0.01f) return;
    if (!closeEnough(board.reset->current, 1)) return;
    board.resetting = false;
    stampNow(board.reset, -SelectorSpeed);
    for (const ElementList& pieces : board.full) setVisible(pieces, false);
    for (const ElementList& pieces : board.hole) setVisible(pieces, false);
    for (int& state : board.state) state = -1;
}

} // namespace tolvane
