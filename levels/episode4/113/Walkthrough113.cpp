/*
 * Plays level 113 from its first puzzle to the portal through a Player that taps, drags, slides
 * and waits. Each quest is announced, its puzzle is described as a clue and then solved with fixed
 * moves, and a wait on the scene's own state holds the script until the result shows. The order is
 * binding: keys won at one storey of the temple go into the panel's slots to bring up the next,
 * and are taken out again for later use. Each back() must undo the zooms made before it, or the
 * next tap starts from the wrong view.
 */
#include "levels/episode4/113/Level113.h"
#include "tools/player/Player.h"

namespace tolvane {
namespace {

// Deriving from Level113 lets these functions name its elements and stops without qualification.
// All of them are static, so no instance is made here.
struct Walkthrough113 : Level113 {
    // Waits for rest after each tap, the last one included, so no tap is sent to a turning amphora
    // and the caller finds it settled.
    static void tapTimes(Player& player, const Element* amphora, int times) {
        for (int i = 0; i < times; ++i) {
            player.tap(amphora);
            player.waitUntil([amphora] { return atRest(amphora); }, "the amphora has turned");
        }
    }
    /// A band turns the other way from the finger's drag across it, 0.3 of a turn for each unit; it is turned home the
    /// short way round, and settles on its stop.
    static void turnBand(Player& player, const Element* band) {
        // A drag that falls short or long leaves the band on a neighbouring stop, and is made good with another.
        for (int drag = 0; drag < 4 && band->commited != 0; ++drag) {
            // Past the half turn the band goes on to 1, otherwise it goes back to 0. At 0.75 the
            // turn is +0.25, at 0.25 it is -0.25, and at exactly 0.5 it goes back by 0.5.
            const float turn = band->commited > 0.5f ? 1 - band->commited : -band->commited;
            // Dividing by 0.3 turns the wanted change into finger units, and the minus sign
            // cancels the band's reversal: a turn of +0.25 needs a drag of about -0.83.
            player.drag(band, {-turn / 0.3f, 0});
            // The loop's test and the next drag's length both read commited, so the band must have
            // come to rest on it first.
            player.waitUntil([band] { return band->current == band->commited; }, "the band has settled");
        }
        // After four drags the loop gives up, and it is this check that reports a band still away
        // from home.
        player.expect(band->commited == 0, "the band is home");
    }
    /// A tub turns with a drag to the right, a tenth of a turn for each unit, in strokes that keep the finger on the
    /// screen, until it has turned its slot round to the front.
    static void turnTub(Player& player, const Element* tree) {
        while (tree->current < TreeTurned) player.drag(tree, {0.8f, 0});
    }
    // Compares exactly, so a temple or handle that is merely close to the stop does not count as
    // having arrived.
    static bool templeAt(float stop) { return templeMove->current == stop && handle00->current == stop; }

    static void play(Player& player) {
        player.quest(Quest::SolveTopPuzzle_GetKey1);
        player.tap(zoomTemple1Door, zoomTemple1);
        player.clue({.question = "How must the three bands of the amphora on the top storey be turned, so that its "
                                 "cabinet opens?",
                     .puzzle = cam_zoomTemple1,
                     .shownIn = {cam_zoomTemple1Door},
                     .answer = "Each band round until its gold leaf faces the front, the three leaves one over the "
                               "other above the gold notch on the cabinet",
                     .notes = {"t4level4Note1"}});
        turnBand(player, amphoraSlideBot00);
        turnBand(player, amphoraSlideMid00);
        turnBand(player, amphoraSlideTop00);
        // The key is tapped just after this, so the script must not go on before the cabinet
        // stands open.
        player.waitUntil([] { return isAtEnd(amphoraStand00); }, "the cabinet has opened");
        player.tap(key00PickUp);

        player.aside();
        player.tap(Pot12);
        player.tap(note1);

        player.quest(Quest::PlaceKey1);
        // Undoes the two zooms into the top storey, since the panel is entered from the main view.
        player.back(2);
        player.tap(zoomPanel);
        player.clue({.question = "The lectern's handle stands at one pip, and the temple's top storey, numbered one, "
                                 "stands at the curb. Which slots must hold keys to let it rise to the storey of two "
                                 "pips, and to that of three?",
                     .puzzle = cam_zoomPanel,
                     .shownIn = {camMain},
                     .answer = "For two pips, the slot beside the lower bolt; for three, both slots beside the upper "
                               "bolt. Any key fits any slot"});
        // Key1 goes beside the lower bolt for now, which is enough for the middle stop. It is
        // taken out again once Key2 has been won.
        player.use(Items::Key1, keyTarget02);

        player.quest(Quest::SolveMiddleLeftPuzzle_GetKey2);
        // The slide ends near the stop rather than on it, and templeAt then waits until handle and
        // temple have both settled.
        player.slide(handle00, 0.52f);
        player.waitUntil([] { return templeAt(MiddleStop); }, "the second storey stands at the curb");
        player.tap(zoomTemple2Door, zoomTemple2, zoomTemple2amphoraL);
        player.clue({.question = "How many taps does each of the three amphorae of the left cabinet need?",
                     .puzzle = cam_zoomTemple2amphoraL,
                     .shownIn = {cam_zoomTemple2},
                     .answer = "None for the left one, one for the middle one and two for the right one: then all "
                               "three stand upright, as on the cabinet's plaques"});
        tapTimes(player, amphoraL1, 1);
        tapTimes(player, amphoraL2, 2);
        player.waitUntil([] { return isAtEnd(amphoraStand01); }, "the left cabinet has opened");
        player.tap(keyPickUp01);

        player.aside();
        // Leaves the left cabinet's view alone. The view of the second storey stays open for the
        // notes and for the zoom to the right cabinet.
        player.back();
        player.tap(gardenNote2);
        player.tap(note2);

        player.quest(Quest::SolveMiddleRightPuzzle_GetPortalKey);
        player.waitUntil([] { return isAtEnd(amphoraPrisonBars00); }, "the bars have risen");
        player.tap(zoomTemple2amphoraR);
        player.clue({.question = "How can the three amphorae of the right cabinet be stood upright, when a tap on the "
                                 "right one turns all three by a quarter?",
                     .puzzle = cam_zoomTemple2amphoraR,
                     .shownIn = {cam_zoomTemple2},
                     .answer = "For example two taps on the right one, then three on the left one and two on the "
                               "middle one"});
        // The two taps on the right one carry the other two round by half a turn as well, so the
        // counts for the left and middle ones below already allow for that.
        tapTimes(player, amphoraR2, 2);
        tapTimes(player, amphoraR0, 3);
        tapTimes(player, amphoraR1, 2);
        player.waitUntil([] { return isAtEnd(amphoraStand02); }, "the right cabinet has opened");
        player.tap(portalKeyPickUp);

        player.quest(Quest::PlaceKey2);
        // Three views are open above the panel: the storey's door, the storey and the right
        // cabinet. Leaving them brings the script back to the lectern with its slots.
        player.back(3);
        // Tapping the slot takes Key1 back out, since the lowest storey needs both slots beside
        // the upper bolt filled.
        player.tap(keyTarget02);
        player.use(Items::Key1, keyTarget00);
        player.use(Items::Key2, keyTarget01);

        player.quest(Quest::SolveBottomPuzzle);
        player.slide(handle00, 0.02f);
        player.waitUntil([] { return templeAt(BottomStop); }, "the third storey stands at the curb");
        player.tap(zoomTemple3Door);
        // The handle is let go at 0.58, and the wait below gives the door time to cover the rest
        // by itself.
        player.slide(temple3DoorHandle, temple3Door, 0.58f);
        player.waitUntil([] { return isAtEnd(temple3Door); }, "the door has sunk");
        player.tap(zoomTemple3);
        player.clue({.question = "In which order must the six amphorae on the shelf be broken, so that the bars "
                                 "before the portal rise?",
                     .puzzle = cam_zoomTemple3,
                     .shownIn = {cam_zoomTemple3Door},
                     .answer = "By the pips before them, from one to six: the lower middle, the upper left, the lower "
                               "right, the upper right, the lower left and last the upper middle",
                     .notes = {"t4level4Note2"}});
        // Walks a copy of the list, so the order holds even if the level alters its own list while
        // the amphorae break.
        for (Element* amphora : std::vector(amphoraBreakList)) {
            player.tap(amphora);
            player.wait(0.6f);
        }
        player.waitUntil([] { return isAtEnd(amphoraPrisonBars01); }, "the bars before the portal have risen");

        player.aside();
        player.back(2);
        // Both keys are taken back from the panel, because the slots in the two tubs need them
        // next.
        player.tap(keyTarget00);
        player.tap(keyTarget01);
        player.back();
        player.clue(
            {.question = "The two maples by the landing turn in their tubs once the portal key is taken. What "
                         "brings up the stone before them?",
             .puzzle = camMain,
             .shownIn = {camMain},
             .answer =
                 "A key in the slot in each tub's soil behind its trunk, which the turn brings round to the front",
             .notes = {"t4level4Note2"}});
        // Both tubs are turned before either key is used, as a slot can be reached only once it
        // has come round to the front.
        turnTub(player, treeLeft);
        turnTub(player, treeRight);
        player.use(Items::Key1, keyTarget04);
        player.use(Items::Key2, keyTarget03);
        player.waitUntil([] { return isAtEnd(note3Area); }, "the stone has risen");
        player.tap(note3);

        player.quest(Quest::PlacePortalKey);
        // The portal key has been carried since the right cabinet, so all that remains is the way
        // down from the main view.
        player.tap(zoomPanel, zoomTemple3Door, zoomTemple3, zoomPortal);
        player.use(Items::PortalKey, portalKeyTarget);
        player.tap(portal);
    }
};

} // namespace

template <>
void walkThrough<113>(Player& player) {
    Walkthrough113::play(player);
}

} // namespace tolvane
