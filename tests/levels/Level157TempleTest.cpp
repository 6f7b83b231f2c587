/*
 * Drives the temple's machines through the events a player's finger would cause, then checks the
 * element values, stamps, quests and inventory slots that follow. All tests but one build a
 * BareTemple, which stands the elements on plain objects and starts the rules; the exception loads
 * the scene itself to measure where the disc slots lie. The elements and puzzle tables are static
 * members of the level, so tests read them through Level, and the fixture's constructor and
 * destructor bracket their use. A test usually sends a drag, tap or turn, then runs enough time
 * for the motion to settle, because many parts ignore input while they move. The last test goes
 * round the input and works on the bytes of the save.
 */
#include "app/Game.h"
#include "core/SaveBlock.h"
#include "core/controller/Steps.h"
#include "engine/io/Binary.h"
#include "engine/platform/Input.h"
#include "engine/platform/Loop.h"
#include "engine/render/Camera.h"
#include "levels/episode5/157/Level157.h"
#include "tests/support/Damage.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

namespace tolvane {
namespace {

using Level = Level157;
using Items = Level157::Items;
using Quest = Level157::Quest;

// Compares within LevelBase's tolerance, for values that arrive by gliding or by circling the
// valve. Tests use EXPECT_EQ instead where a part has to land exactly on its end.
bool near(const Element* element, float value) {
    return LevelBase::closeEnough(element->current, value);
}

// A quest counts as solved here as soon as it is not open, so the answer says nothing about how it
// came to be closed.
bool solved(QuestName quest) {
    return !LevelBase::isQuestOpen(quest);
}

/// The level's elements as its start leaves the temple's machines, each on an object of its own, and an eye at the
/// origin looking ahead, before which the valve's seat stands.
struct BareTemple : LevelLogic<Level> {
    // The elements are given their objects first, because the lines after it reach through
    // gameObject to place the valve's seat and the markers.
    BareTemple() {
        standIn(elements);
        // circleValve turns the seat's world position into a screen point through this camera, so
        // it has to exist before any valve test runs.
        CameraControls::mainCamera = &SceneObject::create("eye").add<Camera>();
        Level::I3ValveTarget->gameObject->setPosition({0, 0, 20});
        // Each slab's markers a little apart, so that where a tile lies tells its place.
        for (const ElementList* markers : {&Level::B1PosList, &Level::B2PosList, &Level::B3PosList})
            for (std::size_t m = 0; m < markers->size(); ++m)
                (*markers)[m]->gameObject->setLocalPosition({0.02f * float(m), 0, 0});
        startRules();
        Level::arrange();
        standIn(Level::camMain);
    }
    // The camera pointer is static and would otherwise outlive this fixture and carry over into
    // the next test.
    ~BareTemple() {
        CameraControls::mainCamera = nullptr;
        leaveBareLevel();
    }

    // Calls the level's handlers directly, with no frame passing. A test that needs time to go by
    // follows it with step or run.
    static void send(InteractionEventType type) { levelRow<Level>(0).delegates.processEvent(type); }
    /// Lets go of a turning part where the finger has brought it.
    static void turnTo(Element* element, float value) {
        element->focused = true;
        // The value is written before the events are sent, so the Drag and DragEnd handlers
        // already find the part where the finger has brought it. The pointer's difference plays no
        // part here, unlike in a drag.
        LevelBase::stateSet(element, value, false);
        send(InteractionEventType::Drag);
        send(InteractionEventType::DragEnd);
        element->focused = false;
    }
    /// Drags a rotator by the finger's sideways travel that brings it to this value.
    static void turnRotator(Element* rotator, float to) { drag(rotator, {(to - rotator->commited) / 0.4f, 0}); }
    /// Drags the placed valve round its seat by so many turns, clockwise for a positive count, a frame a step.
    static void circleValve(float turns) {
        // The pointer circles this screen point at a radius of 120.
        const Vec2 centre =
            CameraControls::mainCamera->worldToScreenPoint(Level::I3ValveTarget->gameObject->position()).xy();
        // At 48 frames a turn the pointer moves at most 7.5 degrees a frame, so the direction of
        // each small step is never in doubt. For 2.6 turns this gives int(124.8) + 1 = 125 steps.
        // The added one also keeps the division below from dividing by zero when the count is
        // tiny.
        const int frames = int(std::abs(turns) * 48) + 1;
        Level::valvePlaced->focused = true;
        // Frame 0 puts the pointer at its starting angle, so there is one more position than there
        // are steps.
        for (int frame = 0; frame <= frames; ++frame) {
            const float angle = -2 * float(M_PI) * turns * float(frame) / float(frames);
            Input::postMove(centre + 120 * Vec2{std::cos(angle), std::sin(angle)});
            // The frame passes between the posted move and the Drag event, so that the handler
            // works from the pointer's new position.
            Loop::step();
            send(InteractionEventType::Drag);
        }
        send(InteractionEventType::DragEnd);
        Level::valvePlaced->focused = false;
    }
    /// Lays a tile of a slab at a place and turn through its buttons, as a player taps them.
    static void lay(const Level::TileSums& board, int tile, int place, int turn) {
        // The tile has to be selected first, since the arrows and the rotate button act on the
        // selected tile alone.
        tap(board.tiles[std::size_t(tile)]);
        run(0.3f);
        // Each press moves the tile by one place, and the 0.6 seconds let the button come back to
        // rest, as a press on a button still down is ignored. The place must lie in the tile's own
        // range: at either end of it a press changes nothing, and this loop would never finish.
        while (board.position[std::size_t(tile)] != place) {
            tap(board.position[std::size_t(tile)] < place ? board.right : board.left);
            run(0.6f);
        }
        // A turn is either 0 or 1, so one press is enough to change it.
        if (board.rotation[std::size_t(tile)] != turn) {
            tap(board.rotate);
            run(0.6f);
        }
    }

    const TempDataFolder folder;
    // A deque leaves its elements where they are when it grows at the end, so pointers taken to
    // earlier ones stay valid; a vector could move them.
    std::deque<Element> elements;
};

// The door and the paddles behind it

TEST(Level157Temple, ThePaddlesLightTheirLampsOnTheirOwnCountOfFlips) {
    BareTemple level;
    // A paddle moves by -0.7 of the vertical travel, counted from its committed value, so the
    // travel is worked out backwards: going from 0 to 1 takes 1 / -0.7, about -1.43. The run
    // afterwards lets it reach its end.
    const auto flip = [](Element* paddle, float to) {
        BareTemple::drag(paddle, {0, (to - paddle->commited) / -0.7f});
        BareTemple::run(0.6f);
    };
    struct Case {
        Element* paddle;
        Element* lamp;
        int flips;
    };
    for (const Case& test :
         {Case{Level::I1Paddle0, Level::I1Highlight0, 3}, Case{Level::I1Paddle1, Level::I1Highlight1, 1},
          Case{Level::I1Paddle2, Level::I1Highlight2, 5}}) {
        for (int flip_ = 1; flip_ <= test.flips; ++flip_) {
            // Checked ahead of each flip, so a lamp that lit one flip too soon would fail here.
            EXPECT_FALSE(LevelBase::wasStamped(test.lamp)) << test.flips << " flips, before flip " << flip_;
            // Odd flips go out to 1 and even ones back to 0. As 3, 1 and 5 are all odd, each
            // paddle is left standing out when its lamp lights.
            flip(test.paddle, flip_ % 2 == 1 ? 1 : 0);
        }
        EXPECT_TRUE(LevelBase::wasStamped(test.lamp)) << test.flips;
    }
    EXPECT_EQ(Level::I1PuzzlePhase0, 3);
    EXPECT_EQ(Level::I1PuzzlePhase2, 5);
    // Later flips change nothing, and a paddle let go at the middle falls back.
    flip(Level::I1Paddle1, 0);
    // Paddle 1 has now gone back and out once more, yet its phase stays at 1, the count it needed.
    flip(Level::I1Paddle1, 1);
    EXPECT_EQ(Level::I1PuzzlePhase1, 1);
    flip(Level::I1Paddle1, 0.5f);
    EXPECT_EQ(Level::I1Paddle1->current, 0);
    // The middle belongs to the lower end: 0.5 falls back to 0, while 0.51 is enough to carry on
    // to 1.
    flip(Level::I1Paddle1, 0.51f);
    EXPECT_EQ(Level::I1Paddle1->current, 1);
}

TEST(Level157Temple, TheHandleGoesAsFarAsThePaddlesLetItAndOnlyTheLampsLitHoldItAtItsEnd) {
    BareTemple level;
    const auto flip = [](Element* paddle, float to) {
        BareTemple::drag(paddle, {0, (to - paddle->commited) / -0.7f});
        BareTemple::run(0.6f);
    };
    // Returns how far the handle got while still held, read before DragEnd because letting go sets
    // it gliding. The handle moves 0.4 for each unit of travel, so a full pull takes 1 / 0.4 =
    // 2.5. The travel is not corrected for the committed value, so the handle must be at 0 when
    // this is called.
    const auto pull = [](float to) {
        Level::I1Handle->focused = true;
        CameraControls::difference = {to / 0.4f, 0, 0};
        BareTemple::send(InteractionEventType::Drag);
        BareTemple::step();
        const float held = Level::I1Handle->current;
        BareTemple::send(InteractionEventType::DragEnd);
        Level::I1Handle->focused = false;
        CameraControls::difference = {};
        return held;
    };
    // Paddle 0 once out leaves its lamp dark; the others are lit.
    flip(Level::I1Paddle0, 1);
    flip(Level::I1Paddle1, 1);
    // One paddle not standing out is enough to stop the handle at 0.05, though the finger asks for
    // the whole way.
    EXPECT_FLOAT_EQ(pull(1), 0.05f) << "paddle 2 still at rest";
    BareTemple::run(0.5f);
    EXPECT_EQ(Level::I1Handle->current, 0);
    // These five flips light paddle 2's lamp and leave it standing out. Paddle 0 has had only one
    // of its three, so it stands out with its lamp dark.
    for (float to : {1.0f, 0.0f, 1.0f, 0.0f, 1.0f}) flip(Level::I1Paddle2, to);
    EXPECT_FALSE(LevelBase::wasStamped(Level::I1Slider));
    EXPECT_FLOAT_EQ(pull(1), 1) << "every paddle stands out";
    BareTemple::run(0.5f);
    EXPECT_EQ(Level::I1Handle->current, 0) << "one lamp is dark, so the handle springs back";
    EXPECT_FALSE(LevelBase::wasStamped(Level::TikiHouse_0));

    // The second and third flips of paddle 0, which light the last lamp and leave the paddle out.
    flip(Level::I1Paddle0, 0);
    flip(Level::I1Paddle0, 1);
    BareTemple::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::I1Slider)) << "all lamps lit open the cover";
    // Lit lamps do not replace the paddles' positions: with paddle 2 back in, the handle is
    // stopped at 0.05 again although the cover is open.
    flip(Level::I1Paddle2, 0);
    EXPECT_FLOAT_EQ(pull(1), 0.05f);
    BareTemple::run(0.5f);
    flip(Level::I1Paddle2, 1);
    // Let go at 0.6, past the middle, the handle runs on to 1 by itself, and with every lamp lit
    // it now stays there.
    pull(0.6f);
    BareTemple::run(1);
    EXPECT_EQ(Level::I1Handle->current, 1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::TikiHouse_0));
    EXPECT_TRUE(LevelBase::wasStamped(Level::TikiHouseHeap));
    EXPECT_TRUE(Level::zoomTikkiHouse->usable);
    EXPECT_TRUE(solved(Quest::SolvePuzzleI1));
    EXPECT_EQ(LevelBase::openQuests.front(), Quest::GetHammer_BreakPlanks1_BreakRampLogs);
}

TEST(Level157Temple, TheDoorSwingsToTheNearerEndAndLetsGoOfItsGripOnlyPastNineTenths) {
    BareTemple level;
    // The finger holds doorI1Target, but the value belongs to DoorI1, so the travel is worked out
    // from the door's committed value.
    const auto open = [](float to) {
        BareTemple::drag(Level::doorI1Target, {0, (to - Level::DoorI1->commited) / 0.4f});
        BareTemple::step();
    };
    open(0.4f);
    BareTemple::run(0.5f);
    EXPECT_EQ(Level::DoorI1->current, 0);
    // 0.7 is past the middle but short of 0.9. One frame after the release the grip is therefore
    // still usable and the zoom is not; the two change over while the door glides on to 1.
    open(0.7f);
    EXPECT_TRUE(Level::doorI1Target->usable);
    EXPECT_FALSE(Level::zoomI1->usable);
    BareTemple::run(0.5f);
    EXPECT_EQ(Level::DoorI1->current, 1);
    EXPECT_FALSE(Level::doorI1Target->usable);
    EXPECT_TRUE(Level::zoomI1->usable);
}

// The turning discs

TEST(Level157Temple, AButtonPressPassesTilesAcrossTheJunctionsThatHaveOneEmptySide) {
    BareTemple level;
    BareTemple::tap(Level::I2Button);
    // Entry t is the slot that tile t lies in, and each disc owns four slots in a row: 0 to 3 on
    // disc 0, 4 to 7 on disc 1, 8 to 11 on disc 2. Tile 5 has gone from slot 2 to slot 8, so from
    // disc 0 to disc 2.
    EXPECT_EQ(Level::I2PuzzleCurrent, (std::vector<int>{6, 10, 3, 9, 0, 8})) << "tile 5 to disc 2, none at disc 1";
    BareTemple::step();
    BareTemple::tap(Level::I2Button);
    EXPECT_EQ(Level::I2PuzzleCurrent[5], 8) << "the button is still down";
    BareTemple::run(0.6f);
    BareTemple::tap(Level::I2Button);
    EXPECT_EQ(Level::I2PuzzleCurrent[5], 2) << "and back it goes";
    BareTemple::run(0.6f);

    // Disc 1 a quarter round faces disc 0 with slot 4; disc 0 three quarters round with slot 0, where tile 4 lies.
    BareTemple::turnTo(Level::I2Disc1, 0.25f);
    BareTemple::turnTo(Level::I2Disc0, 0.75f);
    BareTemple::run(1);
    BareTemple::tap(Level::I2Button);
    // Tile 4 has crossed from slot 0 on disc 0 to slot 4 on disc 1, and nothing else has moved.
    EXPECT_EQ(Level::I2PuzzleCurrent, (std::vector<int>{6, 10, 3, 9, 4, 2}));
    BareTemple::run(0.6f);
    // Now slot 4 of disc 1 faces slot 3 of disc 0, and both hold a tile.
    BareTemple::turnTo(Level::I2Disc0, 0.5f);
    BareTemple::run(1);
    BareTemple::tap(Level::I2Button);
    // Slot 3 holds tile 2 and slot 4 holds tile 4. With no empty side to receive a tile, the press
    // leaves the table as it was.
    EXPECT_EQ(Level::I2PuzzleCurrent, (std::vector<int>{6, 10, 3, 9, 4, 2}));
    // Every tile lies where its slot is.
    BareTemple::step();
    for (std::size_t tile = 0; tile < Level::I2TileList.size(); ++tile)
        EXPECT_EQ(Level::I2TileList[tile]->gameObject->position(),
                  Level::I2SlotList[std::size_t(Level::I2PuzzleCurrent[tile])]->gameObject->position());
}

// A disc let go just short of a whole turn is on its way back to its first stop, and a press then reads it there: a
// stop numbered 4 would find no facing slot and pass tile 5 onto disc 1.
TEST(Level157Temple, ADiscSettlingTowardAWholeTurnCountsAsAtItsFirstStop) {
    BareTemple level;
    BareTemple::turnTo(Level::I2Disc2, 0.97f);
    BareTemple::step();
    // Without this guard the test could pass for the wrong reason, on a disc that had already come
    // to rest at 0.
    ASSERT_FALSE(near(Level::I2Disc2, 0)) << "it is still on its way";
    // 0.97 of a turn is 3.88 quarters, nearest to the fourth, and the fourth quarter is stop 0
    // again.
    EXPECT_EQ(Level::I2StopOf(Level::I2Disc2), 0);
    BareTemple::tap(Level::I2Button);
    EXPECT_EQ(Level::I2PuzzleCurrent[5], 8);
    // -1 stands for a slot without a tile.
    EXPECT_EQ(Level::I2TileIn(4), -1);
}

TEST(Level157Temple, TheDiscsAreSolvedInElevenMovesAndThenHoldStill) {
    BareTemple level;
    // A quarter turn of a disc, or a press of the button.
    constexpr int Press = -1;
    // A pair holds a disc and a signed number of quarter turns. Press cannot be mistaken for a
    // disc, as those are numbered 0 to 2, and the second number is not used with it.
    const std::pair<int, int> moves[] = {{0, 1}, {0, 1}, {Press, 0}, {1, -1}, {2, 1},    {Press, 0},
                                         {0, 1}, {2, 1}, {Press, 0}, {0, 1},  {Press, 0}};
    for (const auto& [disc, quarters] : moves) {
        // Checked before every move, the last included, so the first ten moves are shown not to be
        // enough.
        EXPECT_FALSE(LevelBase::wasStamped(Level::I2Lock0));
        if (disc == Press) {
            BareTemple::tap(Level::I2Button);
        } else {
            Element* turned = Level::I2DiscList[std::size_t(disc)];
            // Reckoned from the committed value, so turns add up: the two opening moves take disc
            // 0 half a turn on from where it stood.
            BareTemple::turnTo(turned, turned->commited + 0.25f * float(quarters));
        }
        // A disc has to settle and the button has to rise before the next move, or a press could
        // be ignored.
        BareTemple::run(1);
    }
    EXPECT_TRUE(Level::I2Solved());
    EXPECT_TRUE(LevelBase::wasStamped(Level::I2Lock0));
    EXPECT_TRUE(LevelBase::wasStamped(Level::I2Lock1));
    ASSERT_TRUE(Level::valvePickup->usable);

    const std::vector<int> laid = Level::I2PuzzleCurrent;
    BareTemple::tap(Level::I2Button);
    const float turned = Level::I2Disc0->commited;
    BareTemple::turnTo(Level::I2Disc0, turned + 0.25f);
    BareTemple::step();
    EXPECT_EQ(Level::I2PuzzleCurrent, laid);
    EXPECT_TRUE(near(Level::I2Button, 0)) << "the button is inert";
    // turnTo did write a new value, so the old committed one shows that the release was not
    // accepted.
    EXPECT_EQ(Level::I2Disc0->commited, turned) << "and so are the discs";
    BareTemple::tap(Level::valvePickup);
    EXPECT_EQ(CameraControls::inventory[0]->itemId, int(Items::Valve));
    EXPECT_TRUE(solved(Quest::SolvePuzzleI2_GetValve));
}

// In the scene, at every stop of the discs, the slots that the button passes tiles between are the ones that meet at
// each junction: the nearest pair of slots of the two discs.
TEST(Level157Temple, TheSlotsThatTheButtonJoinsAreTheOnesThatMeetInTheScene) {
    const TempDataFolder folder;
    // The loaded scene supplies the slots' true positions here, which the plain objects of
    // BareTemple could not.
    startLevel(157);
    const auto at = [](int slot) { return Level::I2SlotList[std::size_t(slot)]->gameObject->position(); };
    // Tries all 16 pairs of a slot on one disc with a slot on the other and keeps the closest.
    // Disc 1, for example, contributes slots 4 to 7.
    const auto nearestPair = [&](int disc, int other) {
        std::pair<int, int> best{-1, -1};
        float shortest = Infinity;
        for (int s = disc * 4; s < disc * 4 + 4; ++s)
            for (int o = other * 4; o < other * 4 + 4; ++o)
                if (const float gap = length(at(s) - at(o)); gap < shortest) {
                    shortest = gap;
                    best = {s, o};
                }
        return best;
    };
    for (int stop = 0; stop < Level::I2Stops; ++stop) {
        SCOPED_TRACE(stop);
        // Every disc is put at the same stop, so one pass checks a whole row of the facing table.
        // In play the discs may stand at different stops, and each then takes its slot from the
        // row of its own: disc 1 at stop 1 offers slot 4 while disc 0 at stop 3 offers slot 0.
        for (Element* disc : Level::I2DiscList) LevelBase::stateSet(disc, 0.25f * float(stop));
        // The slots' objects need a frame to follow the values just set.
        Loop::step();
        const Level::FacingSlots& facing = Level::I2FacingSlots[stop];
        EXPECT_EQ(nearestPair(1, 0), std::make_pair(facing.s1, facing.b));
        EXPECT_EQ(nearestPair(2, 0), std::make_pair(facing.s2, facing.a));
    }
    // There is no fixture here to do it, so the test has to leave the level itself.
    leaveBareLevel();
}

// The valve and its gauges

TEST(Level157Temple, OnlyTheValveSetsOnItsSeatAndATurnFillsTheLitGauge) {
    BareTemple level;
    CameraControls::takeItem(Items::Key1);
    CameraControls::takeItem(Items::Valve);
    // The wrong item on the seat and the right item in the wrong place are both tried first, and
    // neither may put the valve up.
    BareTemple::use(Items::Key1, Level::I3ValveTarget);
    BareTemple::use(Items::Valve, Level::I2Button);
    EXPECT_FALSE(Level::valvePlaced->visible);
    BareTemple::use(Items::Valve, Level::I3ValveTarget);
    EXPECT_TRUE(Level::valvePlaced->visible);
    EXPECT_FALSE(Level::I3ValveTarget->usable);

    BareTemple::run(1.1f);
    ASSERT_TRUE(near(Level::I3Highlight0, 1)) << "the first lamp lights as the level starts";
    // At 0.4 a turn, a gauge takes 2.5 turns to fill. The later tests circle 2.6 times, a little
    // more than needed, and the gauge stops at 1.
    BareTemple::circleValve(1);
    EXPECT_NEAR(Level::I3Progress0->current, 0.4f, 0.02f) << "a turn fills two fifths";
    // Two turns back from 0.4 would lead to -0.4, but the gauge stops at 0. The unlit gauge beside
    // it is not touched by any of this.
    BareTemple::circleValve(-2);
    EXPECT_EQ(Level::I3Progress0->current, 0) << "and turning back empties it, no further";
    EXPECT_EQ(Level::I3Progress1->current, 0);
}

TEST(Level157Temple, TheGaugesFilledLastToFirstReleaseTheBallAndAnyFilledEarlyRunDry) {
    BareTemple level;
    // Puts the valve on its seat directly, without the item being fetched and used.
    Level::valvePlaced->visible = true;
    BareTemple::run(0.3f);
    BareTemple::tap(Level::I3Button);
    BareTemple::run(0.9f);
    EXPECT_TRUE(near(Level::I3Highlight0, 1)) << "a press while the first lamp lights moves no light";

    // The first gauge filled first: all run dry while it is full, and for a second after.
    BareTemple::circleValve(2.6f);
    EXPECT_TRUE(near(Level::I3Progress0, 1));
    BareTemple::step();
    EXPECT_LT(Level::I3Progress0->current, 1);
    BareTemple::run(1.2f);
    EXPECT_EQ(Level::I3Progress0->current, 0);

    // The last, then the middle, then the first: nothing drains, and the ball comes out.
    BareTemple::tap(Level::I3Button);
    // The lamp must have finished lighting before the next press, as one made too early is
    // ignored. Two presses take the light from the first gauge to the last.
    BareTemple::run(0.6f);
    BareTemple::tap(Level::I3Button);
    BareTemple::run(0.6f);
    ASSERT_TRUE(near(Level::I3Highlight2, 1));
    BareTemple::circleValve(2.6f);
    // Each press moves the light one gauge onward and from the last round to the first. Going from
    // the last gauge to the middle one therefore takes two presses by way of the first, and going
    // from the middle to the first takes two by way of the last.
    BareTemple::tap(Level::I3Button);
    BareTemple::run(0.6f);
    ASSERT_TRUE(near(Level::I3Highlight0, 1)) << "the light goes round to the first";
    BareTemple::tap(Level::I3Button);
    BareTemple::run(0.6f);
    BareTemple::circleValve(2.6f);
    BareTemple::tap(Level::I3Button);
    BareTemple::run(0.6f);
    BareTemple::tap(Level::I3Button);
    BareTemple::run(0.6f);
    ASSERT_TRUE(near(Level::I3Highlight0, 1));
    EXPECT_FALSE(LevelBase::wasStamped(Level::CannonballPickup));
    BareTemple::circleValve(2.6f);
    BareTemple::step();
    for (const Element* gauge : Level::I3ProgressList) EXPECT_TRUE(near(gauge, 1));
    EXPECT_TRUE(LevelBase::wasStamped(Level::CannonballPickup));
    ASSERT_TRUE(Level::CannonballPickup->usable);
    BareTemple::tap(Level::I3Button);
    BareTemple::step();
    EXPECT_TRUE(near(Level::I3Button, 0)) << "the button is spent";
    BareTemple::tap(Level::CannonballPickup);
    EXPECT_TRUE(solved(Quest::PlaceValve_SolvePuzzleI3_GetCannonBall));
}

TEST(Level157Temple, TheMiddleGaugeFullBeforeTheLastDrainsThemAll) {
    BareTemple level;
    BareTemple::run(1.1f);
    // Sets the gauges directly to the state in question: the middle one full while the last is
    // only half filled.
    LevelBase::stateSet(Level::I3Progress1, 1);
    LevelBase::stateSet(Level::I3Progress2, 0.5f);
    BareTemple::step();
    EXPECT_LT(Level::I3Progress1->current, 1);
    EXPECT_LT(Level::I3Progress2->current, 0.5f);
    EXPECT_FLOAT_EQ(Level::I3Progress0->gameObject->localScale().z, Level::I3Progress0->current);
}

// The rotators by the portal

TEST(Level157Temple, EachRotatorOffItsZeroBarsTheTrackAndTheLastOneTheWholeOfIt) {
    BareTemple level;
    BareTemple::step();
    EXPECT_FLOAT_EQ(Level::I4Tile->max, -0.1f);
    // The tile moves by -0.4 of the vertical travel, so -2.5 asks for the whole track. The limit
    // of -0.1 lets it go nowhere, and yet does not pull it below 0.
    BareTemple::drag(Level::I4Tile, {0, -2.5f});
    EXPECT_EQ(Level::I4Tile->current, 0) << "the tile cannot go back past its start";

    // The test in the loop compares before it counts down, so the body runs from the last rotator
    // to number 1. Rotator 0 is left off its zero on purpose.
    for (std::size_t r = Level::I4RotatorList.size(); r-- > 1;) {
        // A rotator let go near a whole turn settles there and counts as at zero.
        BareTemple::turnRotator(Level::I4RotatorList[r], 0.95f);
        BareTemple::run(0.3f);
        EXPECT_EQ(Level::I4RotatorList[r]->current, 0) << r;
    }
    BareTemple::step();
    // With rotator 0 alone off its zero, the tile may travel 0.7 of the track.
    EXPECT_FLOAT_EQ(Level::I4Tile->max, 0.7f);
    // Held step by step rather than through drag, so that the value can be read before the tile is
    // let go.
    Level::I4Tile->focused = true;
    CameraControls::difference = {0, -2.5f, 0};
    BareTemple::send(InteractionEventType::Drag);
    EXPECT_FLOAT_EQ(Level::I4Tile->current, 0.7f);
    BareTemple::send(InteractionEventType::DragEnd);
    Level::I4Tile->focused = false;
    CameraControls::difference = {};
    // Off its start the tile holds the rotators.
    BareTemple::turnRotator(Level::I4Rotator0, 0);
    EXPECT_FLOAT_EQ(Level::I4Rotator0->current, 0.2f);
    BareTemple::run(0.3f);
    // The tile is past the middle, but the far end is barred, so it runs back instead, at 2 a
    // second: 0.3 seconds take it from 0.7 to about 0.1, and the next 0.3 bring it home.
    EXPECT_NEAR(Level::I4Tile->current, 0.7f - 0.3f * 2, 0.02f);
    BareTemple::run(0.3f);
    EXPECT_EQ(Level::I4Tile->current, 0);
}

TEST(Level157Temple, WithEveryRotatorAtZeroTheTileSlidesToTheNearerEndAndOpensTheFalls) {
    BareTemple level;
    for (Element* rotator : Level::I4RotatorList) LevelBase::stateSet(rotator, 0);
    BareTemple::step();
    EXPECT_EQ(Level::I4Tile->max, 1);
    // Let go at exactly half, the tile falls back to 0; the second try at 0.55 carries it over to
    // the far end.
    BareTemple::drag(Level::I4Tile, {0, -0.5f / 0.4f});
    BareTemple::run(0.5f);
    EXPECT_EQ(Level::I4Tile->current, 0);
    EXPECT_FALSE(Level::zoomBcross->usable);
    BareTemple::drag(Level::I4Tile, {0, -0.55f / 0.4f});
    BareTemple::run(0.5f);
    EXPECT_EQ(Level::I4Tile->current, 1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::waterfallDoor));
    EXPECT_TRUE(Level::zoomBcross->usable);
    EXPECT_TRUE(solved(Quest::SolvePuzzleI4));
}

// The slab puzzles

TEST(Level157Temple, TheSlabsAskForColumnSumsAndOpenOneAfterAnother) {
    BareTemple level;
    BareTemple::step();
    EXPECT_EQ(Level::tileSums[0].columnSums(), (std::vector<int>{3, 2, 0}));
    EXPECT_TRUE(LevelBase::wasStamped(Level::PuzzleSlabB1)) << "the first slab rises";
    EXPECT_FALSE(LevelBase::wasStamped(Level::PuzzleSlabB2)) << "the others wait sunk";
    EXPECT_FALSE(LevelBase::wasStamped(Level::PuzzleSlabB3));

    // The place and turn of each tile that solve a slab, with the next slab and its zoom that the
    // solution brings up. Both are null for the last slab, which has nothing after it.
    struct Layout {
        std::vector<int> places, turns;
        Element* next;
        Element* zoom;
    };
    // Places are numbered through the whole slab rather than from each tile's own start. On the
    // second slab tile 0 may lie at 0 to 2 and tile 1 begins at 3, so 1, 3, 8, 10 gives every tile
    // a place in its own range.
    const Layout layouts[] = {{{1, 3, 4}, {0, 0, 0}, Level::PuzzleSlabB2, Level::zoomB2},
                              {{1, 3, 8, 10}, {0, 0, 0, 0}, Level::PuzzleSlabB3, Level::zoomB3},
                              {{1, 6, 9, 10}, {1, 0, 0, 0}, nullptr, nullptr}};
    for (std::size_t b = 0; b < std::size(layouts); ++b) {
        SCOPED_TRACE(b);
        const Level::TileSums& board = Level::tileSums[b];
        const Layout& layout = layouts[b];
        // Cleared by hand, so that the check after solving shows the solution itself made the zoom
        // usable.
        if (layout.zoom) layout.zoom->usable = false;
        EXPECT_FALSE(LevelBase::wasStamped(board.hintSlab));
        for (std::size_t tile = 0; tile < layout.places.size(); ++tile)
            BareTemple::lay(board, int(tile), layout.places[tile], layout.turns[tile]);
        BareTemple::step();
        EXPECT_TRUE(board.solved());
        EXPECT_TRUE(LevelBase::wasStamped(board.hintSlab));
        EXPECT_LT(board.slab->direction, 0) << "the slab sinks";
        if (layout.next) {
            EXPECT_TRUE(LevelBase::wasStamped(layout.next));
            EXPECT_TRUE(layout.zoom->usable);
        }
        BareTemple::run(3);
        EXPECT_FALSE(board.slab->visible) << "down, with its hint up";
        EXPECT_TRUE(board.hintSlab->visible);
        // Each tile lies on the marker of its place, turned as it was laid.
        for (std::size_t tile = 0; tile < board.tiles.size(); ++tile) {
            const SceneObject& laid = *board.tiles[tile]->gameObject;
            EXPECT_EQ(laid.localPosition(),
                      board.positions[std::size_t(board.position[tile])]->gameObject->localPosition());
            // A turn of 1 is 180 degrees about z. Comparing by angle leaves room for rounding.
            EXPECT_LT(angleBetween(laid.localRotation(), Quat::euler({0, 0, 180.0f * float(layout.turns[tile])})),
                      0.01f);
        }
    }
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolvePuzzleB1_SolveKeyPuzzleB1_GetKey1)) << "the keys close those";
}

TEST(Level157Temple, TheSlabButtonsMoveOnlyASelectedTileWithinItsRangeAndOnlyFromRest) {
    BareTemple level;
    const Level::TileSums& board = Level::tileSums[1];
    BareTemple::tap(board.right);
    BareTemple::run(0.6f);
    // The layout the slab starts with, its tiles three places apart.
    EXPECT_EQ(board.position, (std::vector<int>{0, 3, 6, 9})) << "no tile is selected";
    BareTemple::tap(board.tiles[0]);
    BareTemple::run(0.3f);
    BareTemple::tap(board.left);
    BareTemple::run(0.6f);
    EXPECT_EQ(board.position[0], 0) << "at its lowest place";
    BareTemple::tap(board.right);
    BareTemple::step();
    BareTemple::tap(board.right);
    EXPECT_EQ(board.position[0], 1) << "the second press came while the button was down";
    BareTemple::run(0.6f);
    BareTemple::tap(board.right);
    BareTemple::run(0.6f);
    // The tile is already at 2, and the next place, 3, belongs to tile 1's range, so this press
    // does nothing.
    BareTemple::tap(board.right);
    BareTemple::run(0.6f);
    EXPECT_EQ(board.position[0], 2) << "at its highest place";
    BareTemple::tap(board.tiles[3]);
    BareTemple::run(0.3f);
    EXPECT_EQ(board.selectedTile(), 3) << "the other tile is let go";
    EXPECT_EQ(board.tiles[0]->current, 0);
    BareTemple::tap(board.rotate);
    BareTemple::run(0.6f);
    EXPECT_EQ(board.rotation, (std::vector<int>{0, 0, 0, 1}));
}

// The doors of buttons, the keys and the counterweight

TEST(Level157Temple, EachDoorOpensToItsPatternOrItsOppositeAndReleasesItsCrossedKey) {
    BareTemple level;
    BareTemple::run(0.5f);
    for (const Level::KeyDoor& panel : Level::keyDoors) EXPECT_FALSE(panel.opens()) << "all buttons out";

    struct Case {
        std::size_t door;
        bool opposite;
        Element* key;
        Items item;
        QuestName quest;
    };
    // The keys are crossed between the second and third doors: door 1 releases key 3 and door 2
    // releases key 2. Door 1 is tried with the opposite of its pattern, the others with the
    // pattern itself, so both ways of opening are covered.
    const Case cases[] = {
        {0, false, Level::key1Pickup, Items::Key1, Quest::SolvePuzzleB1_SolveKeyPuzzleB1_GetKey1},
        {1, true, Level::key3Pickup, Items::Key3, Quest::SolvePuzzleB3_SolveKeyPuzzleB3_GetKey3},
        {2, false, Level::key2Pickup, Items::Key2, Quest::SolvePuzzleB2_SolveKeyPuzzleB2_GetKey2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.door);
        const Level::KeyDoor& panel = Level::keyDoors[test.door];
        EXPECT_FALSE(test.key->usable);
        const std::vector<int> pattern =
            test.opposite ? complementOf(panel.pattern) : std::vector<int>(panel.pattern.begin(), panel.pattern.end());
        BareTemple::setButtons(panel.buttons, pattern);
        EXPECT_TRUE(LevelBase::wasStamped(panel.door));
        EXPECT_TRUE(test.key->usable);
        EXPECT_FALSE(panel.zoom->usable);
        BareTemple::tap(test.key);
        EXPECT_TRUE(solved(test.quest));
        // The keys are picked up in the order of the doors, so each lands in the slot with its
        // door's number; slot 1, for instance, holds Key3.
        EXPECT_EQ(CameraControls::inventory[test.door]->itemId, int(test.item));
    }
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::PlaceKeys_RaiseChest_GetPortalKey));
}

TEST(Level157Temple, ADoorOpensTheFrameItsLastButtonLeavesRestOrComesHome) {
    BareTemple level;
    const Level::KeyDoor& panel = Level::keyDoors[0];
    std::vector<int> pattern(panel.pattern.begin(), panel.pattern.end());
    // The pattern wants button 8 in, so it is left out here and pressed as the last step, which
    // makes that one tap complete the pattern.
    pattern[8] = 0;
    BareTemple::setButtons(panel.buttons, pattern);
    BareTemple::tap(Level::buttonB1_8);
    BareTemple::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::DoorB1)) << "going in counts at once";

    std::vector<int> opposite = complementOf(Level::keyDoors[1].pattern);
    // The opposite pattern wants button 8 out, so it starts in. The tap sends it on its way out,
    // and the door waits until it has arrived.
    opposite[8] = 1;
    BareTemple::setButtons(Level::buttonB2_List, opposite);
    BareTemple::tap(Level::buttonB2_8);
    BareTemple::step();
    EXPECT_FALSE(LevelBase::wasStamped(Level::DoorB2)) << "coming out counts once home";
    BareTemple::run(0.3f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::DoorB2));
}

TEST(Level157Temple, AnyKeyFillsAnyHoleAndTheThirdFreesTheLever) {
    BareTemple level;
    for (Items key : {Items::Key1, Items::Key2, Items::Key3}) CameraControls::takeItem(key);
    BareTemple::use(Items::Key2, Level::key1Target);
    EXPECT_TRUE(Level::key1Placed->visible);
    EXPECT_FALSE(Level::key1Target->usable);
    BareTemple::use(Items::Key1, Level::key1Target);
    // Key1 was taken first and so lies in slot 0; finding it still there shows that the refused
    // use did not consume it.
    EXPECT_TRUE(CameraControls::inventory[0].has_value()) << "a filled hole takes no other key";
    BareTemple::use(Items::Key1, Level::key3Target);
    EXPECT_FALSE(Level::Lever->usable);
    EXPECT_FALSE(LevelBase::wasStamped(Level::leverBaseKeys));
    // The keys now sit in holes of other numbers, Key2 in the first, Key3 in the second and Key1
    // in the third: only the number of filled holes counts.
    BareTemple::use(Items::Key3, Level::key2Target);
    EXPECT_TRUE(LevelBase::wasStamped(Level::leverBaseKeys));
    EXPECT_TRUE(LevelBase::wasStamped(Level::LeverBaseAnimated));
    EXPECT_TRUE(Level::Lever->usable);
    for (const auto& slot : CameraControls::inventory) EXPECT_FALSE(slot.has_value());
}

TEST(Level157Temple, TheLeverPulledPastNineTenthsLiftsTheChestWhoseLidFreesThePortalKey) {
    BareTemple level;
    // Frees the lever directly, without the three keys being placed.
    Level::Lever->usable = true;
    BareTemple::drag(Level::Lever, {-0.45f / 0.4f, 0});
    BareTemple::run(0.6f);
    EXPECT_EQ(Level::Lever->current, 0);

    Level::Lever->focused = true;
    // Asks for 0.95, just past the 0.9 at which the lever fires. It is held step by step, because
    // firing has to be seen before the release.
    CameraControls::difference = {-0.95f / 0.4f, 0, 0};
    BareTemple::send(InteractionEventType::Drag);
    BareTemple::step();
    EXPECT_FALSE(Level::Lever->usable) << "it fires during the pull";
    for (Element* part : {Level::counterRopeL, Level::counterRopeR, Level::platformL, Level::platformR,
                          Level::counterLockL, Level::counterLockR})
        EXPECT_TRUE(LevelBase::wasStamped(part));
    EXPECT_TRUE(Level::zoomChests->usable);
    // The travel drops to 0.6 before the finger lets go, but a lever that has fired still runs on
    // to its end.
    CameraControls::difference = {-0.6f / 0.4f, 0, 0};
    BareTemple::send(InteractionEventType::DragEnd);
    Level::Lever->focused = false;
    CameraControls::difference = {};
    BareTemple::run(2);
    EXPECT_EQ(Level::Lever->current, 1);
    EXPECT_FLOAT_EQ(Level::counterRopeL->gameObject->localScale().z, 0.3f);
    EXPECT_FLOAT_EQ(Level::counterRopeR->gameObject->localScale().z, 6);

    // The finger holds ChestHandle while the value belongs to PkeyChestTop, which moves by -0.4 of
    // the vertical travel: opening from 0 to 0.8 takes a travel of -2.
    const auto lid = [](float to) {
        BareTemple::drag(Level::ChestHandle, {0, (to - Level::PkeyChestTop->commited) / -0.4f});
        BareTemple::run(1.2f);
    };
    EXPECT_FALSE(Level::PortalKeyPickup->usable);
    lid(0.8f);
    EXPECT_TRUE(Level::PortalKeyPickup->usable);
    lid(0.2f);
    EXPECT_FALSE(Level::PortalKeyPickup->usable) << "shut again";
    lid(1);
    BareTemple::tap(Level::PortalKeyPickup);
    EXPECT_TRUE(solved(Quest::PlaceKeys_RaiseChest_GetPortalKey));
    EXPECT_EQ(CameraControls::inventory[0]->itemId, int(Items::PortalKey));
}

// The save

TEST(Level157Temple, TheMachinesComeBackFromTheSaveAndADamagedOneIsRefused) {
    // templeFields names the fields once for both directions. Whether the block is built on a
    // writer or on a reader decides which way the bytes go, so saving and loading cannot differ in
    // their order.
    const auto written = [] {
        BinaryWriter writer;
        SaveBlock block(writer);
        Level::templeFields(block);
        return writer.bytes();
    };
    const auto read = [](const Bytes& bytes) {
        BinaryReader reader(bytes);
        SaveBlock block(reader);
        Level::templeFields(block);
    };
    Bytes saved;
    {
        // This level lives only inside the block, so the read below starts from freshly arranged
        // machines and not from the values just set.
        BareTemple level;
        BareTemple::tap(Level::I2Button);
        Level::I1PuzzlePhase2 = 4;
        Level::I3ResetTime = 3.5f;
        BareTemple::lay(Level::tileSums[2], 0, 2, 1);
        saved = written();
        // Three flip counts of 4 bytes, the disc table as a 4-byte count and six slots, the reset
        // time, then the places of the three slabs followed by their turns, each list with its own
        // count: 12 + 28 + 4 + 2 * (16 + 40) = 156 bytes.
        EXPECT_EQ(saved.size(), 12u + (4 + 6 * 4) + 4 + 2 * ((4 + 3 * 4) + 2 * (4 + 4 * 4)));
    }
    BareTemple level;
    read(saved);
    EXPECT_EQ(Level::I1PuzzlePhase2, 4);
    EXPECT_EQ(Level::I2PuzzleCurrent[5], 8);
    EXPECT_EQ(Level::I3ResetTime, 3.5f);
    EXPECT_EQ(Level::B3PuzzleCurrentPos[0], 2);
    EXPECT_EQ(Level::B3PuzzleCurrentRot[0], 1);
    // Writing the loaded state must give the same bytes again, which covers the fields not checked
    // one by one above.
    EXPECT_EQ(written(), saved);

    // Too many flips, two tiles in one slot, a slot that is none, a slab tile in its neighbour's range, half a turn.
    constexpr std::size_t Phase2 = 8, I2Tile5 = 12 + 4 + 5 * 4, B1Tile0 = 12 + 28 + 4 + 4,
                          B1Rot0 = B1Tile0 + 12 + 20 + 20 + 4;
    // The offsets follow the size reckoned above: the third flip count at 8, tile 5's slot at 36,
    // the first slab's tile 0 at 48 and its turn at 104. Slot 6 is already held by tile 0, slot 12
    // is one past the last, and a flip count of 6 exceeds the 5 that paddle 2 needs. The last
    // entry cuts off the final two bytes, in the middle of a value.
    const Bytes damaged[] = {
        withValueAt(saved, Phase2, 6),  withValueAt(saved, I2Tile5, 6), withValueAt(saved, I2Tile5, 12),
        withValueAt(saved, B1Tile0, 2), withValueAt(saved, B1Rot0, 2),  Bytes(saved.begin(), saved.end() - 2),
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) EXPECT_THROW(read(damaged[i]), DataError) << i;
}

} // namespace
} // namespace tolvane
