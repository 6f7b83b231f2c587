#include "levels/episode3/55/Level55.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/LevelLogic.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string_view>

namespace tolvane {
namespace {

using Level = Level55;
using Items = Level::Items;
using Shapes = Level::FinalPuzzleShapes;

/// The level's elements, each on an object of its own at the scene's root, with no scene around them, and each maze's
/// anchors laid out flat, three units apart, with its stone on its start: enough for the rules that read values and
/// slide stones.
struct BareLevel {
    // The order matters: the fields must be bound before the lists are built and the anchors laid
    // out, since both go through those fields, and the state is started last, over stones that
    // already stand on their start cells.
    BareLevel() {
        // Registered in the core's table in the order of the save, which names them by their places.
        CameraControls::elementCount = 0;
        // Walks the bindings in their declared order, so that an element's index in the core's
        // table equals its place in the bindings.
        for (const Binding& binding : Level::bindings) {
            Element& element = elements.emplace_back();
            element.usable = element.visible = true;
            const std::string_view path = binding.path;
            // The object takes the last part of the path: "portal.secretButton2" gives
            // "secretButton2". A path without a dot also works, because rfind then returns npos,
            // and npos + 1 wraps to 0 and keeps the whole path. The tests that check anchors by
            // name depend on this.
            element.gameObject = &SceneObject::create(std::string(path.substr(path.rfind('.') + 1)));
            *binding.field = &element;
            CameraControls::elements[std::size_t(CameraControls::elementCount++)] = &element;
        }
        Level::buildLists();
        // The last argument is the height of the maze's top row, chosen to keep the mazes apart.
        // Rows go down by 3, so row 6 of maze 3 lies at 40 - 18 = 22, still above the top of maze
        // 2 at 20.
        layOut(Level::Maze1, Level::maze1Anchor, Level::p1movable, 0);
        layOut(Level::Maze2, Level::maze2Anchor, Level::p2movable, 20);
        layOut(Level::Maze3, Level::maze3Anchor, Level::p3movable, 40);
        layOut(Level::Maze5, Level::maze5Anchor, Level::p5movable, 60);
        layOut(Level::Maze6, Level::maze6Anchor, Level::pSecretMovable, 80);
        LevelBase::initQuests(Level::quests, Level::quests);
        LevelBase::initItems(Level::itemKinds);
        // The inventory is static and outlives a test, so items left by an earlier one have to be
        // cleared here.
        for (int slot = 0; slot < 6; ++slot) CameraControls::inventory[std::size_t(slot)].reset();
        CameraControls::selectedItemIndex = -1;
        LevelTime::time = 1;
        // A fixed step of a sixtieth of a second, matched by the 60 frames a second that run()
        // counts, keeps the timing the same on any machine.
        LevelTime::deltaTime = 1.0f / 60;
        Level::initState();
    }
    // Setting the count to zero takes the elements out of the core's table before they are
    // destroyed. The level's own fields still hold the old pointers until the next BareLevel binds
    // them again, so the level must not be used in between.
    ~BareLevel() {
        CameraControls::elementCount = 0;
        Loop::reset();
    }

    // Rows grow downwards: cell (2, 1) in a maze of height 20 lies at x = 6, y = 17. The stone
    // takes the exact position of its start anchor.
    static void layOut(const Level::MazePlan& plan, Element* (*anchor)(Cell), Element* stone, float height) {
        for (int y = 0; y < plan.rows; ++y)
            for (int x = 0; x < plan.columns; ++x)
                anchor({x, y})->gameObject->setPosition({float(x) * 3, height - float(y) * 3, 0});
        stone->gameObject->setPosition(anchor(plan.start)->gameObject->position());
    }

    /// The frames of the level, with the core's timed animations.
    static void run(float seconds) {
        // The frame count is cut to a whole number: run(0.5f) gives 30 frames, and anything
        // shorter than one frame would run none.
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            LevelTime::time += LevelTime::deltaTime;
            // The animations move before the update is sent, so the level's rules see this frame's
            // values rather than those of the frame before.
            for (const Binding& binding : Level::bindings) LevelBase::stateAnimate01(*binding.field);
            dispatchEvent<Level>(InteractionEventType::Update);
        }
    }
    /// As the core touches: only what is usable.
    static void tap(Element* element) {
        // A tap on an unusable element silently does nothing. Tests rely on this to show that a
        // covered button is dead, so a way that fails to move a stone may simply have met unusable
        // buttons.
        if (!element->usable) return;
        element->focused = element->hit = true;
        dispatchEvent<Level>(InteractionEventType::Up);
        dispatchEvent<Level>(InteractionEventType::DragEnd);
        element->focused = element->hit = false;
    }
    /// Each letter a button of the maze, given time to end its slide. Most mazes have their buttons for left, up, down
    /// and right, in this order.
    static void press(std::string_view directions, const ElementList& buttons, std::string_view order = "ludr") {
        // The letter's place in the order picks the button: with "ludr", 'd' is at 2 and taps the
        // third. A list in another order needs its own string, or the stone goes the wrong way.
        for (char direction : directions) {
            tap(buttons.at(order.find(direction)));
            run(4);
        }
    }
    // Takes the item, then looks for the slot it landed in and selects that slot. A failed
    // assertion here leaves only this helper, not the calling test, which then goes on with the
    // earlier selection.
    static void hold(Items item) {
        ASSERT_TRUE(CameraControls::takeItem(item, false, false));
        for (int slot = 0; slot < 6; ++slot)
            if (CameraControls::inventory[std::size_t(slot)] &&
                CameraControls::inventory[std::size_t(slot)]->itemId == int(item))
                CameraControls::selectedItemIndex = slot;
    }

    // A deque, because adding at its end leaves the earlier elements where they are. The bindings
    // and the core's table keep pointers to them, which a growing vector would break.
    std::deque<Element> elements;
};

TEST(Level55, TheSaveKeepsTheSceneInItsOrderAndTheListsRunByTheirNumbers) {
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 377u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "note3"},
        {5, "portal.secretButton2"},
        {11, "empColumnPieces.columnPiece5"},
        {36, "p5Base.empP5Base.camPuzzle5"},
        {55, "p5Base.empP5Edge13"},
        {71, "p5Base.empP5Slot17"},
        {135, "p5Base.p5movable"},
        {137, "p5Base.empP5B1.p5s1b4"},
        {145, "keysGateFrame.keysGate.key2Base.key2Placed"},
        {181, "portalGateFrame.portalGate.Cylinder"},
        {207, "p3gateFrame.p3gate.p3board.empP3Slot35"},
        {249, "p2gateFrame.p2gate.empP2Door.p2door.item_handlePlaced"},
        {308, "p1gateFrame.p1gate.p1board.empP1Slot6"},
        {335, "portalKeyPlaced.empPS25"},
        {360, "portalKeyPlaced.pSecretMovable"},
        {376, "note1"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;

    BareLevel level;
    EXPECT_EQ(Level::noteList, (ElementList{Level::note1, Level::note2, Level::note3}));
    ASSERT_EQ(Level::empP5SlotList.size(), 64u);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(Level::empP5SlotList[std::size_t(i)]->gameObject->name, "empP5Slot" + std::to_string(i + 1));
    // The numbers skip 4, so the camera at index 3 is number 5; an index into this list is not the
    // number less one.
    EXPECT_EQ(Level::camPuzzleList,
              (ElementList{Level::camPuzzle1, Level::camPuzzle2, Level::camPuzzle3, Level::camPuzzle5}));
}

TEST(Level55, TheColumnMazesCellsRunRoundItsFourFacesAndTheSecretMazeRunsDownItsColumns) {
    BareLevel level;
    const auto name = [](Element* element) { return element->gameObject->name; };
    // Each face has 4 by 4 cells and 16 numbers. Column 4 begins the second face, so its top cell
    // is 16 + 1 = 17, and column 15 ends the fourth, whose last cell is 48 + 16 = 64.
    EXPECT_EQ(name(Level::maze5Anchor({0, 0})), "empP5Slot1");
    EXPECT_EQ(name(Level::maze5Anchor({3, 3})), "empP5Slot16");
    EXPECT_EQ(name(Level::maze5Anchor({4, 0})), "empP5Slot17");
    EXPECT_EQ(name(Level::maze5Anchor({15, 3})), "empP5Slot64");
    // The numbers checked here fall as the cell moves right or down, as 25 - 5x - y: (4, 0) gives
    // 5 and (4, 4) gives 1.
    EXPECT_EQ(name(Level::maze6Anchor({0, 0})), "empPS25");
    EXPECT_EQ(name(Level::maze6Anchor({4, 0})), "empPS5");
    EXPECT_EQ(name(Level::maze6Anchor({4, 4})), "empPS1");
    // Here the numbers run along rows of five: 6 * 5 + 4 + 1 = 35.
    EXPECT_EQ(name(Level::maze3Anchor({4, 6})), "empP3Slot35");
}

// The builders' shortest ways through each maze, each move a slide until something stops it: the walls, the anchors
// and the buttons must all agree with them, and no shorter or longer way is needed.
TEST(Level55, EachMazeIsRunByItsShortestWayAndOpensWhatItKeeps) {
    BareLevel level;
    // This stands in for opening the cover, without which these buttons cannot be tapped.
    setUsable(Level::p2bList, true);
    // The flag alone is enough to let the secret maze move; the key does not have to be taken and
    // placed.
    Level::portalKeyPlaced->visible = true;
    struct Case {
        // Held by reference so that isSolved() is asked of the level's own puzzle; a copy would
        // keep its stone on the start.
        std::optional<MazePuzzle>& maze;
        const ElementList& buttons;
        std::string_view order; ///< The directions of the buttons, in the order of their list.
        std::string_view way;
        Element* opened;
    };
    const Case cases[] = {
        {Level::mazePuzzle1, Level::p1bList, "ludr", "ur", Level::p1gate},
        {Level::mazePuzzle2, Level::p2bList, "ludr", "rululdr", Level::p2gate},
        {Level::mazePuzzle6, Level::secretButtonList, "lurd", "ululd", Level::note3Hider},
        {Level::mazePuzzle3, Level::p3bList, "ludr", "lurdldruldrd", Level::p3gate},
        // Any face's buttons move the stone round the column.
        {Level::mazePuzzle5, Level::p5s3bList, "ludr", "urdlurdrurdluldlu", Level::p5Door},
    };
    for (const Case& maze : cases) {
        // Checking before every move proves that no shorter beginning of the way already solves
        // the maze, for example "u" of "ur".
        for (std::size_t move = 0; move < maze.way.size(); ++move) {
            EXPECT_FALSE(maze.maze->isSolved()) << maze.way << " is solved before move " << move;
            BareLevel::press(maze.way.substr(move, 1), maze.buttons, maze.order);
        }
        EXPECT_TRUE(maze.maze->isSolved()) << maze.way;
        EXPECT_TRUE(LevelBase::wasStamped(maze.opened)) << maze.way;
    }
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::SolvePuzzle1));
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::SolvePuzzle2));
    // Solving the maze only makes the key reachable, while its quest closes when the key is picked
    // up.
    EXPECT_TRUE(LevelBase::isQuestOpen(Level::Quest::GetKey1)) << "the key is freed, not yet taken";
    for (Element* opened :
         {Level::fork1Zoom, Level::fork2Zoom, Level::key1Pickup, Level::portalKeyPickup, Level::note3})
        EXPECT_TRUE(opened->usable) << opened->gameObject->name;
}

TEST(Level55, TheColumnMazeRunsOnRoundFromItsLastColumnToItsFirst) {
    BareLevel level;
    MazePuzzle& maze = *Level::mazePuzzle5;
    // From the start (2, 1) up to (2, 0), then right: the wall right of (6, 0) stops it; left from there runs back
    // through column 0 round to the wall right of (14, 0).
    BareLevel::press("u", Level::p5s1bList);
    EXPECT_EQ(maze.shape.cell, (Cell{2, 0}));
    BareLevel::press("r", Level::p5s2bList);
    EXPECT_EQ(maze.shape.cell, (Cell{6, 0}));
    BareLevel::press("l", Level::p5s4bList);
    EXPECT_EQ(maze.shape.cell, (Cell{15, 0})) << "past column 0, round the column";
    // The run goes from column 15 to 0 and on to 6, seven cells, and ends at the same wall that
    // stopped the first move right.
    BareLevel::press("r", Level::p5s1bList);
    EXPECT_EQ(maze.shape.cell, (Cell{6, 0})) << "past column 15, round the other way";
}

TEST(Level55, TheSecondMazesButtonsWaitForItsCoverAndTheSpentHandleMovesItNoMore) {
    BareLevel level;
    MazePuzzle& maze = *Level::mazePuzzle2;
    BareLevel::press("u", Level::p2bList);
    EXPECT_EQ(maze.shape.cell, (Cell{0, 4})) << "the cover is still shut";

    BareLevel::hold(Items::Handle);
    BareLevel::tap(Level::p2HandleSlot);
    ASSERT_TRUE(Level::item_handlePlaced->visible);
    EXPECT_FALSE(Level::p2HandleSlot->usable);
    const auto drag = [](float y, InteractionEventType type) {
        // The core says again on the release which element the touch began on.
        Level::item_handlePlaced->focused = true;
        CameraControls::difference = {0, y, 0};
        dispatchEvent<Level>(type);
    };
    // The pointer's travel is measured from the start of the drag, so the drag and the release,
    // both with 1, move the cover by 0.5 once and not twice.
    drag(1, InteractionEventType::Drag);
    drag(1, InteractionEventType::DragEnd);
    EXPECT_FLOAT_EQ(Level::p2door->commited, 0.5f) << "let go before its catch, the cover stays";
    EXPECT_FALSE(Level::p2b1->usable);

    // The travel now adds to the committed 0.5; at the same half rate, 0.6 would bring it to 0.8.
    // The catch is passed during the drag, with no release needed.
    drag(0.6f, InteractionEventType::Drag);
    ASSERT_TRUE(LevelBase::wasStamped(Level::p2door));
    EXPECT_FALSE(Level::item_handlePlaced->focused) << "the handle is let go of";
    BareLevel::run(1);
    const float open = Level::p2door->commited;
    // A strong pull back, which would visibly move the cover if the handle still had hold of it.
    drag(-3, InteractionEventType::DragEnd);
    EXPECT_EQ(Level::p2door->commited, open) << "the spent handle moves the cover no more";

    BareLevel::press("u", Level::p2bList);
    EXPECT_EQ(maze.shape.cell, (Cell{0, 2})) << "stopped by the wall below (0, 1)";
}

TEST(Level55, TheSecretMazeWaitsForThePlacedKey) {
    BareLevel level;
    BareLevel::press("u", Level::secretButtonList, "lurd");
    EXPECT_EQ(Level::mazePuzzle6->shape.cell, (Cell{4, 4}));
    BareLevel::hold(Items::PortalKey);
    BareLevel::tap(Level::placeKey);
    EXPECT_TRUE(Level::portalKeyPlaced->visible);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::UsePortalKey));
    BareLevel::press("u", Level::secretButtonList, "lurd");
    EXPECT_EQ(Level::mazePuzzle6->shape.cell, (Cell{4, 1})) << "stopped by the wall below (4, 0)";
}

TEST(Level55, TwoBlowsFreeTheHandleAndThreeClearTheColumnForTheKey) {
    BareLevel level;
    BareLevel::tap(Level::ice);
    BareLevel::tap(Level::key2Pickup);
    EXPECT_FALSE(LevelBase::wasStamped(Level::ice1) || LevelBase::wasStamped(Level::columnPiece1))
        << "nothing breaks without the pick";

    BareLevel::hold(Items::Pick);
    BareLevel::tap(Level::ice);
    EXPECT_TRUE(LevelBase::wasStamped(Level::ice1));
    EXPECT_FALSE(Level::handleTake->usable);
    BareLevel::tap(Level::ice);
    EXPECT_TRUE(LevelBase::wasStamped(Level::ice2) && LevelBase::wasStamped(Level::item_handle));
    EXPECT_TRUE(Level::handleTake->usable);
    const float struck = Level::ice2->stamp;
    // The clock has to move on before the third blow; otherwise a fresh stamp would equal the old
    // one and the check would pass for nothing.
    BareLevel::run(0.5f);
    BareLevel::tap(Level::ice);
    EXPECT_EQ(Level::ice2->stamp, struck) << "a third blow does nothing";

    // Each blow stamps one further piece, and the quest is still open after the third: clearing
    // the column does not take the key by itself.
    for (Element* piece : {Level::columnPiece2, Level::columnPiece3, Level::columnPiece4}) {
        BareLevel::tap(Level::key2Pickup);
        EXPECT_TRUE(LevelBase::wasStamped(piece)) << piece->gameObject->name;
        EXPECT_TRUE(LevelBase::isQuestOpen(Level::Quest::GetKey2));
    }
    // With nothing in hand, the next tap on the same element picks up the key.
    CameraControls::selectedItemIndex = -1;
    BareLevel::tap(Level::key2Pickup);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::GetKey2));
    EXPECT_FALSE(Level::key2Pickup->usable);
}

TEST(Level55, TheKeysGateOpensOnceTheFirstKeyHasTurned) {
    BareLevel level;
    BareLevel::hold(Items::Key2);
    BareLevel::tap(Level::key1Base);
    EXPECT_TRUE(Level::key1Placed->visible) << "either key fits either slot";
    BareLevel::hold(Items::Key1);
    // The first slot is already filled, so tapping it with the other key must not fill the second.
    BareLevel::tap(Level::key1Base);
    EXPECT_FALSE(Level::key2Placed->visible);
    BareLevel::tap(Level::key2Base);
    ASSERT_TRUE(Level::key2Placed->visible);
    // The two checks bracket the delay: half a second after the second key is placed the gate is
    // still shut, and after about 1.1 seconds in all it has been released.
    BareLevel::run(0.5f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::key1Placed));
    EXPECT_FALSE(LevelBase::wasStamped(Level::keysGate)) << "the keys are still turning";
    BareLevel::run(0.6f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::keysGate));
    EXPECT_TRUE(Level::fork3Zoom->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::UseKey1AndKey2));
}

TEST(Level55, AShapeKeepsItsDistanceFromItsPartnerAllRoundTheDisc) {
    BareLevel level;
    Element *square = Level::empR1Square, *circle = Level::empR1Circle;
    ASSERT_FLOAT_EQ(square->current, 0);
    // Angles are in whole turns and the marks lie an eighth apart. The circle at 0.875 is
    // therefore one mark from the square at 0, measured across the seam; a turn of -0.04 would
    // leave only 0.085.
    ASSERT_FLOAT_EQ(circle->current, 0.875f);
    // Neighbouring marks are allowed, nearer is not: from its mark the square cannot turn towards the circle.
    Level::turnShape(Shapes::Square, -0.04f, false);
    EXPECT_FLOAT_EQ(square->current, 0) << "undone";
    Level::turnShape(Shapes::Square, 0.2f, false);
    EXPECT_FLOAT_EQ(square->current, 0.2f);
    EXPECT_FLOAT_EQ(Level::square->current, 0.2f) << "the shape shows its holder's angle";
    // Across the place where the turn begins again, the circle just below a whole turn and the square just above it.
    circle->current = circle->commited = 0.95f;
    square->current = square->commited = 0.1f;
    // The square would reach 0.03, which is 0.08 from 0.95 across the seam, although plain
    // subtraction gives 0.92.
    Level::turnShape(Shapes::Square, -0.07f, false);
    EXPECT_FLOAT_EQ(square->current, 0.1f) << "0.08 apart across the seam";
    // A step so large that it would carry the square past the circle in one frame.
    square->current = square->commited = 0.5f;
    circle->current = circle->commited = 0.875f;
    // The end point alone would be allowed: 0.5 + 0.6 wraps to 0.1, which is 0.225 from the
    // circle. The turn has to be refused because its path crosses 0.875.
    Level::turnShape(Shapes::Square, 0.6f, false);
    EXPECT_FLOAT_EQ(square->current, 0.5f) << "it does not jump over its partner";
    Level::turnShape(Shapes::Square, 0.1f, true);
    EXPECT_FLOAT_EQ(square->commited, 0.6f);
}

TEST(Level55, AShapeLetGoGlidesToItsMarkButNotWhileTheFingerHoldsItAgain) {
    BareLevel level;
    Element *holder = Level::empR1Square, *shape = Level::square;
    // The neighbouring marks are 0.25 and 0.375, so 0.3 settles on 0.25, being 0.05 away rather
    // than 0.075.
    Level::turnShape(Shapes::Square, 0.3f, true);
    BareLevel::run(0.1f);
    EXPECT_LT(holder->current, 0.3f) << "let go between marks, it glides to the nearer";
    // Taken up again on its way, it stays with the finger.
    shape->focused = true;
    Level::turnShape(Shapes::Square, 0.05f, false);
    const float held = holder->current;
    BareLevel::run(0.5f);
    EXPECT_FLOAT_EQ(holder->current, held);
    shape->focused = false;
    // A release without travel is enough to start the glide again.
    Level::turnShape(Shapes::Square, 0, true);
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(holder->commited, 0.25f);
    EXPECT_FLOAT_EQ(shape->current, 0.25f);
}

TEST(Level55, ADiscIsJudgedWhereItsShapesWereLetGoAndTheFirstLiftsThePortalGateALittle) {
    BareLevel level;
    // All three values are set together, so the holder counts as let go at this angle with no
    // motion left over from before.
    const auto letGo = [](Element* holder, float angle) {
        holder->current = holder->target = holder->commited = angle;
    };
    // Neither angle is on a mark, but the nearest ones, 0.5 and 0.125, are the left disc's
    // solution.
    letGo(Level::empR1Square, 0.47f);
    letGo(Level::empR1Circle, 0.15f);
    BareLevel::run(1.0f / 60);
    EXPECT_TRUE(Level::squareCircleSolved) << "judged before the shapes have settled";
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::SolveRotationLeft));
    EXPECT_FLOAT_EQ(Level::finalPuzzleDoorPosition, Level::HintGateOpening);
    BareLevel::run(0.7f);
    EXPECT_EQ(Level::portalGate->current, 0) << "the gate waits a moment";
    BareLevel::run(1);
    EXPECT_FLOAT_EQ(Level::portalGate->current, Level::HintGateOpening);
    // A position of -1 means that no hint motion is pending; the gate has arrived and keeps its
    // small opening.
    EXPECT_EQ(Level::finalPuzzleDoorPosition, -1);
    EXPECT_FLOAT_EQ(Level::empR1Square->commited, 0.5f) << "settled on its mark";
    EXPECT_FLOAT_EQ(Level::square->current, 0.5f);
    EXPECT_FALSE(Level::portalZoom->usable);

    EXPECT_EQ(Level::finalPuzzleDoorPosition, -1);
}

TEST(Level55, BothDiscsAtOnceOpenThePortalGateAllTheWayAndEndTheHintsMotion) {
    BareLevel level;
    for (auto [holder, angle] : {std::pair{Level::empR1Square, 0.5f},
                                 {Level::empR1Circle, 0.125f},
                                 {Level::empR2Triangle, 0.375f},
                                 {Level::empR2Pentagon, 0.875f}})
        holder->current = holder->target = holder->commited = angle;
    BareLevel::run(1.0f / 60);
    EXPECT_TRUE(Level::finalPuzzleSolved);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::SolveRotationRight));
    EXPECT_FLOAT_EQ(Level::finalPuzzleDoorPosition, Level::HintGateOpening) << "the hint starts for the left disc";
    EXPECT_TRUE(LevelBase::wasStamped(Level::portalGate));
    EXPECT_TRUE(Level::portalZoom->usable && Level::puzzle5Zoom->usable);
    // The full opening and the hint both start in the same frame. The gate must end at 1, not be
    // held at the hint's small opening.
    BareLevel::run(3);
    EXPECT_FLOAT_EQ(Level::portalGate->current, 1);
    EXPECT_EQ(Level::finalPuzzleDoorPosition, -1) << "the hint's motion has ended";
}

TEST(Level55, ItsBlockComesBackAndRefusesWhatTheGameCannotWrite) {
    BareLevel level;
    BareLevel::press("ur", Level::p1bList);
    BareLevel::press("u", Level::p5s1bList);
    Level::squareCircleSolved = true;
    Level::finalPuzzleDoorDelay = 0.5f;
    Level::finalPuzzleDoorPosition = 0.2f;
    const Bytes saved = LevelLogic<Level>::writtenBlock();

    // Resets the state first, so that the values checked below can only have come from the block.
    Level::initState();
    LevelLogic<Level>::readBlock(saved);
    EXPECT_TRUE(Level::mazePuzzle1->isSolved());
    EXPECT_EQ(Level::mazePuzzle5->shape.cell, (Cell{2, 0}));
    EXPECT_TRUE(Level::squareCircleSolved);
    EXPECT_FALSE(Level::pentaTriangleSolved);
    EXPECT_FLOAT_EQ(Level::finalPuzzleDoorDelay, 0.5f);
    EXPECT_FLOAT_EQ(Level::finalPuzzleDoorPosition, 0.2f);
    // Writing the restored state again must give the same bytes, which also covers fields not
    // checked one by one above.
    EXPECT_EQ(LevelLogic<Level>::writtenBlock(), saved);

    // The gate open without both discs, a gate sent beyond its way, a wait longer than the hint's.
    const std::function<void()> damages[] = {
        [] { Level::finalPuzzleSolved = true; },
        [] { Level::finalPuzzleDoorPosition = 1.5f; },
        [] { Level::finalPuzzleDoorDelay = 3; },
    };
    for (const auto& damage : damages) {
        // Each damage begins from the good block, so a refusal is due to that one value and not to
        // one left by the case before.
        LevelLogic<Level>::readBlock(saved);
        damage();
        const Bytes bad = LevelLogic<Level>::writtenBlock();
        EXPECT_THROW(LevelLogic<Level>::readBlock(bad), DataError);
    }
}

} // namespace
} // namespace tolvane
