#include "levels/episode2/33/Level33.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Input.h"
#include "engine/platform/Loop.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/LevelTest.h"
#include "tests/support/SaveBlocks.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using Level = Level33;
using Quest = Level33::Quest;

/// The shrine's logic on stand-in parts: every bound object a box on a wall in front of the views, which all stand at
/// the origin and look at it, so that each can be touched from anywhere; the four dusts as the scene names them. The
/// beams start out pointing at the sky, and a test aims them.
class Level33Test : public LevelTest {
protected:
    Level33Test() {
        levelBindsItsParts = true;
        Templates::define("PortalParticles", [](SceneObject&) {});
        // Fifteen to a row, 3 apart, on a wall 50 ahead. A ball carries its beam, which nothing meets, at its centre
        // and its collider just in front, where a beam from the ball that it faces meets it first; its centre lies
        // below, out of the way of beams.
        standOnAWall(Level::bindings,
                     {.perRow = 15, .pitch = 3, .rowPitch = 3, .top = 21, .distance = 50, .size = 1.2f},
                     [this](const std::string& path, const std::string& name, Vec3 parent) -> std::optional<Vec3> {
                         // Takes over the placing of parts whose parent stands away from the
                         // origin and whose path begins with "ball"; for the rest it returns no
                         // place of its own.
                         if (parent == Vec3::zero || !path.starts_with("ball")) return std::nullopt;
                         const bool beam = name.ends_with("Laser");
                         addBox(path,
                                beam                         ? Vec3::zero
                                : name.ends_with("collider") ? Vec3{1.8f, 0, 0}
                                                             : Vec3{0, -2, 0},
                                beam ? Vec3::zero : Vec3{1.2f, 1.2f, 1.2f});
                         return parent;
                     });
        // The names must match what the tests look up, because particles() dereferences the found
        // object and its particle system directly.
        decorate = [](SceneObject& root) {
            for (const char* name : {"FallingSand2", "FallingSand2 (1)", "FallingSand2 (2)", "FallingSand2 (3)"})
                root.addChild(name).add<ParticleSystem>(ParticleSettings{});
        };
        init = [] { Level::init(); };
        onEvent = [](InteractionEventType type) { dispatchEvent<Level>(type); };
        onFields = [](SaveBlock& block) { Level::fields(block); };
    }

    // Turns the beams away between the start and the step, so that this step already runs with no
    // target lit. A test may call it again to start over.
    void begin() {
        start(33);
        for (Element* laser : {Level::ballALaser, Level::ballBLaser, Level::ballCLaser, Level::ballDLaser})
            aimAway(laser);
        step();
    }

    static bool solved(std::string_view quest) { return !isQuestOpen(quest); }

    /// Steps until the view has arrived at the way's camera.
    static void walk(Element* zoom) {
        tap(zoom);
        settle();
    }

    /// The beam runs along its ball's x axis, so the ball is set 8 in front of the target's face, facing it.
    static void aimAt(Element* laser, const Element* target) {
        // The ball is moved, not the beam, so the laser passed in must hang from a parent, and a
        // second aim replaces the first. For a target at z 50 the ball stands at z 42 with its x
        // axis turned along z.
        SceneObject& ball = *laser->gameObject->parent();
        ball.setRotation(Quat::fromTo(Vec3::right, Vec3::forward));
        ball.setPosition(target->gameObject->position() - Vec3{0, 0, 8});
    }
    static void aimAway(Element* laser) {
        SceneObject& ball = *laser->gameObject->parent();
        ball.setRotation(Quat::fromTo(Vec3::right, Vec3::up));
        // Keeping x leaves each ball in its own column instead of piling all four on one spot. The
        // beam sits at the ball's centre, so the turn made just before does not change the x read
        // here. At z 10 the upward beam passes well in front of the wall.
        ball.setPosition(Vec3{laser->gameObject->position().x, -60, 10});
    }
    /// Two balls 20 apart, below the wall, each beam on the other's collider.
    static void faceEachOther(Element* one, Element* other, float height) {
        // Unturned, this ball shines along +x from x -10 towards the other at x 10. Fifteen rows
        // from 21 down, 3 apart, end at -21, so heights such as -30 and -36 are clear of the wall.
        one->gameObject->setRotation(Quat{});
        one->gameObject->setPosition({-10, height, 20});
        other->gameObject->setPosition({10, height, 20});
        // Half a turn about the vertical makes this ball shine along -x. Its collider, 1.8 out
        // along its own x axis, then lies at x 8.2, on the side that the first beam comes from.
        other->gameObject->setRotation(Quat::angleAxis(180, Vec3::up));
    }

    // Sets the slots without taps or inventory. In the array 1 is a filled slot and -1 an empty
    // one, and the visible quarters are set to agree with it; the beams follow at the next step.
    static void fillSlots(std::array<int, 4> slots) {
        Level::laserKeySlots = slots;
        for (std::size_t k = 0; k < 4; ++k) Level::item_laserKeyPlacedList[k]->visible = slots[k] == 1;
    }
    // Takes quarters until one is refused, so whatever was held before stays and every free place
    // ends up with a quarter.
    static void fillInventory() {
        while (CameraControls::takeItem(Level::Items::Laser_Key, false, false)) {
        }
    }

    static ParticleSystem& particles(const char* name) { return *SceneObject::find(name)->get<ParticleSystem>(); }
};

// Saved blocks name elements by their index in this table, so a binding added or moved in the
// middle would change what the later numbers mean. The sampled indices run from the first entry to
// the last, and a shift shows in those behind it.
TEST_F(Level33Test, TheBindingsKeepTheSavesOrderAndTheListsTheirNumbers) {
    begin();
    const auto registered = CameraControls::registeredElements();
    // Asserted, not merely expected, because index 211 is read below.
    ASSERT_EQ(registered.size(), 212u);
    EXPECT_EQ(registered[0], Level::item_wheelTriPlace);
    EXPECT_EQ(registered[17], Level::camMain);
    EXPECT_EQ(registered[130], Level::CenterGate);
    EXPECT_EQ(registered[211], Level::hitter1);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Level::midPuzzleList[k]->name,
                  "empDoorYard.doorYard.empTriTutorial.midPuzzle" + std::to_string(k + 1));
    for (int k = 0; k < 9; ++k) {
        EXPECT_TRUE(Level::LeftPuzzleList[k]->name.ends_with("LeftPuzzle" + std::to_string(k + 1)));
        EXPECT_TRUE(Level::RightPuzzleList[k]->name.ends_with("RightPuzzle" + std::to_string(k + 1)));
    }
    ASSERT_EQ(Level::pot35_List.size(), 4u);
    EXPECT_EQ(Level::pot35_List[3]->name, "pot36.pot35_4");
    EXPECT_EQ(Level::potList.size(), 11u);
    EXPECT_EQ(log.problems(), "");
}

TEST_F(Level33Test, TheShrineStartsWithOnlyTheFirstBeamAndEveryBoardOutOfPlace) {
    begin();
    EXPECT_EQ(CameraControls::firstCameraMode, FirstCameraMode::Spin180);
    // Of the four slots the second is the one filled at the start, and it is the one that powers
    // ball A's beam.
    EXPECT_EQ(Level::laserKeySlots, (std::array<int, 4>{-1, 1, -1, -1}));
    EXPECT_TRUE(Level::ballALaser->visible);
    for (Element* laser : {Level::ballBLaser, Level::ballCLaser, Level::ballDLaser}) EXPECT_FALSE(laser->visible);
    EXPECT_FALSE(Level::CheckTrianglePuzzle(Level::midPuzzleCurrent, Level::midPuzzleCorrect));
    EXPECT_FALSE(Level::CheckTrianglePuzzle(Level::leftPuzzleCurrent, Level::leftPuzzleCorrect));
    EXPECT_FALSE(Level::CheckTrianglePuzzle(Level::rightPuzzleCurrent, Level::rightPuzzleCorrect));
    for (Element* door : {Level::doorYard, Level::LeftGate, Level::RightGate, Level::CenterGate})
        EXPECT_FALSE(wasStamped(door)) << door->name;
    // Every target that no beam meets was dimmed once, which sounds it once.
    for (Element* target : Level::ballMiddleHitList) EXPECT_EQ(target->direction, -3) << target->name;
    EXPECT_FALSE(Level::prednji->visible);
    EXPECT_FALSE(Level::zadnji->visible);
    for (const char* name : {"FallingSand2", "FallingSand2 (1)", "FallingSand2 (2)", "FallingSand2 (3)"})
        EXPECT_FALSE(particles(name).isEmitting()) << name;
}

// Needs no started level, because the check depends on just the arrangement and the list of
// accepted ones passed to it. A board can accept more than one: the front board takes tiles 0 and
// 3 either way round, the right board tiles 0 and 8, while the left board refuses that same
// exchange.
TEST_F(Level33Test, BoardsAcceptTheirArrangementsOnly) {
    struct Case {
        const std::vector<std::vector<int>>* correct;
        std::vector<int> arrangement;
        bool accepted;
    };
    const Case cases[] = {
        {&Level::midPuzzleCorrect, {0, 1, 2, 3}, true},
        {&Level::midPuzzleCorrect, {3, 1, 2, 0}, true},
        {&Level::midPuzzleCorrect, {1, 0, 2, 3}, false},
        {&Level::leftPuzzleCorrect, {0, 1, 2, 3, 4, 5, 6, 7, 8}, true},
        {&Level::leftPuzzleCorrect, {8, 1, 2, 3, 4, 5, 6, 7, 0}, false},
        {&Level::rightPuzzleCorrect, {8, 1, 2, 3, 4, 5, 6, 7, 0}, true},
        {&Level::rightPuzzleCorrect, {0, 1, 2, 3, 4, 5, 6, 8, 7}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Level::CheckTrianglePuzzle(c.arrangement, *c.correct), c.accepted);
}

TEST_F(Level33Test, TwoTappedTilesChangePlacesAndTheSolvedBoardOpensTheYard) {
    begin();
    walk(Level::templeFrontZoom);
    Element* tile0 = Level::midPuzzle1;
    Element* tile3 = Level::midPuzzle4;
    // Noted before anything is tapped, so that each tile can later be compared with the place the
    // other one left.
    const Vec3 from0 = tile0->gameObject->position(), from3 = tile3->gameObject->position();
    tap(tile0);
    EXPECT_EQ(Level::firstTriangle, tile0);
    tap(tile0); // a second tap on the chosen tile does not let it go
    EXPECT_EQ(Level::firstTriangle, tile0);
    tap(tile3);
    // An arrangement is indexed by tile and holds places. The start is {3, 2, 0, 1}; exchanging
    // entries 0 and 3 gives {1, 2, 0, 3}. The array changes with the second tap, while the tiles
    // themselves arrive later.
    EXPECT_EQ(Level::midPuzzleCurrent, (std::array<int, 4>{1, 2, 0, 3}));
    tap(Level::midPuzzle2); // during the exchange
    EXPECT_EQ(Level::midPuzzleCurrent, (std::array<int, 4>{1, 2, 0, 3}));
    wait(0.6f);
    EXPECT_EQ(Level::firstTriangle, nullptr);
    EXPECT_EQ(Level::secondTriangle, nullptr);
    EXPECT_LT(length(tile0->gameObject->position() - from3), 1e-4f);
    EXPECT_LT(length(tile3->gameObject->position() - from0), 1e-4f);

    // From {1, 2, 0, 3}: tiles 0 and 2 exchanged give {0, 2, 1, 3}, and then tiles 1 and 2 set all home.
    for (auto [a, b] : {std::pair{0, 2}, {1, 2}}) {
        tap(Level::midPuzzleList[a]);
        tap(Level::midPuzzleList[b]);
        // Has to outlast the exchange: a tap made during one is ignored, as shown above, and the
        // next pair would then be lost.
        wait(0.7f);
    }
    EXPECT_EQ(Level::midPuzzleCurrent, (std::array<int, 4>{0, 1, 2, 3}));
    EXPECT_TRUE(wasStamped(Level::doorYard));
    EXPECT_TRUE(solved(Quest::SolveTrianglesFront));
    EXPECT_TRUE(Level::templeEnterZoom->usable);
    EXPECT_FALSE(Level::templeFrontZoom->usable);
    EXPECT_TRUE(particles("FallingSand2 (3)").isEmitting());
    // Lets the view come to rest first, so that the ignored tap speaks for the solved board and
    // not for a view on the move.
    settle();
    tap(Level::midPuzzle1);
    EXPECT_EQ(Level::firstTriangle, nullptr) << "a solved board no longer answers";
}

TEST_F(Level33Test, FixedTilesNeverMoveAndLeavingTheBoardDropsTheChoice) {
    begin();
    walk(Level::templeDoorLeftZoom);
    // Indices count from 0, so these are LeftPuzzle2, LeftPuzzle4 and LeftPuzzle7.
    for (int fixed : {1, 3, 6}) {
        tap(Level::LeftPuzzleList[fixed]);
        EXPECT_EQ(Level::firstTriangle, nullptr);
    }
    tap(Level::LeftPuzzle1);
    tap(Level::LeftPuzzle4); // fixed, also as the second tile
    EXPECT_EQ(Level::secondTriangle, nullptr);
    EXPECT_EQ(Level::leftPuzzleCurrent[3], 3);
    // Leaving the view must drop a half-made choice and send the tile back; otherwise the next
    // tile tapped on a later visit would be taken as its partner.
    tapBack();
    settle();
    EXPECT_EQ(Level::firstTriangle, nullptr);
    EXPECT_EQ(Level::LeftPuzzle1->direction, -10);
}

// Were a board's view ever left for another's without passing elsewhere, a tile chosen there could not change places
// with one here: the tap is ignored, and the boards stay whole.
TEST_F(Level33Test, ATileOfAnotherBoardIsNoPartnerForTheChosenOne) {
    begin();
    walk(Level::templeFrontZoom);
    tap(Level::midPuzzle1);
    ASSERT_EQ(Level::firstTriangle, Level::midPuzzle1);
    // Called directly, since a tap in the front view would not reach the left board. The last
    // argument is the tile's index in the list, and the tile already chosen belongs to the other
    // board's list.
    Level::SetTriangleForSwitch(Level::LeftPuzzleList, Level::leftPuzzleCurrent, 0);
    EXPECT_EQ(Level::secondTriangle, nullptr);
    EXPECT_EQ(Level::leftPuzzleCurrent, Level::leftPuzzleStart);
    EXPECT_EQ(Level::midPuzzleCurrent, Level::midPuzzleStart);
}

TEST_F(Level33Test, AStartForgetsTheChoiceOfAnEarlierVisit) {
    begin();
    walk(Level::templeFrontZoom);
    tap(Level::midPuzzle1);
    tap(Level::midPuzzle2);
    // Makes sure that an exchange is really running before the restart. The level's members are
    // static and outlive a start, so they are clear afterwards only if the start resets them.
    ASSERT_NE(Level::secondTriangle, nullptr);
    begin();
    EXPECT_EQ(Level::firstTriangle, nullptr);
    EXPECT_EQ(Level::secondTriangle, nullptr);
    EXPECT_EQ(Level::swapTrianglesTime, 0);
}

TEST_F(Level33Test, KeyQuartersPowerTheBeamsOfTheirSlots) {
    begin();
    struct Case {
        std::array<int, 4> slots;
        bool a, b, c, d;
    };
    // A, C and D each follow one slot: the second, third and fourth. B needs two: it stays dark
    // with the second filled but not the first, and with the first filled but not the second, and
    // lights once both are filled.
    const Case cases[] = {
        {{-1, 1, -1, -1}, true, false, false, false}, {{1, 1, -1, 1}, true, true, false, true},
        {{1, -1, -1, 1}, false, false, false, true},  {{-1, -1, 1, -1}, false, false, true, false},
        {{1, 1, 1, 1}, true, true, true, true},
    };
    for (const Case& c : cases) {
        // Overwrites all four slots, so the cases do not depend on each other and need no fresh
        // start.
        fillSlots(c.slots);
        step();
        EXPECT_EQ(Level::ballALaser->visible, c.a);
        EXPECT_EQ(Level::ballBLaser->visible, c.b);
        EXPECT_EQ(Level::ballCLaser->visible, c.c);
        EXPECT_EQ(Level::ballDLaser->visible, c.d);
    }
}

TEST_F(Level33Test, AQuarterComesOutOfItsSlotIntoAFreeHandAndGoesIntoAnEmptySlot) {
    begin();
    tap(Level::laserKeySlot2);
    EXPECT_EQ(Level::laserKeySlots[1], -1);
    EXPECT_FALSE(Level::item_laserKeyPlaced2->visible);
    step();
    EXPECT_FALSE(Level::ballALaser->visible);
    // The quarter taken a moment ago is in the inventory but has not been chosen, so the empty
    // slot stays empty. The tap on inventory slot 0 below is what puts it in hand.
    tap(Level::laserKeySlot1); // empty, and nothing in hand
    EXPECT_EQ(Level::laserKeySlots[0], -1);
    tapSlot(0);
    tap(Level::laserKeySlot3);
    EXPECT_EQ(Level::laserKeySlots[2], 1);
    EXPECT_TRUE(Level::item_laserKeyPlaced3->visible);
    EXPECT_FALSE(CameraControls::inventory[0].has_value());

    fillInventory();
    // A refused take must leave both records of the slot alone, the number in the array and the
    // visible quarter, or they would no longer agree.
    tap(Level::item_laserKeyPlaced3);
    EXPECT_EQ(Level::laserKeySlots[2], 1) << "a full hand leaves the quarter in its slot";
    EXPECT_TRUE(Level::item_laserKeyPlaced3->visible);
}

TEST_F(Level33Test, ALitTargetOpensItsBallsLidForGoodOrItClosesAgain) {
    begin();
    aimAt(Level::ballALaser, Level::ballAHit);
    wait(0.6f);
    EXPECT_GT(Level::ballALid->current, 0.3f);
    aimAway(Level::ballALaser);
    wait(0.4f);
    // Read after the beam has left, so that both samples belong to the descent. The comparison is
    // strict, hence the lid must not yet be fully shut at this first one.
    const float dropped = Level::ballALid->current;
    wait(0.2f);
    EXPECT_LT(Level::ballALid->current, dropped) << "unlit, the lid sinks back";
    aimAt(Level::ballALaser, Level::ballAHit);
    wait(1.5f);
    EXPECT_TRUE(wasStamped(Level::ballALid));
    EXPECT_TRUE(Level::item_laserKey4->usable);
    aimAway(Level::ballALaser);
    wait(1);
    // The beam has been gone for a second, long enough for an unfinished lid to sink visibly; a
    // stamped one holds at exactly 1.
    EXPECT_EQ(Level::ballALid->current, 1) << "once open, it stays";
    tap(Level::item_laserKey4);
    EXPECT_TRUE(solved(Quest::GetQuarter4));
}

TEST_F(Level33Test, EachLidAnswersItsOwnBeams) {
    struct Aim {
        // References to the level's pointers, not copies: the table is built before the first
        // begin(), and each case starts the level anew. A copied pointer would keep the value it
        // had when the table was made.
        Element*& laser;
        Element*& target;
    };
    struct Case {
        const char* what;
        std::vector<Aim> aims;
        Element*& lid;
        bool opens;
    };
    using L = Level;
    // Lids with two targets need both lit, each by its own beam. The middle lid also depends on
    // which beam meets which eye: B, D, C, A lights all four and opens nothing, while D, C, B, A
    // opens it.
    const Case cases[] = {
        {"D on A's target", {{L::ballDLaser, L::ballAHit}}, L::ballALid, true},
        {"A and C on B's", {{L::ballALaser, L::ballBHitLeft}, {L::ballCLaser, L::ballBHitRight}}, L::ballBLid, true},
        {"B alone on one of C's", {{L::ballBLaser, L::ballCHitLeft}}, L::ballCLid, false},
        {"B and D on C's", {{L::ballBLaser, L::ballCHitLeft}, {L::ballDLaser, L::ballCHitRight}}, L::ballCLid, true},
        {"A and D on D's", {{L::ballALaser, L::ballDHitLeft}, {L::ballDLaser, L::ballDHitRight}}, L::ballDLid, true},
        {"the middle, B on the first eye",
         {{L::ballBLaser, L::ballMiddleHit1},
          {L::ballDLaser, L::ballMiddleHit2},
          {L::ballCLaser, L::ballMiddleHit3},
          {L::ballALaser, L::ballMiddleHit4}},
         L::ballMiddleLid,
         false},
        {"the middle",
         {{L::ballDLaser, L::ballMiddleHit1},
          {L::ballCLaser, L::ballMiddleHit2},
          {L::ballBLaser, L::ballMiddleHit3},
          {L::ballALaser, L::ballMiddleHit4}},
         L::ballMiddleLid,
         true},
    };
    for (const Case& c : cases) {
        // A fresh start per case, since a stamped lid stays open and an aimed ball stays where it
        // was put. Balls that the case does not name are left pointing at the sky.
        begin();
        // At the start only A has power, so the other beams would be dark without this.
        fillSlots({1, 1, 1, 1});
        for (const Aim& aim : c.aims) aimAt(aim.laser, aim.target);
        wait(2);
        EXPECT_EQ(wasStamped(c.lid), c.opens) << c.what;
    }
    // Reads what the last case left behind, so the case that opens the middle lid must stay at the
    // end of the table.
    EXPECT_TRUE(L::item_gateKeyPickup->usable);
}

TEST_F(Level33Test, BeamsCrossedFromBallToBallOpenTheThirdLettersLid) {
    begin();
    fillSlots({1, 1, 1, 1});
    // The pairs stand 6 apart in height, so neither pair's beams cross the other's.
    faceEachOther(Level::ballA, Level::ballB, -30);
    faceEachOther(Level::ballC, Level::ballD, -36);
    aimAway(Level::ballDLaser);
    wait(1);
    EXPECT_FALSE(wasStamped(Level::note3Lid)) << "three of the four";
    faceEachOther(Level::ballC, Level::ballD, -36);
    wait(1);
    EXPECT_TRUE(wasStamped(Level::note3Lid));
    EXPECT_TRUE(Level::note3->usable);
}

// The full inventory refuses a pick-up: it stays where it lies, and its quest stays open until it is taken.
TEST_F(Level33Test, AFullHandLeavesThePortalsKeyWhereItLies) {
    begin();
    // Made usable by hand, which spares opening the lids that normally give these two up.
    Level::item_gateKeyPickup->usable = true;
    Level::item_keyPickup->usable = true;
    fillInventory();
    tap(Level::item_gateKeyPickup);
    tap(Level::item_keyPickup);
    EXPECT_FALSE(solved(Quest::GetPortalKey));
    EXPECT_FALSE(solved(Quest::GetLeftRoomKey));
    EXPECT_TRUE(Level::item_gateKeyPickup->visible);
    // Frees exactly one place, so the key must land in slot 5, and that is the slot tapped
    // afterwards to use it.
    CameraControls::inventory[5].reset();
    tap(Level::item_gateKeyPickup);
    EXPECT_TRUE(solved(Quest::GetPortalKey));
    tapSlot(5);
    tap(Level::portalKeyHit);
    EXPECT_TRUE(solved(Quest::UsePortalKey));
    EXPECT_TRUE(Level::prednji->visible);
    tap(Level::zadnji);
    EXPECT_TRUE(CameraControls::hasLevelEnded());
}

TEST_F(Level33Test, TheCentreGateOpensOnceLetGoPastItsCatch) {
    begin();
    walk(Level::templeDoorMiddleZoom);
    // Both values are set together, so that the gate rests at this point as if let go there. The
    // catch lies above 0.4 and no higher than 0.45: at the first value three steps change nothing,
    // at the second one step opens it.
    Level::CenterGate->current = Level::CenterGate->commited = 0.4f;
    step(3);
    EXPECT_FALSE(wasStamped(Level::CenterGate));
    Level::CenterGate->current = Level::CenterGate->commited = 0.45f;
    step();
    EXPECT_TRUE(wasStamped(Level::CenterGate));
    EXPECT_TRUE(solved(Quest::OpenPortalDoor));
    EXPECT_TRUE(Level::gateZoom->visible);
    step();
    EXPECT_FALSE(Level::CenterGate->usable);
}

TEST_F(Level33Test, BothWheelsInEitherOrderOpenTheRightBox) {
    begin();
    // Sets up wheels and spindles directly, without the play that would lead to them.
    setUsable({Level::hitter1, Level::hitter2, Level::item_wheelTriPickup, Level::item_wheelSquarePickup}, true);
    tap(Level::item_wheelTriPickup);
    tap(Level::item_wheelSquarePickup);
    EXPECT_TRUE(solved(Quest::GetRightRoomKey1));
    EXPECT_TRUE(solved(Quest::GetRightRoomKey2));
    tapSlot(0); // the triangular wheel, on the square's spindle
    tap(Level::hitter1);
    EXPECT_TRUE(Level::item_wheelSquarePlace->visible);
    EXPECT_FALSE(wasStamped(Level::rightInsideBoxLid));
    // The second wheel is still in slot 1 although slot 0 has been emptied: the inventory does not
    // close up its gaps.
    tapSlot(1);
    tap(Level::hitter2);
    EXPECT_TRUE(wasStamped(Level::rightInsideBoxLid));
    EXPECT_TRUE(Level::item_laserKey3->usable);
}

TEST_F(Level33Test, ABlockWrittenInAnExchangeRestoresItAndADamagedOneIsRefused) {
    begin();
    walk(Level::templeFrontZoom);
    tap(Level::midPuzzle1);
    tap(Level::midPuzzle4);
    // Five steps are too few to finish the exchange, so the block holds both chosen tiles and a
    // running clock.
    step(5);
    const Bytes sound = blockOf<Level>();
    EXPECT_EQ(sound.size(), 221u);
    const float clock = Level::swapTrianglesTime;

    // Clears the choice and the arrangement, so that what is checked after reading can have come
    // only from the block.
    begin();
    {
        BinaryReader reader(sound);
        SaveBlock block(reader);
        Level::fields(block);
    }
    EXPECT_EQ(Level::firstTriangle, Level::midPuzzle1);
    EXPECT_EQ(Level::secondTriangle, Level::midPuzzle4);
    EXPECT_EQ(Level::swapTrianglesTime, clock);
    EXPECT_EQ(Level::midPuzzleCurrent, (std::array<int, 4>{1, 2, 0, 3}));

    // Offsets: slots from 0, the two tiles at 20 and 24, the front arrangement's length at 84 and its places after.
    const auto damaged = [&](std::size_t at, int value) {
        Bytes bytes = sound;
        // Writes the number with its lowest byte first, so 5 becomes 5, 0, 0, 0. Going through an
        // unsigned type keeps the shifts free of the sign.
        for (int i = 0; i < 4; ++i) bytes[at + std::size_t(i)] = std::uint8_t(std::uint32_t(value) >> (8 * i));
        return bytes;
    };
    begin();
    // In turn: a slot of 5 and a slot of 0, where 1 and -1 are meant; element 0, which is no tile,
    // as the first and as the second tile; a left tile as partner of a front one; an arrangement
    // of 3 places instead of 4; and a first place of 2, which makes {1, 2, 0, 3} into {2, 2, 0, 3}
    // with one place used twice.
    for (const Bytes& bad :
         {damaged(0, 5), damaged(4, 0), damaged(20, 0), damaged(24, 0),
          damaged(24, int(std::ranges::find(CameraControls::registeredElements(), Level::LeftPuzzle1) -
                          CameraControls::registeredElements().begin())),
          damaged(84, 3), damaged(88, 2)}) {
        BinaryReader reader(bad);
        SaveBlock block(reader);
        EXPECT_THROW(Level::fields(block), DataError);
        // Everything must be checked before anything is assigned. The level is not restarted
        // between the blocks, so a value let through by one would still show at the next.
        EXPECT_EQ(Level::midPuzzleCurrent, Level::midPuzzleStart) << "a refused block changes nothing";
        EXPECT_EQ(Level::firstTriangle, nullptr);
    }
}

} // namespace
} // namespace tolvane

namespace tolvane {
namespace {

// In a ball's view, as the shrine is built, the view rides on the ball: the pool under the finger goes the way that the
// finger goes, whichever way it is dragged, at every shape of screen.
TEST(Level33Built, ABallsViewTurnsWithThePoolUnderTheFinger) {
    for (const Vec2 window : {Vec2{720, 1280}, Vec2{360, 800}, Vec2{1536, 2048}}) {
        // Declared before the player, so it is destroyed after it and the folder lasts as long as
        // the player does.
        const TempDataFolder folder;
        Screen::resize(int(window.x), int(window.y));
        Player player;
        startLevel(33);
        player.wait(1);
        player.tap(Level33::ballAZoom);
        player.wait(1);
        ASSERT_EQ(CameraControls::getCurrentCamera(), Level33::camBallA);
        const Pose eye = CameraControls::mainCamera->object().pose();
        // A point 4 below and 30 ahead of the eye, fixed in the world before the first drag. As
        // the view turns, its place on the screen shows which way the pool seems to go.
        const Vec3 pool = eye.position + eye.rotation * Vec3{0, -4, 30};
        const auto onScreen = [&] { return CameraControls::mainCamera->worldToScreenPoint(pool).xy(); };
        for (const float share : {0.1f, -0.1f}) {
            // The starting place is read anew for each drag, because the second begins from
            // wherever the first left the view.
            const Vec2 from = Screen::size() / 2, before = onScreen();
            const float way = share * window.x;
            // The pointer is moved before the button goes down, and a frame runs before the drag,
            // so that the press is seen at the centre. Ten equal moves follow: at a width of 720
            // the drag is 72 long, 7.2 a frame.
            Input::postMove(from);
            Input::postButton(true);
            Loop::step();
            for (int i = 1; i <= 10; ++i) {
                Input::postMove(from + Vec2{way * float(i) / 10, 0});
                Loop::step();
            }
            Input::postButton(false);
            player.wait(0.5f);
            const float moved = onScreen().x - before.x;
            // The product is positive only if both have the same sign, so one check serves both
            // directions, and a pool that does not move fails as well.
            EXPECT_GT(moved * way, 0) << window.x << "x" << window.y << ": dragged by " << way << ", the pool moved by "
                                      << moved;
        }
    }
}

// The beams cross the pool level, at the height of the balls: a view over the pool stands well above or below them, so
// that no beam passes by the eye and fills the screen. From 2.5 away a beam is a thick line; from nearer, a wall.
TEST(Level33Built, NoViewOverThePoolStandsAtTheBeamsHeight) {
    const TempDataFolder folder;
    startLevel(33);
    Loop::step();
    const float beams = Level33::ballALaser->gameObject->position().y;
    // One height can stand for all four beams below only if they are level with each other, so
    // that is settled first.
    for (const Element* laser : {Level33::ballBLaser, Level33::ballCLaser, Level33::ballDLaser})
        ASSERT_NEAR(laser->gameObject->position().y, beams, 0.01f);
    constexpr float NearRange = 2.5f, Pool = 45;
    for (const Element* element : CameraControls::registeredElements()) {
        if (!element->gameObject || !element->gameObject->name.starts_with("cam")) continue;
        const Vec3 eye = element->gameObject->position();
        // Measured flat, from the origin, leaving height out: an eye at x 30, z 40 is 50 away and
        // is skipped, one at x 27, z 36 is exactly 45 away and is still checked.
        if (length(Vec2{eye.x, eye.z}) > Pool) continue;
        // Above or below counts alike, and the bound is strict: a view exactly 2.5 from the beams'
        // height fails.
        EXPECT_GT(std::abs(eye.y - beams), NearRange) << element->gameObject->name;
    }
}

} // namespace
} // namespace tolvane
