/*
 * Checks level 41 in two ways. The rules for the keypad, the handles and the saved times run on
 * bare values: BareLevel points the level's static fields at plain elements, the test sets their
 * values and calls the level's own functions, with no frames run. The tutorial is checked by
 * playing the whole level on several screen sizes while InletHands watches the hints. The fields
 * that BareLevel fills point into it, so it has to outlive each use of them in the test.
 */
#include "levels/episode3/41/Level41.h"
#include "core/SaveBlock.h"
#include "engine/io/Binary.h"
#include "engine/platform/Screen.h"
#include "tests/support/LevelLogic.h"
#include "tests/support/SaveBlocks.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TutorialHands.h"
#include "tools/dev/Play.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string_view>

namespace tolvane {
namespace {

using Level = Level41;

/// The level's elements as bare values, with no scene behind them: enough for the rules that read and stamp values.
struct BareLevel {
    BareLevel() {
        // The level's fields keep raw pointers to these elements. A deque leaves its elements
        // where they are as it grows at the end, whereas a growing vector would move them and
        // leave the earlier fields dangling.
        for (const Binding& binding : Level::bindings) *binding.field = &elements.emplace_back();
        // The lists copy the pointers held by the fields, so they can be filled only once the
        // bindings have been given their elements.
        Level::pList = {Level::p1, Level::p2, Level::p3, Level::p4, Level::p5, Level::p6, Level::p7, Level::p8};
        Level::p1_List = {Level::p1_1, Level::p1_2, Level::p1_3, Level::p1_4,
                          Level::p1_5, Level::p1_6, Level::p1_7, Level::p1_8};
        LevelBase::initQuests(Level::quests, Level::quests);
        for (Element* zone : {Level::handleLeftZoom, Level::handleRightZoom, Level::handleLeft, Level::handleRight})
            zone->usable = true;
    }

    std::deque<Element> elements;
};

void lay(const ElementList& buttons, const Level::Mask& figure, int odd = -1, float oddValue = 0) {
    // The buttons are put exactly at 0 or 1, as the figure says. The odd button is overwritten
    // afterwards, and an index of -1 means that there is none.
    for (std::size_t j = 0; j < buttons.size(); ++j) buttons[j]->current = float(figure[j]);
    if (odd >= 0) buttons[std::size_t(odd)]->current = oddValue;
}

// The size is asserted first because the places below reach 96, the last of 97, and reading past
// the end of the bindings would be undefined.
TEST(Level41, TheSaveKeepsTheSceneInItsOrder) {
    // The per-level save stores elements by their places, so these places are part of its format.
    ASSERT_EQ(Level::bindings.size(), 97u);
    const std::pair<std::size_t, std::string_view> places[] = {
        {0, "camGateAction"},
        {5, "pillarRotator.columnRight.holderRight2.p1_1"},
        {14, "pillarRotator.columnRight.holderRight.p8"},
        {21, "pillarRotator.columnRight.holderRight.p1"},
        {25, "pot07.pot07_3"},
        {63, "drawer.item_portalKey"},
        {84, "Empty.doorEntrance"},
        {96, "note1"},
    };
    for (const auto& [place, path] : places) EXPECT_EQ(Level::bindings[place].path, path) << place;
}

// In each table the two rows must add up to 1 at each of the eight buttons: where one row has a 1
// the other has a 0. This checks the tables alone; that the keypad accepts both rows is tested
// next.
TEST(Level41, EachFigureIsAcceptedAsItStandsAndAsItsNegative) {
    for (std::span<const Level::Mask> table :
         {std::span<const Level::Mask>(Level::correctMasks), std::span<const Level::Mask>(Level::secretMask1),
          std::span<const Level::Mask>(Level::secretMask2)})
        for (std::size_t j = 0; j < 8; ++j) EXPECT_EQ(table[0][j] + table[1][j], 1) << j;
}

TEST(Level41, TheKeypadKnowsItsFiguresOnlyAtRest) {
    const BareLevel level;
    // The laid figure is a reference into the level's own tables, so a case follows a change of
    // the figure by itself.
    struct Case {
        const char* what;
        const Level::Mask& laid;
        int odd;
        float oddValue;
        bool doors, pillar;
    };
    const Case cases[] = {
        {"the doors' figure", Level::correctMasks[0], -1, 0, true, false},
        {"its negative", Level::correctMasks[1], -1, 0, true, false},
        {"the pillar's figure", Level::secretMask1[0], -1, 0, false, true},
        {"the pillar's negative", Level::secretMask1[1], -1, 0, false, true},
        {"the doors' figure with a button on its way", Level::correctMasks[0], 3, 0.5f, false, false},
        {"the doors' figure with a button just short of home", Level::correctMasks[0], 0, 0.9f, false, false},
        {"the doors' figure with a button just off the start", Level::correctMasks[0], 1, 0.1f, false, false},
    };
    // Each layout is tried against both tables, so a figure that opened the wrong thing would fail
    // too. The odd values 0.9 and 0.1 would become 1 and 0 if the check rounded, and it must
    // refuse them.
    for (const Case& c : cases) {
        lay(Level::pList, c.laid, c.odd, c.oddValue);
        EXPECT_EQ(Level::checkButtons(Level::pList, Level::correctMasks), c.doors) << c.what;
        EXPECT_EQ(Level::checkButtons(Level::pList, Level::secretMask1), c.pillar) << c.what;
    }
}

// Puts the handle just past the catch at 0.5 and reports a drag still under way, not its end: the
// block has to rise while the finger is still down. The handler is not told which handle moved and
// has to find it from the values.
void pull(Element* handle) {
    handle->current = 0.6f;
    Level::onDrag(InteractionEventType::Drag);
}

// Together with the next test this gives the whole rule: the left block by itself opens the zone
// over the ice, the right one by itself does not, and the temple and the end of the quest need
// both.
TEST(Level41, TheWayOverTheIceOpensOnlyWithBothBlocksUpAndTheLeftOneFirstOpensTheIce) {
    const BareLevel level;
    pull(Level::handleRight);
    EXPECT_TRUE(LevelBase::wasStamped(Level::iceBlock2));
    EXPECT_FALSE(Level::overBridgeZoom->usable) << "the right block alone leaves the ice out of reach";
    EXPECT_FALSE(Level::handleRightZoom->usable);
    EXPECT_TRUE(LevelBase::isQuestOpen(Level::Quest::RaiseBridge));

    pull(Level::handleLeft);
    EXPECT_TRUE(LevelBase::wasStamped(Level::iceBlock1));
    EXPECT_TRUE(Level::overBridgeZoom->usable);
    EXPECT_TRUE(Level::templeZoom->usable);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::RaiseBridge));
}

TEST(Level41, OneHandleLeavesTheTempleOutOfReach) {
    const BareLevel level;
    // The catch is strict: exactly 0.5 raises nothing, and the 0.6 of pull() does.
    Level::handleLeft->current = 0.5f;
    Level::onDrag(InteractionEventType::Drag);
    EXPECT_FALSE(LevelBase::wasStamped(Level::iceBlock1)) << "half way is not yet past the catch";
    // The left handle is pulled twice on purpose. Two pulls of one handle must not pass for both
    // handles, so the temple stays closed.
    pull(Level::handleLeft);
    pull(Level::handleLeft);
    EXPECT_TRUE(Level::overBridgeZoom->usable);
    EXPECT_FALSE(Level::templeZoom->usable);
    EXPECT_TRUE(LevelBase::isQuestOpen(Level::Quest::RaiseBridge));
}

// The parameters are floats so that literals such as -3 and 0 reach blockFrom() as floats and not
// as integers.
Bytes levelBlock(float inInventory, float selected) {
    return blockFrom(inInventory, selected);
}

TEST(Level41, ALevelBlockWithTimesThatTheGameCannotWriteIsRefused) {
    // NaN needs a case of its own, since it compares false with everything and would pass a plain
    // test for values below zero. Between them the bad values sit in both fields.
    for (const Bytes& bad : {levelBlock(-3, 0), levelBlock(0, NAN), levelBlock(INFINITY, 1)})
        EXPECT_THROW(LevelLogic<Level>::readBlock(bad), DataError);
    // A good block must be read into the two fields and written back byte for byte, so reading and
    // writing keep the same order.
    LevelLogic<Level>::readBlock(levelBlock(0, 12.5f));
    EXPECT_EQ(Level::itemInInventoryTime, 0);
    EXPECT_EQ(Level::itemSelectedTime, 12.5f);
    EXPECT_EQ(LevelLogic<Level>::writtenBlock(), levelBlock(0, 12.5f));
}

/// The frozen inlet teaches a drag down on the gate, a drag to each side on the handles, the left one first, and the
/// key carried to its socket.
struct InletHands : TutorialHands {
    // Each hint is tied to the object it teaches: where the hand starts, how far it moves and the
    // direction of the gesture. The positions are read from the live scene on each call, so this
    // needs a started level and not a BareLevel.
    void watch() override {
        hand(InGameUI::tutorialDragDown, Level::doorEntrance->gameObject->position() + Level::DragDownHintFrom,
             Level::DragDownHintMove, "the gate", {0, -1});
        hand(InGameUI::tutorialDragLeft, Level::handleLeft->gameObject->position() + Level::DragLeftHintFrom,
             Level::DragLeftHintMove, "the left handle", {-1, 0});
        hand(InGameUI::tutorialDragRight, Level::handleRight->gameObject->position() + Level::DragRightHintFrom,
             Level::DragRightHintMove, "the right handle", {1, 0});
        // Counts the times when both handles' hands show together. The test expects none, because
        // the left handle is taught before the right one.
        if (shows(InGameUI::tutorialDragLeft) && shows(InGameUI::tutorialDragRight)) ++bothHandsAtOnce;
        pulse(InGameUI::tutorialPlaceKey, Level::portalKeyHit->gameObject->position(), "the key's socket");
        firstSlot();
    }

    int bothHandsAtOnce = 0;
};

TEST(Level41, TheTutorialsHandsShowEachGestureOnWhatItMovesOnEveryScreen) {
    // The shapes run from narrow to wide, with width to height of 0.45, 0.5625 and 0.75. Folder
    // and watcher are made anew in each pass, so no save or count carries over from one screen to
    // the next.
    for (Vec2 size : {Vec2{720, 1280}, Vec2{720, 1600}, Vec2{960, 1280}}) {
        const TempDataFolder folder;
        Screen::resize(int(size.x), int(size.y));
        InletHands watcher;
        const PlayResult result = playLevel(41, {.observer = &watcher});
        EXPECT_TRUE(result.won) << result.report;
        // These names must match the labels used in watch(), as the counts are looked up by them.
        // The check for more than zero keeps a hint that never appeared from passing unnoticed.
        for (const char* taught :
             {"the gate", "the left handle", "the right handle", "the key's socket", "the first slot"})
            EXPECT_GT(watcher.seen[taught], 0) << taught << " at " << size.x << "x" << size.y;
        EXPECT_EQ(watcher.bothHandsAtOnce, 0) << "the right handle's hand waits for the left handle";
    }
    // The screen size is shared by the whole process, so it is put back for the tests that run
    // afterwards.
    Screen::resize(720, 1280);
}

} // namespace
} // namespace tolvane
