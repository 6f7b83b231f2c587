/*
 * Runs three button-and-lamp panels from one table. A tap toggles buttons, the update then
 * switches the lamp of a rule whose buttons are down and clears the buttons, and a panel whose lit
 * lamps match its target opens the lock before the next one. The third panel raises a satellite
 * tower instead, whose beam shows once the tower is up.
 */
#include "levels/common/Mechanics.h"
#include "levels/episode6/188/Level188.h"

#include <algorithm>

namespace tolvane {
namespace {

using NeighbourPanel = Level188::NeighbourPanel;
using Rule = NeighbourPanel::Rule;

/// Every cell of a square has a button and a lamp, which needs the buttons of the cells round it.
std::vector<Rule> squareRules(int side) {
    std::vector<Rule> rules;
    // With a side of 3, cell 0 gets buttons 1, 3 and 4, and cell 4 gets the other eight. A side of
    // 1 would leave a rule without buttons, which all_of accepts on every update, so the side must
    // be at least 2.
    for (int cell = 0; cell < side * side; ++cell) {
        Rule& rule = rules.emplace_back(Rule{cell, {}});
        for (int other = 0; other < side * side; ++other)
            if (std::max(std::abs(other % side - cell % side), std::abs(other / side - cell / side)) == 1)
                rule.buttons.push_back(other);
    }
    return rules;
}

void tap(const NeighbourPanel& panel) {
    // The reset button is the last in the list, behind those the rules index, so it is kept out of
    // the toggling and read as a press.
    toggleButtons(Elements(panel.buttons).first(panel.buttons.size() - (panel.hasReset ? 1 : 0)));
    if (panel.hasReset && pressButton(panel.buttons.back()))
        stampAll(Elements(panel.frames).first(panel.frames.size() - 1), -4);
}

void fireFirstCompleteRule(const NeighbourPanel& panel) {
    const auto isDown = [&](int button) { return LevelBase::isAtEnd(panel.buttons[button]); };
    // The first complete rule in table order wins, so one lamp at most changes per update.
    // Clearing the buttons keeps the same presses from switching it back next time.
    const auto rule =
        std::ranges::find_if(panel.rules, [&](const Rule& rule) { return std::ranges::all_of(rule.buttons, isDown); });
    if (rule == panel.rules.end()) return;
    stampAll(panel.buttons, -4);
    Element* frame = panel.frames[rule->frame];
    switchTo(frame, frame->current < 0.5f);
}

bool isSolved(const NeighbourPanel& panel) {
    // The match is exact: a lit lamp outside the target spoils it, and a lamp still on its way
    // counts as unlit.
    for (int frame = 0; frame < int(panel.frames.size()); ++frame)
        if (LevelBase::isAtEnd(panel.frames[frame]) != (std::ranges::count(panel.target, frame) > 0)) return false;
    return true;
}

} // namespace

const NeighbourPanel Level188::neighbourPanels[] = {
    {B1ButtonList,
     B1BFrameList,
     false,
     {{0, {0, 1, 2}}, {4, {5, 3, 4}}, {6, {5, 3, 6}}, {10, {5, 4, 7}}, {12, {5, 6, 7}}},
     {0, 4, 6, 10, 12}},
    {B2ButtonList, B2BFrameList, true, squareRules(3), {2, 4, 8}},
    {B3ButtonList, B3BFrameList, true, squareRules(4), {0, 5, 9, 10, 12, 15}},
};

void Level188::tapNeighbourPanels() {
    for (const NeighbourPanel& panel : neighbourPanels) tap(panel);
}

void Level188::updateNeighbourPanels() {
    springBack({B2Button9, B3Button16});
    for (const NeighbourPanel& panel : neighbourPanels) fireFirstCompleteRule(panel);

    if (isSolved(neighbourPanels[0])) openAndShow(B2Lock, Quest::SolvePuzzleB1, camB1Cinema);
    zoomB2->usable = isAtEnd(B2Lock);

    if (isSolved(neighbourPanels[1])) openAndShow(B3Lock, Quest::SolvePuzzleB2, camB2Cinema);
    zoomB3->usable = isAtEnd(B3Lock);

    // The panel can stay solved over many updates, so stampOnce lets the solve and its camera shot
    // run a single time.
    if (isSolved(neighbourPanels[2]) && stampOnce(SatelliteTower2, 0.5f, 1))
        solveAndShow(Quest::SolvePuzzleB3, camB3Cinema, 2.5f);
    LaserBeam2->visible = isAtEnd(SatelliteTower2);
}

} // namespace tolvane
