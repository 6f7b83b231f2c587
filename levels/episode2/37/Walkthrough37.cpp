#include "engine/math/Functions.h"
#include "levels/episode2/37/Level37.h"
#include "tools/player/Player.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tolvane {
namespace {

struct Walkthrough37 : Level37 {
    /// Where on a wheel's face the finger is at `share` of a turn clockwise from the top, as its viewer sees it.
    static Vec3 onWheel(const Element* frame, float share, float radius) {
        const SceneObject& face = *frame->gameObject;
        const float angle = 2 * Pi * share;
        return face.position() + radius * (maths::sin(angle) * face.right() + maths::cos(angle) * face.up());
    }

    /// Takes hold of a wheel by its pointer and sweeps it clockwise until it stands at `target`, more than a whole
    /// turn on if `wholeTurn`, then keeps holding until `done`: the stones that it passed need a moment to stand.
    template <class Done>
    static void sweep(Player& player, const Element* frame, Element* wheel, float target, bool wholeTurn, Done done,
                      std::string_view what) {
        constexpr float Radius = 1.6f;
        player.press(wheel);
        float finger = wheel->current;
        player.moveTo(onWheel(frame, finger, Radius));
        // Taking hold may have turned it a little: the way left is measured from where it stands now.
        float way = target - wheel->current;
        way -= std::floor(way);
        if (wholeTurn) way += 1;
        const int steps = std::max(4, int(way * 48));
        for (int i = 1; i <= steps; ++i)
            player.moveTo(onWheel(frame, finger + way * float(i) / float(steps), Radius), 3);
        player.waitUntil(done, what, 3);
        player.release();
    }

    /// Holds a control and drags it by `offset` pointer units, then keeps holding until `done`.
    template <class Done>
    static void holdAndDrag(Player& player, const Element* control, Vec2 offset, Done done, std::string_view what) {
        player.press(control);
        player.moveBy(offset, 1.5f);
        player.waitUntil(done, what, 3);
        player.release();
    }

    static bool allUp(const ElementList& movers) {
        return std::ranges::all_of(movers, [](const Element* mover) { return mover->current > 0.95f; });
    }

    /// The capstan turns while the bar is held off to one side: hold it there until the column stands within `low`
    /// and `high`, then bring the finger back so that it stops.
    static void pushCapstan(Player& player, float side, float low, float high) {
        player.moveBy({side, 0}, 2);
        player.waitUntil([&] { return empP4Int->current > low && empP4Int->current < high; },
                         "the capstan has come round", 20);
        player.moveBy({-side, 0}, 8);
    }

    /// The stones of a wheel that its answer has up, as the hours of a clock at which they sit; as their places rise
    /// the stones sit further round with the clock from the top.
    template <std::size_t N>
    static std::string hours(const std::array<float, N>& places, const std::array<bool, N>& up) {
        std::string words;
        for (std::size_t k = 0; k < N; ++k)
            if (up[k]) {
                const int hour = int(std::lround(places[k] * 12)) % 12;
                words += (words.empty() ? "" : ", ") + std::to_string(hour == 0 ? 12 : hour) + " o'clock";
            }
        return words;
    }
    /// The stones of a row that its answer has up, counted from the left, for the answer of a clue.
    template <std::size_t N, class Up>
    static std::string fromLeft(const std::array<Up, N>& up) {
        std::string words;
        for (std::size_t k = 0; k < N; ++k)
            if (up[k]) words += (words.empty() ? "" : ", ") + std::to_string(k + 1);
        return "stones " + words + " of " + std::to_string(N) + ", counted from the left";
    }
    /// The stones round the capstan that its answer has up, as the hours at which the carving's map shows them: seen
    /// from above, with the near side where the bar starts, under the bronze tooth, at 6 o'clock.
    static std::string mapHours() {
        std::vector<int> hours;
        for (std::size_t k = 0; k < Puzzle4Places.size(); ++k)
            if (Puzzle4Answer[k]) {
                const int hour = int(std::lround((180 + 360 * Puzzle4Places[k]) / 30)) % 12;
                hours.push_back(hour == 0 ? 12 : hour);
            }
        std::ranges::sort(hours);
        std::string words;
        for (int hour : hours) words += (words.empty() ? "" : ", ") + std::to_string(hour) + " o'clock";
        return "the stones at " + words + " on the carving's map, the bronze tooth at 6 o'clock";
    }
    static constexpr std::string_view WheelQuestion =
        "While the wheel is held and turned, each stone it passes rises, and all sink when it is let go. Which stones "
        "round the wheel must stand at once? Say where each sits, as the hours of a clock.";
    static constexpr std::string_view RowQuestion =
        "While the control is held and moved, each stone it passes rises, and all sink when it is let go. Which stones "
        "of the row must stand at once? Count them from the left.";

    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::GetLadderPiece1);
        player.tap(GroundZoom, puzzleGroundFloorZoom);
        player.expectOutOfReach(item_ladderPiecePickup1);
        player.clue({.question = WheelQuestion,
                     .puzzle = camPuzzleGroundFloor,
                     .shownIn = {camPuzzleGroundFloor},
                     .answer = hours(Puzzle1Places, Puzzle1Answer)});
        // All six stones stand: one whole turn in one hold.
        sweep(
            player, empPuzzle1Rotator, puzzle1Rotator, 0.02f, true, [] { return allUp(puzzle1MoverList); },
            "the six stones stand");
        player.waitUntil([] { return isAtEnd(branchDoorOpener); }, "the stone case is open");
        player.tap(item_ladderPiecePickup1);

        player.quest(Quest::GetLadderPiece2);
        player.back();
        player.tap(laddersGroundZoom);
        player.tap(pickupLadderHit);

        player.quest(Quest::PutLadderPieces);
        player.use(Items::Ladder1, laddersFixHit1);
        player.use(Items::Ladder2, laddersFixHit2);

        player.quest(Quest::GetKey2);
        player.tap(laddersGroundFixGoUpZoom);
        player.tap(item_Key2);

        player.quest(Quest::SolveSecondRotator);
        player.tap(firstFloorPuzzleZoom);
        player.clue({.question = WheelQuestion,
                     .puzzle = camFirstFloorPuzzle,
                     .shownIn = {camFirstFloorPuzzle},
                     .answer = hours(Puzzle2Places, Puzzle2Answer)});
        // The wheel starts between the third and fourth stones: past the fourth, let go, and then from there over the
        // fifth, sixth and first in one hold.
        sweep(
            player, empPuzzle2Rotator, puzzle2Rotator, 0.8f, false, [] { return puzzle2Mover4->current > 0.95f; },
            "the fourth stone stands");
        player.waitUntil([] { return puzzle2Mover4->current < 0.05f; }, "the fourth stone has sunk");
        sweep(
            player, empPuzzle2Rotator, puzzle2Rotator, 0.33f, false, [] { return wasStamped(doorFirstFloor); },
            "the first terrace's door opens");
        player.settle();

        player.aside();
        player.tap(note2);

        player.quest(Quest::GetKey1);
        player.back();
        player.tap(firstFloorDoorZoom);
        player.waitUntil([] { return isAtEnd(doorFirstFloor); }, "the door is down");
        player.tap(camFirstFloorWalkUpstairsZoom, camBranch1Zoom);
        player.expectOutOfReach(item_Key1);
        for (int leaf = 0; leaf < 5; ++leaf) player.drag(leafZoom, {1.2f, 0});
        player.waitUntil([] { return isAtEnd(leaf5); }, "the leaves are parted");
        player.tap(item_Key1);

        player.quest(Quest::SolveSlider);
        player.backTo(camFirstFloorMain);
        player.tap(ladderFirstFloorGoUpZoom, secondFloorPuzzleZoom);
        player.clue({.question = RowQuestion,
                     .puzzle = camPuzzleSecondFloor,
                     .shownIn = {camPuzzleSecondFloor},
                     .answer = fromLeft(Puzzle3Answer)});
        // Over the first three and let go; then from there over the fourth, fifth and sixth, short of the seventh.
        holdAndDrag(
            player, puzzle3Interactable, {1.88f, 0}, [] { return puzzle3Mover3->current > 0.95f; },
            "the third stone stands");
        player.waitUntil([] { return puzzle3Mover3->current < 0.05f; }, "the slide's stones have sunk");
        holdAndDrag(
            player, puzzle3Interactable, {1.0f, 0}, [] { return wasStamped(doorSecondFloor); },
            "the second terrace's door opens");
        player.settle();

        player.quest(Quest::GetKey3);
        player.back();
        player.tap(secondFloorDoorZoom);
        player.waitUntil([] { return isAtEnd(doorSecondFloor); }, "the door is down");
        player.tap(secondFloorDoorGoUpZoom, secondBranchShakeBranchZoom);
        for (int shake = 0; shake < BranchTapsToDrop; ++shake) player.tap(shakeBranch);
        player.waitUntil([] { return isAtEnd(item_Key3); }, "the part has dropped");
        player.tap(item_Key3);

        player.quest(Quest::GetPortalKey);
        player.back();
        player.tap(secondBranchPuzzleZoom);
        player.expectOutOfReach(item_PortalKey);
        player.clue({.question =
                         "While the capstan's bar is held and pushed round, each stone at its foot that the bar "
                         "passes rises, and all sink when it is let go. Which stones round the capstan must "
                         "stand at once? Say where each is on the carving's map, as the hours of a clock.",
                     .puzzle = camColumnPuzzle,
                     .shownIn = {camColumnPuzzle},
                     .answer = mapHours(),
                     .notes = {"t2level6Note2"}});
        // Round to just past the sixth stone and let go; then back the other way, over the wrap, short of the third.
        player.press(puzzle4Interactable);
        pushCapstan(player, 1, 0.28f, 0.31f);
        player.release();
        player.waitUntil([] { return puzzle4Mover6->current < 0.05f; }, "the capstan's stones have sunk");
        player.press(puzzle4Interactable);
        pushCapstan(player, -1, 0.535f, 0.56f);
        player.waitUntil([] { return wasStamped(puzzle4Interactable); }, "the capstan's answer stands", 3);
        player.release();
        player.waitUntil([] { return isAtEnd(item_PortalKey); }, "the portal key has risen");
        player.tap(item_PortalKey);

        player.quest(Quest::AssembleKey);
        player.backTo(camGroundFloor);
        player.tap(keyConnectorZoom);
        player.use(Items::Key1, keyConnectorHit);
        player.use(Items::Key2, keyConnectorHit);
        player.use(Items::Key3, keyConnectorHit);
        player.waitUntil([] { return item_keyConnected->visible; }, "the key is joined");
        player.tap(item_keyConnected);

        player.quest(Quest::PlaceKey);
        player.back();
        player.tap(laddersGroundZoom, ladderFirstFloorGoUpZoom, laddersTopFloorZoom, portalZoom);
        player.expectOutOfReach(keyPlacerHit);
        player.clue({.question = "How must each of the three rings on the door be turned to free the key's place?",
                     .puzzle = camPortalDoor,
                     .shownIn = {camKeyConnector},
                     .answer = "each so that its notch stands under its jade tooth, as the loose rings on the "
                               "altar's side show"});
        // Every ring's notch under its jade tooth.
        for (std::size_t k = 0; k < keyConnectors.size(); ++k) {
            const Element* ring = keyConnectors[k];
            const float value = ring->current, toZero = value < 0.5f ? -value : 1 - value;
            player.circle(ring, k == 2 ? -toZero : toZero);
        }
        player.waitUntil([] { return keyPlacerHit->visible; }, "the key's place shows");
        player.use(Items::KeyConnected, keyPlacerHit);
        player.settle();

        // The lintel's carving: the third and fourth stones stand. Over the first two and let go, then on over
        // the third and fourth.
        player.aside();
        player.clue({.question = RowQuestion,
                     .puzzle = camPortalDoor,
                     .shownIn = {camPortalDoor},
                     .answer = fromLeft(puzzle5Correct)});
        holdAndDrag(
            player, doorLever, {0.8f, 0}, [] { return puzzle5Mover2->current > 0.95f; }, "the second stone stands");
        player.waitUntil([] { return puzzle5Mover2->current < 0.05f; }, "the lintel's stones have sunk");
        holdAndDrag(
            player, doorLever, {0.9f, 0}, [] { return wasStamped(note3Liana); }, "the creeper falls");
        player.settle();
        player.back();
        player.tap(laddersTopLevelGoDownZoom, secondFloorPuzzleZoom);
        player.tap(note3);
        player.back();
        player.tap(laddersTopFloorZoom, portalZoom);

        player.quest(Quest::UsePortalKey);
        player.use(Items::PortalKey, portalKeyHit);
        player.tap(prednji);
    }
};

} // namespace

template <>
void walkThrough<37>(Player& player) {
    Walkthrough37::play(player);
}

} // namespace tolvane
