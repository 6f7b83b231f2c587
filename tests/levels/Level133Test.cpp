/*
 * Plays the court of pots from binding to exit: a tap on the first pot starts a timed cascade
 * along PotList, the cascade opens GoldZoom, and a tap on the golden pot behind it ends the level
 * after a short linger. The tests start from the fixture's loaded level and read progress from
 * Level133's static state, while burst() works out from stamped shards which pots have gone. The
 * steps must keep that order, since GoldZoom stays unusable until 120 pots have burst.
 */
#include "levels/episode4/133/Level133.h"

#include "core/LevelTable.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "shell/save/PlayerSave.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fmt/format.h>

namespace tolvane {
namespace {

using L = Level133;

/// The court of pots as the player finds it, the first walk come to rest.
class CourtOfPots : public testing::Test {
protected:
    CourtOfPots() {
        startLevel(133);
        player.wait(3);
    }
    void walkToTheCoil() { player.tap(L::PottyZoom, L::InsideZoom); }
    /// The places in the row of the pots whose shards have been set flying.
    static std::vector<int> burst() {
        // Places come out ascending whatever order the pots burst in, so equality with
        // firstPots(n) means an unbroken run from place 0. A child without an element gives null
        // and is skipped before the stamp is read.
        std::vector<int> pots;
        for (int i = 0; i < std::ssize(L::PotList); ++i)
            if (std::ranges::any_of(L::PotList[std::size_t(i)]->gameObject->children(), [](const SceneObject* child) {
                    const Element* shard = ElementReference::of(*child);
                    return shard && L::wasStamped(shard);
                }))
                pots.push_back(i);
        return pots;
    }
    static std::vector<int> firstPots(int count) {
        std::vector<int> pots(std::size_t(count), 0);
        for (int i = 0; i < count; ++i) pots[std::size_t(i)] = i;
        return pots;
    }

    // Built before the constructor body calls startLevel, so the temporary folder and the log
    // capture are already in place when the level loads.
    TempDataFolder folder;
    Log::Capture log;
    Player player;
};

TEST_F(CourtOfPots, BindsEveryPotWithItsShardsInTheSaveOrder) {
    ASSERT_EQ(CameraControls::elementCount, 587);
    const std::pair<int, Element*> places[] = {
        {0, L::camGoldFinish},       {3, L::Pot118},          {4, L::PotShard402}, {491, L::Pot120},
        {508, L::GoldenPotPedestal}, {514, L::PottyShards00}, {559, L::camMain},   {560, L::Pot000},
        {586, L::SpadeInventory},
    };
    for (const auto& [index, element] : places) EXPECT_EQ(CameraControls::elements[std::size_t(index)], element);
    ASSERT_EQ(L::PotList.size(), 121u);
    ASSERT_EQ(L::PotShardList.size(), 410u);
    ASSERT_EQ(L::PottyShardsList.size(), 40u);
    EXPECT_EQ(L::PottyShardsList.back()->name, "PottyBreak.PottyShards39");
    EXPECT_EQ(L::PotShardList[406]->name, "Pot119.PotShard406");
    // Each pot bursts into its own run of shards, every one a direct child that leads back to its element.
    int shards = 0;
    // The running count is the index at which the next pot's run must start: if one pot owns 0 to
    // 2, the next must begin at 3. A shard missing from PotShardList gets index 410 and breaks the
    // run.
    for (int i = 0; i < 121; ++i) {
        const Element* pot = L::PotList[std::size_t(i)];
        SCOPED_TRACE(pot->name);
        EXPECT_EQ(pot->name, fmt::format("Pot{:03}", i));
        EXPECT_TRUE(pot->breakable && pot->soundActivate);
        EXPECT_EQ(pot->usable, i == 0 || i == 120);
        std::vector<int> own;
        for (const SceneObject* child : pot->gameObject->children())
            if (const Element* shard = ElementReference::of(*child))
                own.push_back(int(std::ranges::find(L::PotShardList, shard) - L::PotShardList.begin()));
        std::ranges::sort(own);
        // Place 70 alone has two shards; the other 120 pots have three or four, so a total of 410
        // means 48 of them have four.
        EXPECT_EQ(own.size() == 2, i == 70);
        EXPECT_GE(own.size(), 2u);
        EXPECT_LE(own.size(), 4u);
        for (std::size_t k = 0; k < own.size(); ++k) EXPECT_EQ(own[k], shards + int(k));
        shards += int(own.size());
    }
    EXPECT_EQ(shards, 410);
    EXPECT_FALSE(L::GoldZoom->usable);
    EXPECT_FALSE(LevelTable::find(133)->fields) << "the court keeps nothing in a save";
    EXPECT_EQ(log.problems(), "");
}

TEST_F(CourtOfPots, NothingBurstsUntilTheFirstPotIsTapped) {
    walkToTheCoil();
    // Pot120 is itself usable from the start but lies behind GoldZoom, which is not; Pot001 is not
    // usable at all.
    player.expectOutOfReach(L::Pot120);
    player.expectOutOfReach(L::Pot001);
    player.wait(10);
    EXPECT_TRUE(burst().empty());
    EXPECT_EQ(L::potCount, 0);
    EXPECT_FALSE(L::GoldZoom->usable);
}

// A pot every twentieth of a second along the row, every second one heard and fainter along it, and the way to the
// golden pot open once the last but one has burst.
TEST_F(CourtOfPots, TheCoilBurstsAlongTheRowAndOpensTheWayToItsHeart) {
    walkToTheCoil();
    player.tap(L::Pot000);
    player.waitUntil([] { return L::potTime >= 1; }, "a second of the cascade", 2);
    const std::vector<int> early = burst();
    // With a delay of 0.05, one second makes 20 pots due, and one either way is accepted.
    const float due = L::potTime / L::potTimeDelay;
    EXPECT_GE(float(early.size()), due - 1);
    EXPECT_LE(float(early.size()), due + 1);
    EXPECT_EQ(early, firstPots(int(early.size()))) << "the pots burst in the row's order";
    EXPECT_FALSE(L::GoldZoom->usable);

    player.waitUntil([] { return L::GoldZoom->usable; }, "the way to the golden pot opens", 6);
    // The pot at place i waits i delays, so the last of the 120, at place 119, goes at 119 * 0.05
    // = 5.95; the upper bound adds one frame of a thirtieth of a second.
    EXPECT_GT(L::potTime, 5.95f);
    EXPECT_LT(L::potTime, 5.95f + 1.0f / 30);
    EXPECT_EQ(L::potCount, 120);
    EXPECT_EQ(burst(), firstPots(120)) << "the golden pot stands whole";
    // The middle values fall evenly, 0.4 - 0.32 * i / 121, so place 60 gives 0.2413; the volume
    // may lie 0.2 to either side, plus a little for rounding.
    for (const auto& [index, volume] : {std::pair{2, 0.3947f}, {60, 0.2413f}, {118, 0.0879f}}) {
        const float heard = L::PotList[std::size_t(index)]->soundActivate->maxVolume;
        EXPECT_GE(heard, volume - 0.2001f) << index;
        EXPECT_LE(heard, volume + 0.2001f) << index;
    }
    EXPECT_EQ(L::PotList[1]->soundActivate->maxVolume, 1) << "an odd pot bursts unheard";
    EXPECT_EQ(log.problems(), "");
}

// After a long frame all the pots whose time has come burst in that one, and the way opens in it too.
TEST_F(CourtOfPots, ALongFrameBurstsEveryPotThatIsDue) {
    walkToTheCoil();
    player.tap(L::Pot000);
    // Calling the update directly makes one step span five delays, so several pots must burst in a
    // single call.
    LevelTime::deltaTime = 0.26f;
    LevelTable::find(133)->processEvent(InteractionEventType::Update);
    EXPECT_EQ(burst(), firstPots(L::potCount));
    ASSERT_LT(L::potCount, 60);
    // Far past 5.95 seconds, yet the count must stop at 120 and leave the golden pot whole.
    LevelTime::deltaTime = 10;
    LevelTable::find(133)->processEvent(InteractionEventType::Update);
    EXPECT_EQ(L::potCount, 120);
    EXPECT_TRUE(L::GoldZoom->usable);
    EXPECT_EQ(burst(), firstPots(120));
}

TEST_F(CourtOfPots, TheGoldenPotEndsTheVisitJustOverFourSecondsAfterItsTap) {
    walkToTheCoil();
    player.tap(L::Pot000);
    player.waitUntil([] { return L::GoldZoom->usable; }, "the way to the golden pot opens", 7);
    player.tap(L::GoldZoom, L::Pot120);
    const float tapped = L::goldPotTime;
    EXPECT_NE(tapped, 0);
    EXPECT_FALSE(CameraControls::isBackButtonActive());
    // Together the two waits place the end between about 3.95 and 4.25 seconds after the tap.
    player.waitUntil([&] { return LevelTime::time >= tapped + 3.95f; }, "nearly four seconds", 5);
    EXPECT_FALSE(CameraControls::hasLevelEnded());
    player.waitUntil(CameraControls::hasLevelEnded, "the visit ends", 0.3f);
    EXPECT_GT(LevelTime::time, tapped + L::GoldenPotLinger);
    player.wait(1.5f);
    EXPECT_EQ(CameraControls::getCurrentCamera(), L::camGoldFinish);
    EXPECT_EQ(PlayerSave::current->levelFinished[132], 1);
    EXPECT_EQ(log.problems(), "");
}

} // namespace
} // namespace tolvane
