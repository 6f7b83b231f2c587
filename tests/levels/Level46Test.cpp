#include "levels/episode3/46/Level46.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "engine/platform/Loop.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/LevelLogic.h"

#include <gtest/gtest.h>

#include <deque>

namespace tolvane {
namespace {

using Level = Level46;
using Items = Level46::Items;
using Quest = Level46::Quest;

/// Each board stands in a plane of its own, far from the others.
Vec3 onBoard(int board, Vec2 place) {
    return {place.x, place.y, float(board) * 100};
}

/// The level's elements, each on an object of its own with no scene round them, set up as the level's start sets
/// them. The studs and lamps of the boards, and the pointers and capsules of the tables, stand where the plans put
/// them; a pointer turns about the board's depth as the core turns it.
struct BareLevel : LevelLogic<Level> {
    BareLevel() {
        standInElements(Level::bindings, elements);
        Level::buildLists();
        layBoards();
        startRules();
        for (int number = 1; number <= 4; ++number)
            for (Element* pointer : Level::aimPointers(number)) turn(pointer);
    }
    ~BareLevel() {
        CameraControls::inventory = {};
        CameraControls::inventorySlotPositions = {};
        CameraControls::selectedItemIndex = -1;
        CameraControls::elementCount = 0;
        CameraControls::cameraStack.clear();
        Loop::reset();
    }

    static void layBoards() {
        const ElementList* studs[] = {&Level::mine1bList, &Level::mine2bList, &Level::mine3bList};
        for (int number = 1; number <= 3; ++number) {
            const Level::MineBoard& plan = Level::mineBoards[std::size_t(number - 1)];
            for (std::size_t i = 0; i < plan.studs.size(); ++i)
                (*studs[number - 1])[i]->gameObject->setPosition(onBoard(number, plan.studs[i]));
            for (std::size_t ring = 0; ring < plan.rings.size(); ++ring)
                for (std::size_t i = 0; i < plan.rings[ring].size(); ++i)
                    Level::mineLamps(number, ring)[i]->gameObject->setPosition(onBoard(number, plan.rings[ring][i]));
        }
        for (int number = 1; number <= 4; ++number) {
            const Level::AimBoard& plan = Level::aimBoards[std::size_t(number - 1)];
            for (std::size_t i = 0; i < plan.pointers.size(); ++i)
                Level::aimPointers(number)[i]->gameObject->setPosition(onBoard(10 + number, plan.pointers[i]));
            for (std::size_t i = 0; i < plan.capsules.size(); ++i)
                Level::aimCapsules(number)[i]->gameObject->setPosition(onBoard(10 + number, plan.capsules[i]));
        }
    }
    static void turn(Element* pointer) {
        pointer->gameObject->setRotation(Quat::angleAxis(pointer->current * 360, Vec3::forward));
    }
    static void setPointer(Element* pointer, float value) {
        LevelBase::stateSet(pointer, value, true);
        turn(pointer);
    }
    /// Aims every pointer of a table at the capsule that `targets` names for it.
    static void aimTable(int number, const std::vector<int>& targets) {
        const Level::AimBoard& plan = Level::aimBoards[std::size_t(number - 1)];
        for (std::size_t i = 0; i < targets.size(); ++i)
            setPointer(Level::aimPointers(number)[i],
                       Level::bearing(plan.pointers[i], plan.capsules[std::size_t(targets[i])]));
    }

    /// A drag of `grip` by a pointer travel, held or let go.
    static void drag(Element* grip, Vec2 travel, bool release) {
        grip->focused = true;
        CameraControls::difference = {travel.x, travel.y, 0};
        dispatchEvent<Level>(release ? InteractionEventType::DragEnd : InteractionEventType::Drag);
        grip->focused = !release;
    }
    static bool open(std::string_view quest) { return LevelBase::isQuestOpen(quest); }

    std::deque<Element> elements;
};

TEST(Level46, TheSaveKeepsTheSceneInItsOrderAndTheListsRunByTheirNumbers) {
    ASSERT_EQ(Level::bindings.size(), 299u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "empP1"},
        {3, "empP1.mine1Holder.mine1b10"},
        {60, "Cube"},
        {137, "holderElevator.elevator.leverElevator"},
        {164, "house2.empP4bBase.p4bBoard.empP4bR3.p4bR3"},
        {298, "note1"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
    const BareLevel level;
    ASSERT_EQ(Level::mine1bList.size(), 14u);
    EXPECT_EQ(Level::mine1bList[9], Level::mine1b10) << "the studs run by their numbers, not as they are registered";
    EXPECT_EQ(Level::mine3bList.size(), 12u);
    EXPECT_EQ(Level::mine2bList.back(), Level::mine2b13);
    EXPECT_EQ(Level::potList, (ElementList{Level::pot2, Level::pot3, Level::pot5, Level::pot6, Level::pot47}));
    EXPECT_EQ(Level::p4bRList.size(), 7u);
    EXPECT_EQ(Level::p4bCList[5], Level::p4bC6);
}

// A ring is told by its lamps and by the circle cut round them: a stud that it counts lies well inside the circle,
// and one that it does not, well outside. Marking the plan's studs fills every ring, and the hall's board, whose rings
// leave a single way, has no other.
TEST(Level46, EachBoardOfStudsIsFilledByItsAnswerAndItsCirclesTellTheTruth) {
    for (std::size_t b = 0; b < Level::mineBoards.size(); ++b) {
        const Level::MineBoard& board = Level::mineBoards[b];
        const float reach = Level::reach(board);
        std::vector<std::vector<std::size_t>> near(board.rings.size());
        for (std::size_t ring = 0; ring < board.rings.size(); ++ring)
            for (std::size_t i = 0; i < board.studs.size(); ++i) {
                const float d = distance(board.studs[i], Level::ringMiddle(board, ring));
                EXPECT_GT(std::abs(d - reach), 0.5f) << "board " << b + 1 << " stud " << i + 1;
                if (d < reach) near[ring].push_back(i);
            }
        const auto fills = [&](unsigned marks) {
            for (std::size_t ring = 0; ring < near.size(); ++ring) {
                std::size_t count = 0;
                for (std::size_t i : near[ring]) count += (marks >> i) & 1;
                if (count != board.rings[ring].size()) return false;
            }
            return true;
        };
        unsigned answer = 0;
        for (int stud : board.answer) answer |= 1u << (stud - 1);
        EXPECT_TRUE(fills(answer)) << "board " << b + 1;
        // Studs that no ring reaches change nothing, so ways are counted over the others.
        unsigned reached = 0;
        for (const auto& studs : near)
            for (std::size_t i : studs) reached |= 1u << i;
        int ways = 0;
        for (unsigned marks = 0; marks < (1u << board.studs.size()); ++marks)
            ways += (marks & ~reached) == 0 && fills(marks);
        EXPECT_GE(ways, 1);
        if (b == 2) {
            EXPECT_EQ(ways, 1) << "the back room's board leaves one way";
        }
    }
}

TEST(Level46, TappingTheAnswersStudsLightsTheRingsAndOpensWhatEachBoardKeeps) {
    const BareLevel level;
    const ElementList* studs[] = {&Level::mine1bList, &Level::mine2bList, &Level::mine3bList};
    // A wrong stud of the tower's board lights its ring, and a second in the same ring puts the lamp out again.
    BareLevel::tap(Level::mine1b1);
    BareLevel::tap(Level::mine1b2);
    BareLevel::run(1);
    EXPECT_EQ(Level::mine1Light1->current, 0) << "two studs in a ring of one";
    BareLevel::tap(Level::mine1b2);
    BareLevel::run(1);
    EXPECT_EQ(Level::mine1Light1->current, 1);
    EXPECT_FALSE(Level::mine(1).solved);
    BareLevel::tap(Level::mine1b1);
    for (int number = 1; number <= 3; ++number) {
        for (int stud : Level::mineBoards[std::size_t(number - 1)].answer)
            BareLevel::tap((*studs[number - 1])[std::size_t(stud - 1)]);
        BareLevel::run(2.5f);
        EXPECT_TRUE(Level::mine(number).solved) << number;
    }
    BareLevel::run(1);
    EXPECT_FALSE(BareLevel::open(Quest::SolveMine1));
    EXPECT_TRUE(Level::topGoDownZoom->usable);
    EXPECT_FALSE(BareLevel::open(Quest::SolveMine2));
    EXPECT_TRUE(LevelBase::isAtEnd(Level::triangleDoor));
    EXPECT_TRUE(BareLevel::open(Quest::SolveMine3GetTriangle)) << "until the triangle is taken";
    BareLevel::tap(Level::trianglePickup);
    EXPECT_FALSE(BareLevel::open(Quest::SolveMine3GetTriangle));
}

// Every table starts unsolved, its answer fills every capsule, and its secret puts every pointer on a capsule of two;
// the first table has none, and never holds the secret back.
TEST(Level46, EachTableIsSolvedByItsAnswerAndItsSecretAimsEveryPointerAtACapsuleOfTwo) {
    const BareLevel level;
    BareLevel::run(2);
    for (int number = 1; number <= 4; ++number) {
        EXPECT_FALSE(Level::aim(number).solved) << number;
        EXPECT_EQ(Level::aim(number).allPointedAtTwos, number == 1) << number;
    }
    for (int number = 1; number <= 4; ++number) BareLevel::aimTable(number, Level::aimBoards[number - 1].answer);
    BareLevel::run(3);
    for (int number = 1; number <= 4; ++number) EXPECT_TRUE(Level::aim(number).solved) << number;
    EXPECT_FALSE(Level::aim(2).allPointedAtTwos);
    EXPECT_FALSE(Level::aim(4).allPointedAtTwos) << "the fourth table's answer is no secret";
    EXPECT_FALSE(LevelBase::wasStamped(Level::noteHider));
    EXPECT_TRUE(LevelBase::isAtEnd(Level::portalKeyItemDoor));
    EXPECT_TRUE(LevelBase::isAtEnd(Level::empP4bBase)) << "the cover comes off and the larger table rises";

    BareLevel::aimTable(2, Level::aimBoards[1].secret);
    BareLevel::run(0.5f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::noteHider));
    BareLevel::aimTable(4, Level::aimBoards[3].secret);
    BareLevel::run(0.5f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::noteHider));
    EXPECT_TRUE(Level::note3->usable);
    EXPECT_TRUE(Level::aim(4).solved) << "a solved table stays solved";
}

// The drawer asks only that each pointer stand on some glass of two bands: the larger table's seven may share any
// one of its three such glasses, and a pointer left on a glass of one keeps it shut.
TEST(Level46, TheDrawerTakesEveryPointerOnAnyGlassOfTwo) {
    struct Case {
        std::vector<int> aims;
        bool twos;
    };
    const std::vector<Case> cases = {{std::vector<int>(7, 2), true},
                                     {std::vector<int>(7, 3), true},
                                     {std::vector<int>(7, 5), true},
                                     {{5, 5, 5, 5, 4, 5, 5}, false}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const BareLevel level;
        BareLevel::aimTable(4, cases[i].aims);
        BareLevel::run(0.5f);
        EXPECT_EQ(Level::aim(4).allPointedAtTwos, cases[i].twos) << i;
    }
}

TEST(Level46, ThePointersAimAlongTheirBearings) {
    EXPECT_FLOAT_EQ(Level::bearing({0, 0}, {-1, 0}), 0);
    EXPECT_FLOAT_EQ(Level::bearing({0, 0}, {0, -1}), 0.25f);
    EXPECT_FLOAT_EQ(Level::bearing({0, 0}, {1, 0}), 0.5f);
    EXPECT_FLOAT_EQ(Level::bearing({2, 2}, {2, 5}), 0.75f);
}

// The bolts draw only while the wheel rests on its first stop; a bolt let go short stays where it is.
TEST(Level46, TheLockOpensWhenBothBoltsAreDrawnOnTheWheelsFirstStop) {
    const BareLevel level;
    EXPECT_FLOAT_EQ(Level::doorMech->current, 1 / 3.0f);
    BareLevel::drag(Level::doorMechLMove, {0.8f, 0}, true);
    EXPECT_EQ(Level::doorMechL->current, 0) << "the wheel is off its first stop";
    EXPECT_FLOAT_EQ(Level::doorMech->current, 1 / 3.0f);
    BareLevel::drag(Level::doorMechRMove, {0, -0.66f}, true);
    BareLevel::run(2);
    EXPECT_EQ(Level::doorMech->current, 0) << "the wheel settles on its nearest stop";
    BareLevel::drag(Level::doorMechLMove, {1.2f, 0}, true);
    EXPECT_FLOAT_EQ(Level::doorMechL->current, 0.6f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::doorMechL));
    BareLevel::drag(Level::doorMechLMove, {0.4f, 0}, true);
    BareLevel::drag(Level::doorMechRMove, {-1.6f, 0}, true);
    EXPECT_FALSE(Level::doorMechLMove->visible);
    EXPECT_FALSE(Level::doorMechRMove->visible);
    BareLevel::run(0.2f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::doorHouse1)) << "not until both bolts are home";
    BareLevel::run(2);
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorHouse1));
    EXPECT_TRUE(Level::houseLZoom->usable);
    EXPECT_FALSE(BareLevel::open(Quest::OpenDoorMechanism));
}

TEST(Level46, TheHandleLetGoPastItsCatchSwingsTheRoomsDoor) {
    const BareLevel level;
    BareLevel::drag(Level::handle, {-1.2f, 0}, true);
    BareLevel::run(1);
    EXPECT_FALSE(LevelBase::wasStamped(Level::roomLDoor));
    EXPECT_TRUE(Level::handle->usable);
    BareLevel::drag(Level::handle, {-0.4f, 0}, true);
    EXPECT_FALSE(Level::handle->usable);
    BareLevel::run(1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::roomLDoor));
    EXPECT_TRUE(Level::goInHouseZoom->usable);
}

// Held low, the lever drives the lift up at its slow pace; at the top the view turns to the ledge, and the lever goes
// back to the middle. While the lift is off the ground, the way back stops at its cabin.
TEST(Level46, TheLiftRisesWhileItsLeverIsHeldLowAndLocksTheWayBack) {
    const BareLevel level;
    CameraControls::cameraStack.emplace_back().reference = Level::camStart;
    CameraControls::cameraStack.emplace_back().reference = Level::camInElevator;
    BareLevel::drag(Level::leverElevator, {0, -0.05f}, false);
    BareLevel::run(0.1f);
    EXPECT_EQ(Level::holderElevator->current, 0) << "a twitch of the finger moves nothing";
    int frames = 0;
    while (Level::leverElevator->focused && frames++ < 2000) {
        CameraControls::difference = {0, -0.6f, 0};
        dispatchEvent<Level>(InteractionEventType::Drag);
        dispatchEvent<Level>(InteractionEventType::Update);
        if (frames == 10) {
            EXPECT_NEAR(Level::holderElevator->current, 10 * 0.0008f * 2, 1e-5f);
            EXPECT_EQ(CameraControls::cameraStackLockIndex, 2);
        }
    }
    EXPECT_EQ(Level::holderElevator->current, 1);
    EXPECT_GT(frames, 600);
    ASSERT_TRUE(CameraControls::cameraSignalPush);
    EXPECT_EQ(CameraControls::cameraSignalPush->reference, Level::camElevatorTurn);
    CameraControls::cameraSignalPush.reset();
    CameraControls::cameraStack.pop_back();
    BareLevel::run(1);
    EXPECT_EQ(Level::leverElevator->current, 0.5f);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 1);
}

// From the new game's block the level reads back as it was, and a block written in play brings the marks back.
TEST(Level46, TheBlockKeepsTheBoardsAndTables) {
    const BareLevel level;
    const Bytes fresh = LevelLogic<Level>::writtenBlock();
    LevelLogic<Level>::readBlock(fresh);
    EXPECT_EQ(LevelLogic<Level>::writtenBlock(), fresh);

    BareLevel::tap(Level::mine2b1);
    BareLevel::aimTable(3, Level::aimBoards[2].answer);
    BareLevel::run(2);
    ASSERT_TRUE(Level::aim(3).solved);
    const Bytes played = LevelLogic<Level>::writtenBlock();
    EXPECT_NE(played, fresh);
    LevelLogic<Level>::readBlock(fresh);
    EXPECT_FALSE(Level::aim(3).solved);
    LevelLogic<Level>::readBlock(played);
    EXPECT_TRUE(Level::aim(3).solved);
    EXPECT_EQ(LevelLogic<Level>::writtenBlock(), played);
}

} // namespace
} // namespace tolvane
