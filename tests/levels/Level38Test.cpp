#include "levels/episode2/38/Level38.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/LevelTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace tolvane {
namespace {

using Level = Level38;
using Quest = Level38::Quest;
using Context = Level38::RotationContext;

// Tests pick the falls by position: 0 and 1 belong to the two ground rows, 2 to the first push
// stone and 6 to the top stone.
const char* const SandNames[] = {"FallingSand2",     "FallingSand2 (1)", "FallingSand2 (3)", "FallingSand2 (4)",
                                 "FallingSand2 (5)", "FallingSand2 (6)", "FallingSand2 (7)"};

/// The tower's logic on stand-in parts: every bound object a box on a wall in front of the views, which all stand at
/// the origin and look at it, so that each can be touched from anywhere. The carousels' pieces have no box of their
/// own, as in the scene, where only the slots take the touch.
class Level38Test : public LevelTest {
protected:
    Level38Test() {
        levelBindsItsParts = true;
        Templates::define("PortalParticles", [](SceneObject&) {});
        // Twenty to a row, 1.6 apart, on a wall 40 ahead; the pieces stand below it, with no box to touch.
        standOnAWall(Level::bindings,
                     {.perRow = 20, .pitch = 1.6f, .rowPitch = 1.6f, .top = 11, .distance = 40, .size = 1.1f},
                     [this](const std::string& path, const std::string& name, Vec3 parent) -> std::optional<Vec3> {
                         // Names with _e are the carousel pieces. All share one place below the
                         // wall and have no size, so they cannot catch a touch meant for a slot;
                         // for other names nullopt leaves the place to the wall. The box is given
                         // its place relative to its parent, hence the subtraction.
                         if (name.find("_e") == std::string::npos) return std::nullopt;
                         const Vec3 at{0, -12, 40};
                         addBox(path, at - parent, Vec3::zero);
                         return at;
                     });
        decorate = [](SceneObject& root) {
            for (const char* name : SandNames) root.addChild(name).add<ParticleSystem>(ParticleSettings{});
        };
        init = [] { Level::init(); };
        onEvent = [](InteractionEventType type) { dispatchEvent<Level>(type); };
        onFields = [](SaveBlock& block) { Level::fields(block); };
        saveVersion = 2;
    }

    static bool solved(std::string_view quest) { return !isQuestOpen(quest); }
    static void walk(Element* zoom) {
        tap(zoom);
        settle();
    }
    static std::vector<int> labels(const Context& ctx) {
        std::vector<int> out;
        for (const Element* piece : ctx.rotationElements) out.push_back(Level::label(piece));
        return out;
    }
    /// Lays a ring's pieces in the order of these labels, taking for each the first unused piece of that label.
    static void arrange(Context& ctx, std::vector<int> wanted) {
        // Each piece taken is struck off the copy, so a repeated label, as in 2, 3, 3, 2, finds a
        // different piece each time. The ring gets the new order in one go at the end.
        ElementList left = ctx.rotationElements, laid;
        for (int label : wanted) {
            const auto it = std::ranges::find_if(left, [&](const Element* e) { return Level::label(e) == label; });
            // ASSERT_NE leaves this helper and not the calling test, so after a label that cannot
            // be met the ring keeps its old order.
            ASSERT_NE(it, left.end()) << label;
            laid.push_back(*it);
            left.erase(it);
        }
        ctx.rotationElements = laid;
    }
    /// Chooses the first slot of the inventory that holds something.
    static void selectAKey() {
        // The return ends the search at the first filled slot, so FAIL is reached when the whole
        // inventory is empty.
        for (int slot = 0; slot < int(CameraControls::inventory.size()); ++slot)
            if (CameraControls::inventory[slot].has_value()) return tapSlot(slot);
        FAIL() << "no key in hand";
    }
    static ParticleSystem& particles(const char* name) { return *SceneObject::find(name)->get<ParticleSystem>(); }
    /// A drag down the screen by so many pointer units; the screen's y runs up.
    static void dragDown(const Element* handle, float by, int steps = 10) { drag(handle, units(0, -by), steps); }
};

TEST_F(Level38Test, TheListsHoldEachFamilyInItsNumericOrderWhateverTheOrderOfTheSave) {
    start(38);
    EXPECT_EQ(CameraControls::registeredElements().size(), 265u);
    for (int k = 0; k < 6; ++k) {
        EXPECT_TRUE(Level::domList[k]->name.ends_with("dom" + std::to_string(k + 1)));
        EXPECT_TRUE(Level::domrList[k]->name.ends_with("domr" + std::to_string(k + 1)));
    }
    EXPECT_EQ(Level::dom1->name, "rightDominoes.dom1");
    // The first digit counts the place from 1 to 8 and the last is the piece's label, 2 for the
    // first four and 1 for the others.
    const char* fourth[] = {"e12", "e22", "e32", "e42", "e51", "e61", "e71", "e81"};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(Level::p3_eList[k]->name, std::string("p3Parent.p3_") + fourth[k]);
        EXPECT_EQ(Level::p3_List[k]->name, "p3Parent.p3_" + std::to_string(k + 1));
    }
    // The numbers skip 3, so a position in this list is not the window's number less one.
    EXPECT_EQ(Level::camWindowList,
              (ElementList{Level::camWindow1, Level::camWindow2, Level::camWindow4, Level::camWindow5}));
    EXPECT_EQ(Level::keyOnePlaced->name, "empTopBridge.topDomino1.keyTwoPlacement.keyOnePlaced");
    EXPECT_EQ(log.problems(), "");
}

// Four slots holding A, B, C and D, each case one step.
TEST_F(Level38Test, APieceInAHeldSlotStaysWhileTheOthersMoveOnAndTheLastFreeOneComesRound) {
    start(38);
    struct Case {
        int held;
        std::vector<int> after;
    };
    // Each entry names the piece, by its starting slot, that a slot holds after the step. With
    // nothing held A B C D becomes D A B C. With B held it becomes D B A C: A passes over the held
    // slot, and D, the last free piece, comes round to the front.
    const Case cases[] = {{-1, {3, 0, 1, 2}}, {0, {0, 3, 1, 2}}, {1, {3, 1, 0, 2}}, {3, {2, 0, 1, 3}}};
    Context& ring = Level::contexts[0];
    const ElementList start = ring.rotationElements;
    for (const Case& c : cases) {
        ring.rotationElements = start;
        // A solved ring stands still, so the flag is cleared before every step.
        ring.isFinished = false;
        for (int i = 0; i < 4; ++i) ring.rotationClickable[i]->focused = i == c.held;
        // Ten seconds in the past makes a turn due at once.
        Level::rotationTimestamp = LevelTime::time - 10;
        Level::updateContext(ring, true);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(ring.rotationElements[i], start[c.after[i]]) << c.held << " slot " << i;
        // The step restarts the timer from the present moment.
        EXPECT_EQ(Level::rotationTimestamp, LevelTime::time);
        if (c.held >= 0) {
            EXPECT_TRUE(wasStamped(start[c.held])) << "the held piece is pressed";
        }
    }
    // The slots are static, so a focus left behind would reach beyond this test.
    for (Element* slot : ring.rotationClickable) slot->focused = false;
}

TEST_F(Level38Test, WhichArrangementsSolveARing) {
    start(38);
    struct Case {
        int ring;
        std::vector<int> labels;
        bool solved;
    };
    // Ring 0 accepts its order started from another slot, as in 3, 4, 1, 2, and also 2, 1, 4, 3,
    // which read backwards is 3, 4, 1, 2. The rejected row for ring 2 has as many ones and twos as
    // the accepted one, so the order decides and not the count.
    const Case cases[] = {
        {0, {1, 2, 3, 4}, true},
        {0, {3, 4, 1, 2}, true},
        {0, {2, 1, 4, 3}, true},
        {0, {1, 3, 2, 4}, false},
        {1, {4, 5, 6, 1, 2, 3}, true},
        {1, {2, 1, 5, 4, 3, 6}, false},
        {2, {1, 2, 2, 2, 2, 1, 1, 1}, true},
        {2, {2, 1, 1, 1, 2, 2, 2, 1}, false},
    };
    for (const Case& c : cases) {
        Context& ring = Level::contexts[c.ring];
        ring.isFinished = false;
        arrange(ring, c.labels);
        // The step timer is far from due, so the ring is only judged.
        Level::rotationTimestamp = LevelTime::time;
        Level::updateContext(ring, true);
        EXPECT_EQ(ring.isFinished, c.solved) << "ring " << c.ring << " at " << testing::PrintToString(c.labels);
    }
    // The fourth floor's ring reads only the last digit: any piece of a kind will do in its place.
    Context& fourth = Level::contexts[2];
    fourth.isFinished = false;
    // The last digits read 1, 2, 2, 2, 2, 1, 1, 1, the accepted row from above, though the pieces
    // are out of their numeric order. No frame has run since the loop set the timer, so this call
    // judges without turning.
    fourth.rotationElements = {Level::p3_e81, Level::p3_e12, Level::p3_e42, Level::p3_e22,
                               Level::p3_e32, Level::p3_e61, Level::p3_e51, Level::p3_e71};
    Level::updateContext(fourth, true);
    EXPECT_TRUE(fourth.isFinished);
}

TEST_F(Level38Test, TheTwinRingsAreSolvedOnlyTogetherAndUntilThenBothKeepTurning) {
    start(38);
    walk(Level::leftInsideRightZoom);
    Context &first = Level::contexts[3], &second = Level::contexts[4];
    // The first ring alone is laid right while the second keeps its starting order.
    arrange(first, {2, 3, 3, 2});
    const ElementList firstBefore = first.rotationElements, secondBefore = second.rotationElements;
    // The extra tenth of a second makes sure that the period has run out and a turn has taken
    // place.
    wait(Level::TwinPeriod + 0.1f);
    EXPECT_FALSE(first.isFinished);
    EXPECT_FALSE(second.isFinished);
    EXPECT_NE(first.rotationElements, firstBefore);
    EXPECT_NE(second.rotationElements, secondBefore);
    EXPECT_FALSE(wasStamped(Level::leftKeyCover));

    // The first ring has turned away from its answer in the meantime, so it has to be laid again
    // along with the second.
    arrange(first, {2, 3, 3, 2});
    arrange(second, {2, 3, 3, 2});
    step();
    EXPECT_TRUE(first.isFinished);
    EXPECT_TRUE(second.isFinished);
    const ElementList solvedOrder = second.rotationElements;
    wait(2 * Level::TwinPeriod);
    EXPECT_EQ(second.rotationElements, solvedOrder) << "a solved ring stands still";
    EXPECT_TRUE(wasStamped(Level::leftKeyCover));
}

// At the first window, a finger kept on a slot through a step keeps its piece there; let go, the piece rises again.
TEST_F(Level38Test, AtItsWindowARingTurnsOnItsPeriodAndAHeldSlotKeepsItsPiece) {
    start(38);
    Context& ring = Level::contexts[0];
    const ElementList before = ring.rotationElements;
    wait(2 * Level::WindowPeriod);
    EXPECT_EQ(ring.rotationElements, before) << "out of sight the ring stands still";
    walk(Level::window1Zoom);
    EXPECT_EQ(Level::currentContext, 0);
    EXPECT_NE(ring.rotationElements, before) << "arrived after a long while, the ring steps at once";
    const ElementList arrived = ring.rotationElements;
    // Arriving made the ring step, so the timer is set anew and the next turn falls exactly one
    // period from here.
    Level::rotationTimestamp = LevelTime::time;
    press(onScreen(Level::p1_2));
    wait(Level::WindowPeriod + 0.05f);
    // The second slot is held, so this is the order 3, 1, 0, 2 from the test of single steps,
    // reached here by a real touch.
    EXPECT_EQ(ring.rotationElements, (ElementList{arrived[3], arrived[1], arrived[0], arrived[2]}));
    EXPECT_GT(arrived[1]->current, 0) << "the held piece is pressed in";
    release();
    // Out of sight the ring stands still, and its pieces glide onto their new slots.
    tapBack();
    settle();
    // The move back onto the slots takes time, and so does the rise of the piece that was held.
    wait(2);
    EXPECT_EQ(arrived[1]->current, 0) << "and rises when let go";
    for (int j = 0; j < 4; ++j)
        EXPECT_LT(length(ring.rotationElements[j]->gameObject->position() -
                         ring.rotationClickable[j]->gameObject->position()),
                  0.01f)
            << j;
    // With no slot held, L steps bring the ring back round.
    walk(Level::window1Zoom);
    const ElementList round = ring.rotationElements;
    Level::rotationTimestamp = LevelTime::time;
    // Four periods and a little more hold four turns, one for each slot, and not a fifth.
    wait(4 * Level::WindowPeriod + 0.05f);
    EXPECT_EQ(ring.rotationElements, round);
}

TEST_F(Level38Test, BothGroundRowsOpenTheDoorWhicheverFallsFirst) {
    // Each order needs its own start, because the stamps of a fallen row stay.
    for (bool leftFirst : {true, false}) {
        start(38);
        Element* first = leftFirst ? Level::dom1 : Level::domr1;
        Element* second = leftFirst ? Level::domr1 : Level::dom1;
        tap(first);
        settle();
        EXPECT_FALSE(first->usable);
        EXPECT_TRUE(particles(SandNames[leftFirst ? 0 : 1]).isEmitting());
        EXPECT_FALSE(wasStamped(Level::doorMainOut)) << "one row leaves the door shut";
        // The way in is tried while one row still stands; the view must not move to the tower's
        // entrance.
        tap(Level::towerEnterZoom);
        settle();
        EXPECT_NE(CameraControls::getCurrentCamera(), Level::camTowerEnter);
        tap(second);
        settle();
        EXPECT_TRUE(wasStamped(Level::doorMainOut));
        EXPECT_TRUE(solved(Quest::OpenDominoDoor));
        // Just the first stone of each row was tapped, so stamps on all six show that the fall ran
        // to the end.
        for (Element* stone : Level::domList) EXPECT_TRUE(wasStamped(stone));
        for (Element* stone : Level::domrList) EXPECT_TRUE(wasStamped(stone));
        tap(Level::towerEnterZoom);
        settle();
        EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camTowerEnter);
    }
}

TEST_F(Level38Test, ASolvedRingUncoversItsPushStoneWhoseFallOpensTheStairOnce) {
    start(38);
    walk(Level::step1Zoom);
    // With the stair shut, the same tap leads to the stones that have to fall; at the end of the
    // test it leads up the stair.
    tap(Level::step2Zoom);
    settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camW1D1) << "the stair leads to the standing stones";
    EXPECT_FALSE(Level::w1dominoPush->usable);

    // The ring is laid before the window is visited, so the first look at it already finds it
    // solved.
    arrange(Level::contexts[0], {1, 2, 3, 4});
    walk(Level::window1Zoom);
    EXPECT_TRUE(Level::contexts[0].isFinished);
    EXPECT_TRUE(wasStamped(Level::w1dominoCover));
    EXPECT_TRUE(Level::w1dominoPush->usable);
    settle();

    // Let go short of its catch, the stone stays where it was left.
    dragDown(Level::w1dominoPush, 0.5f);
    EXPECT_FALSE(wasStamped(Level::w1dominoPush));
    EXPECT_NEAR(Level::w1dominoPush->current, 0.5f, 0.05f);
    EXPECT_FALSE(particles(SandNames[2]).isEmitting());
    // The stone goes on from where it was left: 0.5 + 0.3 = 0.8 lies past the catch, which 0.5 did
    // not reach.
    dragDown(Level::w1dominoPush, 0.3f);
    EXPECT_TRUE(wasStamped(Level::w1dominoPush));
    EXPECT_TRUE(particles(SandNames[2]).isEmitting());
    EXPECT_TRUE(Level::dominoCheck1);
    // The quest and the stair follow the fall with a delay, unlike the sand and the check above.
    wait(1);
    EXPECT_TRUE(solved(Quest::OpenFirstFloor));
    EXPECT_TRUE(wasStamped(Level::w1d1));
    settle();

    // Up the stair: from the floor's step by the landing, once the stones lie still.
    walk(Level::step1Zoom);
    wait(2);
    tap(Level::step2Zoom);
    settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camStep2);
}

TEST_F(Level38Test, TheHeldLeverWindsTheUpperDoorFreesTheKeyAtOnceAndOpensItPastItsCatch) {
    start(38);
    press(onScreen(Level::leverTopDoor));
    moveTo(onScreen(Level::leverTopDoor) + units(0, -0.7f));
    wait(0.2f);
    EXPECT_GT(Level::towerDoorInsideTop->current, 0.01f);
    // The door is just past 0.01 here, so the key must not wait for the door's catch.
    EXPECT_TRUE(wasStamped(Level::item_portalKey)) << "the key is free long before the door is open";
    release();
    const float left = Level::towerDoorInsideTop->current;
    wait(2);
    EXPECT_EQ(Level::towerDoorInsideTop->current, left) << "let go early, the door stays part-open";
    EXPECT_EQ(Level::leverTopDoor->current, 0) << "and the lever springs back";
    EXPECT_FALSE(Level::topOutsideZoom->usable);

    tap(Level::portalKey);
    EXPECT_TRUE(solved(Quest::GetPortalKey));
    EXPECT_FALSE(Level::portalKey->usable);

    press(onScreen(Level::leverTopDoor));
    moveTo(onScreen(Level::leverTopDoor) + units(0, -0.7f));
    // The lever is held until the door has passed its catch. The limit of 1200 frames ends the
    // loop if the door never gets there, and the checks below then fail instead of the test
    // hanging.
    for (int frames = 0; Level::towerDoorInsideTop->current <= Level::DoorCatch && frames < 1200; ++frames) step();
    release();
    settle();
    EXPECT_TRUE(wasStamped(Level::towerDoorInsideTop));
    EXPECT_TRUE(Level::topOutsideZoom->usable);
    EXPECT_FALSE(Level::leverTopDoor->usable);
    wait(1);
    // Past the catch the door goes on to 1 without the lever.
    EXPECT_EQ(Level::towerDoorInsideTop->current, 1);
}

// A turn of the finger winds the lid by the turn alone, however many moves it takes.
TEST_F(Level38Test, TheWheelLidFollowsTheTurnAndPastItsCatchFreesTheFifthFloor) {
    // The same angle in twelve coarse moves or forty-eight fine ones must give the same lid, so
    // nothing may be gained or lost per move.
    for (int moves : {12, 48}) {
        start(38);
        circle(Level::wheelLid, -0.2f, moves, 80);
        EXPECT_NEAR(Level::wheelLid->current, 0.2f * Level::WheelLidPerTurn, 0.03f) << "clockwise, " << moves;
        // Clockwise turns count up and are negative here: 0.2 forward less 0.1 back leaves 0.1 of
        // a turn.
        circle(Level::wheelLid, 0.1f, moves, 80);
        EXPECT_NEAR(Level::wheelLid->current, 0.1f * Level::WheelLidPerTurn, 0.03f) << "and back, " << moves;
        EXPECT_FALSE(wasStamped(Level::wheelLid));
    }
    EXPECT_FALSE(Level::w5dominoPush->usable);
    // This goes on from the loop's last pass, which left the lid at a tenth of a turn; 0.25 more
    // makes 0.35 and passes the catch.
    circle(Level::wheelLid, -0.25f, 48, 80);
    EXPECT_TRUE(wasStamped(Level::wheelLid));
    EXPECT_TRUE(wasStamped(Level::w5dominoCover));
    EXPECT_TRUE(Level::w5dominoPush->usable);
    settle();
    wait(1);
    // The finger wound the lid only past its catch; the rest of the way to 1 it goes by itself.
    EXPECT_EQ(Level::wheelLid->current, 1);
}

TEST_F(Level38Test, TheKeysOpenTheTopStoneAndTheTopChainTheWayToThePortal) {
    start(38);
    // The right key: its cover dragged past its catch.
    EXPECT_FALSE(Level::rightKey->usable);
    dragDown(Level::rightKeyCover, 1.1f);
    EXPECT_FALSE(wasStamped(Level::rightKeyCover)) << "let go short of its catch";
    // The cover stays where the first drag left it, so 0.3 more, a drag far shorter than the
    // first, is enough to pass the catch.
    dragDown(Level::rightKeyCover, 0.3f);
    settle();
    EXPECT_TRUE(wasStamped(Level::rightKeyCover));
    tap(Level::rightKey);
    settle();
    EXPECT_TRUE(solved(Quest::GetKey2));
    // The left key: the twin rings solved.
    tap(Level::leftKey);
    EXPECT_FALSE(solved(Quest::GetKey1)) << "its cover is still shut";
    walk(Level::leftInsideRightZoom);
    arrange(Level::contexts[3], {2, 3, 3, 2});
    arrange(Level::contexts[4], {2, 3, 3, 2});
    step();
    wait(1); // the cut-away to the cover starts after a moment
    settle();
    tap(Level::leftKey);
    EXPECT_TRUE(solved(Quest::GetKey1));

    selectAKey();
    tap(Level::keyTwoPlacement);
    EXPECT_TRUE(Level::keyTwoPlaced->visible);
    EXPECT_FALSE(Level::topDominoPush->usable);
    // The second key is tried on the filled socket first. It is not used up there and stays
    // chosen, so the next tap can place it without choosing again.
    selectAKey();
    tap(Level::keyTwoPlacement);
    EXPECT_FALSE(Level::keyOnePlaced->visible) << "a socket takes one key";
    tap(Level::keyOnePlacement);
    EXPECT_TRUE(Level::keyOnePlaced->visible);
    EXPECT_TRUE(Level::topDominoPush->usable);
    settle();

    EXPECT_FALSE(Level::topMiddleFrontZoom->usable);
    // The top chain can be dragged only now that both keys are in; one key left the stone
    // unusable.
    dragDown(Level::topDominoPush, 1);
    step();
    EXPECT_TRUE(solved(Quest::OpenPortalRoom));
    EXPECT_TRUE(Level::topMiddleFrontZoom->usable);
    EXPECT_TRUE(particles(SandNames[6]).isEmitting());
}

TEST_F(Level38Test, TheCubesAtTheirStopsOpenTheThirdNoteOnlyAtRest) {
    start(38);
    // Both cubes start 0.05 from a stop, one above 0.5 and the other below 0.75, so one slides
    // down and the other up. The lid opens once they have arrived, not as soon as the nearest
    // stops are the right ones.
    Level::cubeLeft->current = Level::cubeLeft->commited = 0.55f;
    Level::cubeRight->current = Level::cubeRight->commited = 0.7f;
    step();
    EXPECT_FALSE(wasStamped(Level::note3Lid)) << "both still sliding";
    wait(1);
    EXPECT_EQ(Level::cubeLeft->commited, 0.5f);
    EXPECT_EQ(Level::cubeRight->commited, 0.75f);
    EXPECT_TRUE(wasStamped(Level::note3Lid));
    EXPECT_TRUE(Level::note3->usable);
}

Bytes writtenBlock() {
    return LevelLogic<Level>::writtenBlock();
}
void readBlock(const Bytes& bytes) {
    LevelLogic<Level>::readBlock(bytes);
}

TEST_F(Level38Test, TheBlockKeepsEachRingsOrderPeriodAndSolvedFlag) {
    start(38);
    walk(Level::window1Zoom);
    arrange(Level::contexts[0], {3, 4, 1, 2});
    arrange(Level::contexts[2], {1, 2, 2, 2, 2, 1, 1, 1});
    // The ring in view needs frames to be judged, so that the block carries a solved flag as well
    // as an order.
    wait(0.5f);
    ASSERT_TRUE(Level::contexts[0].isFinished);
    const std::vector<int> second = labels(Level::contexts[1]), fourth = labels(Level::contexts[2]);
    const float timer = Level::rotationTimestamp;
    // Set by hand so that the block holds a value that differs from a fresh start's.
    Level::dominoCheck2 = true;
    const Bytes saved = writtenBlock();

    start(38);
    EXPECT_FALSE(Level::contexts[0].isFinished);
    readBlock(saved);
    EXPECT_EQ(labels(Level::contexts[0]), (std::vector<int>{3, 4, 1, 2}));
    EXPECT_TRUE(Level::contexts[0].isFinished);
    EXPECT_EQ(labels(Level::contexts[2]), fourth);
    EXPECT_EQ(labels(Level::contexts[1]), second);
    // The link between the twin rings is a pointer, so after loading it has to point at the live
    // context.
    EXPECT_EQ(Level::contexts[3].sharedContext, &Level::contexts[4]);
    EXPECT_EQ(Level::contexts[2].neededPattern, (std::vector<std::vector<int>>{{1, 2, 2, 2, 2, 1, 1, 1}}));
    EXPECT_EQ(Level::currentContext, 0);
    EXPECT_EQ(Level::rotationTimestamp, timer);
    EXPECT_TRUE(Level::dominoCheck2);
    // Writing again right after reading must give the same bytes, which also covers the fields not
    // checked one by one.
    EXPECT_EQ(writtenBlock(), saved);
}

/// Where the fields of the first ring's record begin: after the context, the timer, the five pushes, the four checks
/// and the third note's two stops.
constexpr std::size_t FirstRing = 4 + 4 + 4 + 5 * 4 + 4 + 4 + 2 * 4;

TEST_F(Level38Test, ABlockThatTheGameCannotWriteIsRefused) {
    start(38);
    const Bytes sound = writtenBlock();
    // The bytes are copied out with memcpy because an offset into them need not be aligned for an
    // int.
    const auto intAt = [&](std::size_t at) {
        int value;
        std::memcpy(&value, sound.data() + at, 4);
        return value;
    };
    // FirstRing is 48. The slot count stands there and four slots follow from 52; the piece count
    // is at 68, with four pieces from 72, and the ring's speed is at 88.
    const std::size_t pieces = FirstRing + 4 + 4 * 4, speed = pieces + 4 + 4 * 4;
    struct Damage {
        const char* what;
        std::size_t at;
        int value;
    };
    // Each damage writes one int, so a speed of 0 is passed as the bits of that float.
    const float still = 0;
    int stillBits;
    std::memcpy(&stillBits, &still, 4);
    // There are five rings, 0 to 4, so 5 is the first number out of range. The push list must hold
    // five entries, and its count stands at byte 8, after the context and the timer.
    const Damage damages[] = {
        {"a carousel in view that does not exist", 0, 5},
        {"a push list of another length", 8, 4},
        {"a third note's stop past the last", FirstRing - 4, 5},
        {"a ring with a slot of another ring", FirstRing + 4, intAt(FirstRing + 8)},
        {"a ring with a piece twice", pieces + 4, intAt(pieces + 8)},
        {"a ring with a piece of another ring", pieces + 4, intAt(FirstRing + 4)},
        {"a ring with fewer pieces", pieces, 3},
        {"a ring that stands still", speed, stillBits},
    };
    for (const Damage& damage : damages) {
        // Every row damages a fresh copy in one place, so a refusal can be traced to that place.
        Bytes bad = sound;
        std::memcpy(bad.data() + damage.at, &damage.value, 4);
        EXPECT_THROW(readBlock(bad), DataError) << damage.what;
    }
    // After all the refusals the undamaged block must still load.
    readBlock(sound);
}

// The element table is filled again at every start, so a camera of the last start may share its address with one of
// this start's; the ring in view is taken from this start's own view.
TEST_F(Level38Test, ANewStartForgetsTheLastStartsView) {
    start(38);
    walk(Level::window1Zoom);
    EXPECT_EQ(Level::currentContext, 0);
    Element* const window = Level::camWindow1;
    // Both variables begin with the old start's values, so the null and the -1 checked below can
    // come only from the second start.
    Element* leftOver = window;
    int contextLeftOver = 0;
    // The values are read straight after Level::init, before a frame can replace them with this
    // start's own view.
    init = [&] {
        Level::init();
        leftOver = Level::lastFrameCamera;
        contextLeftOver = Level::currentContext;
    };
    start(38);
    EXPECT_EQ(Level::camWindow1, window) << "the new start's camera stands where the last one's did";
    EXPECT_EQ(leftOver, nullptr);
    EXPECT_EQ(contextLeftOver, -1);
}

} // namespace
} // namespace tolvane
