/*
 * Checks the rules of `Level47` at two depths. `BareLevel` binds the level's static fields to
 * fresh elements, and its tests send events and advance the clock by hand; the last three tests
 * start the real level and step the whole `Loop`, because shapes, table and saves need the
 * inventory and the scene. In both, a touch is faked by setting flags on an element before an
 * event is dispatched, and nothing it starts can move until frames are run. The level,
 * `CameraControls` and the clock are shared static state, so each test must build its own level
 * before reading them.
 */
#include "levels/episode3/47/Level47.h"
#include "core/LevelTable.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LevelBlocks.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

#include <deque>

namespace tolvane {
namespace {

using Level = Level47;
using Quest = Level::Quest;

/// The level's elements, each on an object of its own at the scene's root, with no scene around them: enough for the
/// rules of its doors, levers, rings and peals.
struct BareLevel {
    // The order matters: the fields are bound first, because `makeLists` gathers the pointers they
    // hold, and the rules are set up last, on bound elements and a running clock.
    BareLevel() {
        for (const Binding& binding : Level::bindings) {
            Element& element = elements.emplace_back();
            // Everything begins usable and visible, so a test that finds an element hidden or
            // locked is seeing the work of the level's rules.
            element.usable = element.visible = true;
            element.gameObject = &SceneObject::create(std::string(binding.path));
            *binding.field = &element;
        }
        Level::makeLists();
        LevelTime::time = 1;
        // One frame is a sixtieth of a second, the same rate by which `run` turns seconds into
        // frames.
        LevelTime::deltaTime = 1.0f / 60;
        Level::setUpRules();
        // A move of the view is already asked for, so the rules' own moves wait: the bare level has no camera.
        CameraControls::cameraSignalPush.emplace();
        level = this;
    }
    // The camera's signal and stack are static and outlive the fixture, so they are emptied here;
    // otherwise the next test would begin with this one's pending move.
    ~BareLevel() {
        CameraControls::cameraSignalPush.reset();
        CameraControls::cameraStack.clear();
        Loop::reset();
    }

    // The frame count is cut to a whole number: `run(0.6f)` makes 36 steps, and a time shorter
    // than one frame makes none.
    static void run(float seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) step();
    }
    // The clock moves first, then the rules see the new time, and the elements come last, so one
    // stamped by a rule during Update is passed to `stateAnimate01` within the same step.
    static void step() {
        LevelTime::time += LevelTime::deltaTime;
        dispatchEvent<Level>(InteractionEventType::Update);
        // What the core's element pass does: stamped elements run on.
        for (Element& element : level->elements) LevelBase::stateAnimate01(&element);
    }
    // Sends both Up and DragEnd while the flags are set, so a rule bound to either hears the tap.
    // No frame passes here; checks made straight after it see just what the events themselves did.
    static void tap(Element* element) {
        element->focused = element->hit = true;
        dispatchEvent<Level>(InteractionEventType::Up);
        dispatchEvent<Level>(InteractionEventType::DragEnd);
        element->focused = element->hit = false;
    }
    /// Presses each bell of a pair in turn, letting each press run out first.
    static void ring(Element* left, Element* right, std::initializer_list<int> presses) {
        // In a list of presses, 0 stands for the left bell and any other number for the right.
        for (const int bell : presses) {
            tap(bell == 0 ? left : right);
            run(0.6f);
        }
    }
    /// A drag on `element` as the pointer has travelled this far since the touch went down, against the finger.
    static void drag(Element* element, Vec3 difference, bool release) {
        element->focused = true;
        // The travel is a total, not an increment: sending the same difference again keeps a lever
        // where it is instead of pushing it further.
        CameraControls::difference = difference;
        dispatchEvent<Level>(release ? InteractionEventType::DragEnd : InteractionEventType::Drag);
        // A held drag leaves the element focused, so the Update of the following step still finds
        // it under the finger; a release clears the flag after DragEnd has been handled.
        element->focused = !release;
    }

    // Lets the static helpers reach the elements. It names the fixture built last, so with two
    // alive `step` animates the newer one.
    static inline BareLevel* level = nullptr;
    // A deque keeps the addresses of its elements as it grows at the end, which the bound fields
    // and the level's lists rely on; a vector could move them and leave those pointers dangling.
    std::deque<Element> elements;
};

TEST(Level47, TheSaveKeepsTheSceneInItsOrderAndTheListsRunByTheirNumbers) {
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 183u);
    // Paths are compared letter for letter, odd spellings included, so renaming an object in the
    // table fails here just as moving it does.
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "bellPlaced"},
        {3, "empIceDoor.iceFall4"},
        {29, "empBellHolder.empRope.ropeBell.ballsBell"},
        {35, "doorFirst.hStart4"},
        {41, "doorFirst.empBell1.bell1"},
        {67, "empBellPuzzle.portalKeyHolder.bellControlerHolder.note3"},
        {71, "empBellPuzzle.belLLeft"},
        {89, "bigBellGate.empBigRotator.chain2Puzzle10"},
        {137, "doorSecond.buttonHolder2.triangleOn"},
        {182, "note1"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(std::string_view(Level::bindings[place].path), path) << place;
    // The table of bindings can be read without a fixture, but the fields and lists below are
    // filled by its constructor.
    const BareLevel level;
    EXPECT_EQ(Level::hStartList, (ElementList{Level::hStart1, Level::hStart2, Level::hStart3, Level::hStart4}));
    EXPECT_EQ(Level::iceFallList.front(), Level::iceFall1);
    EXPECT_EQ(Level::chain2PuzzleList[9], Level::chain2Puzzle10);
    // The pots' numbers have gaps, so a place in this list is not a pot's number less one: `pot5`
    // is at index 3.
    EXPECT_EQ(Level::potList,
              (ElementList{Level::pot1, Level::pot2, Level::pot3, Level::pot5, Level::pot6, Level::pot8}));
}

TEST(Level47, TheLevelStartsWithItsRingsApartAndEveryPuzzleEmpty) {
    const BareLevel level;
    for (const std::string_view quest : Level::quests) EXPECT_TRUE(LevelBase::isQuestOpen(quest)) << quest;
    // Four different sevenths of a turn, so no two rings begin on the same place.
    const float places[] = {1.0f / 7, 3.0f / 7, 5.0f / 7, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto [lever, ring] = Level::ringPairs()[i];
        EXPECT_FLOAT_EQ(ring->current, places[i]) << i;
        EXPECT_EQ(lever->current, 0.5f) << i;
    }
    for (const Element* dial : Level::chain2PuzzleList) EXPECT_EQ(dial->current, 0.5f);
    // The portal's ring and the third page can be touched from the start: the ring leads through only once the key is
    // in, and the page lies under its slab.
    EXPECT_TRUE(Level::portalGate->usable);
    EXPECT_TRUE(Level::note3->usable);
    // Two seconds of Update give the rules time to act on the untouched level; the checks below
    // show that they open and record nothing.
    BareLevel::run(2);
    EXPECT_FALSE(Level::ballsBell->usable) << "rings on different places are not aligned";
    EXPECT_FALSE(Level::sequencePuzzle1->solved);
    EXPECT_TRUE(Level::sequencePuzzleSquare->selections.empty());
}

TEST(Level47, TheFirstDoorCountsItsStrokesInFoursAndRisesToItsPeal) {
    const BareLevel level;
    BareLevel::ring(Level::doorStartLeft, Level::doorStartRight, {0, 1, 1});
    EXPECT_EQ(Level::sequencePuzzle1->selectedCount, 3);
    BareLevel::run(0.2f);
    EXPECT_EQ(Level::hStart3->current, 1) << "a light for each stroke";
    EXPECT_EQ(Level::hStart4->current, 0);
    // Completes the four 0, 1, 1, 0. Since the count then returns to zero, the next stroke begins
    // a new four: a 1 there does not join the last three strokes to make the peal 1, 1, 0, 1.
    BareLevel::ring(Level::doorStartLeft, Level::doorStartRight, {0});
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::sequencePuzzle1->selectedCount, 0) << "four wrong strokes are forgotten together";
    EXPECT_EQ(Level::hStart1->current, 0);

    BareLevel::ring(Level::doorStartLeft, Level::doorStartRight, {1, 1, 0, 1});
    BareLevel::run(0.5f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorFirst));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveBell1));
    // Solving the door moves the way on: the view of its bells closes while the two views beyond
    // it open.
    EXPECT_FALSE(Level::bells1Zoom->usable);
    EXPECT_TRUE(Level::platform1RightZoom->usable && Level::door2Zoom->usable);
    EXPECT_EQ(Level::hStart4->current, 1) << "the lights stay on";
}

TEST(Level47, TheDoorsBellSwingsItsPealOnceItsButtonIsIn) {
    const BareLevel level;
    BareLevel::tap(Level::triHintButton);
    BareLevel::run(0.3f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::bell1)) << "the button is still going in";
    // This makes 0.8 seconds since the tap, enough for the button to go in and the bell to start;
    // the 2.5 seconds after that cover the whole swing and the button's return.
    BareLevel::run(0.5f);
    EXPECT_TRUE(LevelBase::isAnimating(Level::bell1));
    BareLevel::run(2.5f);
    EXPECT_EQ(Level::bell1->current, 1);
    EXPECT_EQ(Level::triHintButton->current, 0) << "the button has come back";
}

TEST(Level47, TheControllerHearsEveryPealAtOnceAndTheFirstRungWholeClearsTheOthers) {
    const BareLevel level;
    // Left, left, right, right is the square's peal; its last two strokes also begin the circle's.
    BareLevel::ring(Level::bellGoLeft, Level::bellGoRight, {0, 0, 1, 1});
    BareLevel::run(0.2f);
    EXPECT_TRUE(Level::sequencePuzzleSquareRight->solved);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::Bell3Square));
    EXPECT_TRUE(Level::squareOn2->visible);
    // Solving the square drops the strokes that the other two puzzles had gathered, so strokes of
    // a finished peal cannot count towards another.
    EXPECT_TRUE(Level::sequencePuzzleCircleRight->selections.empty());
    EXPECT_TRUE(Level::sequencePuzzleTriangleRight->selections.empty());
    // Any wrong strokes before a right peal do no harm.
    BareLevel::ring(Level::bellGoLeft, Level::bellGoRight, {1, 0, 0, 1, 1, 0});
    BareLevel::run(0.2f);
    EXPECT_TRUE(Level::sequencePuzzleCircleRight->solved);
    // Two of the three peals are rung; the key stays locked until the triangle's is rung too.
    EXPECT_FALSE(Level::item_portalKeyPickup->usable);
    BareLevel::ring(Level::bellGoLeft, Level::bellGoRight, {1, 1, 0, 1});
    BareLevel::run(0.2f);
    EXPECT_TRUE(Level::sequencePuzzleTriangleRight->solved);
    EXPECT_TRUE(Level::item_portalKeyPickup->usable);
    EXPECT_TRUE(LevelBase::wasStamped(Level::portalKeyHolder));
    // Done, the controller lights nothing more.
    BareLevel::tap(Level::bellGoLeft);
    EXPECT_FALSE(Level::belLLeft->visible);
}

TEST(Level47, AGreatLeverCatchesOnlyWhenLetGoPastItsMarkAndBothOpenTheGate) {
    const BareLevel level;
    // Dividing by the gain makes the lever land on 0.75 exactly, whatever the gain is. The mark
    // itself is not enough: the lever must be let go beyond it.
    BareLevel::drag(Level::leverBig1, {0, 0.75f / Level::LeverGain, 0}, true);
    EXPECT_FLOAT_EQ(Level::leverBig1->current, 0.75f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::leverBig1)) << "let go at the mark, it stays there";
    BareLevel::drag(Level::leverBig1, {0, 0.1f, 0}, true);
    EXPECT_TRUE(LevelBase::wasStamped(Level::leverBig1)) << "the second drag goes on from the first";
    EXPECT_FALSE(Level::leverBig1->usable);
    BareLevel::drag(Level::leverBig2, {0, 1, 0}, true);
    EXPECT_FALSE(LevelBase::wasStamped(Level::leverBig2)) << "the second lever goes the other way";
    // No frame is run between this release and the checks, so the gate must be stamped by the very
    // DragEnd that catches the second lever.
    BareLevel::drag(Level::leverBig2, {0, -1, 0}, true);
    EXPECT_TRUE(LevelBase::wasStamped(Level::bigDoor2));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::OpenGate));
    EXPECT_TRUE(Level::upPlatformZoom->usable && Level::leftTempleZoom->usable && Level::rightTempleZoom->usable);
}

TEST(Level47, ARingTurnsWhileItsLeverIsHeldAsideAndSettlesOnAPlaceWhenLetGo) {
    const BareLevel level;
    // Held to the left, the third lever turns its ring up: two seconds carry it 0.6 of a turn, past the top.
    BareLevel::drag(Level::bellLevel3Mover, {0.8f, 0, 0}, false);
    // A travel of 0.8 takes the lever from its middle, 0.5, down to 0.1.
    EXPECT_FLOAT_EQ(Level::bellLevel3Mover->current, 0.1f);
    for (int frame = 0; frame < 120; ++frame) {
        // The drag is repeated before each step so that the lever is still held when Update turns
        // the ring.
        BareLevel::drag(Level::bellLevel3Mover, {0.8f, 0, 0}, false);
        BareLevel::step();
    }
    // The ring wraps at a full turn: 5/7 + 0.6 is about 1.314, which leaves 0.314. From there 2/7
    // (0.286) is nearer than 3/7 (0.429), and that is where it settles once released.
    EXPECT_NEAR(Level::bellLevel3->current, 5.0f / 7 + 0.6f - 1, 0.01f);
    BareLevel::drag(Level::bellLevel3Mover, {0.8f, 0, 0}, true);
    BareLevel::run(2);
    EXPECT_EQ(Level::bellLevel3Mover->current, 0.5f) << "the lever springs back";
    EXPECT_FLOAT_EQ(Level::bellLevel3->current, 2.0f / 7) << "on the nearest place";
    const int place = LevelBase::selectedHotspot(Level::bellLevel3, Level::bellHotspots);
    EXPECT_GE(place, 0) << "the ring rests on a place";
}

TEST(Level47, RingsAlignOnlyWhenAllFourRestOnOnePlace) {
    const BareLevel level;
    // Four rings on the move are in no line, even though none of them stands on a place.
    for (const auto& [lever, ring] : Level::ringPairs()) lever->current = lever->commited = 0;
    // Rings between places all share the lack of one, so a rule that merely compared their places
    // for equality would wrongly call them aligned here.
    BareLevel::run(0.5f);
    EXPECT_FALSE(Level::ballsBell->usable);
    EXPECT_FALSE(LevelBase::wasStamped(Level::ropeBell));
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolveBigBellColor));

    // A second fixture binds the level's fields and lists to new elements, which puts the rings
    // back on their starting places and the levers back in the middle.
    const BareLevel again;
    for (const auto& [lever, ring] : Level::ringPairs()) LevelBase::currentToHotspot(ring, Level::bellHotspots[2]);
    BareLevel::run(0.1f);
    EXPECT_TRUE(Level::ballsBell->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveBigBellColor));
    // Once aligned, the rings are locked through their levers, so the solved state cannot be
    // turned away again.
    EXPECT_FALSE(Level::bellLevel3Mover->usable);
}

TEST(Level47, FourStrokesOfTheBellClearTheSnowAndOpenTheWayToThePortal) {
    const BareLevel level;
    // Unlocks the bell directly, standing in for the alignment of the rings that would otherwise
    // do it.
    Level::ballsBell->usable = true;
    Element* const layers[] = {Level::snowBell2, Level::snowBell3, Level::snowBell4, Level::snowBell5};
    for (int stroke = 0; stroke < 4; ++stroke) {
        BareLevel::tap(Level::ballsBell);
        // The second tap comes with no frame in between, while the bell swings, and must not clear
        // another layer.
        BareLevel::tap(Level::ballsBell);
        EXPECT_TRUE(LevelBase::wasStamped(layers[stroke])) << stroke;
        // The fourth stroke clears the last layer, so there is no next one to look at; without
        // this test the index would run past the array.
        if (stroke < 3) {
            EXPECT_FALSE(LevelBase::wasStamped(layers[stroke + 1])) << "the bell is still swinging";
        }
        BareLevel::run(2.5f);
    }
    EXPECT_FALSE(Level::ballsBell->usable);
    EXPECT_TRUE(Level::portalZoom->usable);
}

TEST(Level47, TheIceBreaksOnTheThirdBlow) {
    const BareLevel level;
    BareLevel::tap(Level::iceBreak);
    EXPECT_TRUE(Level::ice1->visible);
    EXPECT_FALSE(Level::iceCrack->visible);
    BareLevel::tap(Level::iceBreak);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::BreakIce));
    BareLevel::tap(Level::iceBreak);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::BreakIce));
    EXPECT_TRUE(Level::ice3->visible && Level::iceFall4->visible);
    EXPECT_FALSE(Level::iceBreak->usable);
    EXPECT_TRUE(Level::goInsideRightTempleZoom->usable);
}

TEST(Level47, TheGateOfDialsOpensTheWayToTheRope) {
    const BareLevel level;
    // The dials start at 0.5; setting each to 0 is the gate's answer, which the rules notice
    // during the frames that follow.
    for (Element* dial : Level::chain2PuzzleList) LevelBase::stateSet(dial, 0);
    BareLevel::run(0.1f);
    EXPECT_TRUE(Level::bellRingZoom->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveDoorPuzzle));
    for (const Element* dial : Level::chain2PuzzleList) EXPECT_TRUE(dial->usable) << "they rise with the gate";
}

// The shapes' rules, in the level's own scene.
using Items = Level::Items;

// Sends Up alone, without the DragEnd that `BareLevel::tap` adds, and leaves it to the caller to
// run frames.
void tapInScene(Element* element) {
    element->focused = element->hit = true;
    dispatchEvent<Level>(InteractionEventType::Up);
    element->focused = element->hit = false;
}

void runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Loop::step();
}

int slotOf(Items item) {
    // An empty slot is null and is passed over before its item is read. The result is -1 when the
    // item is not in hand, which callers test as a value below zero.
    for (std::size_t slot = 0; slot < CameraControls::inventory.size(); ++slot)
        if (CameraControls::inventory[slot] && CameraControls::inventory[slot]->itemId == int(item)) return int(slot);
    return -1;
}

/// Takes the shape if it is not in hand, and holds it ready to lay.
void hold(Items item) {
    if (slotOf(item) < 0) CameraControls::takeItem(item);
    runFrames(30);
    // The slot is looked up after the wait, not before, so the index matches the inventory as it
    // stands when the shape is laid.
    CameraControls::selectedItemIndex = slotOf(item);
}

/// Lays a shape on the table of peals, taking back whatever lies there first, and lets the peal play out.
void layOnTable(Items item) {
    // A tap on an occupied table takes the shape back and does not lay another, so changing shapes
    // needs two taps with frames between them.
    if (Level::circlePlacedTopHint->visible || Level::triPlacedTopHint->visible || Level::squarePlacedTopHint->visible)
        tapInScene(Level::hintPlacement);
    runFrames(30);
    hold(item);
    tapInScene(Level::hintPlacement);
    // The replay has to end before the next call, because the table refuses a new shape while its
    // keys are moving.
    runFrames(5 * 60);
}

void ringInScene(Element* left, Element* right, std::span<const int> peal) {
    for (const int bell : peal) {
        tapInScene(bell == 0 ? left : right);
        // Each key gets 40 frames before the next is struck, so that strokes do not run into one
        // another.
        runFrames(40);
    }
}

TEST(Level47, TheSecondDoorHearsOnlyTheShapeInItsSocketAndGivesTheShapeBackOnceRung) {
    const TempDataFolder folder;
    startLevel(47);
    hold(Items::CirclePickup);
    tapInScene(Level::placeKey2);
    EXPECT_TRUE(Level::circlePlaced->visible);
    EXPECT_LT(slotOf(Items::CirclePickup), 0) << "the circle lies in the socket";
    runFrames(70);
    EXPECT_EQ(Level::buttonDoor1->current, 1) << "the keys' collars come forward";
    // The triangle's peal rung on the circle does nothing.
    ringInScene(Level::door2Left, Level::door2Right, Level::TrianglePeal);
    runFrames(10);
    EXPECT_FALSE(Level::sequencePuzzleTriangle->solved);
    EXPECT_FALSE(Level::sequencePuzzleCircle->solved);
    // The wrong strokes rung before this do not spoil the circle's peal, and no frames beyond the
    // usual pause are needed to clear them.
    ringInScene(Level::door2Left, Level::door2Right, Level::CirclePeal);
    runFrames(10);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::SolveBell2Circle));
    EXPECT_TRUE(Level::circleOn->visible);
    EXPECT_FALSE(Level::circlePlaced->visible);
    EXPECT_GE(slotOf(Items::CirclePickup), 0) << "the circle is back in hand";
    // Both peals were rung on the same two keys, so an empty list here shows that strokes reach
    // the puzzle of the shape in the socket and not its neighbour.
    EXPECT_TRUE(Level::sequencePuzzleTriangle->selections.empty()) << "the triangle's puzzle heard none of it";

    hold(Items::CirclePickup);
    tapInScene(Level::placeKey2);
    EXPECT_FALSE(Level::circlePlaced->visible) << "a shape whose peal is rung is not laid again";
    EXPECT_GE(slotOf(Items::CirclePickup), 0);
}

TEST(Level47, TheTablePlaysTheShapesPealAndThreeSquaresInARowMoveTheSlab) {
    const TempDataFolder folder;
    startLevel(47);
    hold(Items::SquarePickup);
    tapInScene(Level::hintPlacement);
    EXPECT_TRUE(Level::squarePlacedTopHint->visible);
    EXPECT_EQ(Level::animationCount, 0);
    // The square's peal begins on the left key.
    runFrames(15);
    EXPECT_TRUE(LevelBase::isAnimating(Level::leftButtonHint));
    EXPECT_EQ(Level::rightButtonHint->current, 0);
    // While a key still moves, a shape is taken back but none is laid.
    CameraControls::takeItem(Items::TriPickup);
    runFrames(30);
    CameraControls::selectedItemIndex = slotOf(Items::TriPickup);
    // With the triangle selected, this tap still just removes the square: neither shape lies on
    // the table afterwards, yet the peal already begun runs to its fourth press.
    tapInScene(Level::hintPlacement);
    EXPECT_FALSE(Level::squarePlacedTopHint->visible);
    EXPECT_FALSE(Level::triPlacedTopHint->visible);
    runFrames(5 * 60);
    EXPECT_EQ(Level::animationCount, 4) << "the peal plays out";

    // Square, triangle, square, square, triangle: the count starts over at each triangle.
    layOnTable(Items::TriPickup);
    layOnTable(Items::SquarePickup);
    layOnTable(Items::SquarePickup);
    layOnTable(Items::TriPickup);
    layOnTable(Items::SquarePickup);
    layOnTable(Items::SquarePickup);
    // Five squares have been laid by now, counting the one at the start of the test, but no more
    // than two in a row; a plain total of squares would have moved the slab already.
    EXPECT_FALSE(LevelBase::wasStamped(Level::note3Hider));
    layOnTable(Items::SquarePickup);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3Hider));
}

TEST(Level47, ASaveTakenDuringAReplayComesBackWithItAndForgetsTheSecretsCount) {
    const TempDataFolder folder;
    startLevel(47);
    layOnTable(Items::SquarePickup);
    layOnTable(Items::SquarePickup);
    EXPECT_EQ(Level::secretSequence, "ss");
    tapInScene(Level::hintPlacement);
    runFrames(30);
    hold(Items::TriPickup);
    tapInScene(Level::hintPlacement);
    runFrames(80);
    // These two are assertions because the rest of the test means nothing unless the save is taken
    // in mid-replay, with one press done and three to come.
    ASSERT_EQ(Level::animationCount, 1);
    ASSERT_EQ(Level::shape, Level::Shape::Triangle);
    // The argument is evaluated first, so the save captures the running level before `resumeLevel`
    // replaces it.
    resumeLevel(47, levelSave(47));
    EXPECT_EQ(Level::animationCount, 1);
    EXPECT_EQ(Level::shape, Level::Shape::Triangle);
    EXPECT_EQ(Level::secretSequence, "");
    runFrames(5 * 60);
    EXPECT_EQ(Level::animationCount, 4) << "the replay goes on from where it was";
    // The circle's door and the controller's circle peal keep one peal between them.
    EXPECT_EQ(Level::sequencePuzzleCircle->solution, Level::sequencePuzzleCircleRight->solution);

    const Bytes saved = writtenBlock<Level>();
    EXPECT_TRUE(readsBack<Level>(saved));
    // The count of presses runs from 0 to 4. Writing does not refuse a 5; it is reading the block
    // back that must reject it.
    Level::animationCount = 5;
    EXPECT_FALSE(readsBack<Level>(writtenBlock<Level>())) << "a replay past its four presses is no save of the game's";
}

} // namespace
} // namespace tolvane
