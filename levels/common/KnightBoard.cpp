/*
 * Runs the knight puzzle on parallel lists, in which one index means the same square for figures
 * and glows. A plan is first laid out into these lists, and start then shows the opening position.
 * Each tap finds the glow touched, moves the knight there, advances the markers if a target was
 * reached, and lights the next glows. The progress lives in the visibility of markers and bars; no
 * counter is kept.
 */
#include "levels/common/KnightBoard.h"

#include "core/SaveBlock.h"

namespace tolvane::knights {

int getColNumber(int number) {
    // For square 7, column 2 fits, since 7 + 5 - 2 = 10 divides by 5.
    for (int column = 5; column > 1; --column)
        if ((number + 5 - column) % 5 == 0) return column;
    return 1;
}

void setGlowingPiecesknightBoard(int currentElementNumber, Elements glowElements, Elements kElements,
                                 Elements targetLevelsHintsInactives, Elements targetElements) {
    for (Element* glow : glowElements)
        if (glow) glow->visible = false;
    const int q = currentElementNumber, row = (q - 1) / 5, column = getColNumber(q);
    // Two columns and one row make 5 - 2 = 3 or 5 + 2 = 7; one column and two rows make 10 - 1 = 9
    // or 10 + 1 = 11.
    for (const int jump : {-11, -9, -7, -3, 3, 7, 9, 11}) {
        const int m = q + jump;
        // Drops jumps that run over the board's edge. From 1, +3 gives 4 in the same row, and +9
        // gives 10, four columns away.
        if (m < 1 || m > std::ssize(glowElements) || (m - 1) / 5 == row || std::abs(getColNumber(m) - column) > 2)
            continue;
        Element* glow = glowElements[m - 1];
        if (!glow) continue;
        // A square may be a target more than once: it glows when any of those is open.
        bool target = false, open = false;
        for (int j = 0; j < std::ssize(targetElements); ++j) {
            if (targetElements[j] != kElements[m - 1]) continue;
            target = true;
            // The first target has no bar, so target j looks at entry j - 1.
            open = open || j == 0 || !targetLevelsHintsInactives[j - 1]->visible;
        }
        glow->visible = !target || open;
    }
}

ElementList onSquares(const Plan& plan, Elements present) {
    ElementList squares(Squares, nullptr);
    std::size_t next = 0;
    // A hole uses up no member: if square 3 is lacking, the third member lands on square 4.
    for (int n = 1; n <= Squares && next < present.size(); ++n)
        if (!plan.lacks(n)) squares[std::size_t(n - 1)] = present[next++];
    return squares;
}

void lay(const Plan& plan, Elements figuresPresent, Elements glowsPresent, ElementList& figures, ElementList& glows,
         ElementList& targets, Element*& current) {
    figures = onSquares(plan, figuresPresent);
    glows = onSquares(plan, glowsPresent);
    targets.clear();
    // The targets are looked up in the figures just laid, so they and the start must be squares
    // from 1 to 20.
    for (int j = 0; j < plan.targetCount(); ++j) targets.push_back(figures[std::size_t(plan.targets[j] - 1)]);
    current = figures[std::size_t(plan.start - 1)];
}

int handleKnightPuzzle(Elements glowElements, Elements kElements, int& newCurrentElementIndex, Elements targetElements,
                       Elements targetElementsHints) {
    newCurrentElementIndex = -1;
    for (int i = 0; i < std::ssize(glowElements); ++i) {
        if (!glowElements[i] || !glowElements[i]->focused) continue;
        newCurrentElementIndex = i;
        // Only a target whose marker shows counts, which keeps the order and tells apart two
        // targets on one square.
        for (int j = 0; j < std::ssize(targetElements); ++j)
            if (targetElements[j] == kElements[i] && targetElementsHints[j]->visible) return j;
    }
    return -1;
}

} // namespace tolvane::knights

namespace tolvane {

void KnightBoard::start() const {
    for (Element* figure : figures)
        if (figure) figure->visible = figure == current;
    for (int j = 0; j < std::ssize(markers); ++j) markers[j]->visible = j == 0;
    for (Element* glow : glows)
        if (glow) glow->visible = false;
    if (current) showGlowsAround(current);
}

bool KnightBoard::tap() const {
    int square = -1;
    const int reached = knights::handleKnightPuzzle(glows, figures, square, targets, markers);
    const bool last = reached >= 0 && reached == std::ssize(markers) - 1;
    if (reached >= 0) {
        markers[reached]->visible = false;
        if (last) {
            for (Element* glow : glows)
                if (glow) glow->visible = false;
        } else {
            markers[reached + 1]->visible = true;
            // The bar has to go before the glows are lit below, or the next target would stay dark
            // even when it is a move away.
            barring[reached]->visible = false;
        }
    }
    if (square < 0) return last;
    if (current) current->visible = false;
    // `current` refers to the level's own field, so this const method moves the knight there.
    current = figures[square];
    current->visible = true;
    if (!last) showGlowsAround(current);
    return last;
}

void KnightBoard::fields(SaveBlock& block, bool knightMayWait) const {
    block.field(current);
    // Without a knight the block accepts the board only if `knightMayWait` is set.
    block.require(current ? figures.indexOf(current) >= 0 : knightMayWait, "a knight stands off its board");
    for (const Elements* list : {&targets, &markers, &barring, &figures, &glows}) {
        int count = int(list->size());
        block.field(count);
        block.require(count == int(list->size()), "a list of a board has another length");
        for (Element* member : *list) {
            Element* stored = member;
            block.field(stored);
            block.require(stored == member, "a list of a board differs from the level's own");
        }
    }
}

void KnightBoard::showGlowsAround(Element* figure) const {
    // The index counts from 0 and the squares from 1.
    knights::setGlowingPiecesknightBoard(figures.indexOf(figure) + 1, glows, figures, barring, targets);
}

} // namespace tolvane
