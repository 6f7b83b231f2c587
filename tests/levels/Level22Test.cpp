#include "levels/episode2/22/Level22.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/LevelTest.h"
#include "tests/support/SaveBlocks.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

using Level = Level22;
using Quest = Level22::Quest;
using Items = Level22::Items;

/// The river temple's logic on stand-in boxes: every bound object a small box on a wall ahead of the views, which all
/// stand at the origin and look at it, with the waterfall's sprays, the sand and the foam as the scene names them.
class Level22Test : public LevelTest {
protected:
    // Everything here must be in place before start(22), which the tests call themselves: the
    // template, the boxes for the bindings, the named scene objects and the three hooks.
    Level22Test() {
        levelBindsItsParts = true;
        saveVersion = 0;
        Templates::define("PortalParticles", [](SceneObject&) {});
        standOnAWall(Level::bindings,
                     {.perRow = 18, .pitch = 1.6f, .rowPitch = 1.6f, .top = 12, .distance = 40, .size = 1});
        decorate = [](SceneObject& root) {
            ParticleSettings settings;
            // Nothing emits by itself, so a system found emitting in a test was started by the
            // level.
            settings.playOnEnable = false;
            // Both falls have children with the same names, which is why the tests look the
            // systems up by their full path.
            for (const char* fall : {"Waterfall33", "WaterfallLong"}) {
                SceneObject& parent = root.addChild(fall);
                parent.addChild("Particle System").add<ParticleSystem>(settings);
                parent.addChild("Particle System (1)").add<ParticleSystem>(settings);
            }
            for (const char* sand : {"FallingSand", "FallingSand (2)", "FallingSand (3)"})
                root.addChild(sand).add<ParticleSystem>(settings);
            for (const char* foam : {"Foam", "WaterFoam (1)", "WaterFoam (2)", "WaterFoam", "WaterFoam (3)"})
                root.addChild(foam);
        };
        init = [] { Level::init(); };
        onEvent = [](InteractionEventType type) { dispatchEvent<Level>(type); };
        onFields = [](SaveBlock& block) { Level::fields(block); };
    }

    static bool solved(std::string_view quest) { return !isQuestOpen(quest); }
    static Element* view() { return CameraControls::getCurrentCamera(); }
    // An element that is not registered gives the table's size, an index no real place can have.
    static int index(const Element* element) {
        const auto all = CameraControls::registeredElements();
        return int(std::ranges::find(all, element) - all.begin());
    }
    /// Drags reach the level only in a view that does not turn.
    static void standAt(Element* camera) {
        CameraControls::pushCamera(camera);
        settle();
    }
    static ParticleSystem& particles(const char* path) { return *SceneObject::find(path)->get<ParticleSystem>(); }
    /// Whether all five foams show where the fall lands; they are found as the level finds them, hidden or not.
    static bool foamShows() {
        // The search starts at the tagged root and goes through findChild, because the foams begin
        // hidden and must still be found.
        const SceneObject* root = SceneObject::findWithTag(LevelContainer::RootTag);
        for (const char* name : {"Foam", "WaterFoam (1)", "WaterFoam (2)", "WaterFoam", "WaterFoam (3)"})
            if (!root->findChild(name)->active()) return false;
        return true;
    }
    /// Saves the level as leaving it does, and starts it again from that save.
    void restart() {
        Loop::pause(true);
        start(22);
    }
    /// Sets the column's sliders straight to these values, as a finished drag leaves them.
    static void setColumn(std::span<const float> values) {
        for (std::size_t i = 0; i < values.size(); ++i) stateSet(Level::waterWheelPuzzleList[i], values[i], true);
    }
    /// The column at an answer, with the first pair's sum made up as the two given.
    static std::array<float, 12> columnAt(std::span<const float> answer, float first, float seventh) {
        // The pair at places 0 and 6 is judged by its sum, so the answer's own numbers there are
        // replaced by ones a test can choose to lie just over or just under the limit.
        std::array<float, 12> values{};
        std::ranges::copy(answer, values.begin());
        values[0] = first;
        values[6] = seventh;
        return values;
    }
    /// Pulls the waterfall's lever home from its room.
    void pullTheLever() {
        // The lever is dragged from its own room, and the two steps afterwards give the level time
        // to react to the finished pull.
        standAt(Level::camRightTempleUpstairsInsideWaterfallRoom);
        drag(Level::waterfallStartLever, units(1.4f, 0));
        step(2);
    }
};

void loadBlock(const Bytes& bytes) {
    BinaryReader reader(bytes);
    SaveBlock block(reader);
    Level::fields(block);
}

TEST_F(Level22Test, TheBindingsFillTheTableInTheirOrderAndTheListsInTheirOwn) {
    start(22);
    const auto elements = CameraControls::registeredElements();
    ASSERT_EQ(elements.size(), 266u);
    // Samples from the beginning, the middle and the very end of the table: place 265 is the last
    // of 266, so an object missing or added in between shifts at least one of them.
    const std::pair<Element*, int> places[] = {{Level::pot55_3, 0},
                                               {Level::note1, 3},
                                               {Level::camMain, 196},
                                               {Level::waterWheel, 199},
                                               {Level::Portal, 213},
                                               {Level::item_portalKey, 261},
                                               {Level::rightTempleTopDoorKeyPlacePosition, 265}};
    for (auto [element, place] : places) EXPECT_EQ(index(element), place) << element->name;
    EXPECT_EQ(Level::pot55_List, (ElementList{Level::pot55_1, Level::pot55_2, Level::pot55_3}));
    ASSERT_EQ(Level::waterWheelPuzzleList.size(), 12u);
    EXPECT_EQ(Level::waterWheelPuzzleList[5], Level::waterWheelPuzzle6);
    // The list does not follow the numbers in the names: after the sixth slider comes the one
    // called 9. Answers are matched by place, so a sorted list would test the wrong sliders.
    EXPECT_EQ(Level::waterWheelPuzzleList[6], Level::waterWheelPuzzle9);
    EXPECT_EQ(Level::empWaterWheelPuzzleList.size(), 16u);
    EXPECT_EQ(Level::camLeftStairsMiddleList, (ElementList{Level::camLeftStairsMiddle1, Level::camLeftStairsMiddle2}));
    EXPECT_EQ(Level::key1->name, "empLeftTempleKeyRisingElement.leftTempleKeyRisingElement.key1");
    EXPECT_EQ(Level::rightFrontButton->name, "empRightFrontCover.rightFrontCover.empRightFrontButton.rightFrontButton");
    EXPECT_EQ(log.problems(), "");
}

TEST_F(Level22Test, TheLevelStartsWithEverythingAwayFromItsAnswerAndWritesItsBlockSo) {
    start(22);
    for (std::string_view quest : Level::quests) EXPECT_TRUE(isQuestOpen(quest)) << quest;
    const auto values = [](const ElementList& list) {
        std::vector<float> out;
        for (const Element* element : list) out.push_back(element->commited);
        return out;
    };
    const auto near = [](std::vector<float> got, std::vector<float> want, float within = 1e-5f) {
        for (std::size_t i = 0; i < want.size(); ++i)
            if (std::abs(got[i] - want[i]) > within) return false;
        return got.size() == want.size();
    };
    // The dials have begun to glide to their nearest stops.
    EXPECT_TRUE(near(values(Level::leftTemplePuzzle1PieceList), {0.2f, 0.4f, 0.6f}, 0.05f));
    EXPECT_TRUE(near(values(Level::rightTempleTopPuzzlePartList), {0.2f, 0.4f, 0.6f, 0.8f}));
    EXPECT_TRUE(near(values(Level::rightTemplePuzzleRoomPuzzleList), {0.4f, 0.8f, 0.2f, 0.6f, 0, 0.4f}));
    for (Element* hidden : {Level::waterSouth, Level::waterNorth, Level::keyPosition, Level::prednji, Level::zadnji,
                            Level::item_portalKeyPlaced})
        EXPECT_FALSE(hidden->visible) << hidden->name;
    for (Element* locked : {Level::Portal, Level::rightTempleOutsideTopDoorZoom, Level::rightUpHelpZoom, Level::note3})
        EXPECT_FALSE(locked->usable) << locked->name;
    EXPECT_EQ(Level::camRightTempleUpstairsMiddle->cameraCrane, Level::empCameraTopRotate);
    EXPECT_FALSE(particles("Waterfall33/Particle System").isEmitting());
    EXPECT_FALSE(foamShows());

    const Bytes block = blockOf<Level>();
    // Two bools of one byte and a float of four make six bytes, read back below in the order they
    // were written.
    ASSERT_EQ(block.size(), 6u);
    BinaryReader reader(block);
    EXPECT_TRUE(reader.readBool());
    EXPECT_FALSE(reader.readBool());
    EXPECT_EQ(reader.readFloat(), -1);

    // The opposite of the starting values, so that loading them visibly changes all three fields.
    BinaryWriter other;
    other.writeBool(false);
    other.writeBool(true);
    other.writeFloat(2.5f);
    loadBlock(other.bytes());
    EXPECT_FALSE(Level::leftBlockableDoorOpening);
    EXPECT_TRUE(Level::rightBlockableDoorOpening);
    EXPECT_EQ(Level::dDoorAction, 2.5f);

    // A block cut short, or with a number that no game writes, changes nothing.
    BinaryWriter damaged;
    // The two bools are sound and differ from what the level holds now, so they would show if the
    // fields were taken over before the bad number is noticed.
    damaged.writeBool(true);
    damaged.writeBool(false);
    damaged.writeFloat(std::nanf(""));
    EXPECT_THROW(loadBlock(damaged.bytes()), DataError);
    // Three bytes hold both bools and only the first quarter of the float.
    EXPECT_THROW(loadBlock(Bytes(block.begin(), block.begin() + 3)), DataError);
    EXPECT_FALSE(Level::leftBlockableDoorOpening);
    EXPECT_EQ(Level::dDoorAction, 2.5f);
}

TEST_F(Level22Test, TurningARotatorTurnsItsPlateAndEveryLaterPlateTwiceAsFar) {
    start(22);
    standAt(Level::camRightTempleDownstairsPuzzle1);
    // The plates are kept as values and compared by difference, so the test does not depend on
    // where they begin.
    const ElementList& plates = Level::rightTemplePuzzle1PartList;
    const auto before = [&] {
        std::array<float, 3> at{};
        for (std::size_t i = 0; i < 3; ++i) at[i] = plates[i]->commited;
        return at;
    };
    const std::array<float, 3> start = before();
    // The third rotator has no later plate, so a quarter turn moves the third plate alone and
    // leaves the first two exactly where they were.
    circle(Level::rightTemplePuzzle1RotatorPart3, 0.25f);
    EXPECT_FLOAT_EQ(plates[0]->commited, start[0]);
    EXPECT_FLOAT_EQ(plates[1]->commited, start[1]);
    const float turned = plates[2]->commited - start[2];
    EXPECT_NEAR(std::abs(turned), 0.25f, 0.03f);
    const float rotatorTurn = Level::rightTemplePuzzle1RotatorPart3->commited;

    const std::array<float, 3> middle = before();
    circle(Level::rightTemplePuzzle1RotatorPart1, 0.1f);
    const float first = Level::rightTemplePuzzle1RotatorPart1->commited;
    EXPECT_NEAR(plates[0]->commited, middle[0] + first, 1e-4f);
    for (std::size_t j : {1u, 2u}) {
        // Plates wrap round at a whole turn, so only the fraction of the difference counts. Adding
        // 3 keeps the dividend positive, as fmod takes over its sign.
        const float off = std::fmod(plates[j]->commited - middle[j] - 2 * first + 3, 1.0f);
        // A tiny error below a whole turn leaves a fraction such as 0.99998, which is really
        // 0.00002 away; the smaller of the two distances is the true one.
        EXPECT_NEAR(std::min(off, 1 - off), 0, 1e-4f) << j;
    }
    EXPECT_NEAR(std::abs(rotatorTurn), 0.25f, 0.03f);
}

TEST_F(Level22Test, AWallIsSolvedOnlyWithEveryPlateStrictlyNearItsAnswerAndOnlyWhereItIsSeen) {
    start(22);
    struct Case {
        std::array<float, 4> plates;
        bool solved;
    };
    // Around the answer of 0.25 a plate 0.04 off on either side still counts, while one 0.05 off
    // spoils the wall although the other three are exact.
    const Case cases[] = {
        {{0.25f, 0.25f, 0.25f, 0.25f}, true},
        {{0.29f, 0.21f, 0.25f, 0.25f}, true},
        {{0.25f, 0.25f, 0.25f, 0.3f}, false},
        {{0.25f, 0.25f, 0.25f, 1.24f}, true}, // the plate itself wraps round to 0.24
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < 4; ++i) stateSet(Level::rightTempleTopPuzzlePartList[i], c.plates[i], true);
        EXPECT_EQ(Level::CheckWallRotatorPuzzle(Level::rightTempleTopPuzzlePartList, Level::spinPuzzle3Correct),
                  c.solved);
    }
    // 0.99 is 0.74 away from 0.25: no wrapping round.
    stateSet(Level::rightTempleTopPuzzlePartList[3], 0.99f, true);
    EXPECT_FALSE(Level::CheckWallRotatorPuzzle(Level::rightTempleTopPuzzlePartList, Level::spinPuzzle3Correct));

    // The plates are now right, but the view is still another one. The level must not open the
    // door until the camera stands before the wall, and must do so then without a further touch.
    for (std::size_t i = 0; i < 4; ++i) stateSet(Level::rightTempleTopPuzzlePartList[i], 0.25f, true);
    step(2);
    EXPECT_FALSE(wasStamped(Level::rightTempleUpstairsWaterfallDoor)) << "not seen from its view";
    standAt(Level::camRightTempleUpstairsMiddle);
    EXPECT_TRUE(wasStamped(Level::rightTempleUpstairsWaterfallDoor));
    EXPECT_TRUE(Level::rightUpHelpZoom->usable);
    EXPECT_TRUE(solved(Quest::SolveUpstairsRightTemplePuzzle));
}

TEST_F(Level22Test, TheUpperDoorsLeadIntoTheLeversRoomOnceItsDoorMoves) {
    start(22);
    standAt(Level::camRightTempleUpstairsEntrance);
    tap(Level::rightTempleUpstairsDoorInsideZoom);
    settle();
    EXPECT_EQ(view(), Level::camTopTempleDoorInside);
    tapBack();
    settle();
    // The door is set moving directly, in place of solving the wall. The same tap that led to the
    // closed door before must now lead on into the room.
    stampNow(Level::rightTempleUpstairsWaterfallDoor, 1, 0.25f);
    step();
    tap(Level::rightTempleUpstairsDoorInsideZoom);
    settle();
    EXPECT_EQ(view(), Level::camRightTempleUpstairsInsideWaterfallRoom) << "while the door still moves";

    // The right temple's lower room opens only once its door is fully up.
    standAt(Level::camRightTempleDownstairsDoor);
    stampNow(Level::rightTempleBottomDoor, 1, 0);
    // Half a second is too short for this door, so the tap must change nothing; after one more
    // second its value is exactly 1 and the same tap leads inside.
    wait(0.5f);
    tap(Level::rightTempleBottomDoorGoInsideZoom);
    settle();
    EXPECT_EQ(view(), Level::camRightTempleDownstairsDoor);
    wait(1);
    EXPECT_EQ(Level::rightTempleBottomDoor->commited, 1);
    tap(Level::rightTempleBottomDoorGoInsideZoom);
    settle();
    EXPECT_EQ(view(), Level::camRightTempleDownstairsInsideMainRoom);
}

TEST_F(Level22Test, TheColumnCountsStrictlyInsideItsMarginsAndTheFirstPairBySum) {
    start(22);
    struct Case {
        const char* what;
        std::array<float, 12> values;
        int answer, secret;
    };
    // The first pair sums to 0.91, just over the limit, and counts as two sliders under both
    // answers. That is why the main answer still scores 2 of 12 against the second one.
    const std::array<float, 12> answer = columnAt(Level::waterWheelPuzzleCorrect, 0.45f, 0.46f),
                                secret = columnAt(Level::waterWheelSecretCorrect, 0.45f, 0.46f);
    std::array<float, 12> edge = answer;
    edge[7] = 0.8f; // exactly 0.2 below its answer of 1
    std::array<float, 12> secretEdge = secret;
    secretEdge[11] = 0.9f; // exactly 0.1 below its second answer of 1
    const Case cases[] = {
        {"the answer", answer, 12, 2},
        {"the second answer", secret, 5, 12},
        {"0.2 away", edge, 11, 2},
        {"0.1 away", secretEdge, 5, 11},
        {"a first pair of 0.9", columnAt(Level::waterWheelPuzzleCorrect, 0.45f, 0.45f), 10, 0},
    };
    // With 0.45 and 0.45 the sum is 0.9 and no longer counts, so the pair drops out as a whole: 12
    // becomes 10, and 2 becomes 0.
    for (const Case& c : cases) {
        setColumn(c.values);
        EXPECT_EQ(Level::slidersAt(Level::waterWheelPuzzleCorrect, Level::WatermillMargin), c.answer) << c.what;
        EXPECT_EQ(Level::slidersAt(Level::waterWheelSecretCorrect, Level::SecretMargin), c.secret) << c.what;
    }
}

TEST_F(Level22Test, TheColumnFreesThePortalKeyAndSetOtherwiseTheThirdLetter) {
    start(22);
    // A tap while the lids are closed must not take the key, or the column could be passed by.
    tap(Level::item_portalKey);
    EXPECT_FALSE(solved(Quest::SolveWatermillPuzzle)) << "not before its lids";
    // A pair of two halves sums to 1, well over the limit, so only the other ten sliders decide
    // which answer is met.
    setColumn(columnAt(Level::waterWheelPuzzleCorrect, 0.5f, 0.5f));
    step(2);
    EXPECT_TRUE(wasStamped(Level::portalKeyLid));
    EXPECT_TRUE(wasStamped(Level::portalKeyLid2));
    EXPECT_FALSE(wasStamped(Level::note3Lid));
    tap(Level::item_portalKey);
    EXPECT_TRUE(solved(Quest::SolveWatermillPuzzle));
    EXPECT_FALSE(Level::item_portalKey->visible);

    // The key is already taken, yet the column stays in use: the second setting still opens the
    // letter's lid.
    setColumn(columnAt(Level::waterWheelSecretCorrect, 0.5f, 0.5f));
    step(2);
    EXPECT_TRUE(wasStamped(Level::note3Lid));
    EXPECT_TRUE(Level::note3->usable);
    settle();

    // Slot 0 holds the portal key, the only item taken so far; it must be selected before the tap
    // on the socket can use it.
    tapSlot(0);
    tap(Level::portalKeyHit);
    EXPECT_TRUE(solved(Quest::UsePortalKey));
    for (Element* shown : {Level::prednji, Level::zadnji, Level::item_portalKeyPlaced}) EXPECT_TRUE(shown->visible);
    EXPECT_TRUE(Level::Portal->usable);
    EXPECT_EQ(log.problems(), "");
}

// The two sliders of a pair share a track: the one dragged pushes the other back at once, and is itself judged only
// once it is let go.
TEST_F(Level22Test, ADraggedSliderPushesItsPartnerBackAlongTheirTrack) {
    start(22);
    standAt(Level::camWaterWheelPuzzle);
    Element *slider = Level::waterWheelPuzzle4, *partner = Level::waterWheelPuzzle12;
    // Puts the partner in the way, so that the drag to 0.6 has something to push against.
    stateSet(partner, 0.6f, true);
    // The left column follows a drag to the right.
    drag(slider, units(1.2f, 0));
    // A drag of 1.2 units gives 0.6, so two units cover the full range of 1.
    EXPECT_NEAR(slider->commited, 0.6f, 0.02f);
    EXPECT_NEAR(slider->commited + partner->commited, Level::PairTrack, 1e-5f);
    // The pushed slider has no glide of its own: its shown value and its set value agree at once.
    EXPECT_EQ(partner->current, partner->commited);

    // The right column follows a drag to the left; past the whole track it leaves its partner at the start.
    drag(partner, -units(2.2f, 0));
    EXPECT_EQ(partner->commited, 1);
    EXPECT_EQ(slider->commited, 0);

    press(onScreen(slider));
    // Stops in the middle of a drag on purpose. The shown value follows the finger, while the set
    // value, which the puzzle counts, stays 0 until the release.
    moveTo(onScreen(slider) + units(0.6f, 0));
    EXPECT_GT(slider->current, 0.2f);
    EXPECT_EQ(slider->commited, 0) << "held, it is not yet set";
    release();
    EXPECT_GT(slider->commited, 0.2f);
}

TEST_F(Level22Test, TheLeverLetsTheWaterfallRunAndTheUnblockedWheelTurnsWithIt) {
    start(22);
    pullTheLever();
    EXPECT_TRUE(wasStamped(Level::waterfallStartLever));
    EXPECT_TRUE(solved(Quest::PullLever));
    EXPECT_FALSE(Level::waterfallStartLever->usable);
    EXPECT_TRUE(Level::waterNorth->visible && Level::waterSouth->visible);
    EXPECT_FALSE(Level::doorHideWaterfall->visible);
    EXPECT_TRUE(particles("Waterfall33/Particle System").isEmitting());
    EXPECT_TRUE(particles("Waterfall33/Particle System (1)").isEmitting());
    EXPECT_TRUE(particles("WaterfallLong/Particle System").isEmitting());
    // The long fall's second spray stays off even with the lever home, here and after a restore.
    EXPECT_FALSE(particles("WaterfallLong/Particle System (1)").isEmitting());
    EXPECT_TRUE(foamShows());

    // Water alone does not turn the wheel; both blocks must be out of its way too.
    wait(1);
    EXPECT_EQ(Level::waterWheel->commited, 0) << "still blocked";
    stampNow(Level::waterWheelUnblockLeft, 1, 0);
    stampNow(Level::waterWheelUnblockRight, 1, 0);
    wait(2);
    // Two seconds at a tenth of a turn backwards lead from 0 to -0.2, which wraps round to 0.8.
    EXPECT_NEAR(Level::waterWheel->commited, 0.8f, 0.02f) << "a tenth of a turn a second, backwards";
}

// The spray and the foam are no elements, so a restored level knew nothing of them: they follow the lever's stamp.
TEST_F(Level22Test, ARestoredLevelPoursTheWaterfallThatWasReleased) {
    start(22);
    pullTheLever();
    restart();
    EXPECT_TRUE(wasStamped(Level::waterfallStartLever));
    EXPECT_TRUE(Level::waterNorth->visible);
    EXPECT_TRUE(particles("Waterfall33/Particle System").isEmitting());
    EXPECT_TRUE(particles("WaterfallLong/Particle System").isEmitting());
    EXPECT_FALSE(particles("WaterfallLong/Particle System (1)").isEmitting());
    EXPECT_TRUE(foamShows());
    EXPECT_TRUE(solved(Quest::PullLever));
}

TEST_F(Level22Test, DialsGlideToTheirStopsAndAtNoneOpenTheirCover) {
    start(22);
    Element* dial = Level::leftTemplePuzzle1Piece1;
    // The nearest stop to 0.97 is the whole turn, which must be stored as 0 and not as 1.
    stateSet(dial, 0.97f, true);
    wait(1);
    EXPECT_EQ(dial->commited, 0) << "a whole turn is none";
    stateSet(Level::leftTemplePuzzle1Piece2, 0.5f, true);
    wait(1);
    // Half a turn is no stop, so the dial moves on to four ninths.
    EXPECT_FLOAT_EQ(Level::leftTemplePuzzle1Piece2->commited, 4.0f / 9);
    EXPECT_FALSE(wasStamped(Level::leftCover));
    // The first dial rests at 0 already. The other two are set just beside it, and two steps are
    // enough for the cover to be stamped.
    stateSet(Level::leftTemplePuzzle1Piece2, 0.01f, true);
    stateSet(Level::leftTemplePuzzle1Piece3, 0.02f, true);
    step(2);
    EXPECT_TRUE(wasStamped(Level::leftCover));
}

// A button comes free once its cover is off; let go short of half way it springs back, past it it goes home and does
// its work once.
TEST_F(Level22Test, AButtonUnderItsCoverPushesOnlyOnceItIsOpen) {
    start(22);
    standAt(Level::camLeftTempleInsideWheelButton);
    // A drag whose finger runs down the screen pushes a button in.
    drag(Level::leftButton, units(0, -1.5f));
    EXPECT_EQ(Level::leftButton->commited, 0) << "under its cover";
    // Takes the cover off directly instead of turning the dials; the wait lets it finish moving
    // before the button is tried again.
    stampNow(Level::leftCover, 1, 0);
    wait(1.5f);
    drag(Level::leftButton, units(0, -0.4f));
    // The button did move with the finger, so its return to 0 is a spring back and not a drag that
    // was never taken.
    EXPECT_GT(Level::leftButton->commited, 0.2f);
    wait(1);
    EXPECT_EQ(Level::leftButton->commited, 0);
    EXPECT_FALSE(solved(Quest::SolveLeftTemplePuzzle1));
    drag(Level::leftButton, units(0, -0.7f));
    wait(1);
    settle();
    EXPECT_EQ(Level::leftButton->commited, 1);
    EXPECT_TRUE(wasStamped(Level::waterWheelUnblockLeft));
    EXPECT_TRUE(wasStamped(Level::waterWheelUnblockRight));
    EXPECT_TRUE(particles("FallingSand (2)").isEmitting());
    EXPECT_FALSE(Level::leftButton->usable);
    EXPECT_TRUE(solved(Quest::SolveLeftTemplePuzzle1));
}

TEST_F(Level22Test, TheRoomTurnsWhileWatchedUntilItsPiecesLieNearAWholeTurn) {
    start(22);
    wait(1);
    EXPECT_EQ(Level::rightTemplePuzzle2Rotating->commited, 0) << "unwatched";
    standAt(Level::camRightTempleDownstairsPuzzleRoomRotating);
    // Read after standAt, because the room may already have turned while the view was settling.
    const float watched = Level::rightTemplePuzzle2Rotating->commited;
    wait(1);
    EXPECT_NEAR(Level::rightTemplePuzzle2Rotating->commited - watched, 0.05f, 0.005f);

    // Nearness counts from both sides of a whole turn: 0.92 lies 0.08 short of it and 0.08 as far
    // past it. The last piece at 0.5 alone keeps the cover shut.
    const float set[] = {0.05f, 0.95f, 0, 0.92f, 0.08f, 0.5f};
    for (std::size_t i = 0; i < 6; ++i) stateSet(Level::rightTemplePuzzleRoomPuzzleList[i], set[i], true);
    step(2);
    EXPECT_FALSE(wasStamped(Level::rightFrontCover));
    stateSet(Level::rightTemplePuzzle2Rotating, 0, true);
    stateSet(Level::rightTemplePuzzleRoomPuzzle6, 0.99f, true);
    // The sixth piece is now near enough at 0.99, but the finger is on it. The release alone must
    // then complete the puzzle.
    press(onScreen(Level::rightTemplePuzzleRoomPuzzle6));
    step(2);
    EXPECT_FALSE(wasStamped(Level::rightFrontCover)) << "a piece still held does not count";
    release();
    EXPECT_TRUE(wasStamped(Level::rightFrontCover));
    for (Element* piece : Level::rightTemplePuzzleRoomPuzzleList) EXPECT_FALSE(piece->usable);
    settle();
    // Once solved the room must stand still, so its value is taken after settling and must be
    // exactly the same a second later.
    const float stopped = Level::rightTemplePuzzle2Rotating->commited;
    wait(1);
    EXPECT_EQ(Level::rightTemplePuzzle2Rotating->commited, stopped);
}

TEST_F(Level22Test, TheRisenKeyOpensTheUpperDoorOfTheRightTemple) {
    start(22);
    tap(Level::key1);
    EXPECT_FALSE(solved(Quest::GetKeyForUpstairsRightTemple)) << "still down in its box";
    // Raises the key directly in place of the puzzle that lifts it; the wait lets it come all the
    // way up, within reach of the tap.
    stampNow(Level::leftTempleKeyRisingElement, 1, 0);
    wait(1.5f);
    tap(Level::key1);
    EXPECT_TRUE(solved(Quest::GetKeyForUpstairsRightTemple));
    tapSlot(0);
    tap(Level::rightTempleTopDoorKeyPlacePosition);
    EXPECT_TRUE(solved(Quest::UseKeyForUpstairsRightTemple));
    EXPECT_TRUE(Level::keyPosition->visible);
    // The key shows in its place at once, but the door follows only after a moment, so it is
    // checked both before and after the wait.
    EXPECT_FALSE(wasStamped(Level::rightTempleUpDoor));
    wait(1.2f);
    EXPECT_TRUE(wasStamped(Level::rightTempleUpDoor));
    EXPECT_TRUE(Level::rightTempleOutsideTopDoorZoom->usable);
    EXPECT_TRUE(particles("FallingSand").isEmitting());
}

// The level shows the back button in every frame, whatever else hid it.
TEST_F(Level22Test, TheBackButtonIsShownAgainInEveryFrame) {
    start(22);
    standAt(Level::camLeftTempleInsideEntranceDownstairs);
    // Hides the button behind the level's back; a single step must bring it back.
    InGameUI::backButton->setActive(false);
    step();
    EXPECT_TRUE(InGameUI::backButton->active());
    // Only a door standing in the way of a lower room would hide it, and this level never moves them so.
    stateSet(Level::leftTempleBottomDoor, 1, true);
    step();
    EXPECT_FALSE(InGameUI::backButton->active());
}

// In the place as it is played: the walk from the hall to the chamber's picture, and back, is heard on the stone.
TEST(Level22, TheWalkBetweenTheHallAndTheChambersPictureIsHeard) {
    const TempDataFolder folder;
    startLevel(22);
    // True while at least one of the sounds tied to a pair of cameras is playing in this very
    // frame.
    const auto heard = [] {
        return std::ranges::any_of(LevelBase::movementSounds,
                                   [](const CameraPairSound& pair) { return pair.sound.isPlaying(); });
    };
    // Listens during the first 60 frames, since a short sound could be over by the end, then runs
    // 240 more so that the walk and its sound are finished before the next one is judged.
    const auto walkHeard = [&] {
        bool any = false;
        for (int frame = 0; frame < 60; ++frame) {
            Loop::step();
            any = any || heard();
        }
        for (int frame = 0; frame < 4 * 60; ++frame) Loop::step();
        return any;
    };
    CameraControls::pushCamera(Level::camRightTempleDownstairsInsideMainRoom);
    // The result is dropped on purpose: this lets the sound of entering the hall die away, so that
    // it cannot be mistaken for the next walk's.
    walkHeard();
    Player player;
    player.tapAtOnce(Level::rightTempleBottomPuzzleRoomHintZoom);
    EXPECT_TRUE(walkHeard()) << "on the way to the picture";
    ASSERT_EQ(CameraControls::getCurrentCamera(), Level::camRightTempleDownstairsPuzzleRoomHint);
    CameraControls::popCamera();
    EXPECT_TRUE(walkHeard()) << "on the way back";
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camRightTempleDownstairsInsideMainRoom);
}

} // namespace
} // namespace tolvane
