/*
 * Plays a whole level through from the first note to the portal, driving a simulated player by
 * taps, slides, turns and drags. One long script runs the puzzles in a fixed order, posing a clue
 * before most of them, while small helpers carry out the moves and others put the answers into
 * words. The script and its clues draw on the level's own answer tables for most figures. Progress
 * is read from the level's live elements, so each step relies on the state left by the one before,
 * and waits stand between a solved puzzle and the moves that need its result.
 */
#include "engine/math/Functions.h"
#include "levels/episode2/27/Level27.h"
#include "tools/player/Player.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

namespace tolvane {
namespace {

// Inherits from the level so that its elements, cameras and answer tables can be named without a
// prefix. The members are static and hold no state of their own; what changes during play is in
// the level and the player.
struct Walkthrough27 : Level27 {
    /// Slides each handle of a paired list to its stop of the answer, the handles in the order given.
    template <std::size_t N>
    static void setPairs(Player& player, const ElementList& handles, const std::array<int, N>& answer, int steps,
                         std::initializer_list<int> order) {
        // Each index picks both the handle and its answer, so the two lists must run in the same
        // order. The stop becomes a fraction of the track: stop 3 of 6 slides to 0.5. Settling
        // after each handle lets it come to rest before the next one moves.
        for (int k : order) {
            player.slide(handles[std::size_t(k)], float(answer[std::size_t(k)]) / float(steps));
            player.settle();
        }
    }

    /// Turns a ring's handle clockwise, the way that raises it, on to the stop.
    static void turnRing(Player& player, Element* handle, int stop, int steps) {
        // Any step count other than 12 is taken as a ring of six.
        const Hotspots& stops = steps == 12 ? hotspot12 : hotspot6;
        const int from = pickHotspotIndex(handle, stops);
        // The turn is relative, unlike the slides above, so the handle's present stop is taken off
        // first. Adding steps before the remainder keeps the result from going negative: from stop
        // 10 to stop 0 of 12 gives 2, a sixth of a turn. A handle already at its stop gets a turn
        // of zero.
        player.circle(handle, float((stop - from + steps) % steps) / float(steps));
        player.waitUntil([=] { return selectedHotspot(handle, steps == 12 ? hotspot12 : hotspot6) == stop % steps; },
                         "the ring's handle has come to its stop");
    }

    /// How far round the pillar the view still has to go to stand before the face whose outer side has this heading.
    static float orbitLeft(float heading) {
        // The line from the pillar to the camera, with its height left out of the angle. Heading 0
        // lies along z and 90 along x. The result is signed, and orbitTo uses the sign to tell
        // which side the face is on.
        const Vec3 out = camRotatingTower3->gameObject->position() - empCamRotatingTower3->gameObject->position();
        return deltaAngle(degrees(maths::atan2(out.x, out.z)), heading);
    }
    /// An empty slot of the face now in front, which no figure fills, to put the finger on.
    static const Element* onFrontFace() {
        // The headings must match those play uses for the same faces. With the view at 200, the
        // faces are 160, 40 and 80 degrees away in this order, so the one at 240 is picked.
        const struct {
            float heading;
            const Element* slot;
        } faces[] = {{0, portalPuzzle7}, {240, portalPuzzleThirdSide4}, {120, portalPuzzleSecondSide7}};
        const auto* front = &faces[0];
        for (const auto& face : faces)
            if (std::abs(orbitLeft(face.heading)) < std::abs(orbitLeft(front->heading))) front = &face;
        return front->slot;
    }
    /// The view round the key stone turns while the finger is held off to one side, the faster the further: the finger
    /// is swung out past a tap's reach, and held a little off until the face comes round. The view turns on a little
    /// while the finger lifts.
    static void orbitTo(Player& player, float heading) {
        // Near and Coast are degrees of view; Out and Held are distances of the finger from where
        // it was pressed.
        constexpr float Out = 2, Held = 0.5f, Quick = 30, Near = 1.5f, Coast = 5;
        // A view already within Near is left alone without a touch. Otherwise each grip corrects
        // what the last one missed, and the limit of six keeps a view that never arrives from
        // looping for ever.
        for (int grip = 0; grip < 6 && std::abs(orbitLeft(heading)) > Near; ++grip) {
            const float before = orbitLeft(heading);
            player.press(onFrontFace());
            player.moveBy({Out, 0}, Quick);
            // The swing out doubles as a trial: if it brought the face nearer, the finger stays on
            // that side, otherwise it goes over to the other.
            const float way = std::abs(orbitLeft(heading)) < std::abs(before) ? 1.0f : -1.0f;
            // The finger is at Out now, so this move ends at Held on the chosen side: a move of
            // -1.5 leaves it at 0.5, one of -2.5 at -0.5.
            player.moveBy({way * Held - Out, 0}, Quick);
            const float side = before < 0 ? -1.0f : 1.0f;
            // Multiplying by side makes the angle positive at the start whichever way the face
            // lies, so running past the face also ends the wait. The finger lifts at 5.75 degrees
            // to leave room for the view to coast.
            player.waitUntil([&] { return orbitLeft(heading) * side < Coast + Near / 2; }, "the face comes round");
            player.release();
            player.settle();
        }
        // Looser than the loop's own limit: six grips that end between 1.5 and 3 degrees off still
        // pass.
        player.expect(std::abs(orbitLeft(heading)) <= 2 * Near, "the view stands before the face");
    }
    // Spends one block from the inventory on each call and waits for it to settle, so that several
    // can be placed in a row.
    static void placeBlock(Player& player, Element* slot) {
        player.use(Items::BlockKey, slot);
        player.settle();
    }
    // The count is the total held, not the number newly returned. Call it after a deck has risen,
    // before the blocks are needed for the next puzzle.
    static void blocksHome(Player& player, int count) {
        player.waitUntil(
            [count] {
                int held = 0;
                // Inventory places can be null and are passed over.
                for (const auto& item : CameraControls::inventory)
                    if (item && item->itemId == int(Items::BlockKey)) ++held;
                return held >= count;
            },
            "the blocks have come back");
    }

    /// Where the two handles of each track stand, as a figure of pairs shows them: the first of a pair counted in from
    /// the left or lower end, the second from the other end.
    template <std::size_t N>
    static std::string pairsAnswer(const std::array<int, N>& answer, bool upright) {
        std::string words;
        // The first half of the array holds the handles of one end, the second half those of the
        // other. With eight entries, track 1 reads entries 0 and 4, and track 4 reads 3 and 7.
        for (std::size_t p = 0; p < N / 2; ++p) {
            const int first = answer[p], second = answer[p + N / 2];
            words += fmt::format("{}{} track {}: {} handle {} {} from its end, {} handle {} {} from its end",
                                 p == 0 ? "" : "\n", upright ? "upright" : "lying", p + 1, upright ? "lower" : "left",
                                 first, first == 1 ? "stop" : "stops", upright ? "upper" : "right", second,
                                 second == 1 ? "stop" : "stops");
        }
        return words;
    }
    static constexpr std::string_view PairsQuestion =
        "The handles of the console slide along their tracks in pairs, one from each end, and stop at the notches "
        "along them. Where must each handle stand, counted in notches from its own end of the track? Tracks are "
        "numbered from the top or from the left.";

    /// The slots of a row of seven that a figure fills, from the top.
    static std::string slotsAnswer(std::span<const int> figure) {
        std::string row;
        // Slots count from 0 at the top, so a figure of 0 and 3 gives X..X... whatever order its
        // entries come in.
        for (int slot = 0; slot < 7; ++slot) row += std::ranges::find(figure, slot) != figure.end() ? 'X' : '.';
        return "from the top: " + row;
    }

    /// Where the handles of a ring must stand, as a clock's hours; the top is marked.
    static std::string hours(std::span<const int> stops, int steps) {
        std::string words;
        for (int stop : stops) {
            // Multiplying before dividing keeps the hours whole for rings of 6 and 12: stop 5 of 6
            // is 10 o'clock. Stop 0 comes out as hour 0 and is written as 12.
            const int hour = stop * 12 / steps;
            words += (words.empty() ? "" : ", ") + std::to_string(hour == 0 ? 12 : hour);
        }
        return words + " o'clock";
    }

    // The order of the sections matters: keys and blocks won in one are spent in later ones, and
    // decks must be up before the towers behind them are entered.
    static void play(Player& player) {
        player.aside();
        player.tap(note1);

        player.quest(Quest::SolveLeftPuzzle);
        player.tap(startPuzzleZoom);
        player.clue(
            {.question = PairsQuestion,
             .puzzle = camPuzzle1,
             .shownIn = {camMain, camPuzzle1Hint},
             .answer = pairsAnswer(secondPuzzleCorrectA[0], false) + "\n" + pairsAnswer(secondPuzzleCorrectB[0], true),
             .notes = {"t2level11Note1"}});
        // The lying tracks are divided into 6 steps and the upright ones into 4, so the two lists
        // need different divisors.
        setPairs(player, puzzleLeftMovableAList, secondPuzzleCorrectA[0], 6, {0, 1, 2, 3});
        setPairs(player, puzzleLeftMovableBList, secondPuzzleCorrectB[0], 4, {0, 1, 2, 3, 4, 5});
        player.waitUntil([] { return wasStamped(bridgeStart); }, "the bridge swings across");
        player.settle();

        player.aside();
        player.clue(
            {.question = std::string(PairsQuestion) + " (This time for the lid at the console's foot.)",
             .puzzle = camPuzzle1,
             .shownIn = {camPuzzle1},
             .answer = pairsAnswer(secretPuzzleCorrectA[0], false) + "\n" + pairsAnswer(secretPuzzleCorrectB[0], true),
             .notes = {"t2level11Note3"}});
        // The same handles serve a second answer. Here handle k shares its track with k + 2, and
        // in the next list with k + 3, so the order settles which of a pair moves first: on the
        // second lying track, 3 goes before 1.
        setPairs(player, puzzleLeftMovableAList, secretPuzzleCorrectA[0], 6, {0, 3, 1, 2});
        setPairs(player, puzzleLeftMovableBList, secretPuzzleCorrectB[0], 4, {0, 5, 1, 4, 2, 3});
        player.waitUntil([] { return isAtEnd(note3Lid); }, "the lid is up");
        player.settle();
        player.tap(note3);
        player.back();

        player.quest(Quest::GetKey1);
        player.tap(bridgeZoom, bridgeStartAcrossZoom);
        player.tap(item_keyPiece1);

        player.quest(Quest::OpenBridge1);
        player.tap(bridgeRotatorPuzzleZoom);
        player.clue({.question =
                         "Which of the seven slots at the middle tower's foot must hold a block to swing up the "
                         "deck to the first tower? Draw them from the top, X for a block and . for none.",
                     .puzzle = camBridgeRotatorPuzzle,
                     .shownIn = {cam1Tower1},
                     .answer = slotsAnswer(tower1BlockSlots),
                     .notes = {"t2level11Note2"}});
        // The slot is named directly, while the later decks loop over their figures. A change to
        // the first tower's figure would therefore alter the clue but not this move.
        placeBlock(player, bridgeSpinner1);
        player.waitUntil([] { return isAtEnd(bridge1); }, "the first deck is up");
        blocksHome(player, 1);

        player.quest(Quest::Tower1Puzzle);
        player.back();
        player.tap(upstairs1Zoom, tower1OutsideZoom, tower1GoToZoom);
        player.tap(tower1InsidePuzzleZoom);
        player.clue({.question = "The handles of this console slide up and down their four tracks in pairs, one from "
                                 "each end, and stop at the notches along them. Where must each handle stand, counted "
                                 "in notches from its own end? Tracks are numbered from the left.",
                     .puzzle = cam3Tower1,
                     .shownIn = {cam2Tower1, cam5Tower1},
                     .answer = pairsAnswer(startPuzzleCorrect[0], true) + "\n(or the same the other way up)"});
        setPairs(player, puzzleStartMovableList, startPuzzleCorrect[0], 6, {0, 1, 2, 3, 4, 5, 6, 7});
        player.waitUntil([] { return isAtEnd(leftTempleKeyRisingElement); }, "the second block has risen");
        player.settle();

        player.quest(Quest::GetKey2);
        player.back();
        player.tap(tower1InsideKeyZoom);
        player.tap(item_keyPiece2);

        // The third deck comes before the second. Two blocks are awaited after this one and three
        // after the next, which is raised once the third key piece has been taken.
        player.quest(Quest::OpenBridge3);
        player.backTo(camTowerMainBottom);
        player.tap(bridgeRotatorPuzzleZoom);
        player.clue({.question =
                         "Which of the seven slots at the middle tower's foot must hold a block to swing up the "
                         "deck to the tower on the south cliff? Draw them from the top, X for a block and . "
                         "for none.",
                     .puzzle = camBridgeRotatorPuzzle,
                     .shownIn = {cam1Tower3},
                     .answer = slotsAnswer(tower3BlockSlots),
                     .notes = {"t2level11Note2"}});
        for (int slot : tower3BlockSlots) placeBlock(player, bridgeSpinnerList[std::size_t(slot)]);
        player.waitUntil([] { return isAtEnd(bridge3); }, "the third deck is up");
        blocksHome(player, 2);

        player.quest(Quest::GetKey3);
        player.back();
        player.tap(upstairs1Zoom, upstairs2Zoom, upstairs3Zoom, tower3GoToZoom, tower3ColumnZoom);
        // The key piece is reached with the view before the face at 240; the view is turned back
        // to 0 before leaving.
        orbitTo(player, 240);
        player.tap(item_keyPiece3);
        orbitTo(player, 0);

        player.quest(Quest::OpenBridge2);
        player.backTo(camTowerMainBottom);
        player.tap(bridgeRotatorPuzzleZoom);
        player.clue({.question =
                         "Which of the seven slots at the middle tower's foot must hold a block to swing up the "
                         "deck to the second tower? Draw them from the top, X for a block and . for none.",
                     .puzzle = camBridgeRotatorPuzzle,
                     .shownIn = {cam1Tower2},
                     .answer = slotsAnswer(tower2BlockSlots),
                     .notes = {"t2level11Note2"}});
        for (int slot : tower2BlockSlots) placeBlock(player, bridgeSpinnerList[std::size_t(slot)]);
        player.waitUntil([] { return isAtEnd(bridge2); }, "the second deck is up");
        blocksHome(player, 3);

        player.quest(Quest::Tower2Puzzle);
        player.back();
        player.tap(upstairs1Zoom, upstairs2Zoom, tower2OutsideZoom, tower2GoToZoom);
        player.tap(tower2PuzzleZoom);
        player.clue({.question = "Two rings of handles turn round the console, four handles on the large ring and two "
                                 "on the small, and none passes another. Where must the handles of each ring stand, as "
                                 "a clock's hours?",
                     .puzzle = cam3Tower2,
                     .shownIn = {cam2Tower2, cam4Tower2},
                     .answer = "large ring: " + hours(thirdPuzzleCorrectA[0], 12) + "; small ring: " +
                               hours(thirdPuzzleCorrectB[0], 6) + ", any handle on any of its ring's marks",
                     .notes = {"t2level11Note2"}});
        // Each ring keeps its handles in their order round it: the one ahead moves first.
        turnRing(player, puzzleRightMovableA4, 0, 12);
        // Three of the large ring's four handles are turned, to 12, 9 and 8 o'clock; the answer
        // counts on the remaining one already standing at its mark.
        turnRing(player, puzzleRightMovableA3, 9, 12);
        turnRing(player, puzzleRightMovableA2, 8, 12);
        // Stops on the small ring are sixths of a turn, so 5 and 3 stand at 10 and 6 o'clock.
        turnRing(player, puzzleRightMovableB2, 5, 6);
        turnRing(player, puzzleRightMovableB1, 3, 6);
        player.waitUntil([] { return isAtEnd(rightTempleKeyRisingElement); }, "the fourth block has risen");
        player.settle();

        player.quest(Quest::GetKey4);
        player.back();
        player.tap(item_keyPiece4);

        player.aside();
        player.tap(note2);

        player.quest(Quest::GetKey6);
        player.tap(tower2CrossbowZoom);
        player.tap(item_keyPiece6);

        player.quest(Quest::Crossbow);
        player.tap(mainCrossbowZoom);
        player.aim(Target->gameObject->position());
        player.circle(crossbowArrowCharger, 0.95f);
        // The next zoom leads over the drawbridge, so it must be down before the walk.
        player.waitUntil([] { return isAtEnd(doorPortal); }, "the drawbridge is down");
        player.settle();

        player.quest(Quest::GetKey5);
        player.tap(overCrossbowWalkZoom);
        player.tap(item_keyPiece5);

        player.quest(Quest::GetPortalKey);
        player.backTo(camUpstairs4);
        player.tap(upstairs3Zoom, tower3GoToZoom, tower3ColumnZoom);
        player.clue(
            {.question = "The key stone has three faces, each with seven slots down it. Which slots must hold a "
                         "block on each face to lift the stone's crown? Draw each face from the top, X for a "
                         "block and . for none.",
             .puzzle = camRotatingTower3,
             .shownIn = {cam2Tower3},
             .answer = "one face " + slotsAnswer(tower1BlockSlots) + "; another " + slotsAnswer(tower2BlockSlots) +
                       "; the third " + slotsAnswer(tower3BlockSlots) + " (the figures on any faces)",
             .notes = {"t2level11Note2"}});
        const struct {
            float heading;
            const ElementList& slots;
            std::span<const int> figure;
        } faces[] = {{0, portalPuzzleList, tower1BlockSlots},
                     {240, portalPuzzleThirdSideList, tower2BlockSlots},
                     {120, portalPuzzleSecondSideList, tower3BlockSlots}};
        // Nothing waits for blocks to return between faces, so those in hand must cover all three
        // figures together. Each face is turned to the front before its slots are used.
        for (const auto& face : faces) {
            orbitTo(player, face.heading);
            for (int slot : face.figure) placeBlock(player, face.slots[std::size_t(slot)]);
        }
        player.waitUntil([] { return isAtEnd(portalKeyOpener); }, "the crown has lifted");
        orbitTo(player, 0);
        player.tap(item_portalKey);

        player.quest(Quest::UsePortalKey);
        player.backTo(camUpstairs4);
        player.tap(tower2OutsideZoom, tower2GoToZoom, tower2CrossbowZoom, mainCrossbowZoom, overCrossbowWalkZoom);
        player.use(Items::PortalKey, PortalKeyHitZoom);
        player.tap(prednji);
    }
};

} // namespace

// The struct is local to this source, so outside code reaches the script through this
// specialisation for level number 27.
template <>
void walkThrough<27>(Player& player) {
    Walkthrough27::play(player);
}

} // namespace tolvane
