/*
 * Plays level 183 from the first boat trip to the walk through the portal, one stage to a method,
 * and checks on the way what must still be out of reach. The order in play matters, since the key
 * and levers fetched early are used in later stages. The boat ties the stages together: sail gives
 * headings from wherever the last course ended, so changing one course shifts those after it. The
 * puzzle stages share small helpers that turn stop numbers into slider positions, count rotator
 * turns or fill a picture.
 */
#include "levels/episode6/183/Level183.h"
#include "tools/player/Player.h"

#include <algorithm>

namespace tolvane {
namespace {

// Inheriting from Level183 lets these static methods use the level's elements and constants by
// their bare names.
struct Walkthrough183 : Level183 {
    static void play(Player& player) {
        fetchKey(player);
        fetchLevers(player);
        turnLevers(player);
        takeRightWay(player);
        takeLeftWay(player);

        player.quest(Quest::TravelToPortal_PlacePortalKey);
        sail(player, {Right, Forward, Forward});
        player.tap(zoomPortal);
        player.use(Items::PortalKey, PortalKeyTarget);
        // The ring leads out wherever the lit portal is touched: in the middle of its light as on its stones.
        player.tapMiddle(Portal);
    }

    static void sail(Player& player, std::initializer_list<Heading> course) {
        player.backTo(camBoat);
        for (Heading heading : course) {
            // The heading is itself the index of its button, so Heading and BoatButtonList must
            // keep the same order.
            player.tap(BoatButtonList[heading]);
            awaitBoat(player);
        }
    }

    static void awaitBoat(Player& player) {
        // The pause gives the pressed button time to go out of use. Without it the wait below
        // could end at once, on the state from before the order.
        player.wait(0.3f);
        player.waitUntil([] { return BoatButton0->usable; }, "the boat rests");
    }

    static void draw(Player& player, std::initializer_list<int> points) {
        for (int point : points) player.tap(I1ButtonList[point]);
        player.wait(0.3f);
    }

    static void fetchKey(Player& player) {
        player.quest(Quest::TravelToI1);
        player.tap(zoomBoat);
        player.expectOutOfReach(zoomI1);
        sail(player, {Forward, Right});

        player.aside();
        stepAshoreAsTheButtonSinks(player);
        tapPointTwice(player);

        player.quest(Quest::SolvePuzzleI1_GetPortalKey);
        player.tap(zoomI1);
        draw(player, {0, 2, 4, 6, 8, 4});
        draw(player, {2, 4, 8});
        player.tap(I1Button9);
        draw(player, {0, 2, 4, 3, 4, 6, 4, 5, 8});
        player.tap(PortalKeyPickup);
    }

    // The boat must already lie at I1. The closing back leaves the view again, so that
    // tapPointTwice can start by tapping zoomI1.
    static void stepAshoreAsTheButtonSinks(Player& player) {
        player.tapAtOnce(BoatButton0);
        player.tapAtOnce(zoomI1);
        player.wait(1);
        player.expect(CameraControls::getCurrentCamera() == camI1, "the player is ashore");
        player.back();
    }

    static void tapPointTwice(Player& player) {
        player.tap(zoomI1);
        player.settle();
        player.tapAtOnce(I1Button4);
        player.tapAtOnce(I1Button4);
        player.expect(std::ranges::count(I1Pressed, 4) == 0, "a second tap releases a sinking point");
        player.back();
    }

    static void fetchLevers(Player& player) {
        player.quest(Quest::TravelToI2);
        sail(player, {Left, Left});

        // The last pattern is part of what uncovers the third note.
        player.quest(Quest::SolvePuzzleI2_GetLevers);
        player.tap(zoomI2);
        for (int pattern : {1, 2, 0})
            for (int i = 0; i < 3; ++i) slideToStop(player, I2HandleList[i], I2Patterns[pattern][i], 2);
        player.tap(leverI3LPickup, leverI3RPickup);
    }

    static void slideToStop(Player& player, const Element* handle, int stop, int lastStop) {
        // Stops count from 0, so stop 1 of 3 is 1/3 and stop 3 is 1. The casts keep 1 / 3 from
        // becoming 0, and lastStop must not be 0.
        const float value = float(stop) / float(lastStop);
        if (!closeEnough(handle->current, value)) player.slide(handle, value);
    }

    static void turnLever(Player& player, const Element* lever, const Element* rotator, const Stops& sequence) {
        // Stop 1 is the half-way position 0.5 and stop 2 the end. Unlike slideToStop, this slides
        // even to a stop where the lever already stands.
        for (int stop : sequence) player.slide(lever, rotator, float(stop) / 2, {1, 0});
        player.wait(2.5f);
    }

    static void turnLevers(Player& player) {
        player.quest(Quest::TravelToI3Left);
        sail(player, {Right, Forward, Forward, Left});

        player.quest(Quest::PlaceLeverLeft_SolvePuzzleI3Left);
        player.tap(zoomI3L);
        // The levers go in crosswise: LeverR into the left base, and LeverL into the right one
        // further down.
        player.use(Items::LeverR, leverI3LBase);
        turnLever(player, leverI3LPlaced, leverI3LRotator, I3SequenceL);

        player.quest(Quest::TravelToI3Right);
        sail(player, {Right, Right});

        player.quest(Quest::PlaceLeverRight_SolvePuzzleI3Right);
        player.tap(zoomI3R);
        player.use(Items::LeverL, leverI3RBase);
        turnLever(player, leverI3RPlaced, leverI3RRotator, I3SequenceR);

        player.aside();
        sail(player, {Left, Left});
        player.tap(zoomI3L);
        // The note is tried before the lever is slid to 1 and tapped after it, so the slide must
        // stay between the two.
        player.expectOutOfReach(note3);
        player.slide(leverI3LPlaced, leverI3LRotator, 1, {1, 0});
        player.tap(note3);
        sail(player, {Right});
        giveTwoOrders(player);
        player.expectOutOfReach(zoomPortal);
        sail(player, {Back, Back, Back, Back});
        player.back();
        player.tap(zoomBoat);
        sail(player, {Forward, Forward, Forward, Right});
        player.tap(zoomI3R);
    }

    // The check holds only from where turnLevers has just sailed the boat, because there
    // BoatButton0 leads to StopPortal.
    static void giveTwoOrders(Player& player) {
        player.tapAtOnce(BoatButton0);
        player.tapAtOnce(BoatButton3);
        awaitBoat(player);
        player.expect(boatPos == StopPortal, "only the first order counts");
    }

    static void pull(Player& player, const Element* handle, int stepCount, std::initializer_list<int> steps) {
        for (int step : steps) slideToStop(player, handle, step, stepCount);
    }

    // The taps are counted from the turns given in from, and the scene is not read, so from must
    // match how the rotators really stand. Values in to must lie between 0 and 3, or the inner
    // loop might never end.
    static void setRotators(Player& player, const Element* handle, const Element* button, const QuarterTurns& from,
                            const QuarterTurns& to) {
        for (int i = 0; i < 5; ++i) {
            if (from[i] != to[i]) slideToStop(player, handle, i, 4);
            // Turns go one way and wrap round: from 3 to 1 takes two taps, by way of 0.
            for (int turns = from[i]; turns != to[i]; turns = (turns + 1) % 4) player.tap(button);
        }
    }

    static void takeRightWay(Player& player) {
        player.quest(Quest::TravelToA1);
        sail(player, {Left, Back, Right});

        player.aside();
        player.tap(zoomA1Cross);
        for (const Element* locked : {note1, zoomA2Cross, zoomA2, zoomA3}) player.expectOutOfReach(locked);
        player.tap(note1Crystals, note1, zoomA1);
        // Starts the puzzle, resets it and leaves. The pull that solves it compares with the
        // handle's real position, so it does not matter where the reset leaves the handle.
        pull(player, A1Handle, 3, {2});
        player.tap(A1Reset);
        player.backTo(camBoat);

        player.quest(Quest::SolvePuzzleA1);
        player.tap(zoomA1Cross, zoomA1);
        pull(player, A1Handle, 3, {3, 0, 1});

        player.quest(Quest::SolvePuzzleA2);
        player.back();
        player.tap(zoomA2Cross);
        for (const Element* locked : {zoomAelevator, zoomA3}) player.expectOutOfReach(locked);
        player.tap(zoomA2);
        pull(player, A2Handle, 4, {4, 2, 3, 0, 1});

        player.quest(Quest::SolvePuzzleA3);
        player.back();
        player.tap(zoomAelevator);
        player.expectOutOfReach(zoomI4R);
        player.tap(zoomA3);
        pull(player, A3Handle, 4, {2, 0, 2, 0, 4, 3, 4});

        player.quest(Quest::SolvePuzzleI4Right);
        player.back();
        player.tap(zoomI4R);
        setRotators(player, I4RHandle, I4RButton, {}, I4CorrectR);

        player.aside();
        setRotators(player, I4RHandle, I4RButton, I4CorrectR, I4SecretR);
    }

    /// Kind by kind wherever the columns allow it, since they fill from the bottom.
    static void build(Player& player, const Element* selector, const ElementList& buttons,
                      const std::vector<int>& picture) {
        // The last button stands for no column, so five buttons make four columns.
        const int columns = int(buttons.size()) - 1;
        for (int row = SymbolRows - 1; row >= 0; --row)
            for (int kind = 0; kind < SymbolKinds; ++kind)
                for (int column = 0; column < columns; ++column) {
                    // The picture is stored row by row: with four columns, column 1 of row 2 is
                    // cell 1 + 4 * 2 = 9. A cell whose number is no kind is passed over.
                    if (picture[column + columns * row] != kind) continue;
                    slideToStop(player, selector, kind, 2);
                    player.tap(buttons[column]);
                }
    }

    static void takeLeftWay(Player& player) {
        player.quest(Quest::TravelToB1);
        sail(player, {Left, Left});

        player.aside();
        player.tap(zoomB1Cross);
        for (const Element* locked : {note2, zoomB2Cross, zoomB2, zoomB3}) player.expectOutOfReach(locked);
        player.tap(note2RockDoor, note2, zoomB1);
        // This is one tap more than a column has rows, so the last one meets a full column.
        for (int i = 0; i <= SymbolRows; ++i) player.tap(B1Button0);
        player.tap(B1Button2);
        player.backTo(camBoat);

        player.quest(Quest::SolvePuzzleB1);
        player.tap(zoomB1Cross, zoomB1);
        build(player, B1Handle, B1ButtonList, symbolPictures[0]);

        player.quest(Quest::SolvePuzzleB2);
        player.back();
        player.tap(zoomB2Cross);
        for (const Element* locked : {zoomBelevator, zoomB3}) player.expectOutOfReach(locked);
        player.tap(zoomB2);
        build(player, B2Handle, B2ButtonList, symbolPictures[1]);

        player.quest(Quest::SolvePuzzleB3);
        player.back();
        player.tap(zoomBelevator);
        player.expectOutOfReach(zoomI4L);
        player.tap(zoomB3);
        build(player, B3Handle, B3ButtonList, symbolPictures[2]);

        player.quest(Quest::SolvePuzzleI4Left);
        player.back();
        player.tap(zoomI4L);
        setRotators(player, I4LHandle, I4LButton, {}, I4CorrectL);

        player.aside();
        setRotators(player, I4LHandle, I4LButton, I4CorrectL, I4SecretL);
        // The right-hand rotators were left at I4SecretR by takeRightWay, so this can only be
        // expected here, once both sides are set.
        player.expect(wasStamped(SuperSecretHint), "the hidden settings raise their stone");
    }
};

} // namespace

template <>
void walkThrough<183>(Player& player) {
    Walkthrough183::play(player);
}

} // namespace tolvane
