/*
 * Sends input events straight to Level48 and steps its clock by hand, then reads the level's
 * static fields to see which rules have fired. Nearly all the state is static, so a test keeps one
 * BareLevel alive to its end and calls that type's static helpers. A typical test moves an
 * element, lets some seconds run and only then expects the outcome, because many rules wait for an
 * animation to come to rest. The first test also pins the table of bindings, and the last one
 * passes the level's own save block through a write and a read.
 */
#include "levels/episode3/48/Level48.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/LevelLogic.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string_view>

namespace tolvane {
namespace {

using Level = Level48;
using Items = Level48::Items;
using Logic = LevelLogic<Level48>;

/// The level's elements, each on an object of its own at the scene's root, with no scene around them, set up as the
/// level's start sets them, and six empty slots to carry what is taken.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standInElements(Level::bindings, elements);
        Level::buildLists();
        startRules();
    }
    // A destructor's body runs before the members are destroyed, so the elements still exist while
    // the level lets go of them.
    ~BareLevel() { clearStandIns(); }

    /// One frame of a drag on `element`, the pointer having travelled `travel` since it went down; the frame runs too.
    static void drag(Element* element, Vec2 travel, bool release) {
        // The rules look for the focused element, so the focus has to be set before the event goes
        // out.
        element->focused = true;
        // This is the whole travel since the press and not the step of one frame, so repeating a
        // value means a pointer held still.
        CameraControls::difference = {travel.x, travel.y, 0};
        dispatchEvent<Level>(release ? InteractionEventType::DragEnd : InteractionEventType::Drag);
        LevelTime::time += LevelTime::deltaTime;
        dispatchEvent<Level>(InteractionEventType::Update);
        // The focus survives a frame that does not release, which makes the next call a
        // continuation of the same drag. On a release it is dropped only after the Update has run.
        element->focused = !release;
    }
    /// Holds the lift's lever at the top of its travel for this long, without letting go.
    static void holdLeverAtTop(float seconds) {
        // Each second of holding is 60 calls, so 6 seconds are 360 frames of one unbroken drag.
        // The last of them does not release either; a test that wants the lever let go must send
        // that itself.
        for (int frame = 0; frame < int(seconds * 60); ++frame) drag(Level::leverLiftZoom, {1, 0}, false);
    }
    static void placeTheGear() {
        // A failed ASSERT leaves only this helper: the gear is then not used and the calling test
        // goes on.
        ASSERT_TRUE(CameraControls::takeItem(Items::Gear, false, false));
        use(Items::Gear, Level::gearPlace);
    }

    // A deque does not move its elements when it grows at the end, so the pointers that the level
    // holds stay valid.
    std::deque<Element> elements;
};

TEST(Level48, TheSaveKeepsTheSceneInItsOrderAndTheListsGoByTheirNames) {
    ASSERT_EQ(Level::bindings.size(), 494u);
    // Samples from both ends and from between: an element inserted at place 100, say, would shift
    // the entries from 158 on and show roughly where the order broke.
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "camActionUp"},
        {1, "note1"},
        {32, "newP5Holder"},
        {158, "rightRiser.empHelp4.rotatorKeyHint4"},
        {200, "towerLeft.p5TetrisHolder.p5T1"},
        {228, "towerLeft.p5TetrisHolder.p5Square1.p5sqr1Click"},
        {291, "elevator.leverElevatorHolder.leverElevator.leverLiftZoom"},
        {305, "doorRight1.p1TetrisHolder.p1Square.sliderClick1"},
        {490, "portalGate"},
        {491, "portalGate.portalKeyPlaced"},
        {492, "portalGate.zadnji"},
        {493, "note2"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    std::set<std::string_view> names;
    for (const Binding& binding : Level::bindings) {
        // For "portalGate.zadnji" the last dot is at 10 and the name starts at 11. A path without
        // a dot gives npos, and npos + 1 wraps to 0, so the whole path is the name.
        const std::string_view path = binding.path;
        // The insertion reports false for a name already there. Parents do not tell two elements
        // apart, since the lists go by the last name alone.
        EXPECT_TRUE(names.insert(path.substr(path.rfind('.') + 1)).second) << path;
    }

    const BareLevel level;
    EXPECT_EQ(CameraControls::elementCount, 494);
    // Families gather by name across parents, and a bound parent stays out of its children's family.
    EXPECT_EQ(Level::noteList, (ElementList{Level::note1, Level::note2, Level::note3}));
    // The extra parentheses keep the macro from splitting the list at the commas inside its
    // braces.
    EXPECT_EQ(Level::p4show3_List, (ElementList{Level::p4show3_1, Level::p4show3_2, Level::p4show3_3}));
    // The order is by number: sorted as text, pot10 would come before pot6.
    EXPECT_EQ(Level::potList, (ElementList{Level::pot6, Level::pot10, Level::pot11, Level::pot13, Level::pot14,
                                           Level::pot15, Level::pot16}));
    EXPECT_EQ(Level::pot11_List, (ElementList{Level::pot11_1, Level::pot11_2, Level::pot11_3}));
    // The closing digits are read as one number, so 12 stands after 2 and not between 1 and 2.
    EXPECT_EQ(Level::camDoorRightViaList,
              (ElementList{Level::camDoorRightVia1, Level::camDoorRightVia2, Level::camDoorRightVia12}));
    EXPECT_EQ(Level::doorLeftList, ElementList{Level::doorLeft1});
    EXPECT_EQ(Level::empP5_List.size(), 25u);
    EXPECT_EQ(Level::empP5_List.back(), Level::empP5_25);
}

TEST(Level48, EveryBoardAsksForAsManyCellsAsItsBricksCover) {
    const BareLevel level;
    // If bricks covered 11 cells and the solution had 12, no placement could fill it. The sum does
    // not show that the bricks fit by shape, only that their areas agree.
    for (const Level::BrickBoard& board : Level::brickBoards) {
        std::size_t covered = 0;
        for (const Level::Brick& brick : board.bricks) covered += brick.cells.size();
        EXPECT_EQ(covered, board.solution.size());
        EXPECT_EQ(board.nodes->size(), std::size_t(board.size * board.size));
    }
    // Each line with studs asks for as many pressed tiles as it has studs on either side.
    for (const Level::TileBoard& board : Level::tileBoards)
        for (std::size_t line = 0; line < board.left.size(); ++line)
            EXPECT_EQ(board.left[line].size(), board.right[line].size());
}

TEST(Level48, EachTapOnTheSnowClearsOneHeapAndTheThirdUncoversThePlank) {
    const BareLevel level;
    EXPECT_FALSE(Level::item_Plank->usable);
    BareLevel::tap(Level::snowMove);
    // No time passes between these two taps, so the second one meets the first heap still on its
    // way and is lost.
    BareLevel::tap(Level::snowMove);
    EXPECT_TRUE(LevelBase::wasStamped(Level::snow1));
    EXPECT_FALSE(LevelBase::wasStamped(Level::snow2)) << "a heap that is still going takes no tap";
    // The second at the start of each round lets the heap before finish: snow1 before the tap that
    // takes snow2, snow2 before the one that takes snow3.
    for (Element* heap : {Level::snow2, Level::snow3}) {
        BareLevel::run(1);
        BareLevel::tap(Level::snowMove);
        EXPECT_TRUE(LevelBase::wasStamped(heap));
    }
    // The third heap has been stamped but has not finished, and the plank waits for its end, not
    // for the tap.
    EXPECT_FALSE(Level::item_Plank->usable);
    BareLevel::run(1);
    EXPECT_TRUE(Level::item_Plank->usable);
    EXPECT_FALSE(Level::snowMove->usable);
    BareLevel::tap(Level::item_Plank);
    EXPECT_FALSE(Level::plankZoom->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::PickUpPlank));
}

TEST(Level48, TheLiftAndItsGearsFollowTheLeverOnlyWithTheMiddleGearInPlace) {
    const BareLevel level;
    BareLevel::drag(Level::leverLiftZoom, {-1, 0}, false);
    BareLevel::drag(Level::leverLiftZoom, {-1, 0}, false);
    EXPECT_EQ(Level::leverElevator->current, 1);
    EXPECT_EQ(Level::elevator->current, 0) << "without the middle gear the lift stays";
    // The gear's value is cyclic. Turned back it stands between 0.9 and 1, and once released it
    // settles on 0, the other name of a full turn.
    EXPECT_LT(Level::gearLeft->current, 1) << "the left gear turns with the lever anyway";
    EXPECT_GT(Level::gearLeft->current, 0.9f);
    EXPECT_EQ(Level::gearRight->current, 0);
    BareLevel::drag(Level::leverLiftZoom, {-1, 0}, true);
    BareLevel::run(1);
    EXPECT_EQ(Level::leverElevator->current, 0.5f) << "the lever springs back to its middle";
    EXPECT_EQ(Level::gearLeft->current, 0) << "and the gear to its nearest tooth";

    BareLevel::placeTheGear();
    EXPECT_TRUE(Level::gearMiddlePlaced->visible);
    // Sixty frames at the lever's end carry the lift about 0.2 of its way. That is 0.033 above the
    // stop at 1/6, which is where it must go when released.
    for (int frame = 0; frame < 60; ++frame) BareLevel::drag(Level::leverLiftZoom, {-1, 0}, false);
    EXPECT_NEAR(Level::elevator->current, 0.2f, 0.01f);
    EXPECT_NE(Level::gearRight->current, 0);
    BareLevel::drag(Level::leverLiftZoom, {-1, 0}, true);
    BareLevel::run(2);
    // The comparison is exact because settling has to end on the stop's own value; only the moving
    // lift above is given a tolerance.
    EXPECT_EQ(Level::elevator->current, 1 / 6.0f) << "let go, the lift settles on its nearest stop";
}

TEST(Level48, TheLeverHeldAtTheTopForFiveSecondsInOnePullFreesTheThirdNote) {
    const BareLevel level;
    BareLevel::holdLeverAtTop(6);
    EXPECT_FALSE(LevelBase::wasStamped(Level::note3Hider)) << "not without the middle gear";
    // Ends the pull made without the gear, so that the next hold starts a new one.
    BareLevel::drag(Level::leverLiftZoom, {1, 0}, true);

    BareLevel::placeTheGear();
    BareLevel::holdLeverAtTop(3);
    BareLevel::drag(Level::leverLiftZoom, {1, 0}, true);
    EXPECT_EQ(Level::timeGoingLeftLever, 0) << "letting go starts the count again";
    BareLevel::holdLeverAtTop(3);
    // Away from the top the time is kept, though it does not grow.
    BareLevel::drag(Level::leverLiftZoom, {0, 0}, false);
    BareLevel::drag(Level::leverLiftZoom, {0, 0}, false);
    const float kept = Level::timeGoingLeftLever;
    // The bound is 2.9 and not 3, which leaves room for a few frames in which the lever is not yet
    // at the top.
    EXPECT_GT(kept, 2.9f);
    // About 3 seconds kept and 1 more make 4, short of the five; the 1.2 that follow bring it to
    // about 5.2 and free the note.
    BareLevel::holdLeverAtTop(1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::note3Hider));
    EXPECT_FALSE(Level::note3->usable);
    BareLevel::holdLeverAtTop(1.2f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3Hider));
    EXPECT_TRUE(Level::note3->usable);
    EXPECT_EQ(Level::timeGoingLeftLever, 0);
    BareLevel::holdLeverAtTop(1);
    EXPECT_EQ(Level::timeGoingLeftLever, 0) << "once the note is free the count stops";
}

TEST(Level48, OneBasementBoardLiftsTheCoverALittleAndBothFreeTheLeverThatRaisesTheTower) {
    const BareLevel level;
    // Setting the flag takes the place of playing the board; the rules notice it in the frames
    // that follow.
    Level::tetrisPuzzle2->solved = true;
    BareLevel::run(2);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::SolveTetris2));
    EXPECT_EQ(Level::bottomHider->current, 0.2f);
    EXPECT_FALSE(Level::leverBottom->usable);

    Level::tetrisPuzzle3->solved = true;
    BareLevel::run(3);
    EXPECT_TRUE(LevelBase::isAtEnd(Level::bottomHider));
    EXPECT_TRUE(Level::leverBottom->usable);
    // The cover and the lever do not depend on this quest: both have already moved on while it is
    // still open.
    EXPECT_TRUE(LevelBase::isQuestOpen(Level::Quest::SolveTetris3))
        << "seen from neither board, the second board's quest stays open";

    BareLevel::drag(Level::leverBottom, {0, 0.5f}, false);
    EXPECT_TRUE(Level::leverBottom->usable);
    // The travel is 0.75 in all, not 0.75 on top of the 0.5 before, so this release lies just past
    // the limit.
    BareLevel::drag(Level::leverBottom, {0, 0.75f}, true);
    EXPECT_FALSE(Level::leverBottom->usable) << "past 0.7 the lever goes on by itself";
    EXPECT_FALSE(LevelBase::wasStamped(Level::towerLeft)) << "the tower waits until the lever has come to rest";
    BareLevel::run(1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::towerLeft));
}

TEST(Level48, TheGateOpensACrackForOneOfTheTowersBoardsAndWideForBoth) {
    const BareLevel level;
    Level::tetrisPuzzle5->solved = true;
    BareLevel::run(1);
    // One solved board moves both wings, and by the same amount; the portal behind stays out of
    // reach.
    EXPECT_EQ(Level::doorLeft->current, 0.1f);
    EXPECT_EQ(Level::doorRight->current, 0.1f);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::SolveTetrisRight));
    EXPECT_TRUE(LevelBase::isQuestOpen(Level::Quest::SolveTetrisLeft));
    EXPECT_FALSE(Level::portalZoom->usable);
    // A second more shows that 0.1 is a halt and not a moment on the way to fully open.
    BareLevel::run(1);
    EXPECT_EQ(Level::doorLeft->current, 0.1f) << "and there it stays";

    Level::tetrisPuzzle4->solved = true;
    BareLevel::run(2);
    EXPECT_TRUE(LevelBase::isAtEnd(Level::doorLeft));
    EXPECT_TRUE(LevelBase::isAtEnd(Level::doorRight));
    EXPECT_TRUE(Level::portalZoom->usable);
}

TEST(Level48, TheDrumsCountOnlyOnceTurnedAndAtRestOnTheirStops) {
    const BareLevel level;
    BareLevel::run(1);
    // The value -1 means that no stop is selected.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(LevelBase::selectedHotspot(Level::rotatorKeyHintList[i], Level::hotspots9), -1)
            << "a drum never turned stays between stops";
    EXPECT_EQ(Level::rotatorKey1->current, Level::hotspots8[2].position);
    EXPECT_EQ(Level::hotspots8.back().position, 7 * 0.1415f);

    for (std::size_t i = 0; i < 4; ++i) {
        Element* drum = Level::rotatorKeyHintList[i];
        // A digit of 3 asks for 0.375. The travel counts from the committed value, and the extra
        // 0.03 leaves the drum at 0.405, off its stop but nearer to it than to the next eighth at
        // 0.5.
        const float wanted = float(Level::cypherCode[i]) / 8;
        BareLevel::drag(drum, {0, wanted - drum->commited + 0.03f}, true);
    }
    EXPECT_FALSE(LevelBase::wasStamped(Level::rightRiser)) << "off their stops, the drums do not count yet";
    // The drums need this time to snap from 0.03 beyond to the stops themselves, and only then is
    // the code compared.
    BareLevel::run(1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::rightRiser));
    EXPECT_TRUE(Level::item_PortalKeyPickup->usable);
    EXPECT_FALSE(Level::rotatorKeyHint1->usable);
}

TEST(Level48, TheSaveBringsBackTheDrumsThatSnapAndTheLeversCount) {
    const BareLevel level;
    // A slight turn is enough to mark this drum as touched, and no other drum is, so the block has
    // to keep the marks apart.
    BareLevel::drag(Level::rotatorKeyHint3, {0, 0.01f}, true);
    BareLevel::placeTheGear();
    BareLevel::holdLeverAtTop(1);
    const Bytes saved = Logic::writtenBlock();
    const float held = Level::timeGoingLeftLever;
    // Clears the fields first; otherwise the values found after reading could simply be the ones
    // left in memory.
    Level::initState();
    EXPECT_FALSE(Level::rotatorKey3HintClicked);
    Logic::readBlock(saved);
    EXPECT_TRUE(Level::rotatorKey3HintClicked);
    EXPECT_FALSE(Level::rotatorKey1HintClicked);
    EXPECT_EQ(Level::timeGoingLeftLever, held);
    // Writing again must give the same bytes, which also covers fields that are not compared one
    // by one here.
    EXPECT_EQ(Logic::writtenBlock(), saved);
    // A block cut short is refused whole.
    Bytes cut(saved.begin(), saved.end() - 3);
    EXPECT_THROW(Logic::readBlock(cut), DataError);
}

} // namespace
} // namespace tolvane
