#include "levels/episode1/16/Level16.h"
#include "app/Game.h"
#include "engine/math/Random.h"
#include "engine/platform/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "tests/support/Damage.h"
#include "tests/support/LevelBlocks.h"
#include "tests/support/OnScreen.h"
#include "tests/support/Registered.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"
#include "tools/player/Sight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace tolvane {
namespace {

using Level = Level16;

TEST(Level16, ItsElementsStandInTheOrderOfTheSave) {
    const TempDataFolder folder;
    startLevel(16);
    EXPECT_EQ(CameraControls::elementCount, 312);
    EXPECT_EQ(indexOf(Level::note3), 0);
    EXPECT_EQ(indexOf(Level::pot9_3), 311);
    EXPECT_EQ(Level::sp1bList.front(), Level::sp1b2);
    EXPECT_EQ(Level::kindOf(Level::rsp5b4), "rs");
    EXPECT_EQ(Level::kindOf(Level::np2b2), "n");
    EXPECT_EQ(Level::kindOf(Level::p1b1), "");
}

// A tile is pressed by moving its object, and the picture must show it: it sinks visibly into its stand.
TEST(Level16, APressedTileSinksIntoItsStandAndComesOutAgain) {
    const TempDataFolder folder;
    startLevel(16);
    const Vec3 rest = Level::sp1b2->gameObject->position();
    Level::sp1b2->focused = true;
    Level::handleButtonInput(Level::p1, Level::p1OrigianlPositions, false);
    EXPECT_TRUE(Level::isPushed(Level::sp1b2, Level::p1OrigianlPositions[1]));
    EXPECT_GT(distance(Level::sp1b2->gameObject->position(), rest), 0.25f);
    Level::handleButtonInput(Level::p1, Level::p1OrigianlPositions, false);
    Level::sp1b2->focused = false;
    EXPECT_FALSE(Level::isPushed(Level::sp1b2, Level::p1OrigianlPositions[1]));
}

// The poses of a save come back as they were, and a pose that goes through the world and back loses its last digits:
// a tile at rest must not count as pressed after either, and a pressed one must stay pressed.
TEST(Level16, AfterARestoreTheTilesArePressedAsTheyWere) {
    const TempDataFolder folder;
    startLevel(16);
    Loop::step();
    for (Element* tile : {Level::sp1b2, Level::p1b6, Level::p8b4}) {
        tile->focused = true;
        Level::handleButtonInput(tile == Level::p8b4 ? Level::p8 : Level::p1,
                                 tile == Level::p8b4 ? Level::p8OrigianlPositions : Level::p1OrigianlPositions, false);
        tile->focused = false;
    }
    const Bytes save = levelSave(16);
    resumeLevel(16, save);
    Loop::step();
    int offRest = 0, roundTrips = 0;
    for (const Level::Board& board : Level::boards())
        for (std::size_t i = 0; i < board.tiles.size(); ++i) {
            Element* tile = board.tiles[i];
            const bool pressed = tile == Level::sp1b2 || tile == Level::p1b6 || tile == Level::p8b4;
            EXPECT_EQ(Level::isPushed(tile, board.rest[i]), pressed) << tile->name;
            if (pressed) continue;
            const Vec3 offset = tile->gameObject->localPosition() - board.rest[i];
            if (dot(offset, offset) >= 1e-10f) ++offRest;
            SceneObject& object = *tile->gameObject;
            object.setPosition(object.position());
            const Vec3 moved = object.localPosition() - board.rest[i];
            if (dot(moved, moved) >= 1e-10f) ++roundTrips;
            EXPECT_FALSE(Level::isPushed(tile, board.rest[i])) << tile->name;
        }
    std::printf("at rest, off their place by the engine's equality: %d after the restore, %d after a trip through the "
                "world\n",
                offRest, roundTrips);
}

// A full inventory refuses a pick-up: then it stays where it lies, and its quest stays open until it is taken.
TEST(Level16, APickUpThatAFullInventoryRefusesLeavesItsQuestOpen) {
    const TempDataFolder folder;
    startLevel(16);
    Player player;
    player.wait(1);
    // As though the eighth stand had let the bridge to the key's ledge down, and the player carried six sticks.
    Level::leftLeftZoom->usable = true;
    for (int slot = 0; slot < CameraControls::InventorySize; ++slot)
        CameraControls::takeItem(Level::Items::Stick, false, false);
    player.tap(Level::left1Zoom, Level::leftLeftZoom, Level::item_chestKeyPickup);
    EXPECT_TRUE(Level::item_chestKeyPickup->visible);
    EXPECT_TRUE(LevelBase::isQuestOpen(Level::Quest::GetKey));

    player.select(int(Level::Items::Stick));
    CameraControls::removeUsedItem();
    player.tap(Level::item_chestKeyPickup);
    EXPECT_FALSE(Level::item_chestKeyPickup->visible);
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::GetKey));
}

// A tapped pot breaks into shards that fall about its foot, out of its rising puff of dust, and stay there at their
// full size, so that the player sees what became of it.
TEST(Level16, ABrokenPotLeavesItsShardsLyingRoundItsFoot) {
    const TempDataFolder folder;
    startLevel(16);
    Player player;
    const Vec3 foot = Level::pot1->gameObject->position();
    std::vector<Vec3> sizes;
    for (const Element* shard : Level::pot1_List) sizes.push_back(shard->gameObject->worldScale());
    player.tap(Level::pot1);
    player.wait(4);
    for (std::size_t i = 0; i < Level::pot1_List.size(); ++i) {
        const SceneObject& shard = *Level::pot1_List[i]->gameObject;
        const Vec3 at = shard.position();
        EXPECT_TRUE(shard.activeInHierarchy()) << shard.name;
        EXPECT_NEAR(length(shard.worldScale()), length(sizes[i]), 0.01f * length(sizes[i])) << shard.name;
        EXPECT_LT(at.y - foot.y, 1) << shard.name << " lies on the ground";
        const float out = std::hypot(at.x - foot.x, at.z - foot.z);
        EXPECT_GT(out, 1) << shard.name << " lies round the pot's foot";
        EXPECT_LT(out, 4) << shard.name << " lies where the pot stood";
    }
}

std::vector<float> startOfTheTiles(std::uint64_t seed) {
    Random::shared() = Random(seed);
    Scenes::load(levelSceneName(16));
    Loop::applyLoads();
    Loop::step();
    std::vector<float> start;
    for (const Level::Board& board : Level::boards())
        for (const Element* tile : board.tiles) start.push_back(tile->current);
    return start;
}

// The tiles start at random from the game's own generator: one seed builds one start, every tile but a fixed one on
// a quarter of its own, and the fixed ones upright.
TEST(Level16, TheTilesStartFromTheGamesSeedOnQuarters) {
    const TempDataFolder folder;
    startLevel(16);
    std::set<float> seen;
    std::set<std::vector<float>> starts;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const std::vector<float> start = startOfTheTiles(seed);
        EXPECT_EQ(startOfTheTiles(seed), start) << seed;
        starts.insert(start);
        std::size_t i = 0;
        for (const Level::Board& board : Level::boards())
            for (const Element* tile : board.tiles) {
                const float at = start[i++];
                if (Level::isKind(tile, 'n')) {
                    EXPECT_EQ(at, 0) << tile->name;
                }
                EXPECT_EQ(at * 4, std::round(at * 4)) << tile->name;
                seen.insert(at);
            }
    }
    EXPECT_EQ(starts.size(), 6u);
    EXPECT_EQ(seen, (std::set<float>{0, 0.25f, 0.5f, 0.75f, 1}));
}

// The first bridge swings up beyond the handles' post, where the post's own view cannot see it: the view cuts away to
// the west, where the bridge is seen rising, and its stone is heard.
TEST(Level16, TheFirstBridgeIsSeenAndHeardAsItSwingsUp) {
    const TempDataFolder folder;
    startLevel(16);
    Player player;
    player.tap(Level::left1Zoom, Level::left2Zoom);
    player.slide(Level::puzzle1BridgeHandle1, Level::bridge1Answer[0]);
    player.slide(Level::puzzle1BridgeHandle2, Level::bridge1Answer[1]);
    bool cutAway = false, seenRising = false, heard = false;
    for (int frame = 0; frame < 4 * 60 && !Level::isAtEnd(Level::puzzle1Bridge); ++frame) {
        Loop::step();
        heard = heard || Level::puzzle1Bridge->soundSlide->isPlaying();
        if (!CameraControls::isActionCameraRunning()) continue;
        cutAway = true;
        const Vec3 bridge =
            CameraControls::mainCamera->worldToViewportPoint(Level::puzzle1Bridge->gameObject->position());
        const bool onScreen = bridge.z > 0 && bridge.x > 0.1f && bridge.x < 0.9f && bridge.y > 0.1f && bridge.y < 0.9f;
        seenRising = seenRising || (onScreen && Level::puzzle1Bridge->current > 0 && Level::puzzle1Bridge->current < 1);
    }
    EXPECT_FALSE(LevelBase::isQuestOpen(Level::Quest::OpenBridge1));
    EXPECT_TRUE(cutAway);
    EXPECT_TRUE(seenRising);
    EXPECT_TRUE(heard);
}

// A touch lands on what lies under the finger. From the west view the first stand beyond the cleft is out of reach,
// and a tap on it goes nowhere; the way to the handles' post is taken from its ring or from the post itself. From the
// foot of the stair the door's mark beside the stone of the rods leads up the stair, not to the stone.
TEST(Level16, ATapReachesTheWayUnderTheFingerAndNoOther) {
    const TempDataFolder folder;
    startLevel(16);
    Player player;
    player.tap(Level::left1Zoom);
    player.settle();
    const Vec3 eye = CameraControls::mainCamera->object().position();
    for (const Element* tile : Level::p1) {
        const Vec3 at = tile->gameObject->position();
        if (opaqueBetween(eye, at, tile->gameObject)) continue;
        EXPECT_FALSE(touchFinds(Level::left2Zoom, screenPointOf(at))) << tile->name;
    }
    EXPECT_TRUE(touchFinds(Level::left2Zoom, screenPointOf(Level::puzzle1BridgeHandle1->gameObject->position())));

    player.backTo(Level::camMain);
    player.tap(Level::frontStepsZoom);
    player.settle();
    const Vec3 mark = Level::stepsUpZoom->gameObject->position() + Vec3{0, 2.4f, 0};
    EXPECT_TRUE(touchFinds(Level::stepsUpZoom, screenPointOf(mark)));
}

/// Whether the accent parts of the element's object are drawn in their own colour now, not toned down.
bool showsAccent(const Element* element) {
    const Renderer& renderer = *element->gameObject->get<MeshRenderer>();
    bool any = false;
    for (int i = 0; i < renderer.materialCount(); ++i) {
        if (!renderer.sharedMaterial(i)->name.ends_with("Accent")) continue;
        any = true;
        if (renderer.material(i).color != Color::white) return false;
    }
    return any;
}

// The pass shows from afar stands, sockets and handles that only a closer view can reach: they keep their accent only
// where the player stands to touch them, and those of the view itself keep theirs.
TEST(Level16, OnlyWhatCanBeTouchedFromHereShowsTheAccent) {
    const TempDataFolder folder;
    startLevel(16);
    Player player;
    player.wait(1);
    for (const Element* far : {Level::p1b1, Level::handle1, Level::puzzle1BridgeHandle1})
        EXPECT_FALSE(showsAccent(far)) << far->name;
    for (const Element* near : {Level::rod1, Level::rod4, Level::rod3}) EXPECT_TRUE(showsAccent(near)) << near->name;
    EXPECT_TRUE(showsAccent(Level::rotButton1Placement)) << "a tap on the console leads to it";

    // From the west view a tap on the handles' post leads to them, and they keep their accent there.
    player.tap(Level::left1Zoom);
    player.wait(1);
    EXPECT_TRUE(showsAccent(Level::puzzle1BridgeHandle1));
    EXPECT_FALSE(showsAccent(Level::p1b1)) << "the first stand is two views away";
    player.tap(Level::left2Zoom);
    player.wait(1);
    EXPECT_TRUE(showsAccent(Level::puzzle1BridgeHandle1));
    EXPECT_FALSE(showsAccent(Level::rod1)) << "the altar's rods are out of reach from the west";
}

// The first bridge's handles and deck lead on as they look: once down, a tap on the deck goes over to the stand as
// its mark does, and from the west view the deck and the handles, up to the top of their grooves, lead to the post.
// The handles, which can change nothing more once the bridge is down, have lost their accent.
TEST(Level16, TheFirstBridgesHandlesAndDeckLeadOnFromAfar) {
    const TempDataFolder folder;
    startLevel(16);
    Player player;
    player.tap(Level::left1Zoom, Level::left2Zoom);
    player.slide(Level::puzzle1BridgeHandle1, Level::bridge1Answer[0]);
    player.slide(Level::puzzle1BridgeHandle2, Level::bridge1Answer[1]);
    player.waitUntil([] { return Level::isAtEnd(Level::puzzle1Bridge); }, "the first bridge is down");
    player.settle();
    // The deck shows beside the handles' post near its foot, on the side away from the post.
    const SceneObject& deck = *Level::puzzle1Bridge->gameObject;
    const Vec3 seen = deck.position() + deck.right() * 2.6f - deck.forward() * 5 + Vec3{0, 0.9f, 0};
    ASSERT_FALSE(opaqueBetween(CameraControls::mainCamera->object().position(), seen, &deck));
    EXPECT_TRUE(touchFinds(Level::puzzle1Zoom, screenPointOf(seen)));

    player.backTo(Level::camLeft1);
    player.wait(1);
    EXPECT_TRUE(touchFinds(Level::left2Zoom, screenPointOf(deck.position() + Vec3{0, 0.9f, 0})));
    for (const Element* handle : {Level::puzzle1BridgeHandle1, Level::puzzle1BridgeHandle2}) {
        EXPECT_FALSE(showsAccent(handle)) << handle->name;
        EXPECT_TRUE(touchFinds(Level::left2Zoom, screenPointOf(handle->gameObject->position()))) << handle->name;
    }
}

// A solved stand still answers a tap, but can open nothing more: its tiles lose their accent, where they are turning
// and seen from afar alike.
TEST(Level16, ASolvedStandsTilesTurnGrey) {
    const TempDataFolder folder;
    startLevel(16);
    Player player;
    player.tap(Level::left1Zoom, Level::left2Zoom);
    player.slide(Level::puzzle1BridgeHandle1, Level::bridge1Answer[0]);
    player.slide(Level::puzzle1BridgeHandle2, Level::bridge1Answer[1]);
    player.waitUntil([] { return Level::isAtEnd(Level::puzzle1Bridge); }, "the first bridge is down");
    player.tap(Level::puzzle1Zoom);
    player.wait(1);
    EXPECT_TRUE(showsAccent(Level::p1b1));
    // As though its figure had been pressed in: the stand's case opens.
    LevelBase::stampNow(Level::puzzle2BridgeKeyCover);
    player.wait(1);
    for (const Element* tile : {Level::p1b1, Level::sp1b2}) EXPECT_FALSE(showsAccent(tile)) << tile->name;
}

/// Whether the sign of this name, under the element's object, blinks on at some moment of the coming `seconds`.
bool blinksWithin(const Element* element, std::string_view sign, float seconds) {
    const SceneObject* shown = nullptr;
    for (const SceneObject* child : element->gameObject->children())
        if (child->name == sign) shown = child;
    if (!shown) return false;
    for (int frame = 0; frame < int(seconds * 60); ++frame) {
        if (shown->active()) return true;
        Loop::step();
    }
    return shown->active();
}

// What cannot follow the finger answers all the same. A grip dragged down against the foot of its groove blinks the
// arrowhead of the way that it can go, and not the other, and so does a tap on it; the key lever's socket, dragged
// before the key is in it, blinks a padlock.
TEST(Level16, WhatCannotMoveAnswersAGestureWithASign) {
    const TempDataFolder folder;
    startLevel(16);
    Player player;
    player.tap(Level::left1Zoom, Level::left2Zoom);
    player.settle();
    const Element* grip = Level::puzzle1BridgeHandle1;
    EXPECT_FALSE(blinksWithin(grip, "puzzle1BridgeHandle1WayUp", 0.5f));
    player.press(grip);
    player.moveBy({0, -3});
    EXPECT_EQ(grip->current, 0) << "the grip stands at the foot of its groove";
    EXPECT_TRUE(blinksWithin(grip, "puzzle1BridgeHandle1WayUp", 0.1f));
    EXPECT_FALSE(blinksWithin(grip, "puzzle1BridgeHandle1WayDown", 0.1f));
    player.release();
    player.wait(2);
    EXPECT_FALSE(blinksWithin(grip, "puzzle1BridgeHandle1WayUp", 0.1f)) << "the sign goes out again";
    player.tap(grip);
    EXPECT_TRUE(blinksWithin(grip, "puzzle1BridgeHandle1WayUp", 1));
    EXPECT_FALSE(blinksWithin(Level::puzzle1BridgeHandle2, "puzzle1BridgeHandle2WayUp", 0.5f));

    player.backTo(Level::camLeft1);
    player.tap(Level::frontLeverZoom);
    player.settle();
    player.press(Level::puzzle2BridgeKeyPlacement);
    player.moveBy({0, -3});
    EXPECT_TRUE(blinksWithin(Level::puzzle2BridgeKeyPlacement, "keySocketLocked", 0.1f));
    player.release();
}

TEST(Level16, ALoadRefusesWhatTheLevelCannotHaveWritten) {
    const TempDataFolder folder;
    startLevel(16);
    const Bytes fresh = writtenBlock<Level>();
    EXPECT_NO_THROW(readBlock<Level>(fresh));
    const auto with = [&](std::size_t offset, int value) { return withValueAt(fresh, offset, value); };
    // After the flag: the first stand's count, its first tile, then the count of its rest positions.
    const Bytes truncated(fresh.begin(), fresh.end() - 2);
    for (const Bytes& bad : {with(1, 24), with(1, 600), with(1, -1), with(5, indexOf(Level::camMain)),
                             with(5, indexOf(Level::p1b3)), with(105, 3), truncated}) {
        EXPECT_THROW(readBlock<Level>(bad), DataError);
    }
}

} // namespace
} // namespace tolvane
