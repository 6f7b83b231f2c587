#include "tools/player/Takes.h"
#include "engine/platform/Loop.h"
#include "levels/common/Gestures.h"
#include "levels/episode2/27/Level27.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

using Level = Level27;

/// The watch over a touch on `touched` that takes a block as `take` does it.
std::optional<std::string> faultOf(Element* touched, const std::function<void()>& take) {
    CameraControls::focusObject = touched;
    const TakeWatch watch;
    take();
    return watch.fault();
}

// The ravine's blocks are six of one item. A take that hides another block than the one touched leaves that one to be
// taken again; a slot that stays for the next block is right once the block in it has gone; a touch that takes
// nothing is no take.
TEST(Takes, WhatATouchTakesMustLeaveWithIt) {
    const TempDataFolder folder;
    startLevel(27);
    const auto listed = [] { CameraControls::takeItem(Level::Items::BlockKey); };
    EXPECT_TRUE(faultOf(Level::item_keyPiece3, listed)) << "the first block leaves in the third one's place";
    EXPECT_FALSE(faultOf(Level::item_keyPiece5,
                         [] { CameraControls::takeItem(Level::item_keyPiece5, Level::Items::BlockKey); }));

    Level::item_rotatorPlaced1->visible = true;
    Level::item_rotatorPlaced2->visible = true;
    Loop::step();
    EXPECT_FALSE(faultOf(Level::bridgeSpinner1, [] {
        CameraControls::takeItem(Level::item_rotatorPlaced1, Level::Items::BlockKey);
    })) << "the slot stays, and its block has gone";
    EXPECT_TRUE(faultOf(Level::bridgeSpinner1, [] {
        CameraControls::takeItem(Level::item_rotatorPlaced2, Level::Items::BlockKey);
    })) << "the block taken stood in another slot";
    EXPECT_FALSE(faultOf(Level::item_keyPiece6, [] {}));

    // What a touch gives for a block that it used up is an exchange, as a bucket comes back empty from the bed it
    // watered: the place wants another block before it gives again.
    ASSERT_TRUE(putAway(Level::Items::BlockKey) || CameraControls::takeItem(Level::Items::BlockKey));
    CameraControls::takeItem(Level::Items::BlockKey);
    EXPECT_FALSE(faultOf(Level::item_keyPiece3, [listed] {
        putAway(Level::Items::BlockKey);
        listed();
    })) << "the block in hand was used up for the one given";
}

} // namespace
} // namespace tolvane
