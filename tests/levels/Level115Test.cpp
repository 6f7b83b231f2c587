#include "levels/episode4/115/Level115.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/SaveBlocks.h"

#include <gtest/gtest.h>

#include <deque>
#include <string_view>

namespace tolvane {
namespace {

using Level = Level115;
using Items = Level115::Items;
using Quest = Level115::Quest;

TEST(Level115, TheSaveKeepsTheSceneInItsOrder) {
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 173u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "cam_templeDviaR01"},
        {30, "portalRock.portalKeyPickUp"},
        {40, "templeBhandlesR.Traveler"},
        {58, "templeCpuzzle.shieldPuzzle00"},
        {102, "templeBdoor.templeBshieldBase.SpearLockMover.templeBSpearL.templeBSpearLTarget"},
        {123, "firstWall.firstDoor.firstDoorShield.firstDoorSpearR.firstDoorSpearRTarget"},
        {169, "Pot41.Pot41_2"},
        {172, "SpadeInventory"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
}

/// The level's elements on bare objects, as its start leaves them.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standInElements(Level::bindings, elements);
        Level::buildLists();
        startRules();
    }
    ~BareLevel() { clearStandIns(); }

    /// Drags the element by this many pointer units since the touch began, held or let go.
    static void drag(Element* element, Vec2 pixels, bool letGo) {
        element->focused = true;
        CameraControls::difference = {pixels.x, pixels.y, 0};
        dispatchEvent<Level>(letGo ? InteractionEventType::DragEnd : InteractionEventType::Drag);
        CameraControls::difference = {};
        element->focused = !letGo;
    }
    /// Turns a wheel or moves a handle by this much in each of so many frames, and lets go.
    static void turn(Element* element, Vec2 perFrame, int frames) {
        element->focused = true;
        for (int frame = 0; frame < frames; ++frame) {
            CameraControls::differenceFrame = {perFrame.x, perFrame.y, 0};
            dispatchEvent<Level>(InteractionEventType::Drag);
            step();
        }
        CameraControls::differenceFrame = {};
        dispatchEvent<Level>(InteractionEventType::DragEnd);
        element->focused = false;
    }
    static void setMark(Element* shield, int eighths) { LevelBase::stateSet(shield, float(eighths) / 8, true); }

    std::deque<Element> elements;
};

TEST(Level115, TheLeftTemplesShieldFreesItsSpearsByItsMarks) {
    BareLevel level;
    // mark, left spear moves, right spear moves
    const std::tuple<int, bool, bool> marks[] = {{0, false, false}, {2, false, true},  {4, true, true},
                                                 {6, true, false},  {1, false, false}, {7, false, false}};
    for (const auto& [mark, left, right] : marks) {
        LevelBase::stateSet(Level::templeCSpearL, 0, true);
        LevelBase::stateSet(Level::templeCSpearR, 0, true);
        BareLevel::setMark(Level::templeCshield, mark);
        // The left spear slides out as the finger goes down and right, the right one down and left.
        BareLevel::drag(Level::templeCSpearLTarget, {-0.3f, 0.3f}, true);
        BareLevel::drag(Level::templeCSpearRTarget, {0.3f, 0.3f}, true);
        EXPECT_EQ(Level::templeCSpearL->current > 0, left) << mark;
        EXPECT_EQ(Level::templeCSpearR->current > 0, right) << mark;
    }
}

TEST(Level115, ADoorOpensOnTheEndsItsSpearsHeadForAndNotWhileOneIsHeld) {
    BareLevel level;
    BareLevel::drag(Level::firstDoorSpearLTarget, {-1, 1}, true);
    level.run(1);
    EXPECT_FLOAT_EQ(Level::firstDoorSpearL->current, 1);
    // Held at its end, the right spear does not count.
    BareLevel::drag(Level::firstDoorSpearRTarget, {1, 1}, false);
    level.run(0.5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::firstDoor));
    // Let go just past its middle, it counts at once, while it is still sliding.
    Level::firstDoorSpearRTarget->focused = false;
    BareLevel::drag(Level::firstDoorSpearRTarget, {0.36f, 0.36f}, true);
    EXPECT_NEAR(Level::firstDoorSpearR->current, 0.504f, 1e-4f);
    level.step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::firstDoor));
    EXPECT_LT(Level::firstDoorSpearR->current, 1);
    EXPECT_TRUE(Level::zoomRoad01->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveFirstPuzzle));
}

TEST(Level115, TheRightTemplesShieldFreesOneSpearAtATime) {
    BareLevel level;
    for (int mark = 0; mark < 8; ++mark)
        EXPECT_FALSE(Level::freesLeftSpearOfB(float(mark)) && Level::freesRightSpearOfB(float(mark))) << mark;
    // Before the shield is placed it shows no mark that frees either.
    BareLevel::drag(Level::templeBSpearLTarget, {1, -1}, true);
    EXPECT_FLOAT_EQ(Level::templeBSpearL->current, 0);

    LevelBase::initItems(Level::itemKinds);
    CameraControls::takeItem(Items::Shield);
    level.use(Items::Shield, Level::templeBshieldBase);
    EXPECT_TRUE(Level::templeBshieldPlaced->visible);
    EXPECT_TRUE(LevelBase::wasStamped(Level::SpearLockMover));
    EXPECT_FALSE(CameraControls::inventory[0].has_value());

    BareLevel::setMark(Level::templeBshieldPlaced, 7);
    BareLevel::drag(Level::templeBSpearLTarget, {1, -1}, true);
    BareLevel::drag(Level::templeBSpearRTarget, {-1, -1}, true);
    level.run(1);
    EXPECT_FLOAT_EQ(Level::templeBSpearL->current, 1);
    EXPECT_FLOAT_EQ(Level::templeBSpearR->current, 0);
    BareLevel::setMark(Level::templeBshieldPlaced, 1);
    BareLevel::drag(Level::templeBSpearRTarget, {-1, -1}, true);
    level.step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::templeBdoor));
    EXPECT_TRUE(Level::zoomTempleBinside->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceShield_SolveRightPuzzleDoor));
}

TEST(Level115, TheRingRaisesThePillarOnceEveryShieldRestsOnItsMark) {
    BareLevel level;
    const ElementList ring = Level::shieldPuzzleList;
    for (std::size_t i = 1; i + 1 < ring.size(); ++i) LevelBase::stateSet(ring[i], 0, true);
    level.run(1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::templeCpuzzlePillar));
    // A full turn is the mark too.
    LevelBase::stateSet(ring[5], 0.99f, true);
    level.run(1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::templeCpuzzlePillar));
    EXPECT_TRUE(Level::templeBshieldPickUp->usable);
}

TEST(Level115, TheHandlesDragEachOtherAndUnlockTheWheelsOnlyWhenLetGoAtTheirFirstQuarter) {
    BareLevel level;
    // Down by three quarters: the other handle reaches the bottom first and waits there.
    BareLevel::turn(Level::handle00, {0, 0.1f}, 19);
    EXPECT_FLOAT_EQ(Level::handle00->current, 0);
    EXPECT_FLOAT_EQ(Level::handle01->current, 0);
    Level::handle00->focused = true;
    LevelBase::stateSet(Level::handle00, 0.25f, true);
    LevelBase::stateSet(Level::handle01, 0.25f, true);
    level.run(0.5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::templeBLock));
    Level::handle00->focused = false;
    level.step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::templeBLock));
    EXPECT_TRUE(Level::Wheel1->usable && Level::Wheel2->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveRightPuzzleIndoorLeft));
}

TEST(Level115, TheWheelsLetTheTravellerDownItsTrackToTheSword) {
    BareLevel level;
    const Vec3 start = Level::travelerStartPosition;
    const auto at = [] { return Level::Traveler->gameObject->position(); };
    // The first wheel has no stretch at the top.
    BareLevel::turn(Level::Wheel1, {-0.05f, 0}, 10);
    EXPECT_EQ(Level::travelerPhase, 0);
    BareLevel::turn(Level::Wheel2, {0, 0.05f}, 10);
    EXPECT_EQ(Level::travelerPhase, 1);
    // Back the other way, and on down to the first station.
    BareLevel::turn(Level::Wheel2, {0, -0.05f}, 3);
    EXPECT_EQ(Level::travelerPhase, 1);
    BareLevel::turn(Level::Wheel2, {0, 0.05f}, 30);
    EXPECT_EQ(Level::travelerPhase, 2);
    EXPECT_LT(distance(at(), start + Level::travelerOffsets[0]), 0.2f);
    // Between stations two and four the second wheel does nothing.
    BareLevel::turn(Level::Wheel1, {-0.05f, 0}, 5);
    EXPECT_EQ(Level::travelerPhase, 3);
    const Vec3 midway = at();
    BareLevel::turn(Level::Wheel2, {0, 0.05f}, 10);
    EXPECT_EQ(at(), midway);
    // The first wheel turned one way carries the traveller towards the back of the track on both crossings.
    for (const auto& [wheel, move, phase] : {std::tuple{Level::Wheel1, Vec2{-0.05f, 0}, 4},
                                             {Level::Wheel2, Vec2{0, 0.05f}, 6},
                                             {Level::Wheel1, Vec2{0.05f, 0}, 8},
                                             {Level::Wheel2, Vec2{0, 0.05f}, 10}}) {
        BareLevel::turn(wheel, move, 60);
        EXPECT_EQ(Level::travelerPhase, phase);
    }
    EXPECT_LT(distance(at(), start + Level::travelerOffsets[4]), 0.2f);
    level.step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::templeBswordStand));
    EXPECT_TRUE(Level::sword->usable);
}

TEST(Level115, TheCutRopeFreesTheKeyASecondLaterEvenAcrossARestore) {
    BareLevel level;
    LevelBase::initItems(Level::itemKinds);
    CameraControls::takeItem(Items::Sword);
    level.use(Items::Sword, Level::RopeCut_Target);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::CutTheRope));
    EXPECT_TRUE(Level::zoomTempleDfloor->usable);
    EXPECT_TRUE(CameraControls::inventory[0].has_value());
    level.run(0.5f);
    // The level is left and restored: the cut's time and the level's clock come back together.
    const Bytes saved = level.writtenBlock();
    Level::initState();
    level.readBlock(saved);
    EXPECT_FALSE(Level::portalKeyPickUp->usable);
    level.run(0.6f);
    EXPECT_TRUE(Level::portalKeyPickUp->usable);
    EXPECT_EQ(Level::ropeCutTime, -1);
}

// The planted sword's stamp is a timer, kept with the element in the save, so it comes back from the rock a second
// later wherever the level was left meanwhile; the rope can be cut after that.
TEST(Level115, ThePlantedSwordComesBackASecondLater) {
    BareLevel level;
    LevelBase::initItems(Level::itemKinds);
    CameraControls::takeItem(Items::Sword);
    level.use(Items::Sword, Level::note3Target);
    EXPECT_FALSE(CameraControls::inventory[0].has_value());
    EXPECT_TRUE(Level::note3->usable && Level::swordPlacedNote3->visible);
    Level::swordPlacedNote3->gameObject->setPosition({3, 4, 5});
    level.run(0.9f);
    EXPECT_FALSE(CameraControls::inventory[0].has_value());
    level.run(0.2f);
    ASSERT_TRUE(CameraControls::inventory[0].has_value());
    EXPECT_EQ(CameraControls::inventory[0]->itemId, int(Items::Sword));
    EXPECT_FALSE(Level::swordPlacedNote3->visible);
    EXPECT_EQ(Level::sword->gameObject->position(), (Vec3{3, 4, 5}));
    level.use(Items::Sword, Level::RopeCut_Target);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::CutTheRope));
}

TEST(Level115, ALoadFillsTheStartsArraysAndRefusesADamagedBlock) {
    BareLevel level;
    const Vec3 start{1, 2, 3};
    const Bytes sound = blockFrom(6, 0, 3, 2, 1, 3, 1, 2, 3, 2, 4.5f, 7, start);
    level.readBlock(sound);
    EXPECT_EQ(Level::travelerPhase, 7);
    EXPECT_EQ(Level::travelerStartPosition, start);
    EXPECT_EQ(level.writtenBlock(), sound);
    // Absent arrays read nothing.
    level.readBlock(blockFrom(-1, -1, -1.0f, 0, start));
    EXPECT_EQ(Level::rightPuzzleIndoorCurrent[1], 2);
    for (const Bytes& damaged : {
             blockFrom(7, 0, 0, 0, 0, 0, 0, 0, 2, 3, 2, -1.0f, 0, start), // more shields than the ring has
             blockFrom(6, 0, 3, 2, 1, 3, 1, 3, 3, 2, 1, -1.0f, 0, start), // more handles than there are
             blockFrom(-2, -1, -1.0f, 0, start),                          // no length at all
             blockFrom(6, 0, 3, 2, 9, 3, 1, 2, 3, 2, -1.0f, 0, start),    // a quarter beyond a turn
             blockFrom(-1, -1, -1.0f, 11, start),                         // past the last station
             blockFrom(-1, -1, -1.0f, -1, start),                         // before the first
             blockFrom(-1, -1, -3.0f, 0, start),                          // a cut before the level began
             blockFrom(-1, -1, -1.0f, 0, Vec3{0, std::numeric_limits<float>::infinity(), 0}),
         })
        EXPECT_THROW(level.readBlock(damaged), DataError);
}

} // namespace
} // namespace tolvane
