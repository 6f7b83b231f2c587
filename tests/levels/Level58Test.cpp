/*
 * Plays Level58's rules without its scene: elements stand on bare objects, the boards are laid out
 * by formula, and beam hits and setter values are written straight into the level. Each test
 * builds a BareLevel, which binds the level's static pointers to its own elements and starts the
 * puzzles. Taps, item uses and slider positions then go in, and run lets frames pass so that
 * stamps, timers and boards can answer. Results are read from the level's statics, from the camera
 * signals and from the names of the beam pieces under the level container. That state is static,
 * so a BareLevel must be alive while a test touches it.
 */
#include "levels/episode3/58/Level58.h"
#include "core/LevelData.h"
#include "core/LevelTable.h"
#include "core/controller/Steps.h"
#include "engine/platform/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LevelLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace tolvane {
namespace {

using Level = Level58;
using Items = Level::Items;
using Quest = Level::Quest;
using Logic = LevelLogic<Level>;

/// The level's elements, each on an object of its own, with no scene round them, started as the level's start leaves
/// them. The parts of each laser board hang from a holder of their own, their marks one unit apart; the anchors of each
/// marker board lie a tenth of a unit apart along the axes that its slider is dragged on.
struct BareLevel {
    BareLevel() {
        controller::resetCameraStack();
        // The pop counter is zeroed here because the destructor does not touch it; a count left by
        // an earlier test would upset the ones compared below.
        CameraControls::cameraSignalPop = 0;
        CameraControls::levelContainer = &SceneObject::create("Level").add<LevelContainer>(58);
        // The elements must be bound before anything below, since the lists, the board layouts and
        // the puzzles all reach them through the level's pointers and names.
        standInElements(Level::bindings, elements);
        Level::buildLists();
        // The effect gets a template that adds nothing, so its name is known although no scene
        // supplies it.
        Templates::define("portalT3Effect", [](SceneObject&) {});
        // Both kinds of board are laid out before their puzzles are initialised, so the parts
        // already stand at their cells when the puzzles start.
        layLaserBoards();
        layMarkerBoards();
        // The clock starts at 1 rather than 0, so that a stamp made in the first frame differs
        // from a zero time.
        LevelTime::time = 1;
        LevelTime::deltaTime = 1.0f / 60;
        LevelBase::initQuests(Level::quests, Level::quests);
        Level::initLaserPuzzles();
        Level::initDragPuzzles();
        LevelBase::initItems(Level::itemKinds);
        Level::initState();
    }
    // Inventory, selection and camera push are static and would otherwise carry over into the next
    // test, with slots still pointing at elements that die with this object.
    ~BareLevel() {
        CameraControls::inventory = {};
        CameraControls::inventorySlotPositions = {};
        CameraControls::selectedItemIndex = -1;
        CameraControls::elementCount = 0;
        CameraControls::cameraSignalPush.reset();
        Loop::reset();
    }

    static void layLaserBoards() {
        for (const Level::LaserBoardPlan& plan : Level::laserBoards) {
            SceneObject& holder = SceneObject::create("holder" + std::to_string(plan.number));
            const auto hang = [&](Element* part, int x, int y) {
                part->gameObject->setParent(&holder);
                // x counts rows downwards and y counts columns to the right, so cell (2, 3) lies
                // at (3, -2, 0) under its holder.
                part->gameObject->setLocalPosition({float(y), -float(x), 0});
            };
            // The marks are scanned as a square of n by n cells; a cell without a marker element
            // yields null and is passed over.
            const int n = int(plan.marks.size());
            for (int x = 0; x < n; ++x)
                for (int y = 0; y < n; ++y)
                    if (Element* marker = Level::bound(Level::markerName(plan.number, x, y))) hang(marker, x, y);
            // Mirror names count from 1 while the plan's list counts from 0, hence the added one.
            for (std::size_t i = 0; i < plan.mirrors.size(); ++i)
                hang(Level::bound(Level::mirrorName(plan.number, int(i) + 1)), plan.mirrors[i].x, plan.mirrors[i].y);
        }
    }
    static void layMarkerBoards() {
        for (const Level::DragBoardPlan& plan : Level::dragBoards()) {
            SceneObject& panel = SceneObject::create("panel" + std::to_string(plan.number));
            for (std::size_t x = 0; x < plan.anchors.size(); ++x)
                for (std::size_t y = 0; y < plan.anchors[x].size(); ++y)
                    if (const char* name = plan.anchors[x][y]) {
                        // A null name in the plan is a cell without an anchor, so only named cells
                        // get here. Cell (3, 6) lies at (0, -0.6, -0.3) under the panel.
                        Element* anchor = Level::bound(name);
                        anchor->gameObject->setParent(&panel);
                        anchor->gameObject->setLocalPosition({0, -0.1f * float(y), -0.1f * float(x)});
                    }
            // The slider hangs from the same panel and uses the same formula as the anchors, so it
            // starts exactly on the anchor position of its start cell.
            plan.slider->gameObject->setParent(&panel);
            plan.slider->gameObject->setLocalPosition({0, -0.1f * float(plan.startY), -0.1f * float(plan.startX)});
        }
    }

    /// Frames as the controller runs them: the stamped values move, then the level sees the frame.
    void run(float seconds) {
        // Adding a half rounds to the nearest whole frame, so 1.0f / 60 gives one frame, 0.1 gives
        // 6 and 0.3 gives 18 despite float error.
        for (int frame = 0; frame < int(seconds * 60 + 0.5f); ++frame) {
            LevelTime::time += LevelTime::deltaTime;
            // Stamped elements move before Update is sent, so the level's rules judge this frame's
            // values and not those of the frame before. Only this object's own elements are moved.
            for (Element& element : elements)
                if (LevelBase::wasStamped(&element)) LevelBase::stateAnimate01(&element);
            dispatchEvent<Level>(InteractionEventType::Update);
        }
    }
    // Both flags are set just for the one Up event and cleared at once, so that frames run later
    // do not take the element for one still held.
    static void tap(Element* element) {
        element->focused = element->hit = true;
        dispatchEvent<Level>(InteractionEventType::Up);
        element->focused = element->hit = false;
    }
    // Selects the slot that holds the item and taps the target with it. If no slot holds it, the
    // selection is left as it was, normally -1, and the target gets a plain tap. The selection is
    // dropped afterwards so that later taps carry no item.
    static void use(Items item, Element* target) {
        for (int slot = 0; slot < CameraControls::InventorySize; ++slot)
            if (CameraControls::inventory[slot] && CameraControls::inventory[slot]->itemId == int(item))
                CameraControls::selectedItemIndex = slot;
        tap(target);
        CameraControls::selectedItemIndex = -1;
    }
    // Reading the push also consumes it, so a second call without a new tap gives null, and each
    // check sees only the camera of the tap just before it.
    static Element* pushed() {
        Element* camera = CameraControls::cameraSignalPush ? CameraControls::cameraSignalPush->reference : nullptr;
        CameraControls::cameraSignalPush.reset();
        return camera;
    }
    static Element* area(int board, int x, int y) {
        // Boards are numbered from 1 but stored from 0, so board 3 is read from laserBoards[2].
        return Level::bound(Level::areaName(board, Level::laserBoards[std::size_t(board - 1)].areas[x][y]));
    }
    /// Picks the mirror of one cell and sets it on another, or exchanges the two.
    void move(int board, Cell from, Cell to) {
        // No frame passes between the two taps; the 18 frames after them let the mirrors arrive
        // before the next move.
        tap(area(board, from.x, from.y));
        tap(area(board, to.x, to.y));
        run(0.3f);
    }
    /// Brings the slider of a marker board to rest on a cell, as a drag that ends there would.
    void rest(int board, int x, int y) {
        // Current and target cell are set alike so that the slider has no way left to go, and its
        // object is put at the matching anchor position. The six frames that follow let the level
        // notice the visit.
        DragMovePuzzle& puzzle = Level::drag(board);
        puzzle.slider.currentX = puzzle.slider.targetX = x;
        puzzle.slider.currentY = puzzle.slider.targetY = y;
        puzzle.slider.dragElement->gameObject->setLocalPosition({0, -0.1f * float(y), -0.1f * float(x)});
        run(0.1f);
    }

    std::deque<Element> elements;
};

/// The names of the beam's stretches now drawn, each after the cell where it starts.
std::vector<std::string> beamStretches() {
    // Beam pieces are children of the level container named "LaserLink " plus their start cell;
    // dropping those 10 characters leaves the cell, such as "22". Pieces of every board now lit
    // are gathered together, in the order of the children.
    std::vector<std::string> names;
    for (const SceneObject* child : CameraControls::levelContainer->object().children())
        if (child->name.starts_with("LaserLink ")) names.push_back(child->name.substr(10));
    return names;
}

// Turns a beam's corner cells into the names that beamStretches gives. The last cell starts no
// stretch, so {2,2}, {1,2}, {1,1}, {4,1} becomes "22", "12", "11". The beam must have at least one
// cell, since the loop looks one past the current one.
std::vector<std::string> stretchesOf(const std::vector<Cell>& beam) {
    std::vector<std::string> names;
    for (auto cell = beam.begin(); cell + 1 != beam.end(); ++cell)
        names.push_back(std::to_string(cell->x) + std::to_string(cell->y));
    return names;
}

class Level58Test : public EngineTest {};

TEST_F(Level58Test, TheSaveKeepsTheSceneInItsOrderAndTheListsRunByTheirNumbers) {
    // The places below pin single indices as well as the total: an entry added or dropped ahead of
    // one of them shifts it and fails the test, even if the count still matches.
    ASSERT_EQ(Level::bindings.size(), 809u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "camViaDorvik"},
        {18, "pot16"},
        {414, "laser2Rotator.empLaserLeft.laser2Holder.laserLefttSphere"},
        {473, "laser1Rotator.empLaserRight.laser1Holder.keyPlacedParent1.keyLaser1Placement"},
        {652, "p3Holder"},
        {807, "portalGate"},
        {808, "portalGate.zadnji"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;

    // The lists are filled by the constructor's buildLists, so they can be checked only once a
    // BareLevel exists.
    BareLevel level;
    EXPECT_EQ(Level::noteList, (ElementList{Level::note1, Level::note2, Level::note3}));
    EXPECT_EQ(Level::potList.size(), 13u);
    EXPECT_EQ(Level::potList.front(), Level::pot3);
    EXPECT_EQ(Level::potList.back(), Level::pot47);
    EXPECT_EQ(Level::empRub7_List.size(), 15u);
    // The list must leave this element out, although its name resembles those of the list's
    // members.
    EXPECT_EQ(std::ranges::count(Level::empRub7_List, Level::empRub7_8fix), 0);
    EXPECT_EQ(Level::p7IceList.size(), 7u);
    EXPECT_EQ(Level::p7Ice1_List.front(), Level::p7Ice1_1);
    EXPECT_EQ(Level::laserHitList.back(), Level::laserHit16);
}

TEST_F(Level58Test, EachLaserBoardDrawsItsBeamAndIsSolvedByItsWay) {
    /// A step of a board's way: a mirror moved from one cell to another, or a wait while the ice thaws.
    struct Step {
        Cell from, to;
    };
    // A negative cell cannot lie on a board, so it serves to mark a wait; the loop below tests
    // from.x alone.
    constexpr Step Thaw{{-1, -1}, {-1, -1}};
    struct Way {
        int board;
        std::vector<Cell> beamAtFirst;
        std::vector<Step> steps;
        std::vector<Cell> beamSolved;
    };
    // On board 1 the beam first runs from (1,1) down to (4,1). The mirror moved from (1,3) to
    // (3,1) catches it a row earlier and turns it to (3,3). A step may start from a cell that an
    // earlier one emptied, because moving onto another mirror exchanges the two: on board 2, (2,3)
    // is picked twice in a row.
    const Way ways[] = {
        {1, {{2, 2}, {1, 2}, {1, 1}, {4, 1}}, {{{1, 3}, {3, 1}}}, {{2, 2}, {1, 2}, {1, 1}, {3, 1}, {3, 3}}},
        {2,
         {{1, 1}, {1, 2}, {2, 2}},
         {{{1, 2}, {1, 4}}, {{2, 3}, {3, 1}}, {{2, 3}, {4, 1}}, {{3, 1}, {4, 4}}},
         {{1, 1}, {1, 4}, {4, 4}, {4, 1}, {3, 1}, {3, 3}}},
        {3,
         {{1, 5}, {2, 5}, {2, 3}},
         {{{2, 1}, {1, 4}}, {{1, 4}, {4, 1}}, {{5, 5}, {2, 4}}, Thaw, {{1, 3}, {2, 4}}, {{1, 3}, {5, 1}}},
         {{1, 5}, {2, 5}, {2, 4}, {4, 4}, {4, 1}, {5, 1}, {5, 4}}},
        {4,
         {{1, 1}, {1, 2}, {2, 2}},
         {{{1, 2}, {1, 3}}, {{2, 3}, {4, 3}}, {{4, 4}, {3, 1}}},
         {{1, 1}, {1, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 5}}},
        {5,
         {{3, 0}, {3, 3}},
         {{{1, 4}, {3, 2}}, {{4, 2}, {1, 2}}, Thaw, {{1, 1}, {1, 2}}, {{1, 1}, {1, 4}}},
         {{3, 0}, {3, 2}, {1, 2}, {1, 4}, {4, 4}}},
        {6,
         {{3, 1}, {3, 4}, {1, 4}, {1, 0}},
         {{{2, 2}, {4, 2}}, {{4, 1}, {1, 2}}},
         {{3, 1}, {3, 4}, {1, 4}, {1, 2}, {4, 2}, {4, 5}}},
        {7,
         {{2, 0}, {2, 5}},
         {{{1, 1}, {2, 4}}, Thaw, {{3, 1}, {2, 3}}, {{4, 4}, {1, 3}}},
         {{2, 0}, {2, 3}, {1, 3}, {1, 5}}},
        {8,
         {{4, 0}, {4, 2}, {5, 2}},
         {{{1, 4}, {3, 1}}, {{2, 3}, {1, 2}}, {{1, 2}, {4, 2}}, {{4, 4}, {1, 1}}},
         {{4, 0}, {4, 2}, {1, 2}, {1, 1}, {3, 1}, {3, 5}}},
        {9,
         {{1, 0}, {1, 3}, {3, 3}, {3, 4}, {2, 4}},
         {{{1, 3}, {1, 2}}, {{3, 4}, {4, 2}}, Thaw, {{1, 2}, {1, 3}}, {{4, 1}, {3, 4}}},
         {{1, 0}, {1, 3}, {3, 3}, {3, 4}, {4, 4}}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE("board " + std::to_string(way.board));
        BareLevel level;
        // Every board is switched off first and only the one under test is switched on again, so
        // the stretches counted below can belong to no other beam.
        for (int board = 1; board <= 9; ++board) Level::laser(board).enablePuzzle(false, true);
        LaserReflectionPuzzle& board = Level::laser(way.board);
        board.enablePuzzle(true, true);
        EXPECT_EQ(beamStretches(), stretchesOf(way.beamAtFirst));
        for (const Step& step : way.steps) {
            // A wait is 72 frames, or 1.2 seconds at 60 a second. The board's process is called
            // directly, and LevelTime::time does not advance in these loops.
            if (step.from.x < 0) {
                // The level's rules would switch off a board whose turn has not come.
                for (int frame = 0; frame < 72; ++frame) board.process(InteractionEventType::Update);
                continue;
            }
            // Checked before each move, so a way that was solved early, with moves to spare, would
            // fail here.
            EXPECT_FALSE(board.isSolved());
            // Picks the first cell's mirror and then names its goal, as move does, but sends Up to
            // this board alone and so bypasses the level's own handling.
            for (const Cell& cell : {step.from, step.to}) {
                level.area(way.board, cell.x, cell.y)->focused = true;
                board.process(InteractionEventType::Up);
                level.area(way.board, cell.x, cell.y)->focused = false;
            }
            for (int frame = 0; frame < 18; ++frame) board.process(InteractionEventType::Update);
        }
        EXPECT_TRUE(board.isSolved());
        EXPECT_EQ(beamStretches(), stretchesOf(way.beamSolved));
        // A null list means that the board has no ice to check; otherwise every piece must be gone
        // by the end of the way.
        if (const ElementList* ice = Level::iceOf(way.board)) {
            EXPECT_TRUE(std::ranges::none_of(*ice, [](const Element* piece) { return piece->visible; }));
        }
    }
}

TEST_F(Level58Test, TheTempleBoardsOpenOneAnotherAndTheKeyLightsTheRightLaser) {
    BareLevel level;
    // A few frames go by first, so that the level's Update has settled what is lit before anything
    // is checked.
    level.run(0.1f);
    EXPECT_FALSE(Level::laserBeamRight->visible) << "dark once the first frame has passed";
    EXPECT_TRUE(beamStretches().size() > 0);

    level.move(1, {1, 3}, {3, 1});
    level.run(1.2f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::door1));
    EXPECT_TRUE(Level::firstPlatformZoom->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveLaser1));

    // The second board switches itself off and switches on the third.
    for (auto [from, to] : {std::pair{Cell{1, 2}, Cell{1, 4}},
                            {Cell{2, 3}, Cell{3, 1}},
                            {Cell{2, 3}, Cell{4, 1}},
                            {Cell{3, 1}, Cell{4, 4}}})
        level.move(2, from, to);
    level.run(0.5f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::laserHider));
    // A switched-off board reports itself unsolved, so the hider's stamp above, not isSolved, is
    // the proof that the moves worked.
    EXPECT_FALSE(Level::laserPuzzle2->isSolved()) << "switched off";

    Element* key = Level::item_Key1;
    BareLevel::tap(key);
    EXPECT_FALSE(CameraControls::inventory[0]) << "the handles still keep the key";
    for (auto [from, to] : {std::pair{Cell{2, 1}, Cell{1, 4}}, {Cell{1, 4}, Cell{4, 1}}, {Cell{5, 5}, Cell{2, 4}}})
        level.move(3, from, to);
    // The first three moves put the beam on the ice, and the last two need it thawed; these 90
    // frames are the wait that the board's way above marks as Thaw.
    level.run(1.5f);
    for (auto [from, to] : {std::pair{Cell{1, 3}, Cell{2, 4}}, {Cell{1, 3}, Cell{5, 1}}}) level.move(3, from, to);
    level.run(2.5f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::handleDoor1) && LevelBase::wasStamped(Level::handleDoor2));

    BareLevel::tap(key);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveLaser3AndGetKey));
    // The wrong target must not use up the key: the same key has to be in the inventory still for
    // the next use to light the laser.
    BareLevel::use(Items::Key1, Level::portalKey);
    EXPECT_FALSE(Level::keyLaser1Placed->visible) << "the laser key fits the laser alone";
    BareLevel::use(Items::Key1, Level::keyLaser1Placement);
    level.run(1.5f);
    EXPECT_TRUE(Level::laserBeamRight->visible);
}

TEST_F(Level58Test, ASwitchedOffBoardComesBackFromASaveAsItWas) {
    BareLevel level;
    level.run(0.1f);
    for (auto [from, to] : {std::pair{Cell{1, 2}, Cell{1, 4}},
                            {Cell{2, 3}, Cell{3, 1}},
                            {Cell{2, 3}, Cell{4, 1}},
                            {Cell{3, 1}, Cell{4, 4}}})
        level.move(2, from, to);
    level.run(0.2f);
    // Both lists are sorted because loading may draw the stretches again in another order; what
    // counts is which ones are lit.
    std::vector<std::string> before = beamStretches();
    std::ranges::sort(before);

    Logic::readBlock(Logic::writtenBlock());
    level.run(0.1f);
    std::vector<std::string> after = beamStretches();
    std::ranges::sort(after);
    EXPECT_EQ(after, before) << "the ninth board, not yet in play, stays dark; the solved second keeps its beam";
    EXPECT_FALSE(Level::laserPuzzle2->isSolved());
    EXPECT_FALSE(Level::laserPuzzle9->isSolved());
}

TEST_F(Level58Test, TheStairsMeltInSumAndTheTreeBurstsOnlyToBothBeamsAtOnce) {
    BareLevel level;
    level.run(0.1f);
    // Each round is half a second on the ice and 0.2 seconds off it. The time adds up across the
    // gap, unlike the tree's below, which starts again at a break.
    for (int part = 0; part < 2; ++part) {
        Level::laserBeamRight->laserHit = Level::iceStairs;
        level.run(0.5f);
        Level::laserBeamRight->laserHit = nullptr;
        level.run(0.2f);
    }
    EXPECT_TRUE(LevelBase::wasStamped(Level::iceStairs)) << "two stretches of half a second melt them";

    // On the stairs before they melt, the player slides back down.
    BareLevel fresh;
    // The second BareLevel has bound the level's pointers to its own elements, so time must now
    // pass through fresh.run; level.run would move the stamps of the old ones.
    fresh.run(0.1f);
    BareLevel::tap(Level::stairsRightIceZoom);
    EXPECT_EQ(BareLevel::pushed(), Level::rightSlipBack);
    EXPECT_TRUE(LevelBase::timerActive(Level::dRemoveSlipCamera));
    // The count is taken after the tap, so the one extra pop can come only from the timer that
    // ends the slide.
    const int pops = CameraControls::cameraSignalPop;
    fresh.run(0.5f);
    EXPECT_EQ(CameraControls::cameraSignalPop, pops + 1);
    CameraControls::cameraSignalPop = 0;

    // Both beams rest on the tree for half a second, then the left one leaves it for a single
    // frame and returns for another half. Added up that would be a full second, more than the 0.8
    // unbroken seconds that are enough further down, so a tree still whole shows that the count
    // was reset.
    Level::laserBeamLeft->laserHit = Level::explode2;
    Level::laserBeamRight->laserHit = Level::explode7;
    fresh.run(0.5f);
    Level::laserBeamLeft->laserHit = nullptr;
    fresh.run(1.0f / 60);
    Level::laserBeamLeft->laserHit = Level::explode2;
    fresh.run(0.5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::explode1)) << "a break starts the count again";
    // The same part of the temple gives other views before and after the burst, so this tap must
    // come before the tree goes.
    BareLevel::tap(Level::column3Zoom);
    EXPECT_EQ(BareLevel::pushed(), Level::camLaser3Column);

    // Together with the half second before it, this makes 0.8 seconds without a break.
    fresh.run(0.3f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::explode1));
    fresh.run(0.3f);
    EXPECT_LT(Level::explode5->gameObject->localScale().x, 1) << "shrunk from its scale of one";
    BareLevel::tap(Level::column2MoveForwardZoom);
    EXPECT_EQ(BareLevel::pushed(), Level::camChooseNote);
    BareLevel::tap(Level::secretNoteZoom);
    EXPECT_EQ(BareLevel::pushed(), Level::camSecretNote);
}

TEST_F(Level58Test, TheColumnsLightOneAnotherOnlyWithinTheirWindows) {
    BareLevel level;
    level.run(0.1f);
    // The beams form a chain: the right laser strikes the first setter, whose column strikes the
    // second, and that column the third. The hits are written by hand, so only the setters' values
    // decide which columns light.
    Level::laserBeamRight->laserHit = Level::laserSetter1;
    Level::laserBeamColumn1->laserHit = Level::laserSetter2;
    Level::laserBeamColumn2->laserHit = Level::laserSetter3;
    // Both values are written, as a finished drag would leave them, so that no older committed
    // value remains beneath the new one.
    const auto set = [](Element* setter, float value) { setter->current = setter->commited = value; };
    set(Level::laserSetter1, 0.75f);
    set(Level::laserSetter2, 0.5f);
    set(Level::laserSetter3, 0.5f);
    level.run(0.1f);
    EXPECT_TRUE(Level::laserBeamColumn3->visible);
    EXPECT_FALSE(LevelBase::wasStamped(Level::laserDoor)) << "the last setter stands at its half, not its quarter";

    // A held setter keeps its value; let go, it runs to its nearest quarter, and at its own quarter the door opens.
    Level::laserSetter3->focused = true;
    set(Level::laserSetter3, 0.3f);
    level.run(0.2f);
    EXPECT_EQ(Level::laserSetter3->current, 0.3f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::laserDoor));
    Level::laserSetter3->focused = false;
    // Let go at 0.3, the setter is 0.05 from a quarter and 0.2 from a half, so it settles on 0.25,
    // which is the door's setting.
    level.run(0.2f);
    EXPECT_EQ(Level::laserSetter3->current, Level::DoorSetting);
    EXPECT_TRUE(LevelBase::wasStamped(Level::laserDoor));

    // On the very edge of its window a setter leaves its column dark.
    set(Level::laserSetter2, Level::Setter2To);
    // Holding the setter keeps it from gliding to a quarter during the one frame, so the window is
    // tested exactly at its bound, which does not belong to it. The third column goes dark too,
    // because the second one feeds it.
    Level::laserSetter2->focused = true;
    level.run(1.0f / 60);
    EXPECT_FALSE(Level::laserBeamColumn2->visible);
    EXPECT_FALSE(Level::laserBeamColumn3->visible);
}

TEST_F(Level58Test, TheMarkerBoardsOpenTheTempleAndThePortalKey) {
    BareLevel level;
    level.run(0.1f);
    // The slider visits the cells one after another, and the board remembers those already
    // visited; the door follows once the frames below have run.
    level.rest(1, 0, 1);
    level.rest(1, 0, 3);
    level.run(1.5f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorTemple2));
    EXPECT_FALSE(Level::dragPuzzle1->usable);

    // The first branch of the second board stays shut until its slider has been to the foot of its column.
    EXPECT_EQ(Level::dragLayouts[1][1][1], 9);
    // These three visits alone must not solve the board; the later one to (3, 6) completes it
    // without any of them being repeated.
    for (auto [x, y] : {std::pair{0, 1}, {0, 3}, {0, 5}}) level.rest(2, x, y);
    level.run(1.5f);
    EXPECT_FALSE(Level::dragPuzzle2->isSolved()) << "its mover has not gone yet";
    level.rest(2, 3, 6);
    EXPECT_EQ(Level::dragLayouts[1][1][1], 1);
    level.run(1.5f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::temple2Hider));

    // Here the order matters: reaching (0, 7) leaves the branch at 9, and after the stops at (3,
    // 8) and (0, 1) both branches read 1. The last two visits then finish the board.
    level.rest(3, 0, 7);
    EXPECT_EQ(Level::dragLayouts[2][1][3], 9);
    level.rest(3, 3, 8);
    level.rest(3, 0, 1);
    EXPECT_EQ(Level::dragLayouts[2][1][3], 1);
    EXPECT_EQ(Level::dragLayouts[2][1][5], 1);
    level.rest(3, 0, 3);
    level.rest(3, 0, 5);
    level.run(1.5f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::portalGate2));

    BareLevel::tap(Level::item_portalKey);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolveMove3AndGetPortalKey));
    // Tapped before the key is in place, the gate must not end the level; the key used just below
    // is what makes it usable.
    BareLevel::tap(Level::portalGate);
    EXPECT_FALSE(CameraControls::hasLevelEnded()) << "the portal waits for its key";
    BareLevel::use(Items::Key, Level::portalKey);
    EXPECT_TRUE(Level::portalGateUsable && Level::zadnji->visible);
}

} // namespace
} // namespace tolvane
