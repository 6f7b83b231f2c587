#include "levels/episode1/13/Level13.h"
#include "app/Game.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/math/Random.h"
#include "engine/platform/Loop.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/OnScreen.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <set>

namespace tolvane {
namespace {

using Level = Level13;
constexpr auto tapOn = LevelLogic<Level>::tapOn;
constexpr auto writtenBlock = LevelLogic<Level>::writtenBlock;
constexpr auto readBlock = LevelLogic<Level>::readBlock;

TEST(Level13, ItsElementsStandInTheOrderOfTheSave) {
    const TempDataFolder folder;
    startLevel(13);
    EXPECT_EQ(CameraControls::elementCount, 377);
    EXPECT_EQ(indexOf(Level::camActionFlap), 0);
    EXPECT_EQ(indexOf(Level::frontDoor2), 20);
    EXPECT_EQ(indexOf(Level::fd3), 21);
    EXPECT_EQ(indexOf(Level::buttonLift), 243);
    EXPECT_EQ(indexOf(Level::note1), 376);
    EXPECT_EQ(Level::k3oList.size(), 13u);
    EXPECT_EQ(Level::k4oList.size(), 19u);
    EXPECT_EQ(Level::k1oList.front(), Level::k1o1);
    EXPECT_EQ(Level::k1oList.back(), Level::k1o20);
    EXPECT_EQ(Level::po28_List, ElementList{Level::po28_3});
    EXPECT_EQ(Level::pot28_List, (ElementList{Level::pot28_1, Level::pot28_2, Level::pot28_4}));
    EXPECT_EQ(Level::camDownMiddleList, ElementList{Level::camDownMiddle2});
    // The boards keep a place for every square, and a hole in the board is an empty place.
    EXPECT_EQ(Level::k3Elements.size(), 20u);
    EXPECT_EQ(Level::k3Elements[3], nullptr);
    EXPECT_EQ(Level::k3Elements[15], Level::k3o16);
    EXPECT_EQ(Level::k4GlowElements[6], nullptr);
    EXPECT_EQ(Level::k4GlowElements[7], Level::k4o8Glow);
}

// From its start, each board's knight can stand on each of its targets in turn, by the moves that the board lights:
// the glows that the shared step shows, with the later targets barred as the board bars them.
TEST(Level13, EveryBoardCanBeSolvedFromItsStart) {
    const TempDataFolder folder;
    startLevel(13);
    const std::array<const ElementList*, 4> glows{&Level::k1GlowElements, &Level::k2GlowElements,
                                                  &Level::k3GlowElements, &Level::k4GlowElements};
    const std::array<const ElementList*, 4> figures{&Level::k1Elements, &Level::k2Elements, &Level::k3Elements,
                                                    &Level::k4Elements};
    const std::array<const ElementList*, 4> barring{
        &Level::k1TargetElementsHintsInactive, &Level::k2TargetElementsHintsInactive,
        &Level::k3TargetElementsHintsInactive, &Level::k4TargetElementsHintsInactive};
    const std::array<const ElementList*, 4> targets{&Level::k1TargetElements, &Level::k2TargetElements,
                                                    &Level::k3TargetElements, &Level::k4TargetElements};
    for (std::size_t b = 0; b < 4; ++b) {
        const Level::BoardPlan& plan = Level::boardPlans()[b];
        const std::size_t count = targets[b]->size();
        // A state is the knight's square and how many targets it has reached.
        std::set<std::pair<int, std::size_t>> seen{{plan.start, 0}};
        std::deque<std::pair<int, std::size_t>> open{{plan.start, 0}};
        bool solved = false;
        while (!open.empty() && !solved) {
            const auto [square, reached] = open.front();
            open.pop_front();
            for (std::size_t j = 0; j < barring[b]->size(); ++j) (*barring[b])[j]->visible = j + 1 > reached;
            Level::setGlowingPiecesknightBoard(square, *glows[b], *figures[b], *barring[b], *targets[b]);
            for (int n = 1; n <= Level::Squares; ++n) {
                const Element* glow = (*glows[b])[std::size_t(n - 1)];
                if (!glow || !glow->visible) continue;
                const std::size_t next =
                    (*figures[b])[std::size_t(n - 1)] == (*targets[b])[reached] ? reached + 1 : reached;
                if (next == count) solved = true;
                if (seen.insert({n, next}).second) open.push_back({n, next});
            }
        }
        EXPECT_TRUE(solved) << "board " << b + 1;
    }
}

// Offsets in the block: two flags, four lists of three pillars and rings, then the boards, each its knight and its
// five lists; the secret's six levers and its count end it.
constexpr std::size_t PillarList = 2, FirstKnight = 66, ThirdKnight = FirstKnight + 192 + 204;
constexpr std::size_t SecretCount = 934;

TEST(Level13, ItsBlockIs938BytesAndReadsBackAsItWasWritten) {
    const TempDataFolder folder;
    startLevel(13);
    const Bytes fresh = writtenBlock();
    ASSERT_EQ(fresh.size(), 938u);
    readBlock(fresh);
    EXPECT_EQ(Level::k3CurrentElement, nullptr);
    EXPECT_EQ(Level::k1CurrentElement, Level::k1o19);
    EXPECT_EQ(writtenBlock(), fresh);
}

// The logic indexes the pillars and rings by their places and the boards by square: a block with other lists, a
// knight off its board or a secret counted past its end is none that the level wrote.
TEST(Level13, ABlockWithOtherListsAKnightOffItsBoardOrTooLongASecretIsRefused) {
    const TempDataFolder folder;
    startLevel(13);
    const Bytes fresh = writtenBlock();
    std::vector<Bytes> bad(6, fresh);
    putInt(bad[0], PillarList, 4);
    putInt(bad[1], PillarList + 4, indexOf(Level::r2));
    putInt(bad[2], FirstKnight, indexOf(Level::camMain));
    putInt(bad[3], FirstKnight, CameraControls::elementCount); // no knight on the first board
    putInt(bad[4], ThirdKnight, indexOf(Level::k2o16));
    putInt(bad[5], SecretCount, 7);
    for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_THROW(readBlock(bad[i]), DataError) << i;

    // Once its knight has been set down, the third board stands on one of its own squares.
    Bytes placed = fresh;
    putInt(placed, ThirdKnight, indexOf(Level::k3o8));
    putInt(placed, SecretCount, 6);
    readBlock(placed);
    EXPECT_EQ(Level::k3CurrentElement, Level::k3o8);
    EXPECT_EQ(Level::currentSecretIndex, 6);
}

// A pull out of turn starts the secret again, and from the first lever when it is that one: the order is what
// counts, not how many pulls went before.
TEST(Level13, APullOutOfTurnStartsTheSecretAgainFromThatPull) {
    const TempDataFolder folder;
    startLevel(13);
    tapOn(Level::l2Down);
    tapOn(Level::l3Up);
    EXPECT_EQ(Level::currentSecretIndex, 0);
    tapOn(Level::l2Down);
    tapOn(Level::l2Up);
    tapOn(Level::l2Down);
    EXPECT_EQ(Level::currentSecretIndex, 1);
    tapOn(Level::b2);
    EXPECT_EQ(Level::currentSecretIndex, 1) << "a button is no part of the secret";
    for (Element* lever : {Level::l2Up, Level::l3Down, Level::l3Up, Level::l1Up}) tapOn(lever);
    EXPECT_FALSE(LevelBase::wasStamped(Level::flap));
    tapOn(Level::l1Down);
    EXPECT_TRUE(LevelBase::wasStamped(Level::flap));
    EXPECT_TRUE(Level::note3->usable);
}

/// The level as a save written while a part turns: its value between two stops, its committed value on the stop
/// that the turn began at.
Bytes savedInMidTurn(Element* part, float from, float at) {
    LevelBase::stateSet(part, from);
    LevelBase::stateSet(part, at, false);
    BinaryWriter writer;
    CameraControls::writeLevelSave(writer, 13);
    return writer.bytes();
}

// The turns in hand are not saved, so a pillar or ring left between stops would stay there, deaf to its lever and
// its button: it finishes the turn that it began.
TEST(Level13, APillarOrRingSavedInMidTurnFinishesItsTurnAndStillAnswers) {
    const TempDataFolder folder;
    struct Case {
        Element* const* part;
        float from, at, stop;
    };
    for (const Case& turn :
         {Case{&Level::r1, 0, 0.3f, 0.5f}, Case{&Level::r3, 1, 0.8f, 0.5f}, Case{&Level::r2o1, 0.25f, 0.4f, 0.5f}}) {
        startLevel(13);
        const Bytes save = savedInMidTurn(*turn.part, turn.from, turn.at);
        resumeLevel(13, save);
        Element* part = *turn.part;
        ASSERT_NEAR(part->current, turn.at, 1e-5f);
        runFor(1.5f);
        EXPECT_EQ(part->current, turn.stop) << part->gameObject->name;
    }
    // And the pillar answers its lever again.
    startLevel(13);
    resumeLevel(13, savedInMidTurn(Level::r1, 0, 0.3f));
    runFor(1.5f);
    tapOn(Level::l2Down);
    runFor(1.5f);
    EXPECT_EQ(Level::r1->current, 1);
}

// With a full bag the knight and the key are refused: they stay where they lie, and their quests stay open.
TEST(Level13, WithAFullBagTheKnightAndTheKeyStayWhereTheyLie) {
    const TempDataFolder folder;
    startLevel(13);
    for (int slot = 0; slot < CameraControls::InventorySize; ++slot)
        CameraControls::takeItem(Level::Items::Key, false, false);
    tapOn(Level::item_block3);
    tapOn(Level::item_portalKeyPickup);
    EXPECT_TRUE(Level::item_block3->visible);
    EXPECT_TRUE(Level::item_portalKeyPickup->visible);
    EXPECT_TRUE(LevelBase::isQuestOpen(Level::Quest::GetKnightPiece));
    EXPECT_TRUE(LevelBase::isQuestOpen(Level::Quest::GetKey));
}

std::vector<float> startOfTheWheels(std::uint64_t seed) {
    reloadLevelWithSeed(13, seed);
    std::vector<float> stops;
    for (const Element* wheel : Level::LRotationList) stops.push_back(wheel->current);
    return stops;
}

// The lift's drums start from the game's own generator, a quarter or a half turn off and never on the answer.
TEST(Level13, TheLiftsDrumsStartFromTheGamesSeedOffTheirAnswer) {
    const TempDataFolder folder;
    startLevel(13);
    std::set<float> seen;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const std::vector<float> stops = startOfTheWheels(seed);
        EXPECT_EQ(startOfTheWheels(seed), stops) << seed;
        for (float stop : stops) {
            EXPECT_TRUE(stop == 0.25f || stop == 0.5f) << stop;
            seen.insert(stop);
        }
        EXPECT_FALSE(LevelBase::wasStamped(Level::buttonLift));
    }
    EXPECT_EQ(seen.size(), 2u);
}

// The six drums drawn on the lift's lintel are a picture, no drums to turn: a finger anywhere on the drawing, from its
// middle 3.6 over the top drums down to its lower rim 3 over them, finds nothing, and the drum below stays as it is.
TEST(Level13, AFingerOnTheLiftsLintelTurnsNoDrum) {
    const TempDataFolder folder;
    startLevel(13);
    Player player;
    CameraControls::pushCamera(Level::camLRotation);
    player.settle();
    const auto under = [](Vec3 world) {
        return CameraControls::elementAlong(CameraControls::mainCamera->screenPointToRay(screenPointOf(world)));
    };
    for (Element* drum : {Level::LRotation1, Level::LRotation2}) {
        const Vec3 at = drum->gameObject->position();
        EXPECT_EQ(under(at), drum);
        for (float over : {3.6f, 3.0f}) EXPECT_EQ(under(at + Vec3{0, over, 0.5f}), nullptr) << drum->name << over;
    }
}

// A drum only turns at a swipe across it: a tap shows beside it, for a moment, the two ways that a swipe turns it, and
// a swipe, which turns it, shows nothing.
TEST(Level13, ATapOnADrumShowsTheWaysThatASwipeTurnsIt) {
    const TempDataFolder folder;
    startLevel(13);
    Player player;
    CameraControls::pushCamera(Level::camFrontDoor);
    player.settle();
    const SceneObject* ways = Level::frontDoor1->gameObject->findChild("fd2Ways");
    ASSERT_TRUE(ways);
    EXPECT_FALSE(ways->active());
    player.tap(Level::fd2);
    EXPECT_TRUE(ways->active());
    EXPECT_EQ(Level::fd2->commited, 0);
    player.wait(2);
    EXPECT_FALSE(ways->active());

    player.drag(Level::fd2, {1, 0});
    player.wait(0.2f);
    EXPECT_FALSE(ways->active());
    EXPECT_NE(Level::fd2->commited, 0);
}

} // namespace
} // namespace tolvane
