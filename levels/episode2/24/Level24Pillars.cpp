#include "engine/scene/Time.h"
#include "levels/common/Rewards.h"
#include "levels/episode2/24/Level24.h"

#include <algorithm>
#include <cmath>

// The three pillars, whose buttons each turn two of four stone rotators a quarter, and the riser, whose buttons each
// move two of four snakes a stop up or down while a lock holds one of them.
namespace tolvane {
namespace {

constexpr float QuarterTurnSpeed = 0.5f;

const Hotspot& stopAt(const Hotspots& stops, float position) {
    for (const Hotspot& stop : stops)
        if (stop.position == position) return stop;
    return stops.front();
}

/// Whether none of the buttons is still on its way.
bool allAtRest(const std::vector<Level24::RotButton>& buttons) {
    return std::ranges::none_of(buttons, [](const Level24::RotButton& b) { return LevelBase::isAnimating(b.button); });
}

/// Each press sends a button to its other end in half a second.
void pressButton(Element* button) {
    LevelBase::stampNow(button, button->current < 0.5f ? 2 : -2);
}

} // namespace

int Level24::numberOf(const Element* element) {
    const char last = element->name.empty() ? '\0' : element->name.back();
    return last >= '0' && last <= '9' ? last - '0' : 0;
}

void Level24::rotateRotators(const ElementList& rotators, Targets& targetHotspots) {
    const float step = QuarterTurnSpeed * LevelTime::deltaTime;
    for (std::size_t i = 0; i < targetHotspots.size() && i < rotators.size(); ++i) {
        if (!targetHotspots[i]) continue;
        Element* rotator = rotators[i];
        const float d = targetHotspots[i]->position - rotator->current;
        // The shorter way round: from 0.75 to 0 is a quarter forward, through 1.
        const float way = std::abs(d) >= 0.5f ? (d > 0 ? d - 1 : d + 1) : d;
        float value = targetHotspots[i]->position;
        if (std::abs(d) > 0.001f) {
            value = rotator->current + std::clamp(way, -step, step);
            value -= std::floor(value);
        }
        stateSet(rotator, value, true);
    }
}

Hotspot Level24::setNextHotspot4(const Hotspot& currentHotspot, bool increment) {
    const float p = currentHotspot.position;
    float next = 0;
    if (closeEnough(p, 0) || closeEnough(p, 1))
        next = increment ? 0.25f : 0.75f;
    else if (closeEnough(p, 0.25f))
        next = increment ? 0.5f : 0;
    else if (closeEnough(p, 0.5f))
        next = increment ? 0.75f : 0.25f;
    else if (closeEnough(p, 0.75f))
        next = increment ? 0 : 0.5f;
    return stopAt(hotspots4, next);
}

void Level24::handleRotationButton(const RotButton& button, Targets& nextHotspots) {
    for (const Element* rotator : {button.rot1, button.rot2}) {
        const int k = numberOf(rotator);
        if (k < 1 || k > int(nextHotspots.size())) continue;
        Target& target = nextHotspots[std::size_t(k - 1)];
        if (target) target = setNextHotspot4(*target, button.up);
    }
}

bool Level24::checkRotatorSolution(const ElementList& rotators, const std::vector<std::vector<int>>& correctPositions) {
    return std::ranges::any_of(correctPositions, [&](const std::vector<int>& row) {
        for (std::size_t j = 0; j < rotators.size() && j < row.size(); ++j)
            // Between stops a rotator is at stop -1, and -1 modulo 4 is still -1, which no answer holds.
            if (selectedHotspot(rotators[j], hotspots4) % 4 != row[j]) return false;
        return true;
    });
}

void Level24::pressRotatorButtons(const std::vector<RotButton>& buttons, Targets& targets) {
    for (const RotButton& b : buttons) {
        if (!b.button->focused || !allAtRest(buttons)) continue;
        pressButton(b.button);
        handleRotationButton(b, targets);
    }
}

void Level24::pressLocks() {
    for (std::size_t i = 0; i < lockList.size(); ++i) {
        if (!lockList[i]->focused) continue;
        Element* locker = puzzleLastLockerList[i];
        if (int(i) == currentLockedSnakeIndex) {
            stampNow(locker, -2);
            currentLockedSnakeIndex = -1;
        } else {
            stampNow(locker, 2);
            if (currentLockedSnakeIndex >= 0) stampNow(puzzleLastLockerList[std::size_t(currentLockedSnakeIndex)], -2);
            currentLockedSnakeIndex = int(i);
        }
        return;
    }
}

void Level24::pressRiserButtons() {
    const int last = int(hotspots5.size()) - 1;
    for (const RotButton& b : lastPuzzleButtons) {
        if (!b.button->focused || !allAtRest(lastPuzzleButtons)) continue;
        pressButton(b.button);
        for (Element* snake : {b.rot1, b.rot2}) {
            // A snake counts from the stop that it left, and goes no further than the lowest or the highest.
            const int from = pickHotspotIndex(snake, hotspots5);
            const int to = std::clamp(from + (b.up ? 1 : -1), 0, last);
            const int n = numberOf(snake);
            if (to == from || n < 1 || n - 1 == currentLockedSnakeIndex) continue;
            lastPuzzleNextHotspots[std::size_t(n - 1)] = hotspots5[std::size_t(to)];
        }
        reward({.camera = camSnakesAction, .duration = 1});
    }

    bool solved = true;
    for (std::size_t i = 0; i < lastPuzzleNextHotspots.size(); ++i)
        solved =
            solved && lastPuzzleNextHotspots[i] && lastPuzzleNextHotspots[i]->position == lastSnakePuzzleSolution[i];
    if (!solved || wasStamped(rdoor1)) return;
    // The doors answer the pressed stops, and start to open while the snakes are still on their way.
    stampNow(rdoor1, 1, 2.2f);
    stampNow(rdoor2, 1, 2.2f);
    item_PortalKey->usable = true;
    stampAll(puzzleLastLockerList, -2);
    setUsable(lastPuzzleButtonList, false);
    setUsable(lockList, false);
}

void Level24::solvePillar(const ElementList& rotators, const std::vector<std::vector<int>>& answer, Element* latch,
                          const ElementList& buttons, Element* camera, Element* laser, QuestName quest,
                          Element* nextSnake) {
    if (!checkRotatorSolution(rotators, answer)) return;
    if (stampNow(latch, 1)) {
        setUsable(buttons, false);
        reward({.camera = camera});
        laser->visible = true;
        solveQuest(quest);
    }
    // The next pillar's snake lifts its head out of the water to meet the laser.
    if (!wasStamped(Riser)) moveTowardsHotspot(nextSnake, hotspots5[1], 0.2f * LevelTime::deltaTime);
}

void Level24::raiseTheRiser() {
    if (!checkRotatorSolution(puzzle3RotatorList, rotator3Solutions) || !stampNow(Riser, 1)) return;
    setUsable(puzzle3ButtonList, false);
    fourthPuzzleZoom->visible = true;
    reward({.camera = camActionLastPuzzle, .quest = Quest::RotatorPuzzle3});
    for (std::size_t i = 0; i < snakeList.size(); ++i)
        lastPuzzleNextHotspots[i] = *pickHotspot(snakeList[i], hotspots5);
}

// A restore brings the stones back as they stood. Each rotator is on its way to the stop ahead of it if a button of
// its pillar is still moving it, and otherwise to the one nearest; each snake, which keeps the stop it left as its
// committed height until it arrives, to the next stop in the way that it was going.
void Level24::rebuildTargets() {
    const std::tuple<const ElementList*, const std::vector<RotButton>*, Targets*> pillars[] = {
        {&puzzle1RotatorList, &firstPuzzle, &firstPuzzleNextHotspots},
        {&puzzle2RotatorList, &secondPuzzle, &secondPuzzleNextHotspots},
        {&puzzle3RotatorList, &thirdPuzzle, &thirdPuzzleNextHotspots}};
    for (const auto& [rotators, buttons, targets] : pillars)
        for (std::size_t i = 0; i < rotators->size(); ++i) {
            Element* rotator = (*rotators)[i];
            const float quarters = 4 * rotator->current;
            float stop = std::round(quarters);
            for (const RotButton& b : *buttons)
                if (isAnimating(b.button) && (b.rot1 == rotator || b.rot2 == rotator))
                    stop = b.up ? std::ceil(quarters - 0.001f) : std::floor(quarters + 0.001f);
            (*targets)[i] = stopAt(hotspots4, std::clamp(stop, 0.0f, 4.0f) / 4);
        }

    if (!wasStamped(Riser)) return;
    const int last = int(hotspots5.size()) - 1;
    for (std::size_t i = 0; i < snakeList.size(); ++i) {
        const Element* snake = snakeList[i];
        const int from = pickHotspotIndex(snake, hotspots5);
        const int way = snake->current > snake->commited ? 1 : snake->current < snake->commited ? -1 : 0;
        lastPuzzleNextHotspots[i] = hotspots5[std::size_t(std::clamp(from + way, 0, last))];
    }
}

} // namespace tolvane
