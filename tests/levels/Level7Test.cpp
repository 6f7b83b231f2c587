#include "levels/episode1/7/Level7.h"
#include "app/Game.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/math/Random.h"
#include "engine/platform/Loop.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "shell/text/Localization.h"
#include "tests/support/Registered.h"
#include "tests/support/SaveBlocks.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Play.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace tolvane {
namespace {

using Level = Level7;

void runFrames(float seconds) {
    for (float waited = 0; waited < seconds; waited += 1.0f / 60) Loop::step();
}

TEST(Level7, ItsElementsStandInTheOrderOfTheSave) {
    const TempDataFolder folder;
    startLevel(7);
    EXPECT_EQ(CameraControls::elementCount, 141);
    EXPECT_EQ(indexOf(Level::note2), 0);
    EXPECT_EQ(indexOf(Level::camMain), 87);
    EXPECT_EQ(indexOf(Level::pillarSixButton1), 112);
    EXPECT_EQ(indexOf(Level::pot9_3), 140);
    // The lists go by number, whatever the order of registration.
    EXPECT_EQ(Level::noteList, (ElementList{Level::note1, Level::note2, Level::note3}));
    EXPECT_EQ(Level::pillarFiveButtonList.front(), Level::pillarFiveButton1);
    EXPECT_EQ(Level::pillarFiveButtonList.back(), Level::pillarFiveButton10);
}

/// The level's block as the level writes it: two flags, three lists of element indices, two counters, three flags.
struct Block {
    std::vector<int> pieces, six, five;
    int currentFive = 1, currentSix = 1;

    static std::vector<int> indices(const ElementList& list) {
        std::vector<int> found;
        for (const Element* element : list) found.push_back(indexOf(element));
        return found;
    }
    static Block ofLevel() {
        return {indices(Level::pillarFourPieces), indices(Level::pillarSixbuttons), indices(Level::pillarFivebuttons)};
    }

    Bytes bytes() const {
        BinaryWriter writer;
        writer.writeBool(false);
        writer.writeBool(false);
        for (const std::vector<int>* list : {&pieces, &six, &five}) {
            writer.writeInt32(int(list->size()));
            for (int index : *list) writer.writeInt32(index);
        }
        writer.writeInt32(currentFive);
        writer.writeInt32(currentSix);
        for (int flag = 0; flag < 3; ++flag) writer.writeBool(false);
        return writer.bytes();
    }
};

TEST(Level7, ItsBlockIs121BytesInItsOrder) {
    const TempDataFolder folder;
    startLevel(7);
    const Bytes fresh = blockOf<Level>();
    EXPECT_EQ(fresh.size(), 121u);
    EXPECT_EQ(fresh, Block::ofLevel().bytes());
}

// The logic knows each piece and button by its place in these lists, and indexes four stops by the pieces' places:
// a block with other lists, other lengths or counters outside the columns is none that the level wrote.
TEST(Level7, ABlockWithOtherListsOrCountersIsRefused) {
    const TempDataFolder folder;
    startLevel(7);
    const Block own = Block::ofLevel();
    std::vector<Block> bad(7, own);
    bad[0].pieces.push_back(own.pieces.front());
    bad[1].pieces.pop_back();
    std::swap(bad[2].six[0], bad[2].six[1]);
    bad[3].five[4] = 9999;
    bad[4].currentFive = 0;
    bad[5].currentSix = 11;
    bad[6].five.assign(200, own.five.front());
    for (const Block& block : bad) {
        const Bytes bytes = block.bytes();
        BinaryReader reader(bytes);
        SaveBlock saved(reader);
        EXPECT_THROW(Level::fields(saved), DataError);
    }
    Block counted = own;
    counted.currentFive = 10;
    counted.currentSix = 4;
    const Bytes bytes = counted.bytes();
    BinaryReader reader(bytes);
    SaveBlock saved(reader);
    Level::fields(saved);
    EXPECT_EQ(Level::currentPillarFiveButton, 10);
    EXPECT_EQ(Level::currentPillarSixButton, 4);
}

std::vector<float> startOfTheRings(std::uint64_t seed) {
    Random::shared() = Random(seed);
    Scenes::load(levelSceneName(7));
    Loop::applyLoads();
    Loop::step();
    std::vector<float> stops;
    for (const Element* piece : Level::pillarFourPieces) stops.push_back(piece->current);
    return stops;
}

// The rings start at random, from the game's own generator: one seed builds one puzzle, and no start is solved.
TEST(Level7, TheRingsStartFromTheGamesSeedOneOrTwoStopsFromTheAnswer) {
    const TempDataFolder folder;
    startLevel(7);
    std::set<float> seen;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const std::vector<float> stops = startOfTheRings(seed);
        EXPECT_EQ(startOfTheRings(seed), stops) << seed;
        for (float stop : stops) {
            EXPECT_TRUE(stop == 0.25f || stop == 0.5f) << stop;
            seen.insert(stop);
        }
        EXPECT_FALSE(Level::pillar4Solved);
    }
    EXPECT_EQ(seen.size(), 2u);
}

/// The level as a save written in the middle of a turn restores it: the value between two stops, the committed
/// value still on the stop that the turn began at.
Bytes savedInMidTurn(Element* drum, float from, float at) {
    LevelBase::stateSet(drum, from);
    LevelBase::stateSet(drum, at, false);
    BinaryWriter writer;
    CameraControls::writeLevelSave(writer, 7);
    return writer.bytes();
}

void tapOn(Element* element) {
    element->focused = true;
    Level::onTap();
    element->focused = false;
}

TEST(Level7, ADrumSavedInMidTurnFinishesItsTurnAndStillTakesTaps) {
    const TempDataFolder folder;
    CameraControls::difference = {};
    struct Case {
        Element* const* drum;
        float from, at;
    };
    for (const Case& turn : {Case{&Level::pillarOne, 0, 0.1f}, Case{&Level::pillarEight, 0.75f, 0.9f},
                             Case{&Level::pillarFourPieceTwo, 0.25f, 0.4f}}) {
        startLevel(7);
        const Bytes save = savedInMidTurn(*turn.drum, turn.from, turn.at);
        resumeLevel(7, save);
        Element* drum = *turn.drum;
        ASSERT_GT(drum->current, turn.from);
        runFrames(1);
        const float next = turn.from + Level::Stop == 1 ? 0 : turn.from + Level::Stop;
        EXPECT_EQ(drum->current, next) << drum->gameObject->name;
        EXPECT_TRUE(Level::onAStop(drum->current));
        // The view no longer shakes, and the next tap turns the drum on by one stop.
        runFrames(0.2f);
        const Vec3 still = CameraControls::mainCamera->object().position();
        Loop::step();
        EXPECT_EQ(CameraControls::mainCamera->object().position(), still) << drum->gameObject->name;
        tapOn(drum);
        runFrames(1);
        EXPECT_EQ(drum->current, next + Level::Stop == 1 ? 0 : next + Level::Stop) << drum->gameObject->name;
        const Vec3 after = CameraControls::mainCamera->object().position();
        Loop::step();
        EXPECT_EQ(CameraControls::mainCamera->object().position(), after) << drum->gameObject->name;
    }
}

// A wrong button lets go of every button that is down or going down, even one pressed a moment before.
TEST(Level7, AWrongPressReleasesEveryPressedButtonAndStartsTheColumnAgain) {
    const TempDataFolder folder;
    startLevel(7);
    CameraControls::difference = {};
    const ElementList& buttons = Level::pillarFivebuttons;
    int current = 1;
    EXPECT_FALSE(Level::handleSequenceButton(1, buttons, current));
    EXPECT_FALSE(Level::handleSequenceButton(3, buttons, current));
    EXPECT_EQ(current, 1);
    runFrames(1.5f);
    EXPECT_EQ(buttons[0]->current, 0);

    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(Level::handleSequenceButton(k, buttons, current));
    runFrames(1.2f);
    EXPECT_FALSE(Level::handleSequenceButton(5, buttons, current));
    runFrames(1.2f);
    EXPECT_TRUE(std::ranges::all_of(buttons, [](const Element* button) { return button->current == 0; }));
    EXPECT_EQ(current, 1);

    // A tap that slid sideways presses nothing and resets nothing; half a unit still counts.
    EXPECT_FALSE(Level::handleSequenceButton(1, buttons, current));
    CameraControls::difference.x = 0.51f;
    EXPECT_FALSE(Level::handleSequenceButton(5, buttons, current));
    EXPECT_EQ(current, 2);
    CameraControls::difference.x = -0.5f;
    EXPECT_FALSE(Level::handleSequenceButton(2, buttons, current));
    EXPECT_EQ(current, 3);
    CameraControls::difference.x = 0;
    for (int k = 3; k < Level::ButtonsPerColumn; ++k) EXPECT_FALSE(Level::handleSequenceButton(k, buttons, current));
    EXPECT_TRUE(Level::handleSequenceButton(Level::ButtonsPerColumn, buttons, current));
}

TEST(Level7, OnlyTheThreeSettingsOfTheDrumsBringOutTheStair) {
    const TempDataFolder folder;
    const std::array<float, 4> near{0.5f, 0.5f, 0.75f, 0.25f};
    for (const std::array<float, 4>& setting :
         {near, Level::pillarAnswers[0], Level::pillarAnswers[1], Level::pillarAnswers[2]}) {
        startLevel(7);
        for (std::size_t i = 0; i < setting.size(); ++i) LevelBase::stateSet(Level::islandFourPillars[i], setting[i]);
        Loop::step();
        EXPECT_EQ(LevelBase::wasStamped(Level::stairs), setting != near);
        EXPECT_EQ(Level::islandFourStairsZoom->usable, setting != near);
    }
}

TEST(Level7, TheThirdBridgeRisesAStepForEachSolvedPillar) {
    const TempDataFolder folder;
    startLevel(7);
    const std::array<float, 4> heights{0, 0.25f, 0.5f, 1};
    bool* solved[] = {&Level::pillar4Solved, &Level::pillar6Solved, &Level::pillar5Solved};
    for (int count = 0; count <= 3; ++count) {
        if (count > 0) *solved[count - 1] = true;
        runFrames(2.2f);
        EXPECT_NEAR(Level::bridgeThree->current, heights[count], 1e-4f) << count;
    }
}

} // namespace
} // namespace tolvane
