/*
 * Drives Level36 by writing handle, button and lever values straight into its elements, running
 * frames with Loop::step and reading what the level made of them: stamps, usable flags and open
 * quests. The elements and lists are static members, so they outlive a fixture object, and the
 * tests that run frames for several cases start the level again for each. Helpers lay the three
 * handles or the twenty-five buttons in a chosen state. The last test feeds hand-built bytes to
 * Level::fields instead.
 */
#include "levels/episode2/36/Level36.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvane {
namespace {

using Level = Level36;

struct Level36Started : testing::Test {
    Level36Started() { startLevel(36); }
    // Members are built before the constructor's body runs, so the temporary folder is in place
    // before startLevel is called.
    TempDataFolder folder;
};

/// Lays the three handles at rest, or one of them still on its way there.
void layHandles(std::array<float, 3> values, int moving = -1) {
    for (std::size_t k = 0; k < 3; ++k) {
        Element* handle = Level::handleList[k];
        handle->current = handle->commited = handle->target = values[k];
    }
    // Shifting current alone parts it from commited and target: a handle laid at 0.5 then stands
    // at 0.55, still bound for 0.5.
    if (moving >= 0) Level::handleList[std::size_t(moving)]->current += 0.05f;
}

TEST_F(Level36Started, TheBoardsButtonsStandInTheOrderOfTheirNumbers) {
    ASSERT_EQ(Level::gList.size(), 25u);
    const auto indexOf = [](const Element* element) {
        for (int i = 0; i < 1024; ++i)
            if (CameraControls::elements[std::size_t(i)] == element) return i;
        return -1;
    };
    // g1 is bound fourth, g10 to g19 follow it, and g2 only after them.
    const int expected[] = {3, 14, 21, 22, 23, 24, 25, 26, 27, 4,  5,  6, 7,
                            8, 9,  10, 11, 12, 13, 15, 16, 17, 18, 19, 20};
    // g20 to g25 hold places 15 to 20, right after g2 at 14, so g3 comes at 21. The list has to
    // follow the numbers although the table does not; an element missing from the table gives -1
    // and fails here.
    for (int k = 0; k < 25; ++k) EXPECT_EQ(indexOf(Level::gList[std::size_t(k)]), expected[k]) << "g" << k + 1;
}

TEST_F(Level36Started, TheRowFreesTheKeyOnlyAtRestInEitherSetting) {
    struct Case {
        const char* what;
        std::array<float, 3> values;
        int moving;
        bool frees;
    };
    // The middle stays at 0.5 while the ends take 0.75 and 1 in either order. In the last row all
    // three values of the third handle agree on 0.9, which is no stop, so being motionless there
    // must not pass for 1.
    const Case cases[] = {
        {"the chest's setting", {0.75f, 0.5f, 1}, -1, true},
        {"its mirror", {1, 0.5f, 0.75f}, -1, true},
        {"both ends down", {1, 0.5f, 1}, -1, false},
        {"the chest's setting with its last handle let go short of its stop", {0.75f, 0.5f, 0.9f}, -1, false},
    };
    for (const Case& c : cases) {
        // A stamp left by the mirror row would otherwise still stand when the next row expects
        // none.
        startLevel(36);
        layHandles(c.values, c.moving);
        Loop::step();
        EXPECT_EQ(LevelBase::wasStamped(Level::gateKeyLid), c.frees) << c.what;
        EXPECT_EQ(Level::item_portalKey->usable, c.frees) << c.what;
        EXPECT_EQ(LevelBase::isQuestOpen(Level::Quest::UnlockKey), !c.frees) << c.what;
    }
}

TEST_F(Level36Started, TheSecretSettingOpensTheNicheBeforeOrAfterTheKey) {
    for (const std::array<float, 3>& climb : {std::array<float, 3>{0.25f, 0.5f, 0.75f}, {0.75f, 0.5f, 0.25f}}) {
        startLevel(36);
        // The middle handle is at 0.55 here, and one frame is too short for it to reach 0.5.
        layHandles(climb, 1);
        Loop::step();
        EXPECT_FALSE(LevelBase::wasStamped(Level::note3Lid)) << "a handle on its way";
        layHandles(climb);
        Loop::step();
        EXPECT_TRUE(LevelBase::wasStamped(Level::note3Lid));
        EXPECT_TRUE(Level::note3->usable);
    }
    // No new start: the niche is already open from the loop's last pass when the key's setting is
    // laid.
    layHandles({0.75f, 0.5f, 1});
    Loop::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::gateKeyLid)) << "the niche's setting does not spoil the key's";
}

TEST_F(Level36Started, ALetGoHandleRunsToTheStopNearestWhereItWasLeft) {
    // Stops lie a quarter apart. 0.625 is exactly halfway between 0.5 and 0.75 and has an exact
    // float value, so that pair fixes which way a tie goes: down to 0.5.
    for (auto [left, stop] : {std::pair{0.6f, 0.5f}, {0.625f, 0.5f}, {0.7f, 0.75f}, {0.1f, 0.0f}}) {
        startLevel(36);
        for (Element* moved : {Level::handleTwo, Level::handleTwoPillar}) moved->current = moved->commited = left;
        // The checks ask for the stop exactly, so the glide needs enough frames to finish.
        for (int frame = 0; frame < 120; ++frame) Loop::step();
        EXPECT_EQ(Level::handleTwo->commited, stop) << left;
        EXPECT_EQ(Level::handleTwoPillar->commited, stop) << "its pillar, from " << left;
    }
}

/// The board at rest with these buttons pressed home and the rest up.
void layBoard(std::initializer_list<int> pressed, int moving = -1) {
    for (std::size_t i = 0; i < 25; ++i) {
        Element* button = Level::gList[i];
        button->current = std::ranges::find(pressed, int(i)) != pressed.end() ? 1.0f : 0.0f;
    }
    if (moving >= 0) Level::gList[std::size_t(moving)]->current = 0.5f;
}

TEST_F(Level36Started, TheBoardKnowsTheFiveEyesAndTheirNegativeOnlyAtRest) {
    // Indices count from 0 and names from 1, so 12 is g13, the middle button of the twenty-five.
    const std::initializer_list<int> five = {0, 4, 12, 20, 24};
    layBoard(five);
    EXPECT_TRUE(Level::CheckIfButtonsAreSolved(Level::correctPuzzleIndexesAlt));
    EXPECT_FALSE(Level::CheckIfButtonsAreSolved(Level::correctPuzzleIndexes));
    // These are the twenty indices missing from the five above.
    layBoard({1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23});
    EXPECT_TRUE(Level::CheckIfButtonsAreSolved(Level::correctPuzzleIndexes));
    layBoard(five, 12);
    EXPECT_FALSE(Level::CheckIfButtonsAreSolved(Level::correctPuzzleIndexesAlt)) << "the middle on its way";
    layBoard({0, 4, 20, 24});
    EXPECT_FALSE(Level::CheckIfButtonsAreSolved(Level::correctPuzzleIndexesAlt)) << "the middle eye missing";
}

// The sand is found by its object's name: it waits in the beams from the start and falls as the solved board turns.
TEST_F(Level36Started, TheSandFallsOnlyOnceTheBoardIsSolved) {
    const SceneObject* beams = SceneObject::find("FallingSand2");
    ASSERT_TRUE(beams);
    const ParticleSystem* sand = beams->get<ParticleSystem>();
    ASSERT_TRUE(sand);
    // A frame with the board unsolved comes first, so the sand's start can be put down to the
    // solved board.
    Loop::step();
    EXPECT_FALSE(sand->isEmitting());
    layBoard({0, 4, 12, 20, 24});
    Loop::step();
    EXPECT_TRUE(sand->isEmitting());
    EXPECT_TRUE(Level::leverWheel->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::SolvePuzzle));
}

TEST_F(Level36Started, ALeverLetGoShortOfItsCatchSpringsBackAndPastItCompletes) {
    Level::handle->current = Level::handle->commited = 0.45f;
    for (int frame = 0; frame < 30; ++frame) Loop::step();
    // Thirty frames need only show that the lever has turned back, not that it has arrived.
    EXPECT_LT(Level::handle->current, 0.45f);
    EXPECT_FALSE(LevelBase::wasStamped(Level::empHint));

    // The catch lies above 0.45 and no higher than 0.5, since 0.5 completes in a single frame.
    Level::handle->current = Level::handle->commited = 0.5f;
    Loop::step();
    EXPECT_TRUE(LevelBase::wasStamped(Level::empHint));
    EXPECT_TRUE(Level::puzzlePieceOnePickup->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::PullLever));
}

Bytes levelBlock(Vec3 vector, int count, std::initializer_list<int> indices) {
    BinaryWriter writer;
    SaveBlock block(writer);
    float angle = 0;
    Vec3 position{};
    block.fields(vector, angle, position);
    block.field(count);
    // The indices follow the count directly, in the order in which Level::fields reads them.
    for (int index : indices) writer.writeInt32(index);
    return writer.bytes();
}

TEST_F(Level36Started, ALevelBlockWithAnotherListOfHandlesIsRefused) {
    const auto indexOf = [](const Element* element) {
        for (int i = 0; i < 1024; ++i)
            if (CameraControls::elements[std::size_t(i)] == element) return i;
        return -1;
    };
    const int one = indexOf(Level::handleOne), two = indexOf(Level::handleTwo), three = indexOf(Level::handleThree);
    // In turn: a handle too many, one too few, the right three out of order, an index past the
    // 1024 places of the table, and a vector that is not a number.
    for (const Bytes& bad : {levelBlock({}, 4, {one, two, three, one}), levelBlock({}, 2, {one, two}),
                             levelBlock({}, 3, {one, three, two}), levelBlock({}, 3, {one, two, 5000}),
                             levelBlock({NAN, 0, 0}, 3, {one, two, three})}) {
        BinaryReader reader(bad);
        SaveBlock block(reader);
        EXPECT_THROW(Level::fields(block), DataError);
    }
    const Bytes sound = levelBlock({1, 2, 3}, 3, {one, two, three});
    BinaryReader reader(sound);
    SaveBlock block(reader);
    Level::fields(block);
    EXPECT_EQ(Level::handleList, (ElementList{Level::handleOne, Level::handleTwo, Level::handleThree}));
    EXPECT_EQ(Level::initialWheelVector, (Vec3{1, 2, 3}));
}

} // namespace
} // namespace tolvane
