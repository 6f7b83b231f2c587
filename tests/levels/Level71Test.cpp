/*
 * Checks level 71 by setting element states, dispatching events straight to the level and running
 * frames, then reading its static members. It covers stone boards, a dial that takes words of four
 * signs, an elevator car, key slots, rings and the save block. Whatever moves, lights up or is
 * judged over time can be read only after frames have been run for it. The fixture starts the
 * level again before a test body, because its state is static.
 */
#include "levels/episode2/71/Level71.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "tests/support/Damage.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvane {
namespace {

using Level = Level71;
using Items = Level71::Items;
constexpr auto tapOn = LevelLogic<Level>::tapOn;
constexpr auto writtenBlock = LevelLogic<Level>::writtenBlock;

bool solved(std::string_view quest) {
    return !LevelBase::isQuestOpen(quest);
}

/// Lets go of the dial with it standing at this value, as a finger does once it has turned it there.
void releaseDialAt(float value) {
    // The value must be set before the event, because the level reads the dial when the drag ends.
    // The finger is put on elevatorDownZoom, not on elevatorRotator, and taken off again so that
    // later frames see the dial let go.
    LevelBase::stateSet(Level::elevatorRotator, value, true);
    Level::elevatorDownZoom->focused = true;
    dispatchEvent<Level>(InteractionEventType::DragEnd);
    Level::elevatorDownZoom->focused = false;
}

void enter(const Level::Code& code) {
    // A code holds indexes into hintPositions: {0, 0, 2, 2} lets go twice at hintPositions[0] and
    // twice at hintPositions[2]. No frame runs in between, so the dial has no time to run back
    // between two signs.
    for (int position : code) releaseDialAt(Level::hintPositions[std::size_t(position)]);
}

/// A pull of a lever to its end, let go there.
void pull(Element* lever) {
    LevelBase::stateSet(lever, 1, true);
    lever->focused = true;
    dispatchEvent<Level>(InteractionEventType::DragEnd);
    lever->focused = false;
}

class Level71Test : public testing::Test {
protected:
    Level71Test() {
        startLevel(71);
        // The start lamps light.
        runFor(1.1f);
    }

    static void toDial() {
        CameraControls::pushCamera(Level::camElevator2);
        runFor(2);
    }

    TempDataFolder folder;
};

TEST_F(Level71Test, TheSceneFillsTheTableInTheOrderOfTheSave) {
    EXPECT_EQ(CameraControls::elementCount, 284);
    const std::pair<int, const Element*> places[] = {
        {0, Level::camSecretAction}, {4, Level::note3},     {5, Level::note2},   {7, Level::p2Holder},
        {8, Level::p2b11},           {65, Level::p3Holder}, {162, Level::Cube},  {212, Level::p1HolderDown},
        {215, Level::p1b7},          {254, Level::Portal},  {283, Level::note1},
    };
    for (auto [place, element] : places) EXPECT_EQ(indexOf(element), place) << element->name;
    // The lists run by the numbers of their names, whatever order the table has.
    EXPECT_EQ(Level::p2bList.front(), Level::p2b1);
    EXPECT_EQ(Level::p3hList.back(), Level::p3h25);
    EXPECT_EQ(Level::camElevatorList, ElementList{Level::camElevator2});
    EXPECT_EQ(Level::camHintList, (ElementList{Level::camHint2, Level::camHint3}));
    EXPECT_EQ(Level::potList.front(), Level::pot6);
    EXPECT_EQ(Level::potList.back(), Level::pot67);
    EXPECT_EQ(Level::pot6_List.size(), 4u);
    EXPECT_EQ(Level::p1h7->gameObject->parent(), Level::p1b7->gameObject) << "a lamp sits in its stone";
}

TEST_F(Level71Test, TheCarStartsAtTheFirstLandingAndTheBlockIsWrittenSo) {
    EXPECT_EQ(CameraControls::getCurrentCamera(), Level::camElevator);
    EXPECT_EQ(Level::liftStop(), 1);
    for (std::string_view quest : Level::quests) EXPECT_TRUE(LevelBase::isQuestOpen(quest)) << quest;
    for (const ElementList& row : Level::phoneHints)
        for (const Element* lamp : row) EXPECT_FALSE(lamp->visible);
    EXPECT_EQ(Level::p1h7->current, 1) << "the start lamp is lit";
    EXPECT_EQ(Level::p1h1->current, 0);
    EXPECT_FALSE(Level::Portal->usable);

    const Bytes block = writtenBlock();
    // The fields read below take 1 + 4 + 4 + 4 + 7 * 4 = 41 bytes, and 5 more follow that are
    // counted here but not read. Two chosen signs add 8 bytes, which gives the 54 of the damage
    // test.
    ASSERT_EQ(block.size(), 46u);
    BinaryReader reader(block);
    EXPECT_EQ(reader.readByte(), 0) << "the portal level was not activated";
    EXPECT_EQ(reader.readInt32(), 0) << "no sign chosen";
    EXPECT_EQ(reader.readFloat(), -1);
    EXPECT_EQ(reader.readInt32(), 7);
    for (int slot = 0; slot < 7; ++slot) EXPECT_EQ(reader.readInt32(), -1);
}

TEST_F(Level71Test, EachBoardIsSolvedAlongItsArrowsAndGivesUpWhatItCovers) {
    struct Case {
        const ElementList& stones;
        const ElementList& lamps;
        std::vector<int> path;
        Element* const& cover;
    };
    // Paths are zero-based places in the lists: 6, 0, 2, 8 on the first board means p1b7, p1b1,
    // p1b3, p1b9.
    const Case cases[] = {
        {Level::p1bList, Level::p1hList, {6, 0, 2, 8}, Level::item1Hider},
        {Level::p2bList, Level::p2hList, {12, 4, 6, 2, 10}, Level::item3Hider},
        {Level::p3bList, Level::p3hList, {24, 22, 7, 9, 19, 16, 11, 10, 13, 3, 4, 0, 5}, Level::item2Hider},
    };
    for (const Case& board : cases) {
        for (int cell : board.path) {
            // A stone takes a press only once its lamp is more than half lit, so a wrong step in a
            // path stops here and not later as a board put back.
            ASSERT_GT(board.lamps[std::size_t(cell)]->current, 0.5f) << board.stones[std::size_t(cell)]->name;
            EXPECT_FALSE(LevelBase::wasStamped(board.cover));
            tapOn(board.stones[std::size_t(cell)]);
            runFor(0.6f);
        }
        EXPECT_TRUE(LevelBase::wasStamped(board.cover)) << board.stones.front()->name;
    }
    EXPECT_TRUE(solved(Level::Quest::Puzzle4));
    // A solved board answers no more.
    const float before = Level::p1b1->current;
    // p1b1 was pressed along the path and would go back to 0 if the board were reset, so an
    // unchanged value shows that this tap did nothing.
    tapOn(Level::p1b7);
    runFor(0.6f);
    EXPECT_EQ(Level::p1b1->current, before);
}

TEST_F(Level71Test, ADarkStoneOrOneTooSoonSendsTheBoardBackToItsStart) {
    tapOn(Level::p1b7);
    runFor(0.6f);
    tapOn(Level::p1b1);
    runFor(0.2f);
    // The first row lit by the last stone is not yet half lit: the tap puts the board back.
    tapOn(Level::p1b3);
    // Long enough for the stones to come back and the lamps to settle; lamp 6 is the start lamp,
    // p1h7, and has to be lit again.
    runFor(1.5f);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(Level::p1bList[i]->current, 0) << "stone " << i;
        EXPECT_EQ(Level::p1hList[i]->current, i == 6 ? 1 : 0) << "lamp " << i;
    }
    tapOn(Level::p1b7);
    runFor(0.6f);
    tapOn(Level::p1b5);
    runFor(1.5f);
    EXPECT_EQ(Level::p1b7->current, 0) << "a dark stone takes no press";
    EXPECT_EQ(Level::p1h4->current, 0);
}

TEST_F(Level71Test, FourSignsOnTheDialOpenWhatTheirWordOpensAndAWrongWordOnlyFades) {
    toDial();
    struct Case {
        Level::Code code;
        Element* const& opened;
    };
    const Case cases[] = {
        {Level::phoneSolution1, Level::elevator1HiderDoor},
        {Level::phoneSolution2, Level::elevator2HiderDoor},
        {Level::phoneSolution3, Level::hiderLeverElevator},
        {Level::phoneSolutionSecret, Level::note3Hider},
    };
    enter({0, 0, 2, 2});
    // A lamp's index in its row is not the sign's number: sign 0 lights index 1 of the first row,
    // and sign 2, entered third, lights index 0 of the third.
    EXPECT_TRUE(Level::phoneHints[0][1]->visible) << "the first sign lights its lamp in the first row";
    EXPECT_TRUE(Level::phoneHints[2][0]->visible);
    runFor(3);
    EXPECT_TRUE(Level::selectedPhoneHints.empty());
    for (const ElementList& row : Level::phoneHints)
        for (const Element* lamp : row) EXPECT_FALSE(lamp->visible);
    for (const Case& word : cases) EXPECT_FALSE(LevelBase::wasStamped(word.opened));

    for (const Case& word : cases) {
        enter(word.code);
        runFor(3);
        CameraControls::pushCamera(Level::camElevator2);
        runFor(2);
        EXPECT_TRUE(LevelBase::wasStamped(word.opened)) << word.opened->name;
    }
    EXPECT_TRUE(Level::note3->usable) << "the secret word has opened the niche";
    // A release just off a sign chooses nothing; just on it, it chooses it.
    releaseDialAt(Level::hintPositions[1] + 0.06f);
    EXPECT_TRUE(Level::selectedPhoneHints.empty());
    // The reach around a sign ends between 0.049 and 0.06 from its position. The release that
    // missed leaves nothing behind, so this one yields the single sign 1.
    releaseDialAt(Level::hintPositions[1] + 0.049f);
    EXPECT_EQ(Level::selectedPhoneHints, std::vector<int>{1});
}

TEST_F(Level71Test, LetGoTheDialRunsBackToItsRestAtAnEvenPace) {
    LevelBase::stateSet(Level::elevatorRotator, 0.3f, true);
    Loop::step();
    const float first = 0.3f - Level::elevatorRotator->current;
    Loop::step();
    // The first argument is the way covered in the second step, which must equal that of the
    // first: the dial starts back at full speed and does not ease in. With 60 steps to the second,
    // a step covers DialReturnSpeed / 60.
    EXPECT_NEAR(0.3f - first - Level::elevatorRotator->current, first, 1e-6f);
    EXPECT_NEAR(first, Level::DialReturnSpeed / 60, 1e-6f);
    runFor(1);
    EXPECT_EQ(Level::elevatorRotator->current, 0);
    LevelBase::stateSet(Level::elevatorRotator, 0.9f, true);
    runFor(1);
    EXPECT_EQ(Level::elevatorRotator->current, 0) << "past half it runs on round to its rest";
}

TEST_F(Level71Test, TheCarStopsAtTheFirstLandingUntilTheSecretLeverLetsItDownToTheFoot) {
    Level::leverElevator->focused = true;
    LevelBase::stateSet(Level::handle, 0.2f, true);
    runFor(2);
    EXPECT_EQ(Level::elevatorGo->current, Level::hotspot4[1].position);
    pull(Level::leverSecret);
    EXPECT_FALSE(solved(Level::Quest::SecretBasement)) << "its cover is still shut";
    Level::leverElevator->focused = false;
    // Opens the cover directly instead of entering phoneSolution3, the word that does it in the
    // dial test. The same pull that failed above then works.
    LevelBase::stampNow(Level::hiderLeverElevator, 1, 0);
    pull(Level::leverSecret);
    EXPECT_TRUE(solved(Level::Quest::SecretBasement));
    runFor(2);
    EXPECT_EQ(Level::liftStop(), 0);
    EXPECT_FALSE(LevelBase::wasStamped(Level::elevatorGo)) << "its run down is over";
    runFor(1);
    EXPECT_EQ(Level::elevatorGo->current, 0) << "and it stays at the foot";
}

TEST_F(Level71Test, KeysOpenTheirDoorAndComeBackAndATapOnAFilledSlotTakesItsKey) {
    for (Items key : {Items::Key1, Items::Key2}) CameraControls::takeItem(key, true, false);
    const auto holds = [](Items key) {
        return std::ranges::any_of(CameraControls::inventory, [key](const std::optional<Item>& item) {
            return item.has_value() && item->itemId == int(key);
        });
    };
    const auto use = [](Items key, Element* slot) {
        // Selects the place that holds the key before tapping the slot. If the key is not carried,
        // the selection stays as it was.
        for (int i = 0; i < int(CameraControls::inventory.size()); ++i)
            if (CameraControls::inventory[std::size_t(i)] &&
                CameraControls::inventory[std::size_t(i)]->itemId == int(key))
                CameraControls::selectedItemIndex = i;
        tapOn(slot);
    };
    use(Items::Key1, Level::itemLeftPlace);
    EXPECT_EQ(Level::keySlotCurrentKeys[0], int(Items::Key1));
    EXPECT_TRUE(Level::item1Placed->visible);
    EXPECT_FALSE(holds(Items::Key1));
    // A tap on the filled slot with the other key in hand gives the first one back, and leaves the slot empty.
    use(Items::Key2, Level::itemLeftPlace);
    EXPECT_EQ(Level::keySlotCurrentKeys[0], -1);
    EXPECT_FALSE(Level::item1Placed->visible);
    EXPECT_TRUE(holds(Items::Key1));
    EXPECT_TRUE(holds(Items::Key2));
    EXPECT_FALSE(LevelBase::wasStamped(Level::doorUp));

    use(Items::Key1, Level::itemLeftPlace);
    use(Items::Key2, Level::itemRight);
    // The door needs both slots filled, and it is stamped by the tap that fills the second, before
    // any frame has run.
    EXPECT_TRUE(LevelBase::wasStamped(Level::doorUp));
    EXPECT_FALSE(holds(Items::Key1));
    runFor(3);
    EXPECT_EQ(Level::keySlotCurrentKeys[0], -1);
    EXPECT_EQ(Level::keySlotCurrentKeys[1], -1);
    EXPECT_TRUE(holds(Items::Key1) && holds(Items::Key2)) << "both keys came back once the door stood open";
}

TEST_F(Level71Test, LeavingTheRotorRoomStopsItsRingsAndTheOpenDoorClosesItsQuest) {
    CameraControls::pushCamera(Level::camRotator);
    runFor(2);
    // Both rings start from the same value, so one step is enough to compare how fast they lose
    // it.
    Level::rotoauto1Rotation = Level::rotoauto2Rotation = 0.5f;
    Loop::step();
    EXPECT_LT(Level::rotoauto1Rotation, 0.5f) << "let go, the rings run down";
    EXPECT_GT(Level::rotoauto1Rotation, 0);
    EXPECT_GT(Level::rotoauto2Rotation, Level::rotoauto1Rotation) << "the outer ring runs down more slowly";
    CameraControls::pushCamera(Level::camPuzzle2);
    Loop::step();
    // Leaving the room sets the values to 0 in one step, where the rings let go above lost just a
    // part of their 0.5.
    EXPECT_EQ(Level::rotoauto1Rotation, 0);
    EXPECT_EQ(Level::rotoauto2Rotation, 0);
    EXPECT_FALSE(LevelBase::wasStamped(Level::interactDoor1));
    LevelBase::stampNow(Level::interactDoor1, 1, 0);
    // The quest is closed by an update that finds the door stamped, so a frame has to pass after
    // the stamp.
    Loop::step();
    EXPECT_TRUE(solved(Level::Quest::Circular));
}

TEST_F(Level71Test, ABlockComesBackAndADamagedOneIsRefused) {
    Level::selectedPhoneHints = {4, 1};
    Level::keySlotCurrentKeys[2] = int(Items::Key3);
    Level::dDoPhone = 2.5f;
    Level::phoneStampReset = false;
    Level::phoneStampDelay = LevelTime::time;
    const Bytes sound = writtenBlock();
    ASSERT_EQ(sound.size(), 54u);
    const auto damaged = [&](std::size_t offset, auto value) { return withValueAt(sound, offset, value); };
    // With two signs the layout is: count of signs at 1, signs at 5 and 9, a float at 13, count of
    // slots at 17, slots from 21. The third slot is thus at 21 + 2 * 4 = 29, where Key3 was put.
    for (const Bytes& bad : {
             damaged(1, 5),  // five signs
             damaged(5, 5),  // a sign the dial does not have
             damaged(17, 8), // eight key slots
             damaged(29, 3), // the portal key in a slot
         }) {
        BinaryReader reader(bad);
        SaveBlock block(reader);
        EXPECT_THROW(Level::fields(block), std::exception);
    }
    // Starting again puts the static members back, so the values checked below have to come from
    // the block.
    startLevel(71);
    LevelLogic<Level>::readBlock(sound);
    EXPECT_EQ(Level::selectedPhoneHints, (std::vector<int>{4, 1}));
    EXPECT_EQ(Level::keySlotCurrentKeys[2], int(Items::Key3));
    EXPECT_EQ(Level::dDoPhone, 2.5f);
    EXPECT_FALSE(Level::phoneStampReset);
}

} // namespace
} // namespace tolvane
