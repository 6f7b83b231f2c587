/*
 * Plays Level31 through simulated taps, drags and circling fingers, and checks what opens, what
 * stays shut and which save blocks are accepted. The fixture puts touchable boxes in place of the
 * scene and hands the level's init, event and field functions to LevelTest. A test calls start(31)
 * first, then either works the pointer or lays the discs straight onto a figure, and lets time
 * pass where something has to move. The elements, stair slots and level time are static members of
 * Level31, so every test shares them and has to start the level anew.
 */
#include "levels/episode2/31/Level31.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/LevelTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tolvane {
namespace {

using Level = Level31;
using Quest = Level31::Quest;

/// The temple's logic on stand-in parts: every bound object a box on a wall in front of the views, which all stand at
/// the origin and look at it, so that each can be touched from anywhere; the foam and the sand as the scene names them.
class Level31Test : public LevelTest {
protected:
    Level31Test() {
        levelBindsItsParts = true;
        Templates::define("PortalParticles", [](SceneObject&) {});
        // Ten to a row, 3 apart, on a wall 40 ahead.
        standOnAWall(Level::bindings,
                     {.perRow = 10, .pitch = 3, .rowPitch = 3.6f, .top = 18, .distance = 40, .size = 1.2f});
        // particles() looks these objects up by name and dereferences the result, so a name left
        // out here breaks the tests that ask for its foam or sand.
        decorate = [](SceneObject& root) {
            for (const char* name : {"LeftFoam", "RightFoam", "FallingSand", "FallingSand (1)"})
                root.addChild(name).add<ParticleSystem>(ParticleSettings{});
        };
        init = [] { Level::init(); };
        onEvent = [](InteractionEventType type) { dispatchEvent<Level>(type); };
        onFields = [](SaveBlock& block) { Level::fields(block); };
    }

    static bool solved(std::string_view quest) { return !isQuestOpen(quest); }

    /// Steps until the view has arrived at the way's camera.
    static void walk(Element* zoom) {
        tap(zoom);
        settle();
    }

    /// Chooses the first slot of the inventory that holds something.
    static void selectAKey() {
        // With two keys in hand the one in the lower slot is chosen. FAIL leaves only this helper,
        // so the calling test runs on after the failure is recorded.
        for (int slot = 0; slot < int(CameraControls::inventory.size()); ++slot)
            if (CameraControls::inventory[slot].has_value()) return tapSlot(slot);
        FAIL() << "no key in hand";
    }

    // Puts the discs on a figure at once, without dragging. Each entry of the turns offers
    // alternatives for one disc, and `which` picks the same column for the whole set; turns needs
    // at least as many entries as there are discs.
    static void lay(const ElementList& discs, const Level::Turns& turns, int which = 0) {
        for (std::size_t k = 0; k < discs.size(); ++k) stateSet(discs[k], turns[k][which]);
    }

    static ParticleSystem& particles(const char* name) { return *SceneObject::find(name)->get<ParticleSystem>(); }
};

TEST_F(Level31Test, TheListsHoldTheDiscsAndButtonsInTheirNumericOrderWhateverTheOrderOfTheSave) {
    start(31);
    EXPECT_EQ(CameraControls::registeredElements().size(), 122u);
    for (int k = 0; k < 6; ++k) {
        // The discs count from 1 and change parent half way: k = 2 expects "Empty4.LRotation3", k
        // = 3 expects "Empty8.LRotation4".
        EXPECT_EQ(Level::LRotationList[k]->name,
                  "Empty" + std::string(k < 3 ? "4" : "8") + ".LRotation" + std::to_string(k + 1));
        EXPECT_TRUE(Level::L2RotationList[k]->name.ends_with("L2Rotation" + std::to_string(k + 1)));
    }
    // Unlike the discs, the buttons are numbered from 0, so list index and name agree.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Level::gList[k]->name, "door.empButtons.g" + std::to_string(k));
    EXPECT_EQ(log.problems(), "");
}

TEST_F(Level31Test, TheDiscsStartOffEveryFigureAndTheFoamAndSandAreStill) {
    start(31);
    // Quarters are exact in binary floating point, which is why the discs can be compared with
    // EXPECT_EQ here and below.
    const float first[] = {0.25f, 0.25f, 0.75f, 0.75f, 0.25f, 0.25f}, second[] = {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(Level::LRotationList[k]->current, first[k]) << k;
        EXPECT_EQ(Level::L2RotationList[k]->current, second[k]) << k;
    }
    // Thirty frames give the level's logic time to open something by mistake before the lids are
    // judged.
    step(30);
    for (Element* opened : {Level::FirstLid, Level::keyDoors, Level::note3Lid, Level::door})
        EXPECT_FALSE(wasStamped(opened)) << opened->name;
    EXPECT_FALSE(Level::button->usable);
    EXPECT_FALSE(Level::item_portalKey->usable);
    for (const char* name : {"LeftFoam", "RightFoam", "FallingSand", "FallingSand (1)"})
        EXPECT_FALSE(particles(name).isEmitting()) << name;
}

TEST_F(Level31Test, CirclingTheFingerTurnsADiscAndItSettlesOnTheNearestQuarter) {
    start(31);
    walk(Level::gateZoomFirstRight); // a fixed view, from which drags reach the discs
    Element* disc = Level::LRotation1;
    circle(disc, 0.25f);
    wait(1);
    const float turned = disc->current;
    // The test leaves open which way round counts as positive: 0.25 plus a quarter is 0.5, 0.25
    // less a quarter is 0.
    EXPECT_TRUE(turned == 0.5f || turned == 0) << "a quarter circle, either way, from 0.25, rests at " << turned;
    circle(disc, -0.25f);
    wait(1);
    EXPECT_EQ(disc->current, 0.25f) << "the opposite circle brings it back";

    // Let go between two quarters: on a tie the earlier one, past it the next, and the full turn wraps to 0.
    const struct { float released, rests; } cases[] = {{0.875f, 0.75f}, {0.9f, 0}, {0.1f, 0}, {0.4f, 0.5f}};
    // The halfway marks lie at odd eighths. 0.875 is exactly between 0.75 and 1 and falls back to
    // 0.75; 0.9 is nearer to 1, which is the same place as 0; 0.4 is just past 0.375 and goes on
    // to 0.5.
    for (const auto& c : cases) {
        stateSet(disc, c.released);
        wait(1);
        EXPECT_EQ(disc->current, c.rests) << "released at " << c.released;
        // The committed value has to land on the quarter too, not just the one that is displayed.
        EXPECT_EQ(disc->commited, c.rests) << "released at " << c.released;
    }
}

TEST_F(Level31Test, EachSetOpensItsOwnLidOnlyOnceItsDiscsRestOnTheFigure) {
    start(31);
    lay(Level::LRotationList, Level::firstSetOpens);
    stateSet(Level::LRotation3, 0.01f); // let go just past its stop: no match until it lands
    step();
    EXPECT_FALSE(wasStamped(Level::FirstLid));
    wait(1);
    // The disc left at 0.01 has slid to the nearest quarter, 0, and with that the whole figure
    // matches.
    EXPECT_TRUE(wasStamped(Level::FirstLid));
    EXPECT_TRUE(Level::button->usable);
    EXPECT_FALSE(wasStamped(Level::keyDoors));

    // The second set, with its two-way discs the other way round.
    lay(Level::L2RotationList, Level::secondSetOpens, 1);
    // One frame is enough here, because every disc was laid exactly on its stop and none has to
    // settle first.
    step();
    EXPECT_TRUE(wasStamped(Level::keyDoors));
    EXPECT_TRUE(Level::item_portalKey->usable);
    EXPECT_FALSE(wasStamped(Level::note3Lid));

    lay(Level::LRotationList, Level::noteSetsOpen);
    step();
    EXPECT_FALSE(wasStamped(Level::note3Lid)) << "the third figure needs both sets";
    // The first set lies on column 0 and the second on column 1, so the two sets need not use the
    // same alternative.
    lay(Level::L2RotationList, Level::noteSetsOpen, 1);
    step();
    EXPECT_TRUE(wasStamped(Level::note3Lid));
    EXPECT_TRUE(Level::note3->usable);
}

TEST_F(Level31Test, TheDoorButtonsAnswerOnlyBeforeTheDoorAndOpenItOnEitherFigure) {
    start(31);
    tap(Level::g1);
    wait(1);
    EXPECT_EQ(Level::g1->current, 0) << "from the start view";

    // The buttons react from this view, whereas the same tap from the start view left g1 at 0.
    walk(Level::gateZoomTempleFront);
    tap(Level::g0);
    tap(Level::g0); // the same way while it is short of half way: ignored
    wait(1);
    EXPECT_EQ(Level::g0->current, 1);
    // The first tap raises g1 and the second lowers it again. The wait between them lets it
    // arrive, since a tap during the first half of its way would be ignored.
    tap(Level::g1);
    wait(1);
    tap(Level::g1);
    wait(1);
    EXPECT_FALSE(wasStamped(Level::door)) << "g0 alone, g1 there and back";
    tap(Level::g2);
    EXPECT_FALSE(wasStamped(Level::door)) << "g2 still on its way";
    wait(1);
    // The buttons now read 1, 0, 1, 0, 0, which is the alternate figure of the next test.
    EXPECT_TRUE(wasStamped(Level::door)) << "g0 and g2 up, the others down";
    settle();
    EXPECT_TRUE(solved(Quest::SolveDoorPuzzle));
    EXPECT_TRUE(wasStamped(Level::door));
    EXPECT_TRUE(Level::portalZoom->usable);
    tap(Level::g3);
    wait(1);
    EXPECT_EQ(Level::g3->current, 0) << "set for good once the door opens";
}

TEST_F(Level31Test, TheButtonFiguresNeedEveryButtonAtRest) {
    start(31);
    const struct {
        float values[5];
        bool first, alt;
    } cases[] = {
        {{0, 0, 0, 0, 0}, false, false},    {{0, 1, 0, 1, 1}, true, false},  {{1, 0, 1, 0, 0}, false, true},
        {{0, 1, 0, 1, 0.5f}, false, false}, {{1, 1, 1, 1, 1}, false, false},
    };
    // The values are written straight into the buttons, so the check is tried without taps or
    // movement. 0, 1, 0, 1, 1 matches the first figure, but with the last button at 0.5 it does
    // not. All five up matches neither, so buttons that belong down count as well.
    for (const auto& c : cases) {
        for (int k = 0; k < 5; ++k) Level::gList[k]->current = c.values[k];
        EXPECT_EQ(Level::CheckIfButtonsAreSolved(Level::correctPuzzleIndexes), c.first);
        EXPECT_EQ(Level::CheckIfButtonsAreSolved(Level::correctPuzzleIndexesAlt), c.alt);
    }
}

TEST_F(Level31Test, ALeverSpringsBackUnlessPulledPastItsCatchWhichRaisesItsLiftWhileHeld) {
    start(31);
    Element* lever = Level::l1;
    drag(lever, units(0, 1)); // well short of the catch
    EXPECT_GT(lever->current, 0);
    // A lever exactly at the catch still counts as not caught, and has to spring back like one
    // well short of it.
    EXPECT_LE(lever->current, Level::LeverCatchesAt);
    wait(1);
    EXPECT_EQ(lever->current, 0);
    EXPECT_FALSE(wasStamped(Level::LeftLift));

    // Pressing and moving separately, instead of using drag, keeps the finger down so that the
    // lift can be judged before the release.
    press(onScreen(lever));
    moveTo(Input::pointer() + units(0, 1.4f));
    EXPECT_TRUE(wasStamped(Level::LeftLift)) << "still held";
    EXPECT_TRUE(particles("LeftFoam").isEmitting());
    release();
    settle();
    wait(1);
    // The lever was let go past its catch and finishes its way to 1 by itself.
    EXPECT_EQ(lever->current, 1);
    EXPECT_EQ(Level::LeftLift->current, 1);
    EXPECT_TRUE(solved(Quest::PullLever1));
    EXPECT_FALSE(solved(Quest::PullLever2));
    EXPECT_FALSE(wasStamped(Level::RightLift));
}

TEST_F(Level31Test, TheSlabStaysWhereItIsLetGoUntilPastItsCatchAndThenPushesTheBridgeOut) {
    start(31);
    // The slab becomes usable through the first figure, so the discs have to lie on it before the
    // slab can be dragged.
    lay(Level::LRotationList, Level::firstSetOpens);
    walk(Level::gateZoomFirstRight); // the slab answers drags from a fixed view
    drag(Level::button, units(0, -0.5f));
    wait(2);
    const float left = Level::button->current;
    EXPECT_GT(left, 0);
    EXPECT_FALSE(wasStamped(Level::bridge));
    // The slab kept its place, so this pull continues from there and the two together carry it
    // past the catch.
    drag(Level::button, units(0, -0.6f));
    settle();
    wait(2);
    EXPECT_TRUE(solved(Quest::SolvePuzzle1));
    EXPECT_EQ(Level::bridge->current, 1);
    EXPECT_FALSE(Level::button->usable);
    EXPECT_TRUE(Level::gateZoomBridge->usable);
    EXPECT_TRUE(Level::doorZoomTemple->visible);
}

TEST_F(Level31Test, StairKeysOpenTheStairsOfTheirSlotsAndCanBeTakenBack) {
    start(31);
    // The numbers cross over: taking item_Key1 closes the quest GetKey2, and item_Key2 closes
    // GetKey1.
    tap(Level::item_Key1);
    EXPECT_TRUE(solved(Quest::GetKey2));
    EXPECT_FALSE(solved(Quest::GetKey1));
    tap(Level::item_Key2);
    EXPECT_TRUE(solved(Quest::GetKey1));

    // Both keys into the right stairs' slots.
    for (int slot : {1, 2}) {
        selectAKey();
        tap(Level::keyAreaList[slot]);
        EXPECT_EQ(Level::stairsSlot[slot], 1);
    }
    wait(3);
    EXPECT_EQ(Level::SlidingDoorRight->current, 1);
    EXPECT_EQ(Level::stairR1->current, 1);
    EXPECT_TRUE(Level::gateZoomRightStairs->usable);
    EXPECT_FALSE(Level::gateZoomLeftStairs->usable);

    // One key back out closes them; into the left slot it opens the left stairs.
    tap(Level::item_keyPlaced3);
    // A slot holds 1 while a key is in it and -1 while it is empty. Slots count from 0 and the
    // placed keys from 1, so item_keyPlaced3 empties slot 2.
    EXPECT_EQ(Level::stairsSlot[2], -1);
    EXPECT_TRUE(Level::keyArea3->usable);
    EXPECT_FALSE(Level::gateZoomRightStairs->usable);
    selectAKey();
    tap(Level::keyArea1);
    wait(3);
    EXPECT_EQ(Level::SlidingDoorRight->current, 0);
    EXPECT_EQ(Level::stairR1->current, 0);
    EXPECT_EQ(Level::SlidingDoorLeft->current, 1);
    EXPECT_EQ(Level::stairL1->current, 1);
    EXPECT_TRUE(Level::gateZoomLeftStairs->usable);
    EXPECT_TRUE(particles("FallingSand").isEmitting() || particles("FallingSand").isPlaying());
}

TEST_F(Level31Test, TheLeftStairsWaitForTheirDoorToComeFullyOpenBeforeClosing) {
    start(31);
    tap(Level::item_Key1);
    selectAKey();
    tap(Level::keyArea1);
    wait(0.3f);
    tap(Level::item_keyPlaced1); // taken out while the door is still opening
    wait(0.3f);
    EXPECT_GT(Level::SlidingDoorLeft->current, 0.3f) << "it goes on opening";
    // Long enough for the rest of the opening and for the closing that follows it.
    wait(5);
    EXPECT_EQ(Level::SlidingDoorLeft->current, 0) << "and then closes";
    EXPECT_EQ(Level::stairL1->current, 0);
}

TEST_F(Level31Test, ThePortalOpensOnlyWithItsKeyAndEitherPartOfItsEnergyLeaves) {
    start(31);
    EXPECT_FALSE(Level::prednji->visible);
    EXPECT_FALSE(Level::zadnji->visible);
    // The portal key can be taken only after the second set's figure has opened its doors.
    lay(Level::L2RotationList, Level::secondSetOpens);
    step();
    tap(Level::item_portalKey);
    EXPECT_TRUE(solved(Quest::GetPortalKey));
    tapSlot(0);
    tap(Level::portalKeyHit);
    EXPECT_TRUE(solved(Quest::UsePortalKey));
    EXPECT_TRUE(Level::item_portalKeyPlaced->visible);
    EXPECT_TRUE(Level::Portal->usable);
    tap(Level::zadnji);
    EXPECT_TRUE(CameraControls::hasLevelEnded());
}

// The inventory may be full: then a key stays where it lies, or in its slot, and its quest stays open.
TEST_F(Level31Test, WithTheInventoryFullAStairKeyStaysWhereItIs) {
    start(31);
    tap(Level::item_Key1);
    selectAKey();
    tap(Level::keyArea1);
    ASSERT_EQ(Level::stairsSlot[0], 1);
    // takeItem returns false once there is no room, which ends the loop with a full inventory. The
    // stair key had to be placed before this, as the second half of the test tries to take it
    // back.
    while (CameraControls::takeItem(Level::Items::Portalkey, false, false)) {
    }
    tap(Level::item_Key2);
    EXPECT_TRUE(Level::item_Key2->visible);
    EXPECT_FALSE(solved(Quest::GetKey1));
    tap(Level::item_keyPlaced1);
    EXPECT_TRUE(Level::item_keyPlaced1->visible);
    EXPECT_EQ(Level::stairsSlot[0], 1);
    EXPECT_FALSE(Level::keyArea1->usable);
}

// Writes the level's fields in their saved order: a count, the slots, then the time. The count is
// passed separately so that it can contradict the number of slots written.
Bytes levelBlock(std::vector<int> slots, float time, int count = 3) {
    BinaryWriter writer;
    writer.writeInt32(count);
    for (int slot : slots) writer.writeInt32(slot);
    writer.writeFloat(time);
    return writer.bytes();
}

TEST_F(Level31Test, ALevelBlockThatTheGameCannotWriteIsRefusedAndASoundOneRestored) {
    start(31);
    // A block needs a count of 3, slots of -1 or 1, and a time that is a number and not negative.
    // Each entry breaks one of these: counts of 2, 4 and -1, slot values 0 and 7, times of -2 and
    // NaN.
    for (const Bytes& bad : {levelBlock({-1, -1}, 1, 2), levelBlock({-1, -1, -1, -1}, 1, 4), levelBlock({-1, 0, -1}, 1),
                             levelBlock({-1, 1, 7}, 1), levelBlock({-1, -1, -1}, -2), levelBlock({-1, -1, -1}, NAN),
                             levelBlock({1, 1, 1}, 1, -1)}) {
        BinaryReader reader(bad);
        SaveBlock block(reader);
        EXPECT_THROW(Level::fields(block), DataError);
        // The level is not restarted between the blocks, so a slot changed by a block that was
        // refused half way would still show here.
        EXPECT_EQ(Level::stairsSlot, (std::array<int, 3>{-1, -1, -1})) << "a refused block changes nothing";
    }
    const Bytes sound = levelBlock({1, -1, 1}, 42.5f);
    BinaryReader reader(sound);
    SaveBlock block(reader);
    Level::fields(block);
    EXPECT_EQ(Level::stairsSlot, (std::array<int, 3>{1, -1, 1}));
    EXPECT_EQ(Level::levelTime, 42.5f);
}

} // namespace
} // namespace tolvane
