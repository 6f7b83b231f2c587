#include "levels/episode2/34/Level34.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/LevelTest.h"
#include "tests/support/SaveBlocks.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

namespace tolvane {
namespace {

using Level = Level34;
using Quest = Level34::Quest;
using Items = Level34::Items;

/// The temples' logic on stand-in boxes: every bound object a small box on a wall ahead of the views, which all stand
/// at the origin and look at it. The ball and its beam stand apart and carry no box, so that the beam meets only what
/// it is aimed at; the three falls of sand are named as the scene names them.
class Level34Test : public LevelTest {
protected:
    Level34Test() {
        levelBindsItsParts = true;
        Templates::define("PortalParticles", [](SceneObject&) {});
        standOnAWall(Level::bindings,
                     {.perRow = 18, .pitch = 1.6f, .rowPitch = 1.6f, .top = 12, .distance = 40, .size = 1},
                     [this](const std::string& path, const std::string&, Vec3 parent) -> std::optional<Vec3> {
                         if (path != "ballMain" && path != "ballMain.ballMainLaser") return std::nullopt;
                         const Vec3 at{0, -40, 10};
                         addBox(path, at - parent, {});
                         return at;
                     });
        decorate = [](SceneObject& root) {
            for (const char* name : {"FallingSand2", "FallingSand2 (1)", "FallingSand2 (2)"})
                root.addChild(name).add<ParticleSystem>(ParticleSettings{});
        };
        init = [] { Level::init(); };
        onEvent = [](InteractionEventType type) { dispatchEvent<Level>(type); };
        onFields = [](SaveBlock& block) { Level::fields(block); };
    }

    static bool solved(std::string_view quest) { return !isQuestOpen(quest); }
    static void walk(Element* zoom) {
        tap(zoom);
        settle();
    }
    /// The beam runs along the ball's x axis: the ball is set 6 in front of the target's face, facing it.
    static void aimAt(const Element* target) {
        SceneObject& ball = *Level::ballMain->gameObject;
        ball.setRotation(Quat::fromTo(Vec3::right, Vec3::forward));
        ball.setPosition(target->gameObject->position() - Vec3{0, 0, 6});
        CameraControls::invalidateLaserCache();
    }
    static void aimAway() {
        SceneObject& ball = *Level::ballMain->gameObject;
        ball.setRotation(Quat::fromTo(Vec3::right, Vec3::down));
        ball.setPosition({0, -40, 10});
        CameraControls::invalidateLaserCache();
    }
    static void fillInventory() {
        while (CameraControls::takeItem(Items::Item_Key, false, false)) {
        }
    }
    static int inventoryCount() {
        int count = 0;
        for (const auto& slot : CameraControls::inventory)
            if (slot) ++count;
        return count;
    }
    /// Chooses the first key of the inventory.
    static void chooseAKey() {
        for (int slot = 0; slot < CameraControls::InventorySize; ++slot)
            if (CameraControls::inventory[std::size_t(slot)]) return tapSlot(slot);
        FAIL() << "no key in hand";
    }
    /// Takes a key lying free and puts it into key slot `k`, from 1.
    static void keyInto(const Element* key, int k) {
        tap(key);
        chooseAKey();
        tap(Level::segmentClickerList[std::size_t(k - 1)]);
    }
    /// Puts a key from the inventory into each of these slots, from 1.
    static void keysInto(std::initializer_list<int> slots) {
        for (int k : slots) {
            chooseAKey();
            tap(Level::segmentClickerList[std::size_t(k - 1)]);
            ASSERT_TRUE(Level::blockSlots[std::size_t(k - 1)]) << "slot " << k;
        }
    }
    /// Takes the keys of these slots back.
    static void keysOutOf(std::initializer_list<int> slots) {
        for (int k : slots) {
            tap(Level::segmentClickerList[std::size_t(k - 1)]);
            ASSERT_FALSE(Level::blockSlots[std::size_t(k - 1)]) << "slot " << k;
        }
    }
    /// Holds the beam on a button for so long.
    static void beamOn(const Element* button, float seconds) {
        aimAt(button);
        wait(seconds);
        aimAway();
        wait(2);
    }
    static void standAt(Element* pillar, int stop) { stateSet(pillar, float(stop) / 6, true); }
    static int index(const Element* element) {
        const auto all = CameraControls::registeredElements();
        return int(std::ranges::find(all, element) - all.begin());
    }
    /// Drags reach the level only in a view that does not turn, as the temples' insides are.
    static void standInside(Element* camera) {
        CameraControls::pushCamera(camera);
        settle();
    }
    static ParticleSystem& particles(const char* name) { return *SceneObject::find(name)->get<ParticleSystem>(); }
};

TEST_F(Level34Test, TheBindingsFillTheTableInTheirOrderAndTheListsByNumber) {
    start(34);
    const auto elements = CameraControls::registeredElements();
    ASSERT_EQ(elements.size(), 288u);
    EXPECT_EQ(index(Level::camMain), 175);
    EXPECT_EQ(index(Level::note3), 239);
    EXPECT_EQ(elements.back()->name, "pot31.pot31_3");
    EXPECT_EQ(Level::potList[9], Level::pot49) << "the pots go by number, not by binding";
    for (std::size_t k = 0; k < 10; ++k) {
        const std::string number = std::to_string(k + 1);
        EXPECT_TRUE(Level::segmentList[k]->name.ends_with("segment" + number));
        EXPECT_EQ(Level::segmentClickerList[k]->name, "segmentClicker" + number);
        EXPECT_EQ(Level::item_placedKeyList[k]->name, "item_placedKey" + number);
    }
    // Two objects of nearly one name: one holds the placed portal key, the other the second key.
    EXPECT_NE(Level::empty, Level::Empty);
    EXPECT_EQ(Level::item_portalKeyPlaced->name, "empty.item_portalKeyPlaced");
    EXPECT_EQ(Level::item_Key2->name, "empPillarBottomRight.pillarBottomRight.Empty.item_Key2");
    EXPECT_EQ(log.problems(), "");
}

TEST_F(Level34Test, TheLevelStartsWithOneKeyInTheSecondSlotAndWritesItsBlockSo) {
    start(34);
    for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(Level::item_placedKeyList[k]->visible, k == 1) << "slot " << k + 1;
    for (std::string_view quest : Level::quests) EXPECT_TRUE(isQuestOpen(quest)) << quest;
    for (Element* stone : Level::firstRot) EXPECT_EQ(stone->repeatMode, RepeatMode::Repeat);
    EXPECT_FALSE(Level::item_Key4->usable);
    EXPECT_FALSE(Level::prednji->visible);

    const Bytes block = blockOf<Level>();
    ASSERT_EQ(block.size(), 147u);
    const std::uint8_t slots[] = {10, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(slots), std::end(slots), block.begin()));
    // After the nine pillars and their nine positions: `up`, then `numb` as -1.
    EXPECT_EQ(block[14 + 40 + 40], 0);
    const Bytes timer(block.begin() + 95, block.begin() + 99), laserHit(block.end() - 4, block.end());
    BinaryReader reader(timer);
    EXPECT_EQ(reader.readFloat(), -1);
    // The beam meets nothing: none is the first empty slot of the table.
    BinaryReader last(laserHit);
    EXPECT_EQ(last.readInt32(), 288);
}

TEST_F(Level34Test, EachDoorOpensForExactlyItsOwnSlotsAndStaysOpen) {
    start(34);
    struct Case {
        const char* what;
        Level::SlotMask slots;
        bool middle, left, right, portalKey, note;
    };
    const Case cases[] = {
        {"the start", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, false, false, false, false, false},
        {"slots 1 to 5", Level::middleDoorCorrect, true, false, false, false, false},
        {"a sixth key breaks the match", {1, 1, 1, 1, 1, 0, 0, 0, 0, 1}, false, false, false, false, false},
        {"4, 7 and 8", Level::leftDoorCorrect, false, true, false, false, false},
        {"3, 6, 9 and 10", Level::rightDoorCorrect, false, false, true, false, false},
        {"the portal key's door", Level::portalKeyDoorCorrect, false, false, false, true, false},
        {"all seven keys for the secret", Level::secretCorrect, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        start(34);
        std::ranges::copy(c.slots, Level::blockSlots.begin());
        step(2);
        EXPECT_EQ(wasStamped(Level::doorMiddleTemple), c.middle) << c.what;
        EXPECT_EQ(wasStamped(Level::doorLeftTemple), c.left) << c.what;
        EXPECT_EQ(wasStamped(Level::doorRightTemple), c.right) << c.what;
        EXPECT_EQ(wasStamped(Level::doorLeftTempleUpstairs), c.portalKey) << c.what;
        EXPECT_EQ(wasStamped(Level::note3Lid), c.note) << c.what;
        EXPECT_EQ(Level::note3->usable, c.note) << c.what;
        EXPECT_EQ(solved(Quest::OpenMiddleGate), c.middle) << c.what;
        EXPECT_EQ(Level::leftTempleZoomInside->usable, c.left) << c.what;
        EXPECT_EQ(Level::templeTopLeftInsideZoom->usable, c.portalKey) << c.what;
    }
    // Emptying the slots again closes nothing.
    Level::blockSlots = {};
    step(2);
    EXPECT_TRUE(wasStamped(Level::note3Lid));
}

TEST_F(Level34Test, KeysGoIntoEmptySlotsAndComeBackOutOfFilledOnes) {
    start(34);
    tap(Level::segmentClicker1); // empty, and nothing in hand
    EXPECT_FALSE(Level::blockSlots[0]);
    tap(Level::item_Key1);
    EXPECT_TRUE(solved(Quest::GetKey1));
    EXPECT_FALSE(Level::item_Key1->visible);
    tapSlot(0);
    tap(Level::segmentClicker2); // filled, with a key in hand
    EXPECT_TRUE(Level::blockSlots[1]);
    EXPECT_EQ(inventoryCount(), 1);
    tap(Level::segmentClicker3);
    EXPECT_TRUE(Level::blockSlots[2]);
    EXPECT_TRUE(Level::item_placedKey3->visible);
    EXPECT_EQ(inventoryCount(), 0);

    tap(Level::segmentClicker2);
    EXPECT_FALSE(Level::blockSlots[1]);
    EXPECT_FALSE(Level::item_placedKey2->visible);
    EXPECT_EQ(inventoryCount(), 1);
    step(2);
    EXPECT_EQ(Level::segment2->current, Level::segment2->commited) << "an empty slot's mark is at rest";
    EXPECT_EQ(Level::segment3->current, Level::segment3->commited + 1) << "a filled slot's mark is raised";

    // The keys of the start open the right temple, whose rings lift the fourth.
    keyInto(Level::item_Key3, 6);
    keyInto(Level::item_Key5, 9);
    chooseAKey();
    tap(Level::segmentClicker10);
    step(2);
    EXPECT_EQ(Level::blockSlots, Level::rightDoorCorrect);
    EXPECT_TRUE(wasStamped(Level::doorRightTemple));
    EXPECT_TRUE(Level::rightTempleZoomInside->usable);
    EXPECT_TRUE(particles("FallingSand2 (2)").isPlaying());
    EXPECT_FALSE(particles("FallingSand2").isPlaying());
    EXPECT_EQ(log.problems(), "");
}

// With no room in the inventory a key that cannot be taken closes no quest, and it stays to be taken later.
TEST_F(Level34Test, AFullInventoryTakesNoKeyAndSolvesNothing) {
    start(34);
    fillInventory();
    Level::item_PortalKey->usable = true;
    tap(Level::item_PortalKey);
    EXPECT_FALSE(solved(Quest::GetPortalKey));
    EXPECT_TRUE(Level::item_PortalKey->visible);

    stateSet(Level::pillarBottomRight, 1, true);
    step(2);
    ASSERT_TRUE(Level::key2Pickup->usable);
    tap(Level::key2Pickup);
    EXPECT_FALSE(solved(Quest::GetKey2));
    EXPECT_TRUE(Level::key2Pickup->visible);
    EXPECT_TRUE(Level::item_Key2->visible);

    tap(Level::item_Key3);
    EXPECT_FALSE(solved(Quest::GetKey3));
    tap(Level::segmentClicker2);
    EXPECT_TRUE(Level::blockSlots[1]);
    EXPECT_TRUE(Level::item_placedKey2->visible);

    // With room again both are taken.
    tapSlot(5);
    tap(Level::segmentClicker1);
    ASSERT_TRUE(Level::blockSlots[0]);
    tap(Level::key2Pickup);
    EXPECT_TRUE(solved(Quest::GetKey2));
    EXPECT_FALSE(Level::item_Key2->visible);
    EXPECT_FALSE(Level::key2Pickup->visible);
}

TEST_F(Level34Test, ThePortalKeyOpensThePortalAndHoldsTheInnerKey) {
    start(34);
    Level::item_PortalKey->usable = true;
    tap(Level::item_PortalKey);
    EXPECT_TRUE(solved(Quest::GetPortalKey));
    tapSlot(0);
    tap(Level::portalKeyHit);
    EXPECT_TRUE(solved(Quest::UsePortalKey));
    for (Element* shown : {Level::item_portalKeyPlaced, Level::innerKey, Level::prednji, Level::zadnji})
        EXPECT_TRUE(shown->visible);
    EXPECT_TRUE(Level::PortalGate->usable);

    standInside(Level::camPortal);
    // A drag that ends short leaves the inner key out a little; the next one goes on from there.
    const Vec2 pull = units(0.6f, 0);
    drag(Level::portalKeyHit, pull);
    const float first = Level::innerKey->commited;
    EXPECT_NEAR(first, 0.51f, 0.02f);
    EXPECT_FALSE(wasStamped(Level::innerKey));
    drag(Level::portalKeyHit, pull);
    EXPECT_GT(Level::innerKey->commited, 0.9f);
    EXPECT_FALSE(wasStamped(Level::innerKey)) << "taken with the next touch";
    press(onScreen(Level::portalKeyHit));
    step();
    release();
    EXPECT_TRUE(wasStamped(Level::innerKey));
    EXPECT_FALSE(Level::innerKey->visible);
    EXPECT_EQ(inventoryCount(), 1);
}

TEST_F(Level34Test, TheWaysRoundThePillarsDependOnWhereTheyAreTaken) {
    start(34);
    walk(Level::pillarsBottomRightZoom);
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camPillarsBottomRight);
    EXPECT_EQ(CameraControls::cameraStack.back().via.front(), Level::camMainHelp) << "from the first view";
    walk(Level::pillarsBottomFromRToLZoom);
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camPillarsBottomLeft);
    walk(Level::pillarsTopLeftZoom);
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camPillarsTopLeft);
    walk(Level::pillarsTopLeftZoom);
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camPillarsBottomLeft) << "the same tap leads back down";
    walk(Level::pillarsBottomRightZoom);
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camPillarsBottomRight);
    EXPECT_EQ(CameraControls::cameraStack.back().via, ElementList{Level::camPillarsBottomRight})
        << "straight, from anywhere else";
    // What a closed door hides cannot be reached.
    walk(Level::centerTempleZoomGoInside);
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camPillarsBottomRight);
}

TEST_F(Level34Test, RingsOfStonesLiftTheKeyAndOpenTheHatchAndTheStair) {
    start(34);
    step(30);
    EXPECT_EQ(Level::centerTemplePuzzleTopLeftTwo->commited, 0.75f) << "it glides from 0.7 to its nearest stop";

    standInside(Level::camRightTempleInside);
    // Right temple: One to 0.75, Two from 0.75 to 0.25, Three from 0.5 just short of a whole turn, which wraps to 0.
    const auto turnBy = [](Element* stone, float value) { drag(stone, units(value / 0.5f, 0)); };
    turnBy(Level::templeRightPuzzleOne, 0.75f);
    turnBy(Level::templeRightPuzzleTwo, 0.5f);
    EXPECT_FALSE(wasStamped(Level::rightTempleKeyRiser));
    turnBy(Level::templeRightPuzzleThree, 0.47f);
    wait(1);
    EXPECT_EQ(Level::templeRightPuzzleThree->commited, 0);
    EXPECT_TRUE(wasStamped(Level::rightTempleKeyRiser));
    EXPECT_TRUE(Level::item_Key4->usable);
    for (Element* stone : Level::firstRot) EXPECT_FALSE(stone->usable);
    EXPECT_FALSE(solved(Quest::GetKey4));
    settle();
    tap(Level::item_Key4);
    EXPECT_TRUE(solved(Quest::GetKey4));

    // Upstairs, both rings solved in one frame: the stair moves and the hatch stays shut.
    for (std::size_t i = 0; i < 3; ++i) {
        stateSet(Level::secondRot[i], float(Level::secondRotSolution[i]) / 8, true);
        stateSet(Level::thirdRot[i], float(Level::thirdRotSolution[i]) / 8, true);
    }
    step(2);
    EXPECT_TRUE(solved(Quest::SolveLeftPuzzle));
    EXPECT_TRUE(solved(Quest::SolveRightPuzzle));
    EXPECT_TRUE(wasStamped(Level::Stairs));
    EXPECT_FALSE(wasStamped(Level::Hatch));
    EXPECT_TRUE(Level::centerTempleZoomLadders->usable);
}

TEST_F(Level34Test, OneRingUpstairsOpensTheHatchOnly) {
    start(34);
    for (std::size_t i = 0; i < 3; ++i) stateSet(Level::secondRot[i], float(Level::secondRotSolution[i]) / 8, true);
    step(2);
    EXPECT_TRUE(solved(Quest::SolveRightPuzzle));
    EXPECT_TRUE(wasStamped(Level::Hatch));
    EXPECT_FALSE(wasStamped(Level::Stairs));
    EXPECT_FALSE(Level::centerTempleZoomLadders->usable);
}

TEST_F(Level34Test, TheBeamOnTheUpperButtonTurnsTheColumnsEveryTwoSeconds) {
    start(34);
    step(2);
    for (Element* piece : Level::columnRotate) EXPECT_GT(piece->direction, 0) << "all start towards 1";
    int flips = 0;
    bool was = Level::up;
    aimAt(Level::HitButtonUp);
    for (int i = 0; i < 5 * Time::StepsPerSecond; ++i) {
        step();
        if (Level::up != was) ++flips;
        was = Level::up;
    }
    EXPECT_EQ(flips, 3);
    EXPECT_TRUE(Level::up);
    for (Element* piece : Level::columnRotate) EXPECT_LT(piece->direction, 0);
    EXPECT_GT(Level::HitButtonUp->direction, 0) << "lit while the beam rests on it";
    aimAway();
    wait(3);
    EXPECT_TRUE(Level::up) << "the running two seconds run out without a flip";
    EXPECT_LT(Level::HitButtonUp->direction, 0);
}

TEST_F(Level34Test, EachButtonMovesItsPillarWhichSettlesOnTheNearestStop) {
    start(34);
    Element* pillar = Level::pillarBottomRight;
    aimAt(Level::HitButtonDown1);
    wait(2.5f);
    EXPECT_NEAR(pillar->current, 0.5f, 0.02f);
    EXPECT_GT(Level::HitButtonDown1->direction, 0);
    EXPECT_EQ(Level::pillarBottomMiddle->current, 0) << "the other pillars stand";
    aimAt(Level::HitButton1);
    wait(0.5f);
    EXPECT_NEAR(pillar->current, 0.4f, 0.02f);

    struct Case {
        float left;
        int stop;
    };
    for (const Case c : {Case{0.5f, 3}, Case{0.58f, 3}, Case{0.59f, 4}}) {
        aimAway();
        stateSet(pillar, c.left, true);
        wait(3);
        EXPECT_EQ(pillar->commited, Level::hotspots6[std::size_t(c.stop)].position) << "left at " << c.left;
        EXPECT_LT(Level::HitButton1->direction, 0);
        EXPECT_LT(Level::HitButtonDown1->direction, 0);
    }
}

TEST_F(Level34Test, ThePillarsMakeTheStaircasesAndCarryKeyAndNote) {
    start(34);
    standAt(Level::pillarBottomMiddle, 6);
    standAt(Level::pillarBottomLeft, 4);
    standAt(Level::pillarMiddleLeft, 2);
    step(2);
    EXPECT_TRUE(Level::pillarBottomMiddle->usable);
    EXPECT_FALSE(Level::pillarTopMiddle->usable);
    EXPECT_FALSE(solved(Quest::AdjustStairs));

    standAt(Level::pillarTopMiddle, 6);
    standAt(Level::pillarMiddleMiddle, 4);
    standAt(Level::pillarMiddleRight, 2);
    step(2);
    EXPECT_TRUE(Level::pillarTopMiddle->usable);
    EXPECT_TRUE(Level::pillarsTopStairs->usable);
    EXPECT_FALSE(solved(Quest::AdjustStairs)) << "the pillar of the second key is still down";
    EXPECT_FALSE(Level::item_Key2->usable);
    standAt(Level::pillarBottomRight, 6);
    standAt(Level::pillarTopRight, 6);
    step(2);
    EXPECT_TRUE(solved(Quest::AdjustStairs));
    EXPECT_TRUE(Level::item_Key2->usable);
    EXPECT_TRUE(Level::note2->usable);

    // Climbing the right staircase opens the door above it three seconds after arriving.
    walk(Level::pillarsTopStairs);
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camGoingUpstairsRightTempleFour);
    EXPECT_TRUE(wasStamped(Level::doorRightTempleUpstairs));
    EXPECT_TRUE(Level::templeTopRightInsideZoom->usable);

    standAt(Level::pillarMiddleRight, 3);
    step(2);
    EXPECT_FALSE(Level::pillarTopMiddle->usable) << "a broken staircase cannot be climbed";
    EXPECT_FALSE(Level::pillarsTopStairs->usable);
    EXPECT_EQ(log.problems(), "");
}

TEST_F(Level34Test, ABlockRestoresTheSlotsAndTheColumnsAndADamagedOneIsRefused) {
    start(34);
    Level::blockSlots = {1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    aimAt(Level::HitButtonUp);
    step(3);
    aimAway();
    step(2);
    const Bytes sound = blockOf<Level>();
    ASSERT_EQ(sound.size(), 147u);
    const float timer = Level::numb;
    ASSERT_GT(timer, 0);

    start(34);
    {
        BinaryReader reader(sound);
        SaveBlock block(reader);
        Level::fields(block);
    }
    EXPECT_EQ(Level::blockSlots, (std::array<bool, 10>{1, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_TRUE(Level::up);
    EXPECT_EQ(Level::numb, timer);
    EXPECT_EQ(Level::lastThingLaserHit, nullptr);

    // Offsets: the slots' length at 0, the pillars' at 14 and the first at 18, the positions' length at 54, the timer
    // at 95, the columns' length at 103 and the first at 107.
    const auto damaged = [&](std::size_t at, int value) {
        Bytes bytes = sound;
        for (int i = 0; i < 4; ++i) bytes[at + std::size_t(i)] = std::uint8_t(std::uint32_t(value) >> (8 * i));
        return bytes;
    };
    const auto damagedFloat = [&](std::size_t at, float value) {
        int bits;
        std::memcpy(&bits, &value, 4);
        return damaged(at, bits);
    };
    start(34);
    for (const Bytes& bad : {damaged(0, 11), damaged(0, 9), damaged(0, -1), damaged(14, 10), damaged(18, 0),
                             damaged(54, 8), damagedFloat(95, 1e30f), damaged(103, 3), damaged(107, 5000)}) {
        BinaryReader reader(bad);
        SaveBlock block(reader);
        EXPECT_THROW(Level::fields(block), DataError);
        EXPECT_EQ(Level::blockSlots, (std::array<bool, 10>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0})) << "nothing changes";
        EXPECT_FALSE(Level::up);
    }
}

// The whole level by taps and drags on its stand-ins, the beam aimed by hand: seven keys are enough for every door in
// turn, the inventory is never too small for them, and the portal is reached with every quest closed.
TEST_F(Level34Test, SevenKeysOpenEveryDoorInTurnAndThePortalIsReached) {
    start(34);
    const auto turnBy = [](Element* stone, float value) { drag(stone, units(value / 0.5f, 0)); };

    // The key of the start and the two lying free open the left temple, which holds the third.
    tap(Level::item_Key1);
    tap(Level::item_Key5);
    keysOutOf({2});
    keysInto({4, 7, 8});
    settle();
    ASSERT_TRUE(wasStamped(Level::doorLeftTemple));
    walk(Level::leftTempleZoomInside);
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camLeftTempleInside);
    tap(Level::item_Key3);
    EXPECT_TRUE(solved(Quest::GetKey3));

    // Four keys open the right temple, whose rings lift the fourth.
    keysOutOf({4, 7, 8});
    keysInto({3, 6, 9, 10});
    settle();
    ASSERT_TRUE(wasStamped(Level::doorRightTemple));
    walk(Level::rightTempleZoomInside);
    turnBy(Level::templeRightPuzzleOne, 0.75f);
    turnBy(Level::templeRightPuzzleTwo, 0.5f);
    turnBy(Level::templeRightPuzzleThree, 0.5f);
    wait(1);
    settle();
    tap(Level::item_Key4);
    EXPECT_TRUE(solved(Quest::GetKey4));

    // Five open the middle temple; its two rings upstairs open the hatch and then the stair to the ball.
    keysOutOf({3, 6, 9, 10});
    keysInto({1, 2, 3, 4, 5});
    settle();
    EXPECT_TRUE(solved(Quest::OpenMiddleGate));
    walk(Level::centerTempleZoomGoInside);
    walk(Level::centerTempleZoomGoUpstairs);
    walk(Level::centerTempleZoomRightPuzzleUpstairs);
    turnBy(Level::centerTemplePuzzleTopRightOne, 0.5f);
    turnBy(Level::centerTemplePuzzleTopRightTwo, 0.5f);
    turnBy(Level::centerTemplePuzzleTopRightThree, 0.625f);
    wait(1);
    settle();
    EXPECT_TRUE(solved(Quest::SolveRightPuzzle));
    EXPECT_TRUE(wasStamped(Level::Hatch));
    walk(Level::centerTempleZoomLeftPuzzleUpstairs);
    turnBy(Level::centerTemplePuzzleTopLeftOne, 0.375f);
    turnBy(Level::centerTemplePuzzleTopLeftThree, 0.5f);
    wait(1);
    settle();
    EXPECT_TRUE(solved(Quest::SolveLeftPuzzle));
    walk(Level::centerTempleZoomLadders);
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camBallMain);

    // The beam raises the pillars into the two staircases, the second key's pillar and the second note's.
    for (auto [button, seconds] : {std::pair{Level::HitButtonDown2, 5.5f}, std::pair{Level::HitButtonDown3, 3.33f},
                                   std::pair{Level::HitButtonDown6, 1.67f}, std::pair{Level::HitButtonDown8, 5.5f},
                                   std::pair{Level::HitButtonDown5, 3.33f}, std::pair{Level::HitButtonDown4, 1.67f},
                                   std::pair{Level::HitButtonDown1, 5.5f}, std::pair{Level::HitButtonDown7, 5.5f}})
        beamOn(button, seconds);
    EXPECT_TRUE(solved(Quest::AdjustStairs));
    EXPECT_TRUE(Level::note2->usable);
    tap(Level::item_Key2);
    EXPECT_TRUE(solved(Quest::GetKey2));

    // Six keys open the door of the portal key, up the left staircase.
    keysOutOf({1, 2, 3, 4, 5});
    keysInto({3, 4, 5, 7, 8, 10});
    settle();
    EXPECT_TRUE(solved(Quest::OpenPortalKeyDoor));
    walk(Level::pillarBottomMiddle);
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camGoingUpstairsLeftTempleFour);
    walk(Level::templeTopLeftInsideZoom);
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camGoingUpstairsLeftTempleFive);
    tap(Level::item_PortalKey);
    EXPECT_TRUE(solved(Quest::GetPortalKey));

    // Up the right staircase the door opens on the portal; the placed key gives up the seventh.
    walk(Level::pillarsTopStairs);
    wait(5);
    walk(Level::templeTopRightInsideZoom);
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camPortal);
    tapSlot(0);
    tap(Level::portalKeyHit);
    EXPECT_TRUE(solved(Quest::UsePortalKey));
    keysOutOf({4, 7, 8});
    keysInto({1, 2, 6});
    drag(Level::portalKeyHit, units(1.2f, 0));
    tap(Level::portalKeyHit);
    ASSERT_TRUE(wasStamped(Level::innerKey));
    keysInto({9});
    settle();
    EXPECT_TRUE(wasStamped(Level::note3Lid));
    EXPECT_TRUE(Level::note3->usable);

    EXPECT_TRUE(openQuests.empty());
    tap(Level::prednji);
    EXPECT_TRUE(CameraControls::hasLevelEnded());
    EXPECT_EQ(log.problems(), "");
}

// On the built place: the ball turns only so far from where it rests, and within that turn its beam must find the
// button over the columns and every button of all nine pieces, whichever way the pieces face.
TEST(Level34Place, TheBallsBeamFindsEveryButtonWithinItsTurn) {
    TempDataFolder folder;
    startLevel(34);
    SceneObject& ball = *Level::ballMain->gameObject;
    const Quat rest = Level::ballMain->originalLocalRotation;
    std::set<const Element*> found;
    // Each way that the pieces face, once they have turned: the timer is held so that the beam, passing over the
    // upper button, turns nothing while the ball sweeps.
    for (const bool up : {false, true}) {
        Level::up = up;
        for (int k = 0;
             k < 100000 && std::ranges::any_of(Level::columnRotate,
                                               [&](const Element* piece) {
                                                   return std::abs(piece->current - (up ? 0.0f : 1.0f)) > 1e-3f;
                                               });
             ++k)
            Loop::step();
        for (float yaw = -30; yaw <= 30; yaw += 2.5f)
            for (float pitch = -30; pitch <= 30; pitch += 2.5f) {
                ball.setLocalRotation(Quat::angleAxis(yaw, Vec3::up) * Quat::angleAxis(pitch, Vec3::right) * rest);
                CameraControls::invalidateLaserCache();
                Level::numb = Level::ColumnFlipTime;
                Loop::step();
                found.insert(Level::ballMainLaser->laserHit);
            }
        EXPECT_EQ(Level::up, up);
    }
    EXPECT_TRUE(found.contains(Level::HitButtonUp));
    for (const ElementList* buttons : {&Level::HitButtonList, &Level::HitButtonDownList})
        for (const Element* button : *buttons) EXPECT_TRUE(found.contains(button)) << button->name;
}

} // namespace
} // namespace tolvane
