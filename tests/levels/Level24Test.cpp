#include "levels/episode2/24/Level24.h"

#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "tests/support/LevelBlocks.h"
#include "tests/support/LevelTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvane {
namespace {

using Level = Level24;
using Quest = Level24::Quest;
using Items = Level24::Items;

/// The garden's logic on stand-ins. The cubes are boxes of the grid's pitch, world-aligned, and the floor holders and
/// spare spots thin slabs under where they rest, all below and ahead of the views, which stand at the origin and look
/// along z. Columns run to +x from `GridAt` and rows to -z; the cubes that the garden keeps elsewhere stand in a row
/// above. Every other part is a small box on a wall far beyond.
class Level24Test : public LevelTest {
protected:
    static constexpr Vec3 GridAt{-17, -12, 70}; ///< Where the cube in cell [0][0][0] rests.
    static constexpr Vec3 HolderBelow{0, -Level::CubeRest, 0};

    static Vec3 cellAt(int layer, int row, int column) {
        return GridAt +
               Vec3{Level::CubePitch * float(column), Level::CubePitch * float(layer), -Level::CubePitch * float(row)};
    }
    static Vec3 spotAt(int s) { return Vec3{3 + 5 * float(s % 2), GridAt.y, GridAt.z - 5 * float(s / 2)}; }

    Level24Test() {
        levelBindsItsParts = true;
        Templates::define("PortalParticles", [](SceneObject&) {});
        standOnAWall(Level::bindings,
                     {.perRow = 20, .pitch = 1.5f, .rowPitch = 1.5f, .top = 40, .distance = 120, .size = 0.9f},
                     [this](const std::string& path, const std::string& name, Vec3 parent) -> std::optional<Vec3> {
                         const auto numbered = [&](std::string_view stem) {
                             return name.starts_with(stem) ? name.back() - '0' : 0;
                         };
                         const Vec3 slab{4.9f, 2, 4.9f}, cube{5, 5, 5};
                         Vec3 at;
                         if (const int k = numbered("lastPuzzlePlacerHolder")) {
                             at = cellAt(0, (k - 1) / 3, (k - 1) % 3) + HolderBelow;
                             addBox(path, at - parent, slab);
                         } else if (const int s = numbered("lastPuzzleExtraSpot")) {
                             at = spotAt(s - 1) + HolderBelow;
                             addBox(path, at - parent, slab);
                         } else if (const int v = numbered("item_cube")) {
                             at = v == 3 ? cellAt(0, 0, 0) : v == 1 ? cellAt(0, 1, 2) : Vec3{-26 + 6 * float(v), 8, 90};
                             addBox(path, at - parent, cube);
                         } else {
                             return std::nullopt;
                         }
                         return at;
                     });
        init = [] { Level::init(); };
        onEvent = [](InteractionEventType type) { dispatchEvent<Level>(type); };
        onFields = [](SaveBlock& block) { Level::fields(block); };
        saveVersion = 2;
    }

    static bool solved(std::string_view quest) { return !isQuestOpen(quest); }
    static Element* cell(int layer, int row, int column) {
        return Level::cubes[std::size_t(layer)][std::size_t(row)][std::size_t(column)];
    }
    static int cubesInGrid() {
        int count = 0;
        for (const auto& layer : Level::cubes)
            for (const auto& row : layer) count += int(std::ranges::count_if(row, [](Element* e) { return e; }));
        return count;
    }
    static int slotOf(Items item) {
        for (std::size_t slot = 0; slot < CameraControls::inventory.size(); ++slot)
            if (CameraControls::inventory[slot] && CameraControls::inventory[slot]->itemId == int(item))
                return int(slot);
        return -1;
    }
    static void select(Items item) {
        const int slot = slotOf(item);
        ASSERT_GE(slot, 0) << "not in hand";
        if (CameraControls::selectedItemIndex != slot) tapSlot(slot);
    }
    /// A tap on the middle of one face of a cube that stands in the scene.
    static void tapFace(const Element* cube, Vec3 side) {
        tap(onScreen(cube->gameObject->position() + 0.5f * Level::CubePitch * side));
    }
    /// A tap on the top of a holder or spot, where a cube would rest.
    static void tapTopOf(const Element* slab) { tap(onScreen(slab->gameObject->position() + Vec3{0, 1, 0})); }
    /// A tap on the front edge of a holder of the row nearest the views, which shows below the cube on it.
    static void tapFrontOf(const Element* slab) {
        tap(onScreen(slab->gameObject->position() + Vec3{0, -0.75f, -2.4f}));
    }
    /// Lays the cube in hand against a face of a cube of the grid.
    static void layAgainst(Items item, const Element* cube, Vec3 side) {
        select(item);
        tapFace(cube, side);
    }
    static void goTo(Element* zoom) {
        tap(zoom);
        settle();
    }
    /// Presses a button and waits until it and the stones that it moves are at rest.
    static void press(Element* button) {
        tap(button);
        wait(0.7f);
        settle();
    }
};

TEST_F(Level24Test, TheBindingsFillTheTableInTheirOrderAndTheListsByNumber) {
    start(24);
    const auto elements = CameraControls::registeredElements();
    ASSERT_EQ(elements.size(), 278u);
    const std::pair<std::size_t, Element*> at[] = {
        {0, Level::camLeftPieceAction}, {36, Level::camPuzzle3}, {54, Level::lock1},  {64, Level::lastPuzzleButton1},
        {147, Level::item_cube1},       {195, Level::camMain},   {277, Level::pot9_4}};
    for (const auto& [index, element] : at) EXPECT_EQ(elements[index], element) << index;
    EXPECT_EQ(Level::camPuzzle3->name, "empCamPuzzle3.camPuzzle3");
    EXPECT_EQ(Level::item_PortalKey->name, "empRiserPuzzle.Riser.item_PortalKey");
    EXPECT_EQ(Level::laserSnake1->name, "empSnake1.snake1.glava.something1.laserSnake1");
    EXPECT_EQ(Level::item_cubeList.front(), Level::item_cube1);
    EXPECT_EQ(Level::lastPuzzleButtonList.front(), Level::lastPuzzleButton1);
    EXPECT_EQ(Level::glavaList, (ElementList{Level::glava2, Level::glava3, Level::glava4}));
    EXPECT_EQ(Level::pot51_List, (ElementList{Level::pot51_1, Level::pot51_2, Level::pot51_3}));
    for (const ElementList* list : {&Level::puzzle1ButtonList, &Level::lastPuzzlePlacerHolderList,
                                    &Level::item_cubeList, &Level::puzzle2RotatorList, &Level::lockList})
        for (std::size_t i = 0; i < list->size(); ++i) EXPECT_EQ(Level::numberOf((*list)[i]), int(i) + 1);
    EXPECT_EQ(log.problems(), "");
}

TEST_F(Level24Test, AFreshGardenHasTwoCubesInTheGridAndKeepsTheRestLocked) {
    start(24);
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camMain);
    EXPECT_EQ(LevelBase::openQuests.size(), 10u);
    EXPECT_EQ(cell(0, 0, 0), Level::item_cube3);
    EXPECT_EQ(cell(0, 1, 2), Level::item_cube1);
    EXPECT_EQ(cubesInGrid(), 2);
    for (const Element* locked : {Level::item_cube4, Level::item_cube5, Level::item_PortalKey, Level::Portal,
                                  Level::portalDoorZoom, Level::note3})
        EXPECT_FALSE(locked->usable) << locked->name;
    for (const Element* hidden : {Level::prednji, Level::zadnji, Level::item_portalKeyPlaced, Level::laserSnake2,
                                  Level::laserSnake3, Level::portalKeyZoom, Level::fourthPuzzleZoom})
        EXPECT_FALSE(hidden->visible) << hidden->name;
}

// The cube in hand goes into the cell beside the face that the finger meets: above for the top, +x for the right,
// one row back for the face that looks back along -z.
TEST_F(Level24Test, ACubeLaidAgainstAFaceGoesIntoTheCellOnThatSide) {
    start(24);
    for (Element* loose : {Level::item_cube2, Level::item_cube6, Level::item_cube7}) tap(loose);
    ASSERT_TRUE(solved(Quest::TakeCubesInRightTemple));

    layAgainst(Items::Cube2, Level::item_cube3, Vec3::up);
    EXPECT_EQ(cell(1, 0, 0), Level::item_cube2);
    EXPECT_TRUE(nearlyEqual(Level::item_cube2->gameObject->position(), cellAt(1, 0, 0)));
    EXPECT_TRUE(Level::item_cube2->visible);
    EXPECT_EQ(slotOf(Items::Cube2), -1);

    // Cube 3 is held down by cube 2 now; cube 2 comes away, and goes back.
    tap(Level::item_cube3);
    EXPECT_EQ(slotOf(Items::Cube3), -1);
    tap(Level::item_cube2);
    EXPECT_GE(slotOf(Items::Cube2), 0);
    EXPECT_EQ(cell(1, 0, 0), nullptr);
    layAgainst(Items::Cube2, Level::item_cube3, Vec3::up);

    layAgainst(Items::Cube6, Level::item_cube3, Vec3::right);
    EXPECT_EQ(cell(0, 0, 1), Level::item_cube6);
    layAgainst(Items::Cube7, Level::item_cube3, Vec3::back);
    EXPECT_EQ(cell(0, 1, 0), Level::item_cube7);
    EXPECT_EQ(cubesInGrid(), 5);
}

TEST_F(Level24Test, ACellIsFoundOnlyBesideACubeOfTheGridAndInsideIt) {
    start(24);
    using D = Level::Direction;
    struct Case {
        const char* what;
        Element* targeted;
        D dir;
        bool placed;
    };
    const Case cases[] = {
        {"forward of row 0", Level::item_cube3, D::FORWARD, false},
        {"left of column 0", Level::item_cube3, D::LEFT, false},
        {"right of column 2", Level::item_cube1, D::RIGHT, false},
        {"no direction", Level::item_cube3, D::ERROR, false},
        {"against no cube of the grid", nullptr, D::FORWARD, false},
        {"against a cube that lies outside the grid", Level::item_cube6, D::FORWARD, false},
        {"forward of row 1", Level::item_cube1, D::FORWARD, true},
    };
    for (const Case& c : cases) {
        Level::cubes = {};
        Level::cubes[0][0][0] = Level::item_cube3;
        Level::cubes[0][1][2] = Level::item_cube1;
        EXPECT_EQ(Level::updateGridElement(c.targeted, Level::item_cube2, c.dir), c.placed) << c.what;
        EXPECT_EQ(cubesInGrid(), c.placed ? 3 : 2) << c.what;
    }
    EXPECT_EQ(cell(0, 0, 2), Level::item_cube2);

    Level::cubes = {};
    Level::cubes[2][1][1] = Level::item_cube3;
    EXPECT_FALSE(Level::updateGridElement(Level::item_cube3, Level::item_cube2, D::UP)) << "the top layer is the last";
    Level::cubes[1][1][1] = Level::item_cube1;
    EXPECT_FALSE(Level::updateGridElement(Level::item_cube3, Level::item_cube1, D::BACK) &&
                 Level::updateGridElement(Level::item_cube3, Level::item_cube2, D::BACK))
        << "a cell holds one cube";
}

// A cube in hand offered to a cube that lies outside the grid, or to a holder under a cube of the grid, stays in hand:
// there is no cell beside the one, and the other's cell is taken.
TEST_F(Level24Test, ACubeOfferedToNoCellOfTheGridStaysInHand) {
    start(24);
    tap(Level::item_cube2);
    layAgainst(Items::Cube2, Level::item_cube6, Vec3::left);
    EXPECT_EQ(cubesInGrid(), 2);
    EXPECT_EQ(slotOf(Items::Cube2), 0);

    select(Items::Cube2);
    tapTopOf(Level::lastPuzzlePlacerHolder8);
    ASSERT_EQ(cell(0, 2, 1), Level::item_cube2);
    EXPECT_TRUE(nearlyEqual(Level::item_cube2->gameObject->position(), cellAt(0, 2, 1)));
    tap(Level::item_cube6);
    select(Items::Cube6);
    tapFrontOf(Level::lastPuzzlePlacerHolder8);
    EXPECT_EQ(cell(0, 2, 1), Level::item_cube2) << "the holder under cube 2 keeps it";
    EXPECT_GE(slotOf(Items::Cube6), 0);
    EXPECT_EQ(cubesInGrid(), 3);
}

// With every slot full, a cube of the grid goes aside to the first free spare spot, and comes back into the hand from
// there like any other.
TEST_F(Level24Test, AFullHandSetsAGridCubeAsideOnASpareSpot) {
    start(24);
    for (Element* loose : {Level::item_cube2, Level::item_cube6, Level::item_cube7, Level::item_cube8}) tap(loose);
    ASSERT_TRUE(solved(Quest::TakeCubesInLeftTemple));
    for (int k = 0; k < 2; ++k) CameraControls::takeItem(Items::PortalKey, false, false);

    tap(Level::item_cube1);
    EXPECT_EQ(cell(0, 1, 2), nullptr);
    EXPECT_EQ(Level::elementsOnExtra[0], Level::item_cube1);
    EXPECT_TRUE(Level::item_cube1->visible);
    EXPECT_TRUE(nearlyEqual(Level::item_cube1->gameObject->position(), spotAt(0)));

    select(Items::Cube2);
    tapTopOf(Level::lastPuzzlePlacerHolder2);
    ASSERT_EQ(cell(0, 0, 1), Level::item_cube2);
    tap(Level::item_cube1);
    EXPECT_EQ(slotOf(Items::Cube1), 0);
    EXPECT_EQ(Level::elementsOnExtra[0], nullptr);

    select(Items::Cube1);
    tapTopOf(Level::lastPuzzleExtraSpot4);
    EXPECT_EQ(Level::elementsOnExtra[3], Level::item_cube1);
    select(Items::Cube6);
    tapFace(Level::item_cube1, Vec3::up);
    EXPECT_EQ(slotOf(Items::Cube6), 1) << "a cube on a spot is in no cell to lay another against";
}

TEST_F(Level24Test, EachFigureOpensItsDoorOnceWhicheverCubesMakeIt) {
    start(24);
    struct Case {
        const char* what;
        const Level::Pattern* pattern;
        Element* opened;
        Element* freed;
    };
    const Case cases[] = {
        {"cross 3", &Level::correctCross[3], Level::rightDoorCube2, Level::item_cube5},
        {"mesh 2", &Level::correctMesh[2], Level::leftDoorCube1, Level::item_cube4},
        {"the last figure", &Level::correctEnd, Level::portalDoor, Level::portalDoorZoom},
        {"secret 1", &Level::correctSecret[1], Level::note3Lid, Level::note3},
    };
    for (const Case& c : cases) {
        Level::cubes = {};
        int next = 0;
        for (int l = 0; l < 3; ++l)
            for (int r = 0; r < 3; ++r)
                for (int col = 0; col < 3; ++col)
                    if (Level::hasCube(*c.pattern, l, r, col))
                        Level::cubes[std::size_t(l)][std::size_t(r)][std::size_t(col)] =
                            Level::item_cubeList[std::size_t(7 - next++)];
        Level::checkIfCubesCorrect();
        EXPECT_TRUE(wasStamped(c.opened)) << c.what;
        EXPECT_TRUE(c.freed->usable) << c.what;
        const float stamp = c.opened->stamp;
        wait(0.1f);
        Level::checkIfCubesCorrect();
        EXPECT_EQ(c.opened->stamp, stamp) << c.what << " opens once";
    }
    EXPECT_TRUE(solved(Quest::OpenFinalDoor));

    // One cell more than the last figure is no figure.
    EXPECT_EQ(std::ranges::count(Level::correctEnd[0], '#') + std::ranges::count(Level::correctEnd[1], '#') +
                  std::ranges::count(Level::correctEnd[2], '#'),
              8);
    Level::cubes[2][2][2] = Level::item_cube1;
    EXPECT_FALSE(Level::matches(Level::correctEnd));
}

TEST_F(Level24Test, TheHidersPlayOnceBothDoorCubesHaveOpenedAndTheFourthCubeIsTapped) {
    start(24);
    stampNow(Level::rightDoorCube2, 1);
    Level::item_cube4->usable = true;
    tap(Level::item_cube4);
    EXPECT_FALSE(wasStamped(Level::hider1)) << "the left door cube is still shut";
    EXPECT_EQ(slotOf(Items::Cube4), 0);
    EXPECT_TRUE(solved(Quest::GetWeirdPuzzleCube));

    stampNow(Level::leftDoorCube1, 1);
    tap(Level::item_cube2);
    EXPECT_FALSE(wasStamped(Level::hider1));
    select(Items::Cube4);
    tapTopOf(Level::lastPuzzlePlacerHolder9);
    ASSERT_EQ(cell(0, 2, 2), Level::item_cube4);
    tap(Level::item_cube4);
    EXPECT_TRUE(Level::hiderCheck);
    for (const Element* hider : Level::hiderList) EXPECT_TRUE(wasStamped(hider));
    EXPECT_EQ(slotOf(Items::Cube4), 0) << "the same tap takes the cube";
}

TEST_F(Level24Test, WithAFullHandThePortalKeyStaysAndSoDoesItsQuest) {
    start(24);
    Level::item_PortalKey->usable = true;
    for (int k = 0; k < 6; ++k) CameraControls::takeItem(Items::Cube2, false, false);
    tap(Level::item_PortalKey);
    EXPECT_FALSE(solved(Quest::GetPortalKey));
    EXPECT_TRUE(Level::item_PortalKey->visible);

    CameraControls::inventory[5].reset();
    tap(Level::item_PortalKey);
    EXPECT_TRUE(solved(Quest::GetPortalKey));
    EXPECT_EQ(slotOf(Items::PortalKey), 5);

    select(Items::PortalKey);
    tap(Level::portalKeyHit);
    EXPECT_TRUE(solved(Quest::UsePortalKey));
    for (const Element* shown : {Level::item_portalKeyPlaced, Level::prednji, Level::zadnji})
        EXPECT_TRUE(shown->visible);
    tap(Level::prednji);
    EXPECT_TRUE(CameraControls::hasLevelEnded());
}

TEST_F(Level24Test, AHalfRoundsToTheEvenNeighbour) {
    struct Case {
        Vec3 in, out;
    };
    const Case cases[] = {{{0.5f, 1.5f, 2.5f}, {0, 2, 2}},
                          {{-0.5f, -1.5f, 0.49f}, {0, -2, 0}},
                          {{0.51f, -0.99f, 0}, {1, -1, 0}},
                          {{0.7071f, 0.7071f, 0}, {1, 1, 0}}};
    for (const Case& c : cases) EXPECT_TRUE(nearlyEqual(Level::getZeroOneVector(c.in), c.out)) << c.in.x;
    EXPECT_EQ(Level::getDirection({0, 1, 0}), Level::Direction::UP);
    EXPECT_EQ(Level::getDirection({0, 0, -1}), Level::Direction::BACK);
    EXPECT_EQ(Level::getDirection({0, -1, 0}), Level::Direction::ERROR) << "there is no way down";
    EXPECT_EQ(Level::getDirection({1, 1, 0}), Level::Direction::ERROR);
}

struct Pillar {
    const char* what;
    Element* Level24::*zoom;
    std::vector<Element*> presses;
    Element* Level24::*laser;
    std::string_view quest;
};

// Each pillar is solved from its start by three presses: all four rotators at their zero stop.
TEST_F(Level24Test, EachPillarIsSolvedFromItsStartAndItsLaserWakesTheNext) {
    start(24);
    goTo(Level::secondPuzzleZoom);
    press(Level::puzzle2Button4);
    EXPECT_FALSE(wasStamped(Level::puzzle2Button4)) << "the second pillar waits for its laser";
    EXPECT_EQ(Level::puzzle2Rotator2->current, 0.25f);
    tapBack();
    settle();

    goTo(Level::firstPuzzleZoom);
    press(Level::puzzle1Button6);
    press(Level::puzzle1Button2);
    EXPECT_FALSE(solved(Quest::RotatorPuzzle1));
    press(Level::puzzle1Button2);
    step();
    EXPECT_TRUE(solved(Quest::RotatorPuzzle1));
    EXPECT_TRUE(Level::laserSnake2->visible);
    for (const Element* button : Level::puzzle1ButtonList) EXPECT_FALSE(button->usable);
    wait(1.05f);
    EXPECT_EQ(Level::snake3->current, 0.2f) << "the third snake lifts its head in a second";
    settle();
    tapBack();
    settle();

    goTo(Level::secondPuzzleZoom);
    press(Level::puzzle2Button4);
    press(Level::puzzle2Button3);
    press(Level::puzzle2Button3);
    step();
    EXPECT_TRUE(solved(Quest::RotatorPuzzle2));
    EXPECT_TRUE(Level::laserSnake3->visible);
    wait(1.05f);
    settle();
    tapBack();
    settle();

    goTo(Level::thirdPuzzleZoom);
    press(Level::puzzle3Button11);
    press(Level::puzzle3Button2);
    press(Level::puzzle3Button2);
    step();
    EXPECT_TRUE(solved(Quest::RotatorPuzzle3));
    EXPECT_TRUE(wasStamped(Level::Riser));
    EXPECT_TRUE(Level::fourthPuzzleZoom->visible);
    for (const Level::Target& target : Level::lastPuzzleNextHotspots) EXPECT_EQ(target->position, 0.2f);
    EXPECT_EQ(LevelBase::openQuests.front(), Quest::GetPortalKey);
}

TEST_F(Level24Test, ARotatorTakesTheShorterWayRound) {
    start(24);
    Element* rotator = Level::puzzle1Rotator1;
    stateSet(rotator, 0.75f, true);
    Level::firstPuzzleNextHotspots[0] = Level::hotspots4[0];
    float lowest = 1;
    for (int frame = 0; frame < 40; ++frame) {
        step();
        if (rotator->current > 0.1f) lowest = std::min(lowest, rotator->current);
        if (frame == 10) {
            EXPECT_EQ(Level::selectedHotspot(rotator, Level::hotspots4), -1);
        }
    }
    EXPECT_EQ(rotator->current, 0);
    EXPECT_GE(lowest, 0.75f) << "it turned back through a half";
    EXPECT_EQ(Level::selectedHotspot(rotator, Level::hotspots4) % 4, 0);
    rotator->current = 0.4f;
    EXPECT_FALSE(Level::checkRotatorSolution(Level::puzzle1RotatorList, {{-1, 0, 0, 0}}))
        << "a rotator between stops meets no answer, not even -1";
}

// The snakes stand at stop 1 when the riser comes up. The answer is stops 0, 1, 4 and 5; a lock holds its snake while
// its pair moves.
TEST_F(Level24Test, TheRiserOpensForTheSnakesTargetsAndALockHoldsItsSnake) {
    start(24);
    stampNow(Level::Riser, 1);
    for (std::size_t i = 0; i < 4; ++i) {
        Level::lastPuzzleNextHotspots[i] = Level::hotspots5[1];
        Level::snakeList[i]->current = Level::snakeList[i]->commited = 0.2f;
    }
    Level::fourthPuzzleZoom->visible = true;
    step();
    goTo(Level::fourthPuzzleZoom);
    ASSERT_EQ(CameraControls::getCurrentCamera(), Level::camFourthPuzzle);
    const auto stops = [] {
        std::vector<float> at;
        for (const Level::Target& target : Level::lastPuzzleNextHotspots) at.push_back(target->position);
        return at;
    };

    tap(Level::lock2);
    EXPECT_EQ(Level::currentLockedSnakeIndex, 1);
    press(Level::lastPuzzleButton8);
    EXPECT_EQ(stops(), (std::vector<float>{0, 0.2f, 0.2f, 0.2f}));
    tap(Level::lock2);
    EXPECT_EQ(Level::currentLockedSnakeIndex, -1) << "the same lock again lets go";
    tap(Level::lock2);
    tap(Level::lock1);
    EXPECT_EQ(Level::currentLockedSnakeIndex, 0) << "another lock takes over";
    EXPECT_LT(Level::puzzleLastLocker2->direction, 0);
    press(Level::lastPuzzleButton8);
    EXPECT_EQ(stops(), (std::vector<float>{0, 0, 0.2f, 0.2f})) << "past the bottom only the free snake moves";
    press(Level::lastPuzzleButton3);
    for (int k = 0; k < 3; ++k) press(Level::lastPuzzleButton4);
    tap(Level::lock3);
    press(Level::lastPuzzleButton4);
    EXPECT_EQ(stops(), (std::vector<float>{0, 0.2f, 0.8f, 1}));
    EXPECT_TRUE(wasStamped(Level::rdoor1) && wasStamped(Level::rdoor2));
    EXPECT_TRUE(Level::item_PortalKey->usable);
    EXPECT_FALSE(Level::lastPuzzleButton1->usable || Level::lock1->usable);
    EXPECT_EQ(Level::rdoor1->current, 0) << "the doors wait 2.2 s";
    wait(2.4f);
    EXPECT_GT(Level::rdoor1->current, 0);
}

// The block is the level's own: two flags of the left temple, the hiders, nine holder marks and the locked snake.
// A restore brings back the grid, the spare spots and the stops that the stones are on their way to, from the scene.
TEST_F(Level24Test, ARestoreBringsBackTheGridAndWhereTheStonesAreGoing) {
    start(24);
    BinaryWriter expected;
    expected.writeInt32(2);
    expected.writeBool(true);
    expected.writeBool(true);
    expected.writeBool(false);
    expected.writeInt32(9);
    for (int k = 0; k < 9; ++k) expected.writeInt32(-1);
    expected.writeInt32(-1);
    EXPECT_EQ(writtenBlock<Level>(), expected.bytes());
    EXPECT_EQ(expected.bytes().size(), 51u);

    tap(Level::item_cube7);
    tap(Level::item_cube2);
    layAgainst(Items::Cube2, Level::item_cube3, Vec3::up);
    select(Items::Cube7);
    tapTopOf(Level::lastPuzzleExtraSpot2);
    ASSERT_EQ(Level::elementsOnExtra[1], Level::item_cube7);
    goTo(Level::firstPuzzleZoom);
    tap(Level::puzzle1Button6);
    wait(0.2f);
    ASSERT_TRUE(CameraControls::saveLevel());

    Loop::reset();
    load(24);
    step(3);
    EXPECT_EQ(cell(1, 0, 0), Level::item_cube2);
    EXPECT_EQ(cell(0, 0, 0), Level::item_cube3);
    EXPECT_EQ(cell(0, 1, 2), Level::item_cube1);
    EXPECT_EQ(cubesInGrid(), 3);
    EXPECT_EQ(Level::elementsOnExtra[1], Level::item_cube7);
    EXPECT_FALSE(Level::leftTempleCubes[0]);
    wait(0.6f);
    EXPECT_EQ(Level::puzzle1Rotator1->current, 0) << "the press's quarter turn goes on";
    EXPECT_EQ(Level::puzzle1Rotator3->current, 0);
    tap(Level::item_cube3);
    EXPECT_EQ(slotOf(Items::Cube3), -1) << "cube 2 still holds cube 3 down";

    const auto block = [](int flags, int locked) {
        BinaryWriter writer;
        writer.writeInt32(flags);
        for (int k = 0; k < flags; ++k) writer.writeBool(k == 0);
        writer.writeBool(true);
        writer.writeInt32(9);
        for (int k = 0; k < 9; ++k) writer.writeInt32(-1);
        writer.writeInt32(locked);
        return writer.bytes();
    };
    EXPECT_TRUE(readsBack<Level>(block(2, 3)));
    EXPECT_EQ(Level::currentLockedSnakeIndex, 3);
    EXPECT_TRUE(Level::leftTempleCubes[0] && !Level::leftTempleCubes[1] && Level::hiderCheck);
    EXPECT_FALSE(readsBack<Level>(block(2, 4))) << "there is no fifth snake";
    EXPECT_FALSE(readsBack<Level>(block(3, 0))) << "the left temple keeps two cubes";
}

} // namespace
} // namespace tolvane
