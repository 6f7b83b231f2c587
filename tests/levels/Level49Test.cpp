/*
 * Runs Level49's keypads, levers and tile boards on bare elements with frames stepped by hand; its
 * last test starts the level in its scene instead and resumes it from a written save. The
 * BareLevel constructor points the level's static fields at its own elements, and the static
 * helpers then send events and read the outcome through those fields. Taps and drags take no time
 * by themselves, so a test must call run before it expects anything that waits for a key, tile or
 * turner to settle. The newest BareLevel is the one whose elements run on.
 */
#include "levels/episode3/49/Level49.h"
#include "core/LevelTable.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LevelBlocks.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

#include <deque>

namespace tolvane {
namespace {

using Level = Level49;
using Quest = Level::Quest;

/// The level's elements, each on an object of its own at the scene's root, with no scene around them: enough for the
/// rules of its keypads, boards and levers. The cells of the boards stand ten units apart, so that tiles travel.
struct BareLevel {
    BareLevel() {
        // Each binding knows the address of a static field of the level. Writing the new element
        // there lets the rules find it by name without any scene being loaded.
        for (const Binding& binding : Level::bindings) {
            Element& element = elements.emplace_back();
            // Everything starts usable and visible; setUpRules, called further down, shuts what
            // the level begins with shut.
            element.usable = element.visible = true;
            element.gameObject = &SceneObject::create(std::string(binding.path));
            *binding.field = &element;
        }
        // Has to follow the loop above, because the lists collect the pointers that it has just
        // stored.
        Level::makeLists();
        // Columns run along x, rows down along y and boards along z: the cell in row 1, column 2
        // of board 1 stands at (20, -10, 100).
        for (int board = 0; board < 3; ++board) {
            const ElementGrid cells = Level::boardElements(board).cells;
            for (int y = 0; y < rowCount(cells); ++y)
                for (int x = 0; x < columnCount(cells); ++x)
                    cells[y][x]->gameObject->setPosition({float(x) * 10, float(y) * -10, float(board) * 100});
        }
        LevelTime::time = 1;
        LevelTime::deltaTime = 1.0f / 60;
        // Comes after the fields, lists, cell positions and clock, so that the rules start with
        // all of them in place.
        Level::setUpRules();
        at(Level::camAnimationStart);
        // A move of the view is already asked for, so the rules' own moves wait: the bare level has no camera.
        CameraControls::cameraSignalPush.emplace();
        // Lets the static run reach this object's elements. A fixture made while another is alive
        // takes over here, just as it has taken over the level's fields.
        level = this;
    }
    // The pushed move and the view stack belong to the engine's static state and would otherwise
    // carry over into the next test.
    ~BareLevel() {
        CameraControls::cameraSignalPush.reset();
        CameraControls::cameraStack.clear();
        Loop::reset();
    }

    static void run(float seconds) {
        // The count is cut to whole frames: 0.5 seconds are 30, and anything under 1/60 is none.
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            LevelTime::time += LevelTime::deltaTime;
            // The rules run before the animations, so an element that reaches its end in one frame
            // is noticed by the Update of the next.
            dispatchEvent<Level>(InteractionEventType::Update);
            // What the core's element pass does: stamped elements run on.
            for (Element& element : level->elements) LevelBase::stateAnimate01(&element);
        }
    }
    // No time passes here, so two calls in a row reach the level at the same instant.
    static void tap(Element* element) {
        element->focused = true;
        dispatchEvent<Level>(InteractionEventType::Up);
        element->focused = false;
    }
    /// A drag on `element` as the pointer has travelled `down` the screen since the touch went down.
    static void drag(Element* element, float down, bool release) {
        // Only the event is sent and no frame runs. The focus stays between calls until the
        // release, which makes them one drag.
        element->focused = true;
        CameraControls::difference = {0, down, 0};
        dispatchEvent<Level>(release ? InteractionEventType::DragEnd : InteractionEventType::Drag);
        element->focused = !release;
    }
    /// Taps in the keys that a code has in, and lets them settle.
    static void enter(int keypad, bool negative = false) {
        // Assumes that all the keys are out, since a tap on a key that is in would bring it back
        // out.
        const ElementGrid keys = Level::keypadKeys(keypad);
        const Level::Code& code = Level::codes[std::size_t(keypad)];
        for (int y = 0; y < rowCount(keys); ++y)
            for (int x = 0; x < columnCount(keys); ++x)
                if ((code[y][x] == 1) != negative) tap(keys[y][x]);
        run(0.5f);
    }
    /// Exchanges two tiles of a board and lets them settle.
    static void exchange(Element* first, Element* second) {
        tap(first);
        // Gives the first tile time to lift before its partner is tapped; the three seconds after
        // the second tap are for both to travel and come to rest.
        run(0.3f);
        tap(second);
        run(3);
    }
    // Leaves a single view on the stack, so the rules that ask where the player is looking from
    // get this camera.
    static void at(Element* camera) {
        CameraControls::EscapeCamera view;
        view.reference = camera;
        CameraControls::cameraStack = {view};
    }

    static inline BareLevel* level = nullptr;
    // The level keeps pointers to these elements, and a deque does not move them as it grows.
    std::deque<Element> elements;
};

TEST(Level49, TheSaveKeepsTheSceneInItsOrderAndTheListsRunByTheirNumbers) {
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 260u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "camButtonsLeftZoom"},
        {9, "pot11.pot11_3"},
        {16, "emplidPuzzle2.lidPuzzle2.lid2Lever.lid2LeverZoom"},
        {30, "portalColumn.portalGate.zadnji"},
        {43, "doorStart.ButtonGrid2.p0b6"},
        {51, "buttonPuzzle1Holder.ButtonGrid1.p1b9"},
        {80, "columnRight.columnb13"},
        {131, "rotPuzzle3Holder.moverRP3_7"},
        {161, "canCellingAction1"},
        {184, "rotPuzzle1Holder.moverRP1_2"},
        {210, "buttonPuzzle2Holder.p2b13"},
        {259, "note1"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(std::string_view(Level::bindings[place].path), path) << place;
    const BareLevel level;
    EXPECT_EQ(Level::p1bList.front(), Level::p1b1);
    EXPECT_EQ(Level::columnbList.back(), Level::columnb16);
    // Both names carry the number 6, so the number alone cannot order them and the tie has to come
    // out the same way each time.
    EXPECT_EQ(Level::potList[3], Level::pot6) << "pot6 comes before pot06";
    EXPECT_EQ(Level::potList[4], Level::pot06);
    EXPECT_EQ(Level::noteList, (ElementList{Level::note1, Level::note2, Level::note3}));
}

TEST(Level49, AKeypadTakesItsCodeAndItsNegativeOnceTheKeysHaveSettled) {
    // Each pass needs a level of its own, because a keypad that has been solved takes no more
    // taps.
    for (const bool negative : {false, true}) {
        const BareLevel level;
        // A key on its way takes no second tap.
        BareLevel::tap(Level::p0b2);
        // Had this tap counted, the key would be on its way back out and would not rest at 1.
        BareLevel::tap(Level::p0b2);
        BareLevel::run(0.5f);
        EXPECT_EQ(Level::p0b2->current, 1) << "in, once";
        // Brings the key back out, so that the code below is entered from a keypad with no key in.
        BareLevel::tap(Level::p0b2);
        BareLevel::run(0.5f);
        EXPECT_EQ(Level::p0b2->current, 0);

        const ElementGrid keys = Level::keypadKeys(0);
        const Level::Code& code = Level::codes[0];
        Element* last = nullptr;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                if ((code[y][x] == 1) != negative) {
                    // Remembered for the last check. The code must hold both a 1 and something
                    // else, or one of the two passes would leave this null.
                    last = keys[y][x];
                    BareLevel::tap(last);
                }
        EXPECT_FALSE(LevelBase::wasStamped(Level::doorStart)) << "the last key is still going in";
        BareLevel::run(0.5f);
        EXPECT_TRUE(LevelBase::wasStamped(Level::doorStart));
        EXPECT_TRUE(Level::startTopZoom->usable);
        EXPECT_FALSE(LevelBase::isQuestOpen(Quest::OpenFirstDoor));
        // The key is in, so a tap that counted would bring it to 0.
        BareLevel::tap(last);
        BareLevel::run(0.5f);
        EXPECT_EQ(last->current, 1) << "a solved keypad takes no more taps";
    }
}

TEST(Level49, TheColumnsKeysAreReadFromItsTopRowDown) {
    const BareLevel level;
    // The numbers climb from the bottom of the column while rows count from the top: row y begins
    // with number 13 - 4y, which is 13 for the first row and 1 for the last.
    const ElementGrid keys = Level::keypadKeys(4);
    EXPECT_EQ(keys[0], (ElementList{Level::columnb13, Level::columnb14, Level::columnb15, Level::columnb16}));
    EXPECT_EQ(keys[3], (ElementList{Level::columnb1, Level::columnb2, Level::columnb3, Level::columnb4}));
}

TEST(Level49, ALidOpensOnTheReleaseOfItsLeverAndItsKeypadRaisesTheBridge) {
    const BareLevel level;
    BareLevel::tap(Level::p1b1);
    BareLevel::run(0.5f);
    EXPECT_EQ(Level::p1b1->current, 0) << "the lid still covers the keypad";

    // The same drag as the next call: the pointer goes down by 0.9, comes back to 0.5 and is let
    // go there, so 0.5 is what remains.
    BareLevel::drag(Level::lid1LeverZoom, 0.9f, false);
    EXPECT_FALSE(LevelBase::wasStamped(Level::lidPuzzle1)) << "held beyond the catch";
    BareLevel::drag(Level::lid1LeverZoom, 0.5f, true);
    EXPECT_FALSE(LevelBase::wasStamped(Level::lidPuzzle1)) << "let go short of it";
    // A new drag of 0.3, less than the 0.5 that was too short, so it can only reach the catch
    // because 0.5 + 0.3 = 0.8.
    BareLevel::drag(Level::lid1LeverZoom, 0.3f, true);
    EXPECT_TRUE(LevelBase::wasStamped(Level::lidPuzzle1)) << "the second drag goes on from the first";
    EXPECT_TRUE(Level::buttonsRightZoom->visible);

    BareLevel::enter(1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::bridgeRight));
    EXPECT_TRUE(Level::overRightZoom->usable);
}

TEST(Level49, ADoubleDoorOpensWithItsSecondLever) {
    const BareLevel level;
    BareLevel::drag(Level::leveBigDR1, 1.2f, true);
    EXPECT_TRUE(LevelBase::wasStamped(Level::leveBigDR1));
    // One lever alone must not move the door.
    EXPECT_FALSE(LevelBase::wasStamped(Level::bigDoorRight1));
    BareLevel::drag(Level::leveBigDR2, 1.2f, true);
    EXPECT_FALSE(LevelBase::wasStamped(Level::leveBigDR2)) << "the second lever is pulled the other way";
    // The pull the wrong way must leave no travel behind, or this one would only make up for it
    // and end at 0.
    BareLevel::drag(Level::leveBigDR2, -1.2f, true);
    EXPECT_TRUE(LevelBase::wasStamped(Level::bigDoorRight2));
    EXPECT_TRUE(Level::templeRightUpZoom->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::RightTempleDoor));
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::LeftTempleDoor));
}

TEST(Level49, TheLeftCeilingWaitsForTheSecondKeypadAndItsQuestIsSolvedFromAnywhere) {
    const BareLevel level;
    // The view matters: the quest of this keypad is expected to close while the player looks from
    // here.
    BareLevel::at(Level::camLeftLeft);
    BareLevel::enter(3);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::KeypadLeft));
    BareLevel::run(3);
    // The creep is summed up frame by frame, hence the tolerance. The ceiling has not been stamped
    // and so does not run on by itself.
    EXPECT_NEAR(Level::cellingLeft->current, Level::CeilingWaitsAt, 1e-4f) << "it creeps down and waits";
    EXPECT_FALSE(LevelBase::wasStamped(Level::cellingLeft));

    // The last key of the column goes in, and the player turns away before it has settled.
    BareLevel::at(Level::camColumnRight);
    const ElementGrid keys = Level::keypadKeys(4);
    // Tapped key by key rather than with enter, which would let the keys settle before the view
    // can change.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            if (Level::codes[4][y][x] == 1) BareLevel::tap(keys[y][x]);
    // The view changes before any frame runs, so the keypad is found solved while the player is
    // already elsewhere.
    BareLevel::at(Level::camLeftInside);
    BareLevel::run(0.5f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::cellingLeft));
    EXPECT_TRUE(Level::tLeftTopZoom->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::KeypadRight));
}

TEST(Level49, EachBoardOpensWhatFollowsItOnceItHasComeToRest) {
    const BareLevel level;
    for (int board = 0; board < 3; ++board) EXPECT_FALSE(Level::board(board).isSolved()) << board;
    // These are the moves that solve the first board, tried while it is shut.
    BareLevel::exchange(Level::moverRP1_1, Level::moverRP1_2);
    BareLevel::tap(Level::rotatorRP1_2);
    BareLevel::run(1);
    EXPECT_FALSE(Level::board(0).isSolved()) << "the board is still shut";

    BareLevel::drag(Level::leverPuzzleLeft, 1, false);
    // The cover follows the lever while it is still held, at half its value.
    EXPECT_NEAR(Level::leftPuzzleHider->current, Level::leverPuzzleLeft->current / 2, 1e-6f);
    BareLevel::drag(Level::leverPuzzleLeft, 1.5f, true);
    EXPECT_FALSE(Level::leverPuzzleLeft->usable);
    // The same moves once more. Had the shut board taken them earlier, this exchange would put the
    // two tiles back and the board would not be solved.
    BareLevel::exchange(Level::moverRP1_1, Level::moverRP1_2);
    BareLevel::tap(Level::rotatorRP1_2);
    BareLevel::run(0.2f);
    EXPECT_TRUE(LevelBase::isQuestOpen(Quest::SolvePuzzle1)) << "the turner is still turning";
    BareLevel::run(1);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzle1));
    EXPECT_TRUE(Level::swapRotatorPuzzle2->usable);
    // The first board only starts the ceiling creeping; the second one will stamp it and so bring
    // it down for good.
    EXPECT_GT(Level::cellingRight->current, 0);

    // Broken again, the first board stops the ceiling's creep and takes back nothing else.
    BareLevel::tap(Level::rotatorRP1_1);
    BareLevel::run(1);
    // Taken a second after the tap, when the turner has come to rest, and compared with the value
    // another second later.
    const float stopped = Level::cellingRight->current;
    BareLevel::run(1);
    EXPECT_EQ(Level::cellingRight->current, stopped);
    EXPECT_TRUE(Level::swapRotatorPuzzle2->usable);

    BareLevel::exchange(Level::moverRP2_4, Level::moverRP2_2);
    // Two turners of one board may be tapped at the same instant; the board counts as solved when
    // both are at rest.
    BareLevel::tap(Level::rotatorRP2_2);
    BareLevel::tap(Level::rotatorRP2_1);
    BareLevel::run(1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::cellingRight));
    EXPECT_TRUE(Level::tRightInsideUpZoom->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzle2));

    BareLevel::exchange(Level::moverRP3_5, Level::moverRP3_2);
    BareLevel::exchange(Level::moverRP3_6, Level::moverRP3_3);
    BareLevel::exchange(Level::moverRP3_8, Level::moverRP3_4);
    // After three exchanges all that is left is one turner, and the door must still wait for it.
    EXPECT_FALSE(Level::item_PortalDowner->usable);
    BareLevel::tap(Level::rotatorRP3_10);
    BareLevel::run(1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorKey1));
    EXPECT_TRUE(Level::item_PortalDowner->usable);
}

TEST(Level49, TheTurnerHeldInBalanceForThreeSecondsFreesTheThirdNote) {
    const BareLevel level;
    // Each tap reverses the turner before it reaches a stop, so it swings within its band.
    for (int i = 0; i < 24 && !Level::note3->usable; ++i) {
        BareLevel::tap(Level::rotatorRP3_11);
        BareLevel::run(0.2f);
    }
    EXPECT_TRUE(Level::note3->usable);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3Hider));

    // A second fixture while the first is still alive: the level's fields and run now go by its
    // elements, so the note is shut again.
    const BareLevel again;
    BareLevel::tap(Level::rotatorRP3_11);
    BareLevel::run(0.3f);
    EXPECT_GT(Level::balanceCounter, 0);
    // Far longer than the 0.3 seconds gained, so without a floor at 0 the count would run below
    // it, and a save with a negative count is refused, as the last test shows.
    BareLevel::run(5);
    EXPECT_EQ(Level::balanceCounter, 0) << "it runs off while the turner rests, but no further";
    EXPECT_FALSE(Level::note3->usable);
}

void tapInScene(Element* element) {
    // With a scene around it, an element is marked as hit as well as focused, and both marks are
    // taken off again so that the next event finds neither.
    element->focused = element->hit = true;
    dispatchEvent<Level>(InteractionEventType::Up);
    element->focused = element->hit = false;
}

void runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Loop::step();
}

// Asks the board and not the tile's position, so it tells where a tile belongs even while it is
// travelling. A tile that is not on the board gives {-1, -1}.
Cell cellOf(int board, const Element* tile) {
    for (const SwapRotatorPuzzle::Swap& swap : Level::board(board).swaps)
        if (swap.element == tile) return swap.cell;
    return {-1, -1};
}

TEST(Level49, ASaveTakenWithATileLiftedAndAPairInExchangeComesBackWhole) {
    const TempDataFolder folder;
    startLevel(49);
    // Opens the first board directly, in place of pulling its lever.
    Level::swapRotatorPuzzle1->usable = true;
    // On the first board a tile waits, lifted; on the last, two tiles have just been tapped to change places.
    tapInScene(Level::moverRP1_2);
    runFrames(30);
    tapInScene(Level::moverRP3_5);
    runFrames(30);
    tapInScene(Level::moverRP3_2);
    // No frame has run since the second tap, so these are still the cells from before the
    // exchange.
    const Cell first = cellOf(2, Level::moverRP3_5), second = cellOf(2, Level::moverRP3_2);
    BinaryWriter writer;
    CameraControls::writeLevelSave(writer, 49);

    resumeLevel(49, writer.bytes());
    // The exchange was only under way in the save, so it has to finish after the resume.
    runFrames(180);
    EXPECT_EQ(cellOf(2, Level::moverRP3_5), second) << "the pair has changed places";
    EXPECT_EQ(cellOf(2, Level::moverRP3_2), first);
    const Cell lifted = cellOf(0, Level::moverRP1_2), partner = cellOf(0, Level::moverRP1_1);
    // A single tap is enough only if the other tile is still lifted; if that had been lost, this
    // would merely lift another tile and neither cell would change.
    tapInScene(Level::moverRP1_1);
    runFrames(180);
    EXPECT_EQ(cellOf(0, Level::moverRP1_2), partner) << "the lifted tile was still waiting for its partner";
    EXPECT_EQ(cellOf(0, Level::moverRP1_1), lifted);
    for (const SwapRotatorPuzzle::Swap& tile : Level::board(0).swaps) EXPECT_FALSE(tile.isFloating());

    // A balance held for less than no time is no save of the game's.
    const Bytes saved = writtenBlock<Level>();
    EXPECT_TRUE(readsBack<Level>(saved));
    // Nothing else differs from the block accepted just before, so the refusal can only come from
    // the count.
    Level::balanceCounter = -1;
    EXPECT_FALSE(readsBack<Level>(writtenBlock<Level>()));
}

} // namespace
} // namespace tolvane
