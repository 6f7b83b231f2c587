/*
 * Drags turn the held pointers, and each update counts afresh how many pointers aim at each
 * capsule, then moves the capsules towards the level that the count earns. The counting must come
 * first, since the filling reads `focusCount`.
 */
#include "puzzles/AimPuzzle.h"

#include "core/LevelBase.h"
#include "puzzles/Buttons.h"
#include "puzzles/SaveFields.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr float TurnsPerCircle = 0.9f;
constexpr float DeadZone = 10;
constexpr float AimCosine = 0.987f;
constexpr float FillSpeed = 1, Full = 0.95f;

// Drops the part of the offset that runs into the board, then compares directions. For a capsule
// 10 along the pointer's aim, 1.5 to the side gives a cosine of 0.989 and counts, while 1.7 gives
// 0.986 and does not.
bool aimsAt(const SceneObject& pointer, const SceneObject& capsule) {
    const Vec3 offset = capsule.position() - pointer.position();
    const Vec3 alongBoard = offset - pointer.forward() * dot(offset, pointer.forward());
    return dot(normalized(alongBoard), -pointer.right()) > AimCosine;
}

} // namespace

AimPuzzle::AimPuzzle(ElementList pointers, ElementList indicators, std::vector<int> heights)
    : rotators(std::move(pointers)), capsules(std::move(indicators)), capsulesHeight(std::move(heights)),
      focusCount(capsules.size()) {
    for (Element* pointer : rotators) {
        pointer->dragPriority = true;
        pointer->repeatMode = RepeatMode::Repeat;
    }
}

void AimPuzzle::process(InteractionEventType type) {
    // Taken before this call moves anything, so `solved` needs an update that finds the capsules
    // already at rest.
    animating = anyAnimating(capsules);
    if (type == InteractionEventType::Update) {
        countAims();
        fillCapsules();
    } else if (type != InteractionEventType::Up) {
        turnHeldPointers(type);
        animating = true;
    }
}

void AimPuzzle::turnHeldPointers(InteractionEventType type) {
    for (Element* pointer : rotators) {
        if (!pointer->focused) continue;
        LevelBase::stateOffset(pointer, LevelBase::dragRotate(type, pointer, false, TurnsPerCircle, DeadZone), true);
    }
}

void AimPuzzle::countAims() {
    std::ranges::fill(focusCount, 0);
    allPointedAtTwos = true;
    for (const Element* pointer : rotators) {
        bool aimsAtTwo = false;
        for (std::size_t i = 0; i < capsules.size(); ++i) {
            if (!aimsAt(*pointer->gameObject, *capsules[i]->gameObject)) continue;
            ++focusCount[i];
            aimsAtTwo |= capsulesHeight[i] == 2;
        }
        allPointedAtTwos &= aimsAtTwo;
    }
    // Without a capsule of height 2 the loop has left the flag false if there are pointers.
    if (std::ranges::count(capsulesHeight, 2) == 0) allPointedAtTwos = true;
}

// One pointer brings a capsule of height 2 to 0.5, two bring it to 1. The height is a divisor, so
// it must be at least 1.
void AimPuzzle::fillCapsules() {
    for (std::size_t i = 0; i < capsules.size(); ++i)
        LevelBase::stateTowards(capsules[i], float(focusCount[i]) / float(capsulesHeight[i]), FillSpeed);
    const auto isFull = [](const Element* capsule) { return capsule->commited >= Full; };
    if (!animating && std::ranges::all_of(capsules, isFull)) solved = true;
}

void AimPuzzle::fields(SaveBlock& block) {
    block.array(rotators, fixedField(block));
    block.array(capsules, fixedField(block));
    block.array(capsulesHeight, fixedField(block));
    // A pointer counts at most once for a capsule, which bounds the count by the number of
    // pointers.
    block.ranged(focusCount, 0, int(rotators.size()));
    block.fields(solved, animating, allPointedAtTwos);
}

} // namespace tolvane
