#include "levels/episode6/176/Level176.h"

#include "levels/common/Mechanics.h"

// A gate does not care where its tiles end up, only where its marked tiles have been.
namespace tolvane {
namespace {

constexpr float LampSpeed = 5;

/// A path, how far it has been walked, and the lamp that shows it complete.
struct Walk {
    std::span<const int> path;
    int& phase;
    Element* lamp;
    float lampDelay = 0.4f;

    bool isComplete() const { return phase == int(path.size()); }
    void restartAt(int place) const { phase = place == path[0] ? 1 : 0; }

    void stepOn(int place) const {
        if (isComplete()) return;
        if (place != path[phase]) return restartAt(place);
        ++phase;
        if (isComplete()) LevelBase::stampNow(lamp, LampSpeed, lampDelay);
    }

    void undo(int place) const {
        restartAt(place);
        LevelBase::stampNow(lamp, -LampSpeed);
    }
};

/// For `TileSwap::tap`: only these tiles can be chosen first.
template <class... Tiles>
constexpr std::array<int, 9> marked(Tiles... tiles) {
    std::array<int, 9> leads{};
    ((leads[tiles] = 1), ...);
    return leads;
}

void openGate(Element* gate, QuestName quest, float pause = 1) {
    if (!stampOnce(gate, 1, 0.5f)) return;
    solveAndShow(quest, CameraControls::getCurrentCamera(), pause);
}

} // namespace

void Level176::tapFirstGate() {
    if (!swap.tap(A1TileList, A1PuzzleCurrent, DoorA1, marked(A1Walker))) return;
    const Walk walk{A1Path, A1PuzzlePhase, A1Hint0, 0.3f};
    walk.stepOn(A1PuzzleCurrent[A1Walker]);
    if (walk.isComplete()) openGate(DoorA1, Quest::SolvePuzzleA1);
}

// One tile walks both paths, and a complete path stays complete.
void Level176::tapSecondGate() {
    if (!swap.tap(A2TileList, A2PuzzleCurrent, DoorA2, marked(A2Walker))) return;
    const Walk first{A2Path1, A2PuzzlePhase1, A2Hint0}, second{A2Path2, A2PuzzlePhase2, A2Hint1};
    first.stepOn(A2PuzzleCurrent[A2Walker]);
    second.stepOn(A2PuzzleCurrent[A2Walker]);
    if (first.isComplete() && second.isComplete()) openGate(DoorA2, Quest::SolvePuzzleA2);
}

// Each of two tiles has its own path, which is complete only while the tile stays at its end. Being pushed aside on
// the way counts as no step.
void Level176::tapThirdGate() {
    if (!swap.tap(A3TileList, A3PuzzleCurrent, Door1A3, marked(A3Walker1, A3Walker2))) return;
    const Walk first{A3Path1, A3PuzzlePhase1, A3Hint0}, second{A3Path2, A3PuzzlePhase2, A3Hint1};
    const int mover = Elements(A3TileList).indexOf(swap.swapElem1);
    const int pushed = Elements(A3TileList).indexOf(swap.swapElem2);
    const int place = A3PuzzleCurrent[mover];
    const auto follow = [&](const Walk& walk, int walker) {
        if (wasStamped(Door1A3) || (walker != mover && walker != pushed)) return;
        if (walk.isComplete()) return walk.undo(place);
        if (walker == mover) walk.stepOn(place);
        if (first.isComplete() && second.isComplete()) openGate(Door1A3, Quest::SolvePuzzleA3, 1.5f);
    };
    follow(first, A3Walker1);
    follow(second, A3Walker2);
}

} // namespace tolvane
