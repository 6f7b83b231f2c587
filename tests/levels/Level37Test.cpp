#include "levels/episode2/37/Level37.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/LevelTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace tolvane {
namespace {

using Level = Level37;
using Quest = Level37::Quest;

/// The tower's logic on stand-in boxes: every bound object a small box on a wall in front of the views, which all stand
/// at the origin and look at it; the unbound middles of the key station's loose rings, and the two falls of sand as the
/// scene names them.
class Level37Test : public LevelTest {
protected:
    Level37Test() {
        levelBindsItsParts = true;
        Templates::define("PortalParticles", [](SceneObject&) {});
        // No binding names these middles, yet bound rings such as
        // empKeyConnectorRight.001.keyConnectorRight hang beneath them, so they are added by hand.
        // They have no size and stand at 80, twice as far away as the wall.
        for (const char* middle : {"empKeyConnectorRight", "empKeyConnectorLeft", "empKeyConnectorBottom"}) {
            addBox(middle, {0, 0, 80}, {});
            addBox(std::string(middle) + ".001", {}, {});
            standInPlaces[std::string(middle) + ".001"] = {0, 0, 80};
        }
        // Sixteen to a row, 1.8 apart, on a wall 40 ahead.
        standOnAWall(Level::bindings,
                     {.perRow = 16, .pitch = 1.8f, .rowPitch = 1.8f, .top = 13, .distance = 40, .size = 1.1f});
        // particles() dereferences whatever it finds under a name, so both falls have to exist by
        // the time a test asks for them.
        decorate = [](SceneObject& root) {
            for (const char* name : {"FallingSand2", "FallingSand2 (1)"})
                root.addChild(name).add<ParticleSystem>(ParticleSettings{});
        };
        init = [] { Level::init(); };
        onEvent = [](InteractionEventType type) { dispatchEvent<Level>(type); };
        onFields = [](SaveBlock& block) { Level::fields(block); };
    }

    static bool solved(std::string_view quest) { return !isQuestOpen(quest); }
    // A stamp says that a stone is moving or has moved, not which way, so the direction is asked
    // as well.
    static bool rising(const Element* mover) { return wasStamped(mover) && mover->direction > 0; }
    /// A stone stood where the answer wants it, its sinking stopped.
    static void standAt(Element* mover, float value) {
        // The stamp is cleared first, so that no earlier move carries on from the value set next.
        unstamp(mover);
        stateSet(mover, value, true);
    }
    /// Holds the finger on the element and sweeps it round the element's middle by `turns`, counter-clockwise on the
    /// screen for more than zero, and keeps it there for `hold` seconds before letting go.
    static void turnAndHold(const Element* wheel, float turns, float hold) {
        const Vec2 centre = onScreen(wheel);
        const float radius = 60;
        press(centre);
        // The press lands on the middle, where a finger has no angle. Moving 60 out to the right
        // gives the sweep a definite start at angle 0.
        moveTo(centre + Vec2{radius, 0}, 4);
        // Ninety-six moves make a whole turn, with a frame after each: -0.175 turns give int(16.8)
        // = 16 moves of about 0.011 turn. Small moves keep the direction of the turn plain from
        // frame to frame, and the floor of 2 avoids a division by zero.
        const int steps = std::max(2, int(std::abs(turns) * 96));
        for (int i = 1; i <= steps; ++i) {
            const float angle = 2 * float(M_PI) * turns * float(i) / float(steps);
            Input::postMove(centre + radius * Vec2{std::cos(angle), std::sin(angle)});
            step();
        }
        // Stones raised by the sweep need time to come up while the finger is still down, because
        // letting go sends them back.
        wait(hold);
        release();
    }
    static ParticleSystem& particles(const char* name) { return *SceneObject::find(name)->get<ParticleSystem>(); }
};

TEST_F(Level37Test, TheBindingsFillTheTableInTheirOrderAndTheListsByNumber) {
    start(37);
    const auto elements = CameraControls::registeredElements();
    ASSERT_EQ(elements.size(), 230u);
    // The table keeps the order of binding, so pot13 can stand first here while it is fourth in
    // potList.
    EXPECT_EQ(elements.front()->name, "pot13");
    EXPECT_EQ(elements.back()->name, "pot9.pot9_4");
    EXPECT_EQ(elements[149]->name, "empKeyConnectorRight.001.keyConnectorRight");
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Level::leafList[k]->name, "leaf" + std::to_string(k + 1));
    // The order is by number: sorted as text, pot9 would come last instead of first.
    const char* pots[] = {"pot9", "pot11", "pot12", "pot13", "pot45", "pot55", "pot80"};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(Level::potList[k]->name, pots[k]);
    // The leading dot pins the whole last part of the name, and the loop's number shows that 10 to
    // 12 come after 9 and not after 1.
    for (int k = 0; k < 12; ++k)
        EXPECT_TRUE(Level::puzzle4MoverList[k]->name.ends_with(".puzzle4Mover" + std::to_string(k + 1)));
    for (const ElementList* single :
         {&Level::glowerList, &Level::camTopFloorList, &Level::keyPlacerList, &Level::empNoteList})
        EXPECT_EQ(single->size(), 1u);
    // The door's rings and the station's loose rings share their last names and are six elements.
    const std::set<Element*> rings{Level::empDoorPortal_doorPortal_empHolder_keyConnectorLeft,
                                   Level::empDoorPortal_doorPortal_empHolder_keyConnectorRight,
                                   Level::empDoorPortal_doorPortal_empHolder_keyConnectorBottom,
                                   Level::empKeyConnectorLeft_001_keyConnectorLeft,
                                   Level::empKeyConnectorRight_001_keyConnectorRight,
                                   Level::empKeyConnectorBottom_001_keyConnectorBottom};
    // A set drops repeated pointers, so looking the rings up by last name alone would leave three
    // here instead of six.
    EXPECT_EQ(rings.size(), 6u);
    EXPECT_EQ(Level::keyConnectors, (ElementList{Level::empDoorPortal_doorPortal_empHolder_keyConnectorLeft,
                                                 Level::empDoorPortal_doorPortal_empHolder_keyConnectorRight,
                                                 Level::empDoorPortal_doorPortal_empHolder_keyConnectorBottom}));
    EXPECT_EQ(log.problems(), "");
}

TEST_F(Level37Test, AStoneRisesWhereverTheControlPassesItsOpenWindow) {
    start(37);
    struct Case {
        const char* what;
        Element* control;
        const ElementList& movers;
        std::span<const float> places;
        // The control's value in the frame before and its value now; equal values mean a control
        // at rest.
        float from, to;
        std::vector<int> rise; ///< Stone numbers, from 1.
    };
    // The fourth stone's place, hence the 4 in the row that lies just inside.
    const float at = Level::Puzzle3Places[3];
    // Both edges of the window are left out, while 0.019 from the place is still within it. Across
    // the wrap the shorter way counts: 0.97 to 0.03 is a move of 0.06 through 1, not of 0.94 back
    // through the middle, so it meets the ninth stone at 1 and stops before the one at 0.08. A
    // control resting at 0 is not treated as standing at 1.
    const Case cases[] = {
        {"the window's edge above is open",
         Level::puzzle3Interactable,
         Level::puzzle3MoverList,
         Level::Puzzle3Places,
         at + Level::Window,
         at + Level::Window,
         {}},
        {"the window's edge below is open",
         Level::puzzle3Interactable,
         Level::puzzle3MoverList,
         Level::Puzzle3Places,
         at - Level::Window,
         at - Level::Window,
         {}},
        {"just inside",
         Level::puzzle3Interactable,
         Level::puzzle3MoverList,
         Level::Puzzle3Places,
         at + 0.019f,
         at + 0.019f,
         {4}},
        {"a fast slide passes four windows in one frame",
         Level::puzzle3Interactable,
         Level::puzzle3MoverList,
         Level::Puzzle3Places,
         0.3f,
         0.62f,
         {2, 3, 4, 5}},
        {"the column at rest at 0 does not reach the stone at 1",
         Level::empP4Int,
         Level::puzzle4MoverList,
         Level::Puzzle4Places,
         0,
         0,
         {}},
        {"just short of a whole turn does",
         Level::empP4Int,
         Level::puzzle4MoverList,
         Level::Puzzle4Places,
         0.99f,
         0.99f,
         {9}},
        {"a turn across the wrap passes the stone at 1 and not the one at 0.08",
         Level::empP4Int,
         Level::puzzle4MoverList,
         Level::Puzzle4Places,
         0.97f,
         0.03f,
         {9}},
        {"a turn back across the wrap too",
         Level::empP4Int,
         Level::puzzle4MoverList,
         Level::Puzzle4Places,
         0.05f,
         0.95f,
         {9}},
    };
    for (const Case& c : cases) {
        // Stones raised by the row before would still count as rising.
        for (Element* mover : c.movers) resetToStart(mover);
        stateSet(c.control, c.to, true);
        // The control already holds the new value, so the old one is handed over separately. No
        // frame runs between the call and the checks, which therefore see what this call did.
        Level::activatePuzzle(c.control, c.movers, c.places, c.from);
        for (int k = 0; k < int(c.movers.size()); ++k) {
            const bool expected = std::ranges::find(c.rise, k + 1) != c.rise.end();
            EXPECT_EQ(rising(c.movers[k]), expected) << c.what << ": stone " << k + 1;
        }
    }
    // The third puzzle's stones with the fourth puzzle's places: the mismatch is reported in the
    // log, and the text is matched in the spelling that the level writes.
    Level::activatePuzzle(Level::empP4Int, Level::puzzle3MoverList, Level::Puzzle4Places, 0);
    EXPECT_NE(log.problems().find("function actiatePuzzle has wrong parameters!"), std::string::npos);
}

// The way that the second wheel is solved: its stones stand only while the hub is held, so the three of its answer must
// be raised in one hold that starts past the fourth.
TEST_F(Level37Test, TheSecondWheelOpensItsDoorOnlyForAnAnswerBuiltInOneHold) {
    start(37);
    Element* hub = Level::puzzle2Rotator;
    // The later values rest on this one: 0.625 + 0.175 = 0.8, and 0.8 + 0.55 = 1.35, which wraps
    // to 0.35.
    EXPECT_EQ(hub->current, 0.625f);
    turnAndHold(hub, -0.175f, 0.7f); // clockwise on the screen, the hub's value grows
    EXPECT_NEAR(hub->current, 0.8f, 0.02f);
    // The hub has been let go, so the raised stones get a second to sink before they are measured.
    wait(1);
    for (Element* mover : Level::puzzle2MoverList) EXPECT_LT(mover->current, 0.05f) << "let go, all sink";
    EXPECT_FALSE(wasStamped(Level::doorFirstFloor));

    // On across the wrap, over stones 5, 6 and 1, stopping short of 2: the door opens while the hub is held.
    turnAndHold(hub, -0.55f, 0.7f);
    EXPECT_NEAR(hub->current, 0.35f, 0.02f);
    EXPECT_TRUE(wasStamped(Level::doorFirstFloor));
    EXPECT_TRUE(solved(Quest::SolveSecondRotator));
    EXPECT_TRUE(Level::camFirstFloorWalkUpstairsZoom->visible);
    EXPECT_FALSE(hub->usable);
    // Even the stones of the answer go down, so the open door must not depend on their staying up.
    wait(2);
    for (Element* mover : Level::puzzle2MoverList) EXPECT_LT(mover->current, 0.05f) << "solved, they sink again";
}

TEST_F(Level37Test, TheLadderIsMendedByBothPlanksInEitherGap) {
    start(37);
    EXPECT_FALSE(Level::item_ladderPiecePickup1->usable) << "behind the first rotator's door";
    tap(Level::pickupLadderHit);
    EXPECT_TRUE(solved(Quest::GetLadderPiece2));
    // The plank just taken lies in the first slot and has to be chosen before the gap is tapped.
    tapSlot(0);
    tap(Level::laddersFixHit2);
    EXPECT_TRUE(Level::ladderWoodReveal2->visible);
    EXPECT_FALSE(solved(Quest::PutLadderPieces));
    EXPECT_FALSE(Level::laddersGroundFixGoUpZoom->usable);

    // This stands in for turning the first rotator. The step after it gives the level a frame in
    // which to find the answer and free the plank.
    for (Element* mover : Level::puzzle1MoverList) standAt(mover, 1);
    step();
    EXPECT_TRUE(Level::item_ladderPiecePickup1->usable);
    EXPECT_FALSE(Level::puzzle1Rotator->usable);
    tap(Level::item_ladderPiecePickup1);
    EXPECT_TRUE(solved(Quest::GetLadderPiece1));
    // The first plank was used up, so the second one lies in slot 0 again. It goes to the filled
    // gap first, and since it is not spent there it needs no second choosing for the other gap.
    tapSlot(0);
    tap(Level::laddersFixHit2);
    EXPECT_TRUE(CameraControls::inventory[0].has_value()) << "a filled gap takes no plank";
    tap(Level::laddersFixHit1);
    EXPECT_TRUE(Level::ladderWoodReveal1->visible);
    EXPECT_TRUE(solved(Quest::PutLadderPieces));
    step();
    EXPECT_TRUE(Level::laddersGroundFixGoUpZoom->usable);
}

TEST_F(Level37Test, TheKeyIsJoinedFromItsThreePartsAndOpensTheDoorOnceTheRingsHaveRestedAtZero) {
    start(37);
    EXPECT_FALSE(particles("FallingSand2").isEmitting());
    EXPECT_FALSE(particles("FallingSand2 (1)").isEmitting());
    EXPECT_FALSE(Level::item_Key3->usable);
    // The check comes before each tap, so it covers zero, one and two taps; the third is the one
    // that frees the key.
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(Level::item_Key3->usable) << "after " << k << " taps on the branch";
        tap(Level::shakeBranch);
    }
    step();
    EXPECT_TRUE(Level::item_Key3->usable);
    EXPECT_FALSE(Level::shakeBranch->usable);
    wait(2);
    // Every part is picked up, chosen and handed to the station before the next, which is why each
    // finds slot 0 free.
    for (Element* part : {Level::item_Key1, Level::item_Key2, Level::item_Key3}) {
        tap(part);
        tapSlot(0);
        tap(Level::keyConnectorHit);
    }
    EXPECT_TRUE(solved(Quest::GetKey1) && solved(Quest::GetKey2) && solved(Quest::GetKey3));
    step();
    EXPECT_TRUE(Level::item_keyConnected->visible);
    EXPECT_FALSE(Level::keyConnectorHit->usable);
    EXPECT_TRUE(particles("FallingSand2 (1)").isEmitting());
    tap(Level::item_keyConnected);
    EXPECT_TRUE(solved(Quest::AssembleKey));

    // The rings glide from where they start to their nearest stops, none of them 0.
    wait(2);
    EXPECT_FALSE(Level::keyPlacerHit->visible);
    // Released at 0.97 a ring glides up to a whole turn and counts as at 0; at 0.06 it goes on to the first stop.
    const float released[] = {0.97f, 0.06f, 0.02f};
    // The first stop is 1/9, about 0.111, and halfway to it is about 0.056. So 0.06 goes up to
    // 1/9, while 0.02 here and 0.03 further down fall back to 0.
    for (int k = 0; k < 3; ++k) stateSet(Level::keyConnectors[k], released[k], true);
    wait(1);
    EXPECT_NEAR(Level::keyConnectors[1]->current, 1.0f / 9, 1e-5f);
    EXPECT_FALSE(Level::keyPlacerHit->visible);
    // The second ring alone kept the place hidden, so it alone is moved.
    stateSet(Level::keyConnectors[1], 0.03f, true);
    wait(1);
    // The ring let go at 0.97 must end as exactly 0 and not as 1, although it got there by going
    // up.
    EXPECT_EQ(Level::keyConnectors[0]->current, 0);
    EXPECT_TRUE(Level::keyPlacerHit->visible);
    stateSet(Level::keyConnectors[1], 0.5f, true);
    wait(1);
    EXPECT_TRUE(Level::keyPlacerHit->visible) << "once shown it stays";

    EXPECT_FALSE(Level::portalKeyHit->visible);
    tapSlot(0);
    tap(Level::keyPlacerHit);
    EXPECT_TRUE(solved(Quest::PlaceKey));
    EXPECT_TRUE(wasStamped(Level::doorPortal));
    EXPECT_TRUE(Level::portalKeyHit->visible);
    EXPECT_TRUE(particles("FallingSand2").isEmitting());
}

TEST_F(Level37Test, ThePortalKeyRisesWithTheColumnsAnswerAndOpensThePortal) {
    start(37);
    EXPECT_FALSE(Level::prednji->visible || Level::zadnji->visible || Level::portal->visible);
    // Stones outside the answer are laid at 0 as well, so the board shows the answer and nothing
    // more.
    for (int k = 0; k < 12; ++k) standAt(Level::puzzle4MoverList[k], Level::Puzzle4Answer[k] ? 1 : 0);
    step();
    EXPECT_TRUE(Level::item_PortalKey->usable);
    EXPECT_FALSE(Level::empP4Int->usable);
    tap(Level::item_PortalKey);
    EXPECT_TRUE(solved(Quest::GetPortalKey));
    tapSlot(0);
    tap(Level::portalKeyHit);
    EXPECT_FALSE(solved(Quest::UsePortalKey)) << "its place shows only once the door's key is in";
    // Set by hand in place of the whole course of the door's key. The refused tap left the
    // portal's key chosen, so the next tap needs no new tapSlot.
    Level::portalKeyHit->visible = true;
    tap(Level::portalKeyHit);
    EXPECT_TRUE(solved(Quest::UsePortalKey));
    EXPECT_TRUE(Level::PortalKeyPlacer->visible && Level::prednji->visible && Level::zadnji->visible);
    tap(Level::zadnji);
    EXPECT_TRUE(CameraControls::hasLevelEnded());
}

// Lays out the block by hand: the ring count and ring indices, the taps on the branch, then each
// table as a count followed by its floats. Being independent of Level::fields, it can check what
// that writes and build blocks that it has to refuse.
Bytes levelBlock(std::vector<int> rings, int branch, std::vector<std::vector<float>> tables) {
    BinaryWriter writer;
    writer.writeInt32(int(rings.size()));
    for (int ring : rings) writer.writeInt32(ring);
    writer.writeInt32(branch);
    for (const auto& table : tables) {
        writer.writeInt32(int(table.size()));
        for (float value : table) writer.writeFloat(value);
    }
    return writer.bytes();
}

TEST_F(Level37Test, TheLevelsBlockKeepsRingsTapsAndTablesAndRefusesWhatTheGameCannotWrite) {
    start(37);
    // Just the first table can be swapped for a damaged one; the other four are the level's own.
    const auto tables = [](std::vector<float> first = {Level::Puzzle1Places.begin(), Level::Puzzle1Places.end()}) {
        return std::vector<std::vector<float>>{first,
                                               {Level::Puzzle2Places.begin(), Level::Puzzle2Places.end()},
                                               {Level::Puzzle3Places.begin(), Level::Puzzle3Places.end()},
                                               {Level::Puzzle4Places.begin(), Level::Puzzle4Places.end()},
                                               {Level::Puzzle5Places.begin(), Level::Puzzle5Places.end()}};
    };
    const auto index = [](const Element* element) {
        const auto all = CameraControls::registeredElements();
        return int(std::ranges::find(all, element) - all.begin());
    };
    const std::vector<int> rings{index(Level::keyConnectors[0]), index(Level::keyConnectors[1]),
                                 index(Level::keyConnectors[2])};
    // One tap makes the counter differ from a fresh start's 0.
    tap(Level::shakeBranch);
    BinaryWriter writer;
    SaveBlock written(writer);
    Level::fields(written);
    // The rings take 4 + 3 × 4 = 16 bytes and the taps 4. The five tables take 5 × 4 = 20 for
    // their counts and 36 × 4 = 144 for their floats, 184 in all.
    EXPECT_EQ(writer.bytes().size(), 184u);
    EXPECT_EQ(writer.bytes(), levelBlock(rings, 1, tables()));

    const std::vector<int> swapped{rings[1], rings[0], rings[2]};
    // In turn: a ring short, two rings swapped, tap counts just above and below the range 0 to 3,
    // then a first table that is one value short, one that ends in 0.5 and one that ends in a
    // value that is not a number.
    for (const Bytes& bad : {levelBlock({rings[0], rings[1]}, 1, tables()), levelBlock(swapped, 1, tables()),
                             levelBlock(rings, 4, tables()), levelBlock(rings, -1, tables()),
                             levelBlock(rings, 1, tables({0.25f, 0.42f, 0.59f, 0.75f, 0.91f})),
                             levelBlock(rings, 1, tables({0.25f, 0.42f, 0.59f, 0.75f, 0.91f, 0.5f})),
                             levelBlock(rings, 1, tables({0.25f, 0.42f, 0.59f, 0.75f, 0.91f, NAN}))}) {
        BinaryReader reader(bad);
        SaveBlock block(reader);
        EXPECT_THROW(Level::fields(block), DataError);
        EXPECT_EQ(Level::puzzle1MoverPos, Level::Puzzle1Places) << "a refused block leaves the tables whole";
    }
    // Three taps are the most that a block may hold, so the upper end is shown to be accepted.
    const Bytes sound = levelBlock(rings, 3, tables());
    BinaryReader reader(sound);
    SaveBlock block(reader);
    Level::fields(block);
    EXPECT_EQ(Level::branchClick, 3);
}

} // namespace
} // namespace tolvane
