#include "levels/episode1/15/Level15.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Loop.h"
#include "engine/scene/Time.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Play.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tolvane {
namespace {

using Level = Level15;
using Press = Level::Press;
using Items = Level::Items;

TEST(Level15, ItsElementsStandInTheOrderOfTheSave) {
    const TempDataFolder folder;
    startLevel(15);
    EXPECT_EQ(CameraControls::elementCount, 199);
    EXPECT_EQ(indexOf(Level::note3), 0);
    EXPECT_EQ(indexOf(Level::pot_5_3), 198);
    // The lists hold the fields' own elements, in the order of the numbers in their names.
    EXPECT_EQ(Level::item_pieList[4], Level::item_pie5);
    EXPECT_EQ(Level::bList[8], Level::b9);
    EXPECT_EQ(Level::rList[8], Level::r9);
    EXPECT_EQ(Level::rsList[8], Level::rs9);
    EXPECT_EQ(Level::ssList[10], Level::ss11);
    EXPECT_EQ(Level::potList,
              (ElementList{Level::pot1, Level::pot2, Level::pot4, Level::pot5, Level::pot7, Level::pot12}));
}

TEST(Level15, APressFitsAClassByItsLength) {
    const std::array<Press, 1> shortOne{Press::Short}, longOne{Press::Long};
    struct Case {
        float seconds;
        bool isShort, isLong;
    };
    for (const Case& press : {Case{0, true, false},
                              {0.549f, true, false},
                              {Level::LongPressFrom, false, true},
                              {7.99f, false, true},
                              {Level::LongestPress, false, false},
                              {-1, false, false}}) {
        EXPECT_EQ(Level::matches(std::array{press.seconds}, shortOne), press.isShort) << press.seconds;
        EXPECT_EQ(Level::matches(std::array{press.seconds}, longOne), press.isLong) << press.seconds;
    }
    // A history that still holds a press not yet made never matches.
    EXPECT_TRUE(Level::matches(std::array{0.1f, 0.2f, 0.1f, 0.9f}, Level::signals1Keys));
    EXPECT_FALSE(Level::matches(std::array{-1.0f, 0.2f, 0.1f, 0.9f}, Level::signals1Keys));
}

TEST(Level15, ABalanceHoldsOnlyWithEveryPanFilledAndBothSidesEven) {
    const TempDataFolder folder;
    startLevel(15);
    struct Case {
        int board;
        std::vector<int> pies; ///< On the board's pans in order, 0 for none.
        bool holds;
    };
    // s1 = s2 + s3; s4 + s5 = s6 + s7; s8 = s9 - s10; s11 - s12 = s13 - s14; s15 + s17 = s16 + s18.
    for (const Case& each : {Case{0, {0, 0, 0}, false},
                             {0, {3, 1, 2}, true},
                             {0, {3, 2, 0}, false},
                             {0, {4, 1, 2}, false},
                             {1, {1, 4, 2, 3}, true},
                             {1, {1, 2, 3, 4}, false},
                             {2, {1, 3, 2}, true},
                             {2, {3, 1, 2}, false},
                             {3, {5, 4, 3, 2}, true},
                             {3, {5, 3, 4, 1}, false},
                             {4, {1, 2, 4, 3}, true},
                             {4, {1, 4, 2, 3}, false}}) {
        Level::scales.fill(0);
        const int first = Level::boardPans[std::size_t(each.board)][0];
        for (std::size_t k = 0; k < each.pies.size(); ++k) Level::scales[std::size_t(first) + k] = each.pies[k];
        EXPECT_EQ(Level::boardHolds(each.board), each.holds) << "board " << each.board + 1;
    }
}

TEST(Level15, ALampLetGoGentlySwingsLower) {
    // Held out as far as it goes and let go, a lamp swings wide; let go gently, it starts three periods into its
    // decay and hardly passes the mark at which its light shows.
    float strong = 0, gentle = 0;
    for (float t = -0.3f; t < 0.3f + Level::SwingPeriod; t += 0.01f) {
        strong = std::max(strong, std::abs(Level::swing(t)));
        gentle = std::max(gentle, std::abs(Level::swing(t + 3 * Level::SwingPeriod)));
    }
    EXPECT_GT(strong, 0.9f);
    EXPECT_LT(gentle, Level::WideSwing + 0.05f);
    EXPECT_LT(std::abs(Level::swing(10000)), 0.01f);
}

/// The level's block as the game writes it, from the values given.
struct Block {
    std::vector<bool> gotPies = std::vector<bool>(5, false);
    std::array<float, 4> starts{-1, -1, -1, -1};
    std::array<std::vector<float>, 4> presses{std::vector<float>(4, -1), std::vector<float>(4, -1),
                                              std::vector<float>(5, -1), std::vector<float>(6, -1)};
    std::array<std::vector<int>, 4> figures{
        std::vector<int>{0, 0, 0, 1}, {0, 0, 1, 0}, {0, 1, 0, 0, 1}, {0, 1, 0, 0, 1, 0}};
    std::vector<float> stamps = std::vector<float>(9, Level::Resting);
    std::vector<int> placed = std::vector<int>(5, -1), correct{3, 1, 4, 2, 0}, secret{2, 0, 4, 3, 1},
                     secret2{0, 2, 4, 1, 3}, scales = std::vector<int>(18, 0);

    Bytes bytes() const {
        BinaryWriter writer;
        const auto ints = [&](const std::vector<int>& values) {
            writer.writeInt32(int(values.size()));
            for (int value : values) writer.writeInt32(value);
        };
        const auto floats = [&](const std::vector<float>& values) {
            writer.writeInt32(int(values.size()));
            for (float value : values) writer.writeFloat(value);
        };
        writer.writeInt32(int(gotPies.size()));
        for (bool got : gotPies) writer.writeBool(got);
        for (std::size_t device = 0; device < 4; ++device) {
            writer.writeFloat(starts[device]);
            floats(presses[device]);
            ints(figures[device]);
        }
        floats(stamps);
        for (const std::vector<int>* table : {&placed, &correct, &secret, &secret2, &scales}) ints(*table);
        return writer.bytes();
    }
};

void load(const Bytes& bytes) {
    BinaryReader reader(bytes);
    SaveBlock block(reader);
    Level::fields(block);
}

TEST(Level15, ItsBlockReadsBackWhatItWrote) {
    const TempDataFolder folder;
    startLevel(15);
    Block block;
    block.gotPies = {true, false, true, true, false};
    block.presses[2] = {0.1f, 0.9f, 0.2f, 0.3f, 1.4f};
    block.placed = {3, 1, -1, -1, 0};
    block.scales[5] = 3;
    load(block.bytes());
    EXPECT_EQ(Level::solvedGetPies, (std::array{true, false, true, true, false}));
    EXPECT_TRUE(Level::matches(Level::signals3, Level::signals3Keys));
    EXPECT_EQ(Level::placed, (std::array{3, 1, -1, -1, 0}));
    EXPECT_EQ(Level::scales[5], 3);

    BinaryWriter writer;
    SaveBlock written(writer);
    Level::fields(written);
    EXPECT_EQ(writer.bytes(), block.bytes());
}

TEST(Level15, ABlockThatTheGameCannotHaveWrittenIsRefused) {
    const TempDataFolder folder;
    startLevel(15);
    std::vector<Block> bad(12);
    bad[0].gotPies.pop_back();
    bad[1].presses[0].push_back(0.1f);
    bad[2].presses[3].assign(1000, 0.1f);
    bad[3].presses[1][2] = -4;
    bad[4].figures[2][1] = 0;
    bad[5].figures[3].push_back(1);
    bad[6].stamps.pop_back();
    bad[7].stamps[4] = NAN;
    bad[8].placed[2] = 5;
    bad[9].scales[17] = 6;
    // One pie on a place of the table and on a pan at once.
    bad[10].placed[0] = 2;
    bad[10].scales[0] = 3;
    bad[11].correct = {0, 1, 2, 3, 4};
    for (std::size_t k = 0; k < bad.size(); ++k) EXPECT_THROW(load(bad[k].bytes()), DataError) << "block " << k;
}

// Swings are timed on the application's clock, which starts again with the program: a stamp from a program that had
// run longer lies ahead of this one's clock, and would set a resting lamp swinging by itself as the clock reaches it.
TEST(Level15, ALampSwingingWhenTheGameWasLeftHangsStillAfterARestart) {
    const TempDataFolder folder;
    startLevel(15);
    Level::stamps[3] = Time::now() + 1.2f;
    Level::stamps[4] = Time::now() + 30;
    BinaryWriter writer;
    CameraControls::writeLevelSave(writer, 15);
    resumeLevel(15, writer.bytes());
    bool swung = false;
    for (int frame = 0; frame < 240; ++frame) {
        Loop::step();
        swung = swung || Level::r4->visible || Level::r5->visible;
    }
    EXPECT_FALSE(swung);
    for (float stamp : Level::stamps) EXPECT_EQ(stamp, Level::Resting);
}

TEST(Level15, AStartAfterPlayFindsTheLevelAsNew) {
    const TempDataFolder folder;
    startLevel(15);
    Level::solvedGetPies.fill(true);
    Level::placed = {3, 1, 4, 2, 0};
    Level::scales.fill(2);
    Level::signal2 = 4;
    Level::signals4.fill(0.3f);
    Level::stamps.fill(12);
    startLevel(15);
    EXPECT_EQ(Level::solvedGetPies, (std::array<bool, 5>{}));
    EXPECT_EQ(Level::placed, (std::array{-1, -1, -1, -1, -1}));
    EXPECT_TRUE(std::ranges::all_of(Level::scales, [](int pie) { return pie == 0; }));
    EXPECT_EQ(Level::signal2, -1);
    EXPECT_TRUE(std::ranges::all_of(Level::signals4, [](float press) { return press == -1; }));
    EXPECT_TRUE(std::ranges::all_of(Level::stamps, [](float stamp) { return stamp == Level::Resting; }));
    EXPECT_FALSE(Level::item_pie5->usable);
    EXPECT_FALSE(Level::chestZoom->usable);
}

/// Whether the view cuts away within so many frames.
bool cutsAwayWithin(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Loop::step();
        if (CameraControls::isActionCameraRunning()) return true;
    }
    return false;
}

/// Lets the key go after a press of no length, a short one.
void tapKey(Element* key) {
    key->focused = true;
    Level::onDrag(InteractionEventType::DragEnd);
    key->focused = false;
}

// The fifth pie may lie on the table by the time the fourth lamp hears its figure again: the pie stays where it lies,
// and cannot be taken a second time.
TEST(Level15, ALampThatHearsItsFigureAgainMovesNothingMore) {
    const TempDataFolder folder;
    startLevel(15);
    for (int time = 0; time < 2; ++time) {
        Level::signals4 = {0.1f, 0.1f, 0.9f, 0.1f, 0.1f, 0.9f};
        tapKey(Level::button4);
        ASSERT_TRUE(Level::matches(Level::signals4, Level::signals4Keys));
        if (time == 0) {
            EXPECT_TRUE(Level::item_pie5->usable);
            EXPECT_TRUE(cutsAwayWithin(60));
            while (CameraControls::isActionCameraRunning()) Loop::step();
            Level::item_pie5->usable = false;
        }
    }
    EXPECT_FALSE(Level::item_pie5->usable);
    EXPECT_FALSE(cutsAwayWithin(60));
}

/// Takes the pie into hand, selects it and lays it on the pan by a tap there.
void layOnPan(int pie, int pan) {
    ASSERT_TRUE(CameraControls::takeItem(Items(pie)));
    const auto slot =
        std::ranges::find_if(CameraControls::inventory, [&](const auto& item) { return item && item->itemId == pie; });
    CameraControls::selectedItemIndex = int(slot - CameraControls::inventory.begin());
    Element* target = Level::ssList[std::size_t(pan)];
    target->hit = true;
    Level::onTap();
    target->hit = false;
    EXPECT_EQ(Level::scales[std::size_t(pan)], pie);
}

TEST(Level15, ASolvedBalanceShowsItsHoodOpenOnce) {
    const TempDataFolder folder;
    startLevel(15);
    layOnPan(3, 0);
    layOnPan(1, 1);
    layOnPan(2, 2);
    ASSERT_TRUE(LevelBase::wasStamped(Level::lock1));
    EXPECT_TRUE(cutsAwayWithin(60));
    while (CameraControls::isActionCameraRunning()) Loop::step();

    // The first balance still holds while a pie goes on the second: nothing more is shown.
    layOnPan(4, 3);
    EXPECT_FALSE(cutsAwayWithin(60));
}

} // namespace
} // namespace tolvane
