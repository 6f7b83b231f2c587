#include "levels/episode4/120/Level120.h"
#include "core/SaveBlock.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WaveFile.h"
#include "engine/io/Binary.h"
#include "engine/io/Files.h"
#include "engine/platform/Loop.h"
#include "engine/render/ParticleSystem.h"
#include "shell/audio/AudioLib.h"
#include "shell/audio/AudioPlayer.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvane {
namespace {

using Level = Level120;
using Items = Level120::Items;
using Quest = Level120::Quest;

TEST(Level120, TheSaveKeepsTheSceneInItsOrder) {
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 170u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "camRvia00"},
        {12, "p3Frame.p3line3"},
        {45, "p2Frame.key2PickUp"},
        {61, "p1Frame.p1Reset"},
        {75, "keyFrameStand.keyTarget01.keyPlaced01"},
        {89, "portalBase.portal.portalEnergy"},
        {125, "MainPanelPedastal.MainPanel.handle"},
        {169, "SpadeInventory"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
}

/// The level's elements on bare objects, as its start leaves them, with the two effects that the scene gives it
/// unless told otherwise.
struct BareLevel : LevelLogic<Level> {
    explicit BareLevel(bool withEffects = true) {
        if (withEffects)
            for (const char* name : {"T2WaterfallBig (4)", "FountainParticles"})
                SceneObject::create(name).add<ParticleSystem>(ParticleSettings{}).play();
        standInElements(Level::bindings, elements);
        Level::buildLists();
        startRules();
    }
    ~BareLevel() { clearStandIns(); }

    static ParticleSystem* effect(const char* name) { return SceneObject::find(name)->get<ParticleSystem>(); }
    /// Presses the board's buttons in this order, each once the one before has gone in.
    static void draw(const ElementList& buttons, std::initializer_list<int> stroke) {
        for (int button : stroke) {
            tap(buttons[std::size_t(button)]);
            run(0.5f);
        }
    }
    static int drawn(const ElementList& lines) {
        return int(std::ranges::count_if(lines, [](const Element* line) { return line->current > 0.99f; }));
    }

    std::deque<Element> elements;
};

TEST(Level120, AStrokeDrawsTheLineToTheButtonBeforeAndAWrongPressUndoesTheBoard) {
    BareLevel level;
    const ElementList& buttons = Level::p1ButtonList;
    level.draw(buttons, {3});
    EXPECT_EQ(level.drawn(Level::p1lineList), 0);
    level.draw(buttons, {4});
    // The line between the fourth and the fifth button is the second.
    EXPECT_FLOAT_EQ(Level::p1lineList[1]->current, 1);
    EXPECT_FLOAT_EQ(buttons[3]->current, 0);
    // No line joins the fifth to the second, and going back along a drawn line is no line either.
    for (const auto& [from, wrong] : {std::pair{4, 1}, {4, 3}}) {
        level.draw(buttons, {1, 3, 4});
        level.draw(buttons, {wrong});
        level.run(0.5f);
        EXPECT_EQ(level.drawn(Level::p1lineList), 0) << from;
        EXPECT_EQ(Level::puzzle1CurrentButtonIndex, -1);
        EXPECT_TRUE(std::ranges::all_of(buttons, [](const Element* b) { return b->current == 0; }));
    }
    // While the reset button goes down no press counts, and once down it undoes everything.
    level.draw(buttons, {1, 3});
    level.tap(Level::p1Reset);
    level.tap(buttons[4]);
    EXPECT_EQ(Level::puzzle1CurrentButtonIndex, -2);
    level.run(0.5f);
    EXPECT_EQ(level.drawn(Level::p1lineList), 0);
    EXPECT_FLOAT_EQ(Level::p1Reset->current, 0);
}

TEST(Level120, APressWhileAWrongPressWaitsToUndoTheBoardIsNotTakenAndTheBoardStillUndoes) {
    BareLevel level;
    const ElementList& buttons = Level::p1ButtonList;
    level.draw(buttons, {1, 3});
    // No line joins the fourth button to the second: once the second is in, the board waits a frame to undo.
    level.tap(buttons[1]);
    while (Level::puzzle1CurrentButtonIndex != -3) level.step();
    level.tap(buttons[0]);
    EXPECT_EQ(Level::puzzle1LastButtonIndex, -1);
    EXPECT_FLOAT_EQ(buttons[0]->current, 0);
    // A save taken now reads back, and the undo goes on from it.
    const Bytes saved = level.writtenBlock();
    level.readBlock(saved);
    level.run(0.5f);
    EXPECT_EQ(Level::puzzle1CurrentButtonIndex, -1);
    EXPECT_EQ(level.drawn(Level::p1lineList), 0);
    EXPECT_TRUE(std::ranges::all_of(buttons, [](const Element* b) { return b->current == 0; }));
}

TEST(Level120, EachBoardDrawnInOneStrokeOpensWhatItOpensOnceAndTheThirdLetsTheWaterIn) {
    BareLevel level;
    level.draw(Level::p1ButtonList, {3, 1, 0, 2, 4, 3, 0, 4});
    EXPECT_TRUE(LevelBase::wasStamped(Level::p1FrameDoor));
    EXPECT_TRUE(Level::key1PickUp->usable);
    // Drawn, the board still answers: a wrong press undoes its lines and leaves the door as it is.
    level.draw(Level::p1ButtonList, {1, 4});
    level.run(0.5f);
    EXPECT_EQ(level.drawn(Level::p1lineList), 0);
    EXPECT_TRUE(LevelBase::wasStamped(Level::p1FrameDoor));

    level.draw(Level::p2ButtonList, {1, 0, 6, 2, 1, 5, 4, 2, 7, 3, 2});
    EXPECT_TRUE(Level::key2PickUp->usable);

    EXPECT_FALSE(Level::puzzle3Particle1Active);
    EXPECT_FALSE(level.effect("T2WaterfallBig (4)")->isEmitting());
    level.draw(Level::p3ButtonList, {0, 2, 1, 4, 3, 0});
    EXPECT_FALSE(LevelBase::wasStamped(Level::p3Frame));
    level.draw(Level::p3ButtonList, {1});
    EXPECT_TRUE(LevelBase::wasStamped(Level::p3Frame));
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePuzzle3));
    EXPECT_TRUE(Level::puzzle3Particle1Active);
    EXPECT_TRUE(level.effect("T2WaterfallBig (4)")->isEmitting());
    for (const Element* freed :
         {Level::keyTarget01, Level::keyTarget02, Level::zoomLkey, Level::note1, Level::symbol2PickUp})
        EXPECT_TRUE(freed->usable);
    level.run(6.5f);
    EXPECT_FLOAT_EQ(Level::p3Frame->current, 0);
    EXPECT_FLOAT_EQ(Level::waterLevel->current, 1);
    EXPECT_FLOAT_EQ(Level::keyFrameStand->current, 1);
}

TEST(Level120, TheSecondKeyInTheStandStopsTheFountainAndItsSprayDiesASecondLaterEvenAcrossARestore) {
    BareLevel level;
    CameraControls::takeItem(Level::key1PickUp, Items::Key1);
    CameraControls::takeItem(Level::key2PickUp, Items::Key2);
    level.use(Items::Key2, Level::keyTarget01);
    EXPECT_TRUE(Level::keyPlaced01->visible);
    EXPECT_FALSE(LevelBase::wasStamped(Level::zoomFountain));
    level.use(Items::Key1, Level::keyTarget02);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PlaceKeys));
    EXPECT_TRUE(LevelBase::wasStamped(Level::zoomFountain));
    EXPECT_TRUE(Level::zoomFountain->usable);
    level.run(0.5f);
    const Bytes saved = level.writtenBlock();
    level.run(1);
    EXPECT_FALSE(Level::fountainParticleActive);
    EXPECT_FALSE(level.effect("FountainParticles")->isEmitting());

    level.effect("FountainParticles")->play();
    level.readBlock(saved);
    EXPECT_TRUE(level.effect("FountainParticles")->isEmitting());
    level.run(1);
    EXPECT_FALSE(level.effect("FountainParticles")->isEmitting());
    EXPECT_EQ(Level::fountainParticleTimer, 0);
}

TEST(Level120, TheHandleSpringsToItsNearerRestAndOpensTheHiddenDoorOnceAtTheTop) {
    BareLevel level;
    for (const auto& [releasedAt, rest] : {std::pair{0.5f, 0.0f}, {0.49f, 0.0f}}) {
        LevelBase::stateSet(Level::handle, releasedAt);
        level.run(1);
        EXPECT_FLOAT_EQ(Level::handle->current, rest) << releasedAt;
    }
    EXPECT_FALSE(LevelBase::wasStamped(Level::portalHiddenDoor));
    LevelBase::stateSet(Level::handle, 0.6f);
    level.run(1);
    EXPECT_TRUE(LevelBase::wasStamped(Level::portalHiddenDoor));
    EXPECT_TRUE(Level::symbolTarget->usable && Level::zoomWallPuzzle->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::PullLever));
}

TEST(Level120, TheSymbolsTurnInQuartersAndEachArrangementOfTheWallStartsItsHint) {
    BareLevel level;
    Level::symbolTarget->usable = true;
    // The buttons turn nothing that is not in its place.
    level.tap(Level::button0);
    level.run(0.5f);
    EXPECT_FLOAT_EQ(Level::symbol1Placed->current, 0.25f);
    for (const auto& [item, pickup] : {std::pair{Items::Symbol1, Level::symbol1PickUp},
                                       {Items::Symbol2, Level::symbol2PickUp},
                                       {Items::Symbol3, Level::symbol3PickUp}}) {
        CameraControls::takeItem(pickup, item);
        level.use(item, Level::symbolTarget);
    }
    EXPECT_TRUE(allVisible(Level::symbolsPlaced));
    // Two quick taps during one quarter turn move it by one quarter.
    level.tap(Level::button0);
    level.step();
    level.tap(Level::button0);
    level.run(0.5f);
    EXPECT_FLOAT_EQ(Level::symbol1Placed->current, 0);
    EXPECT_FALSE(LevelBase::wasStamped(Level::wallHint0));
    level.tap(Level::button2);
    level.run(0.5f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::wallHint0));
    // A step back from naught shows the turn back to three quarters; a step on from there comes round to naught.
    level.tap(Level::button4);
    level.step();
    EXPECT_GT(Level::symbol3Placed->current, 0.9f);
    level.run(0.5f);
    EXPECT_FLOAT_EQ(Level::symbol3Placed->current, 0.75f);
    level.tap(Level::button5);
    level.run(0.5f);
    EXPECT_FLOAT_EQ(Level::symbol3Placed->current, 0);
    // (2, 2, 1) and then (3, 3, 1): the last hint raises the base.
    for (Element* button : {Level::button1, Level::button1, Level::button3, Level::button3, Level::button5}) {
        level.tap(button);
        level.run(0.5f);
    }
    EXPECT_TRUE(LevelBase::wasStamped(Level::wallHint1));
    EXPECT_FALSE(LevelBase::wasStamped(Level::portalBase));
    for (Element* button : {Level::button1, Level::button3}) {
        level.tap(button);
        level.run(0.5f);
    }
    EXPECT_TRUE(LevelBase::wasStamped(Level::portalBase));
    EXPECT_TRUE(Level::zoomPortal->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Quest::SolvePortalPuzzle));
    // Then the buttons turn nothing.
    level.tap(Level::button0);
    level.run(0.5f);
    EXPECT_FLOAT_EQ(Level::symbol1Placed->current, 0.75f);
}

TEST(Level120, FivePressesInARowOnTheFifthButtonOpenThePagesDoor) {
    BareLevel level;
    for (int tap = 0; tap < 4; ++tap) level.tap(Level::p1Button5);
    level.tap(Level::p1Button1);
    level.tap(Level::PlateBreak);
    for (int tap = 0; tap < 4; ++tap) level.tap(Level::p1Button5);
    EXPECT_FALSE(LevelBase::wasStamped(Level::note3Door));
    level.tap(Level::keyTarget01);
    level.tap(Level::p1Button5);
    EXPECT_TRUE(LevelBase::wasStamped(Level::note3Door));
    EXPECT_TRUE(Level::note3->usable);
    // The plate breaks once and frees its page.
    EXPECT_TRUE(LevelBase::wasStamped(Level::PlateMover1) && Level::note2->usable && !Level::PlateBreak->usable);
}

TEST(Level120, AStartWithoutTheSceneEffectsLeavesThemAlone) {
    BareLevel level(false);
    level.draw(Level::p3ButtonList, {0, 2, 1, 4, 3, 0, 1});
    EXPECT_TRUE(Level::puzzle3Particle1Active);
    level.readBlock(level.writtenBlock());
}

// Every index is read against its board, and a block that the game cannot have written is refused.
TEST(Level120, ADamagedBlockIsRefused) {
    BareLevel level;
    const Bytes good = BareLevel::writtenBlock();
    ASSERT_EQ(good.size(), 1u + 6 * 4 + 4 + 4 + 3 + 4);
    const struct {
        const char* what;
        std::size_t at;
        int value;
    } damages[] = {
        {"a first board's button beyond its five", 1, 5},
        {"a second board's beyond its eight", 5, 8},
        {"a state that no board has", 9, -4},
        {"a last button beyond the third board", 13 + 8, 5},
        {"a last button that is a state", 13, -2},
        {"a negative count of presses", 29, -1},
        {"a way back locked beyond the main view", 36, 3},
        {"a way back locked before the first view", 36, 0},
    };
    for (const auto& [what, at, value] : damages) {
        SCOPED_TRACE(what);
        Bytes bad = good;
        putInt(bad, at, value);
        EXPECT_THROW(BareLevel::readBlock(bad), DataError);
    }
    Bytes negativeTime = good;
    const float before = -1;
    std::memcpy(negativeTime.data() + 25, &before, sizeof before);
    EXPECT_THROW(BareLevel::readBlock(negativeTime), DataError);
}

// The water's roar is no element, so nothing in the save tells whether it sounds: a restored court is heard where its
// water runs, and silent where it was shut off.
TEST(Level120, TheWaterIsHeardAfterARestoreWhereItRunsAndNotWhereItWasShutOff) {
    const TempDataFolder folder;
    // A second of silence stands in for the roar, which this machine may not have.
    const std::string path = Files::dataPath("roar.wav");
    ASSERT_TRUE(WaveFile::write(path, std::vector<std::int16_t>(44100), 1, 44100));
    const AudioClip roar(path);
    const LoadedAudioClip variants[] = {{&roar, 1}};
    const SoundEffect effect = variants;
    BareLevel level;
    for (Element* water : {Level::zoomFountain, Level::keyFrameStand}) {
        water->soundCustom = Sound(effect, true, 50.0f, 250.0f);
        AudioPlayer::create3DSource(*water->soundCustom, *water->gameObject);
    }
    // The player fades a stopped sound out as the program's clock runs on.
    const auto fadeOut = [] {
        for (int frame = 0; frame < 60; ++frame) {
            Loop::step();
            AudioPlayer::update();
        }
    };
    const auto heard = [] {
        return std::pair{Level::zoomFountain->soundCustom->isPlaying(), Level::keyFrameStand->soundCustom->isPlaying()};
    };
    // A new program, silent, whose level runs its first frame as it starts and then reads the save; the elements
    // stand as they stood.
    const auto restored = [&](const Bytes& saved) {
        for (Element* water : {Level::zoomFountain, Level::keyFrameStand}) water->soundCustom->source->stop();
        Level::isFountainSoundPlaying = Level::waterfallSoundDue = false;
        level.step();
        level.readBlock(saved);
        level.run(1);
        fadeOut();
        return heard();
    };

    level.step();
    EXPECT_EQ(heard(), std::pair(true, false));
    EXPECT_EQ(restored(level.writtenBlock()), std::pair(true, false));

    level.draw(Level::p3ButtonList, {0, 2, 1, 4, 3, 0, 1});
    EXPECT_EQ(heard(), std::pair(true, true));
    EXPECT_EQ(restored(level.writtenBlock()), std::pair(true, true));

    for (const auto& [item, pickup] : {std::pair{Items::Key1, Level::key1PickUp}, {Items::Key2, Level::key2PickUp}})
        CameraControls::takeItem(pickup, item);
    level.use(Items::Key1, Level::keyTarget01);
    level.use(Items::Key2, Level::keyTarget02);
    level.run(2);
    fadeOut();
    EXPECT_EQ(heard(), std::pair(false, true));
    EXPECT_EQ(restored(level.writtenBlock()), std::pair(false, true));
}

} // namespace
} // namespace tolvane
