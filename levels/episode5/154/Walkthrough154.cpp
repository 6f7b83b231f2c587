/*
 * Plays the whole level through a Player, as a script of taps, drags and item uses with a wait
 * wherever the level needs time to answer. play holds the route from the first note to the portal,
 * while small helpers above it carry out the moves that recur: turning a wheel or a table of
 * gears, walking a prism, shooting the crossbow. Progress is read from the level's own elements,
 * so each stage starts from the state the last one left. The order of steps matters, because items
 * won in one puzzle are used in a later one and solved puzzles open the way to the next.
 */
#include "levels/episode5/154/Level154.h"
#include "tools/player/Player.h"

#include <vector>

namespace tolvane {
namespace {

// Derives from the level to reach its elements and helpers by their bare names. The functions are
// static and their lambdas capture no instance, so everything they read from the level must be
// static as well.
struct Walkthrough154 : Level154 {
    /// Turns the wheel by so many turns, clockwise for more, and waits until it and its ring have settled.
    static void turnWheel(Player& player, float turns) {
        // The amount is relative to where the wheel stands, unlike the target of 0 that turnHome
        // gives to turn.
        player.circle(Rudder, turns);
        player.waitUntil(
            [] {
                // A wheel that has reached its committed value is not enough: the ring moves too,
                // so both must also rest on one of the four hotspots. A negative selectedHotspot
                // counts as still moving.
                return closeEnough(Rudder->current, Rudder->commited, 0.0001f) &&
                       selectedHotspot(Rudder, hotspots4) >= 0 && selectedHotspot(RudderRing, hotspots4) >= 0;
            },
            "the wheel and its ring have settled");
        player.wait(0.4f);
    }

    /// Turns every gear of a table home, each once the last has settled.
    static void turnHome(Player& player, const ElementList& gears) {
        for (Element* gear : gears) {
            // A gear already at 0 gets neither a drag nor a wait, so the helper works for tables
            // where some gears start out right.
            if (closeEnough(gear->current, 0)) continue;
            player.turn(gear, 0);
            // Both 0 and 1 are accepted, since a whole turn leaves the arrow facing the same way.
            // The tolerance is given as 0.0001 so that the next gear is not touched while this one
            // is still creeping home.
            player.waitUntil(
                [gear] { return closeEnough(gear->current, 0, 0.0001f) || closeEnough(gear->current, 1, 0.0001f); },
                "the gear is home");
        }
    }

    /// Chooses a prism unless it is chosen, and presses the grid's arrows in turn, each once it is up again.
    static void walk(Player& player, Element* prism, const ElementList& buttons, std::initializer_list<int> presses) {
        // On the second and third boards play has already tapped the first prism to show it chosen
        // in the clue, so this tap is skipped there and the arrows follow at once.
        if (prism->current < 0.5f) player.tap(prism);
        player.waitUntil([prism] { return closeEnough(prism->current, 1); }, "the prism is chosen");
        // Each number is an index into the board's button list and must lie within it: 0 is left,
        // 1 up, 2 down and 3 right.
        for (const int button : presses) {
            Element* arrow = buttons[std::size_t(button)];
            // The wait stands before the tap, so a repeated arrow such as {3, 3} is not pressed
            // while still down. Nothing waits after the last press; the caller's next wait has to
            // cover that move.
            player.waitUntil([arrow] { return closeEnough(arrow->current, 0); }, "the arrow is up");
            player.tap(arrow);
        }
    }

    /// Shoots the loaded crossbow and waits for the arrow to land in the mast.
    static void shoot(Player& player) {
        // The arrow must already be on the crossbow, so each call follows a use of Items::Arrow on
        // ArrowTarget.
        player.slide(CrossLever, 1);
        player.waitUntil([] { return closeEnough(ArrowAnim_5->current, 1); }, "the arrow is in the mast", 10);
    }

    // Each quest call opens the stretch that solves that quest, and each aside a stretch that ends
    // in picking up a note. A clue is given with its puzzle in view, before the moves that finish
    // it.
    static void play(Player& player) {
        player.aside();
        player.tap(starFishMover);
        // The note is tapped only after the starfish has moved away from it.
        player.waitUntil([] { return isAtEnd(starFishMover); }, "the starfish has slid off");
        player.tap(note1);

        player.quest(Quest::SolveWheelPuzzle_GetArrow);
        player.tap(zoomBeach1, zoomBeach2, zoomGate);
        // Half a turn on lights the first lamp, so that the sheet shows what a lit lamp looks like.
        turnWheel(player, 0.5f);
        // The clue that follows describes this lamp as lit, so it must not be given sooner.
        player.waitUntil([] { return closeEnough(RudderHint_2->current, 1); }, "the first lamp is lit");
        player.clue({.question =
                         "A ship's wheel with an arrow turns inside a ring with a notch, and three lamps on the "
                         "gate each show an arrow and a notch. Half a turn of the wheel clockwise, from where it "
                         "stood pointing down, has lit the left lamp, which now shines in a ring of light. How are "
                         "the other two lit?",
                     .puzzle = camGate,
                     .shownIn = {camGate},
                     .answer = "The ring turns only while the wheel is turned back, against the clock, and a lit lamp "
                               "stays lit. A lamp lights when the wheel's arrow and the ring's notch both point as "
                               "its face shows: turn the wheel half a turn back (both down), then half a turn "
                               "clockwise and a quarter back (both to the left)",
                     .notes = {"t5level13Note1"}});
        // Counted from the start, pointing down, the wheel has gone to 0.5 and now goes to 0, 0.5
        // and 0.25 turns clockwise: up, down, up, left. The last two steps cannot be merged into a
        // single 0.25, because the ring turns only while the wheel goes back.
        for (const float turns : {-0.5f, 0.5f, -0.25f}) turnWheel(player, turns);
        player.waitUntil([] { return zoomBarrel->usable; }, "the gate is open", 10);
        player.tap(zoomBarrel, BoltBarellTarget);

        player.quest(Quest::PlaceArrow_FireCrossbow);
        player.backTo(camBeach2);
        player.tap(zoomBeach3, zoomStrand, zoomCrossbow);
        player.use(Items::Arrow, ArrowTarget);
        shoot(player);

        player.aside();
        player.clue({.question =
                         "A crossbow is fixed on the deck, pointing along it at a butt painted on the mast; the "
                         "lever on the block beside it is its trigger, pulled the way its arrow points. The "
                         "arrow stuck in the butt can be taken again. How does the furled sail on the mast's "
                         "yard give up its page?",
                     .puzzle = camCrossbow,
                     .shownIn = {camCrossbow},
                     .answer = "Take the arrow from the mast, load it and shoot it again, twice: the third shot shakes "
                               "the sail loose",
                     .notes = {"t5level13Note1"}});
        // The shot above was the first, so two more make the three that loosen the sail. The arrow
        // has to be taken out of the mast and loaded again each time.
        for (int shot = 0; shot < 2; ++shot) {
            player.tap(ArrowAnim_5Target);
            player.use(Items::Arrow, ArrowTarget);
            shoot(player);
        }
        player.waitUntil([] { return isAtEnd(note3Cloth); }, "the sail has come down", 10);
        player.tap(note3);

        player.quest(Quest::SolvePuzzleA1);
        player.back();
        player.tap(zoomBelowDeck, zoomA1);
        player.clue({.question =
                         "Four gears stand apart on a board, their teeth clear of one another, each with an arrow "
                         "on its face and a brass notch over it. When is the board solved?",
                     .puzzle = camA1,
                     .shownIn = {camA1},
                     .answer = "When every gear's arrow points up at its notch",
                     .notes = {"t5level13Note2"}});
        turnHome(player, A1Gear_List);

        player.quest(Quest::SolvePuzzleA2);
        player.back();
        // The wings are watched from one view back, and the second board is entered only once they
        // no longer stand in the way.
        player.waitUntil([] { return isAtEnd(A2Wing1); }, "the wings are open", 10);
        player.tap(zoomA2);
        player.clue({.question = "Six gears stand apart on a board, their teeth clear of one another, each with an "
                                 "arrow on its face and a brass notch over it. When is the board solved?",
                     .puzzle = camA2,
                     .shownIn = {camA2},
                     .answer = "When every gear's arrow points up at its notch",
                     .notes = {"t5level13Note2"}});
        turnHome(player, A2Gear_List);

        player.quest(Quest::SolvePuzzleA3_GetCannonball);
        player.back();
        player.waitUntil([] { return isAtEnd(StorageDoor); }, "the storage is open", 10);
        player.tap(zoomStorage, zoomA3);
        player.clue({.question =
                         "Six gears with arrows, three of them on sleds numbered one to three in pips that stand "
                         "in slots whose pips under them count one to three, and two buttons. How is the "
                         "table solved?",
                     .puzzle = camA3,
                     .shownIn = {camA3},
                     .answer = "Turn every gear's arrow up, and bring each sled under the slot of its number: the "
                               "button with two dots changes the sleds in the first and second slots, the one with "
                               "three dots those in the first and third; press the first, then the second",
                     .notes = {"t5level13Note2"}});
        turnHome(player, A3Gear_List);
        // The order counts. By the clue's rules the sleds start as 2, 3, 1; the first button makes
        // 3, 2, 1 and the second 1, 2, 3. Pressed the other way round they would end as 3, 1, 2.
        for (Element* button : {A3Button0, A3Button1}) {
            // Both buttons are checked, not just the next one, since both exchanges move the sled
            // in the first slot.
            player.waitUntil([] { return closeEnough(A3Button0->current, 0) && closeEnough(A3Button1->current, 0); },
                             "the buttons are up");
            player.tap(button);
        }
        // The ball is awaited at the table but picked up from the storage view, one step back.
        player.waitUntil([] { return isAtEnd(CannonBallPickUp); }, "the ball has rolled out", 10);
        player.back();
        player.tap(CannonBallPickUp);

        player.quest(Quest::SolvePuzzleB1);
        player.backTo(camBeach3);
        player.tap(zoomPieces, zoomB1);
        player.clue({.question = "A grid with a prism on it, four arrow buttons and the outline of a prism on one "
                                 "cell. How is it solved?",
                     .puzzle = camB1,
                     .shownIn = {camB1},
                     .answer = "Tap the prism, then the arrows: each walks it a cell and turns it a quarter against "
                               "the clock. Bring it to its outline pointing as the outline does: left, right, left, up",
                     .notes = {"t5level13Note2"}});
        // Left and right cancel out, so the prism ends one cell left and one up. The extra pair is
        // there for its turns: four quarters bring the prism round to its first facing, where two
        // would leave it reversed.
        walk(player, B1Prism, B1Button_List, {0, 3, 0, 1});

        player.quest(Quest::SolvePuzzleB2);
        player.back();
        player.waitUntil([] { return isAtEnd(B2SlabDoorL); }, "the slabs are open", 10);
        player.tap(zoomB2, B2Prism_0);
        // The clue speaks of the chosen prism's bright ring, so the choice has to be complete
        // before it is given.
        player.waitUntil([] { return closeEnough(B2Prism_0->current, 1); }, "the prism is chosen");
        player.clue({.question = "A grid with two prisms, each with a curved arrow on it, and two outlines; the prism "
                                 "in the bright ring is the chosen one. How is it solved?",
                     .puzzle = camB2,
                     .shownIn = {camB2},
                     .answer = "Walk each prism onto an outline so that it points as the outline does: the left prism "
                               "down, right, right; the right one up, left, left",
                     .notes = {"t5level13Note2"}});
        walk(player, B2Prism_0, B2Button_List, {2, 3, 3});
        walk(player, B2Prism_1, B2Button_List, {1, 0, 0});

        player.quest(Quest::SolvePuzzleB3_GetLever);
        player.back();
        player.waitUntil([] { return isAtEnd(B3SlabDoorL); }, "the slabs are open", 10);
        player.tap(zoomB3, B3Prism_1);
        player.waitUntil([] { return closeEnough(B3Prism_1->current, 1); }, "the prism is chosen");
        player.clue({.question = "A grid with three prisms, each with a curved arrow on it, and three outlines; the "
                                 "prism in the bright ring is the chosen one. How is it solved?",
                     .puzzle = camB3,
                     .shownIn = {camB3},
                     .answer = "Walk each prism onto an outline pointing as it points: the right prism left, up, down; "
                               "the top left one right, right, down, up; the bottom right one left, left",
                     .notes = {"t5level13Note2"}});
        // Up and down cancel here, as they do for the next prism, and serve to turn it. The net
        // moves are one cell left, then two right for the top left prism and two left for the
        // bottom right one.
        walk(player, B3Prism_1, B3Button_List, {0, 1, 2});
        walk(player, B3Prism_0, B3Button_List, {3, 3, 2, 1});
        walk(player, B3Prism_2, B3Button_List, {0, 0});
        player.back();
        // The lever must be both usable and uncovered: the door is still moving for a while after
        // the puzzle is solved.
        player.waitUntil([] { return CannonLeverPickUp->usable && isAtEnd(LeverHolderDoor); }, "the box is open", 10);
        player.tap(CannonLeverPickUp);

        player.aside();
        player.backTo(camBeach1);
        player.tap(zoomCannon, NoteCannonHatch);
        player.waitUntil([] { return isAtEnd(NoteCannonHatch); }, "the box is open");
        player.tap(note2);

        player.quest(Quest::PlaceLever_PlaceBall_FireCannon);
        player.use(Items::Lever, CannonTarget);
        player.use(Items::Ball, CannonTarget);
        // Lever and ball both go onto CannonTarget first. The pull is then made on
        // CannonLeverPlaced, a different element from the lever that was picked up.
        player.slide(CannonLeverPlaced, 1);
        player.waitUntil([] { return zoomHideout->usable; }, "the cannon has fired", 10);

        player.quest(Quest::SolveFinalPuzzle_GetPortalKey);
        player.back();
        player.wait(4);
        player.tap(zoomHideout);
        player.clue({.question =
                         "Nine tiles with signs lie on the chest's lid beside a chart of nine signs. How is the "
                         "lid opened?",
                     .puzzle = camHideout,
                     .shownIn = {camHideout},
                     .answer = "Tap two tiles to change their places, until every tile's sign stands where the chart "
                               "shows it",
                     .notes = {"t5level13Note3"}});
        const std::vector<int> current = finalPuzzleCurrent;
        // The exchanges are not written out as the other boards' moves are; they are worked out
        // from the tiles and their present arrangement.
        player.swapTiles(ChestTile_List, finalPuzzleCurrent);
        (void)current;
        player.waitUntil([] { return PortalKeyPickUp->usable && isAtEnd(ChestTop); }, "the lid is open", 10);
        player.tap(PortalKeyPickUp);

        player.quest(Quest::PlacePortalKey);
        player.back();
        // This retraces the way through the gate that the wheel opened at the start, and goes one
        // view further, to the portal.
        player.tap(zoomBeach2, zoomGate, zoomBarrel, zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        player.tap(Portal);
    }
};

} // namespace

// Walkthrough154 sits in an unnamed namespace, so other source files reach this route only through
// this specialization, chosen by the level's number.
template <>
void walkThrough<154>(Player& player) {
    Walkthrough154::play(player);
}

} // namespace tolvane
