#include "levels/episode1/11/Level11.h"
#include "app/Game.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/math/Random.h"
#include "engine/platform/Loop.h"
#include "engine/scene/Scenes.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/audio/SoundTable.h"
#include "tests/support/Damage.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tolvane {
namespace {

using Level = Level11;
constexpr auto tapOn = LevelLogic<Level>::tapOn;
constexpr auto writtenBlock = LevelLogic<Level>::writtenBlock;

void setAt(Element* piece, float value) {
    piece->current = piece->target = piece->commited = value;
}

TEST(Level11, ItsElementsStandInTheOrderOfTheSave) {
    const TempDataFolder folder;
    startLevel(11);
    EXPECT_EQ(CameraControls::elementCount, 135);
    EXPECT_EQ(indexOf(Level::note3), 0);
    EXPECT_EQ(indexOf(Level::p4c5), 16);
    EXPECT_EQ(indexOf(Level::Cube), 73);
    EXPECT_EQ(indexOf(Level::note1), 134);
    EXPECT_EQ(Level::Cube->gameObject->parent(), Level::p4Door->gameObject);
    EXPECT_EQ(Level::pot9_List, (ElementList{Level::pot9_2, Level::pot9_3}));
    EXPECT_EQ(Level::rList, (ElementList{Level::r2, Level::r3, Level::r4}));
    EXPECT_EQ(Level::p3cList, (ElementList{Level::p3c1, Level::p3c2, Level::p3c4, Level::p3c5}));
}

/// Where every ring and mirror stands just after the level has started with this seed.
std::vector<float> startWith(std::uint64_t seed) {
    reloadLevelWithSeed(11, seed);
    std::vector<float> stops;
    for (const ElementList& pillar : Level::p)
        for (const Element* ring : pillar) stops.push_back(ring->current);
    for (const Element* mirror : Level::r) stops.push_back(mirror->current);
    return stops;
}

// The rings and mirrors start at random from the game's own generator, so a seed builds one start; none is at home, so
// no door is open at the start and the first beam alone lights no other.
TEST(Level11, EachSeedStartsOneHamletWithNothingAtHome) {
    const TempDataFolder folder;
    startLevel(11);
    std::set<float> seen;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        const std::vector<float> stops = startWith(seed);
        EXPECT_EQ(startWith(seed), stops) << seed;
        for (float stop : stops) {
            EXPECT_NE(stop, 0) << seed;
            seen.insert(stop);
        }
        setAt(Level::laserOrigin, 1);
        runFor(0.2f);
        for (Element* door : {Level::p1Door, Level::p2Door, Level::p3Door, Level::p4Door, Level::p5Door})
            EXPECT_FALSE(LevelBase::wasStamped(door)) << seed;
        EXPECT_TRUE(Level::laser1->visible);
        EXPECT_FALSE(Level::laser2->visible);
    }
    // All five stops off home of a ring and the three of a mirror turn up; a half turn is a stop of both.
    EXPECT_EQ(seen.size(), 7u);
}

// A steady step of a sixtieth of a second can land on a stop exactly. A piece that waited to pass its stop never
// committed it, so every later tap sent it to the same stop again.
TEST(Level11, APieceThatLandsOnItsStopExactlyMovesOnAtTheNextTap) {
    const TempDataFolder folder;
    startLevel(11);
    const float step = 1.0f / 60;
    for (Element* piece : {Level::p1c1, Level::r3}) {
        const float stop = 0.5f;
        ASSERT_EQ(stop - step + step, stop);
        piece->current = stop - step;
        piece->target = stop;
        piece->commited = 0.25f;
        Loop::step();
        EXPECT_EQ(piece->current, stop);
        EXPECT_EQ(piece->commited, stop);
        tapOn(piece);
        EXPECT_GT(piece->target, stop) << piece->name;
    }
}

// A ring on its last stop goes on to a whole turn and rests at home; one that is turning takes no tap, and a mirror
// that is turning is sent on to the stop that it is already bound for.
TEST(Level11, RingsAndMirrorsTurnAStopATapAndRestAtHomeAfterAWholeTurn) {
    const TempDataFolder folder;
    startLevel(11);
    Element* ring = Level::p2c4;
    setAt(ring, Level::hotspots6[5].position);
    tapOn(ring);
    EXPECT_EQ(ring->target, 1);
    tapOn(ring);
    EXPECT_EQ(ring->target, 1);
    runFor(0.5f);
    EXPECT_EQ(ring->current, 0);
    EXPECT_EQ(ring->target, 0);
    EXPECT_EQ(ring->commited, 0);

    Element* mirror = Level::r4;
    setAt(mirror, 0.25f);
    tapOn(mirror);
    Loop::step();
    tapOn(mirror);
    EXPECT_EQ(mirror->target, 0.5f);
    runFor(0.5f);
    EXPECT_EQ(mirror->current, 0.5f);
}

TEST(Level11, EachDoorOpensOnItsPillarsAnswerAndTheThirdOnASecondOneToo) {
    const TempDataFolder folder;
    struct Case {
        int pillar;
        std::array<float, 4> stops;
        bool opens;
    };
    for (const Case& each : {
             Case{0, {0, 0, 0, 0}, true},
             Case{1, {0, 0, 0, 0}, true},
             Case{2, {0, 0, 0, 0}, true},
             Case{3, {0, 0, 0, 0}, true},
             Case{2, Level::door3Answer, true},
             Case{0, Level::door3Answer, false},
             Case{3, Level::door3Answer, false},
             Case{1, {0, 0, 0, 0.5f}, false},
         }) {
        startLevel(11);
        const ElementList& rings = Level::p[std::size_t(each.pillar)];
        for (std::size_t k = 0; k < rings.size(); ++k) setAt(rings[k], each.stops[k]);
        EXPECT_EQ(Level::pillarOpensItsDoor(each.pillar), each.opens) << each.pillar;
        runFor(0.1f);
        Element* const doors[] = {Level::p1Door, Level::p2Door, Level::p3Door, Level::p4Door};
        EXPECT_EQ(LevelBase::wasStamped(doors[each.pillar]), each.opens) << each.pillar;
    }
}

TEST(Level11, TheThirdNotesFigureComparesRingsRoundedToHundredthsWithHalvesToEven) {
    EXPECT_EQ(Level::toHundredths(0.125f), 0.12f);
    EXPECT_EQ(Level::toHundredths(0.375f), 0.38f);
    EXPECT_EQ(Level::toHundredths(5.0f / 6), 0.83f);
    EXPECT_EQ(Level::toHundredths(1.0f / 6), 0.17f);

    const TempDataFolder folder;
    startLevel(11);
    EXPECT_FALSE(Level::note3->usable);
    for (std::size_t i = 0; i < Level::p.size(); ++i)
        for (std::size_t j = 0; j < Level::p[i].size(); ++j)
            setAt(Level::p[i][j],
                  Level::hotspots6[std::size_t(Level::stopInSixths(Level::secretFigure[i][j]))].position);
    // Doors that open on the way do not stand in the figure's way.
    setAt(Level::p2c1, 0);
    Loop::step();
    EXPECT_FALSE(LevelBase::wasStamped(Level::flap));
    setAt(Level::p2c1, Level::hotspots6[1].position);
    EXPECT_TRUE(Level::showsSecretFigure());
    runFor(0.1f);
    EXPECT_TRUE(LevelBase::wasStamped(Level::flap));
    EXPECT_TRUE(Level::note3->usable);
}

// Each mirror passes the beam on only from home and while the beam before it burns. A beam put out again keeps its
// quest, and the fifth door, once opened, stays so.
TEST(Level11, TheBeamRunsOnFromEachMirrorAtHomeAndItsQuestsStaySolved) {
    const TempDataFolder folder;
    startLevel(11);
    for (Element* mirror : Level::r) setAt(mirror, 0);
    runFor(0.1f);
    EXPECT_FALSE(Level::laser2->visible);
    setAt(Level::laserOrigin, 1);
    runFor(0.1f);
    EXPECT_TRUE(allVisible(Level::lasers));
    EXPECT_TRUE(LevelBase::wasStamped(Level::p5Door));
    for (std::string_view quest : {Level::Quest::SetLaserPillar1, Level::Quest::SetLaserPillar4})
        EXPECT_FALSE(LevelBase::isQuestOpen(quest));

    setAt(Level::r4, 0.25f);
    Loop::step();
    EXPECT_TRUE(Level::laser2->visible);
    EXPECT_FALSE(Level::laser3->visible);
    EXPECT_FALSE(Level::laser4->visible);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::SetLaserPillar4));
    EXPECT_TRUE(LevelBase::wasStamped(Level::p5Door));
}

TEST(Level11, TheBeamsSourceRunsOnOnlyWhenLetGoAboveItsMark) {
    const TempDataFolder folder;
    startLevel(11);
    Element* source = Level::laserOrigin;
    source->focused = true;
    CameraControls::difference = {0, -1, 0};
    Level::onDrag(InteractionEventType::Drag);
    EXPECT_NEAR(source->current, 0.4f, 1e-6f);
    CameraControls::difference = {0, -2, 0};
    Level::onDrag(InteractionEventType::Drag);
    EXPECT_FALSE(LevelBase::wasStamped(source));
    Level::onDrag(InteractionEventType::DragEnd);
    source->focused = false;
    CameraControls::difference = {};
    EXPECT_TRUE(LevelBase::wasStamped(source));
    EXPECT_FALSE(source->usable);
    EXPECT_FALSE(Level::laser1->visible);
    runFor(0.5f);
    EXPECT_EQ(source->current, 1);
    EXPECT_TRUE(Level::laser1->visible);
}

// Every list of the block carries its length, rows of the pillars and of the figure too; a block with other lengths,
// other elements or another figure is none that the level wrote.
TEST(Level11, ItsBlockIs292BytesAndADamagedOneIsRefused) {
    const TempDataFolder folder;
    startLevel(11);
    Level::setLaserQuestsDone = {true, false, true, false};
    const Bytes fresh = writtenBlock();
    ASSERT_EQ(fresh.size(), 292u);
    const auto damaged = [&](std::size_t offset, auto value) { return withValueAt(fresh, offset, value); };
    for (const Bytes& bad : {
             damaged(0, 5),       // the first pillar with another count
             damaged(4, 9999),    // a ring that is no element
             damaged(8, 45),      // the first pillar's second ring replaced by a ring of the third
             damaged(80, 3),      // three pillars
             damaged(84, 5),      // the first row of the pillars with five rings
             damaged(164, 4),     // four mirrors
             damaged(180, 3),     // three beams
             damaged(200, 5),     // the figure with five rows
             damaged(204, 3),     // its first row with three entries
             damaged(208, 0.66f), // another figure
             damaged(284, 5),     // five beam quests
             Bytes(fresh.begin(), fresh.begin() + 200),
         }) {
        BinaryReader reader(bad);
        SaveBlock block(reader);
        EXPECT_THROW(Level::fields(block), std::exception);
    }
    Level::setLaserQuestsDone = {};
    BinaryReader reader(fresh);
    SaveBlock block(reader);
    Level::fields(block);
    EXPECT_EQ(Level::setLaserQuestsDone, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(writtenBlock(), fresh);
}

TEST(Level11, ItsTrackPlaysInTheValleysCircle) {
    const TempDataFolder folder;
    startLevel(11);
    const auto& circle = AudioPlayer::valleySoundtracks;
    EXPECT_TRUE(std::ranges::any_of(
        circle, [](const Soundtrack& track) { return track.loaded == &AudioLib::valleySoundtrackMeadowHamlet; }));
    EXPECT_TRUE(std::ranges::any_of(SoundTable::tracks, [](const SoundTable::Track& track) {
        return track.entry == &AudioLib::valleySoundtrackMeadowHamlet && track.clipName == "TV1 11 Meadow Hamlet";
    }));
}

} // namespace
} // namespace tolvane
