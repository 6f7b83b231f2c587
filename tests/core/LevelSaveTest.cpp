/*
 * Tests how a level is saved when the loop pauses and restored when it is loaded again. One tap on
 * the fixture's key changes the quests, inventory, door, camera and block fields, so a restore has
 * something to prove in those parts of the file. A typical test plays, pauses to write the save,
 * reads or alters its bytes, then starts the level again and compares. After load the restore
 * still needs a step, while start returns with it done. The layout is spelled out by hand and also
 * reached into by offset, so both must change together.
 */
#include "engine/io/Binary.h"
#include "shell/EngineUtils.h"
#include "tests/support/LevelTest.h"

#include <bit>
#include <cstring>
#include <vector>

namespace tolvane {
namespace {

using Controls = CameraControls;

/// A key that opens a door when it is taken, and a second view.
class LevelSave : public LevelTest {
protected:
    static constexpr std::string_view quests[] = {"GetKey", "Leave"};
    // Six floats and the repeat mode make 28 bytes, nine floats and the skip count 40, eight bools
    // 8, and position, rotation and scale 12 + 16 + 12: 116 in all.
    static constexpr int ElementRecordSize = 116;

    LevelSave() {
        addCamera("camDoor", {0, 0, 10});
        addBox("door", {0, 0, 30}).frames = {{{0, 0, 30}, {}}, {{0, 8, 30}, {}}};
        addBox("key", {3, 0, 20});
        // Runs at each load. The two counters belong to the fixture and outlive a load, so unless
        // they were reset here, old values would look like restored ones.
        init = [this] {
            initQuests(quests, quests);
            initItems({"Key"}, {}, {element("key")});
            element("camDoor")->cameraType = CameraType::LookX100;
            taps = 0;
            lastTapped = nullptr;
        };
        onEvent = [this](InteractionEventType type) {
            if (type != InteractionEventType::Up || !element("key")->focused) return;
            ++taps;
            lastTapped = element("key");
            Controls::takeItem(0);
            solveQuest(QuestName("GetKey"));
            // The door moves on at 0.125 per second, slowly enough to be still under way when a
            // test saves.
            stampNow(element("door"), 0.125f);
            Controls::pushCamera(element("camDoor"));
        };
        // The same call writes and reads the block, so the order here is its layout: taps first,
        // then lastTapped as an element index.
        onFields = [this](SaveBlock& block) { block.fields(taps, lastTapped); };
    }

    // Leaves the level changed but writes no save; that takes a pause afterwards.
    void play() {
        start();
        tap(element("key"));
        settle();
        drag(Vec2{360, 900}, units(-1, 0));
    }
    void expectFreshLevel() {
        EXPECT_EQ(taps, 0);
        EXPECT_EQ(openQuests.size(), 2u);
        EXPECT_TRUE(element("key")->visible);
        EXPECT_FALSE(wasStamped(element("door")));
        EXPECT_FALSE(Controls::inventory[0]);
        EXPECT_EQ(Controls::getCurrentCamera(), element("camMain"));
    }
    // Needs an existing save, as value() throws or fails where there is none.
    Bytes stored() const { return Files::read(path).value(); }

    static void writeElementRecord(BinaryWriter& out, const Element& e) {
        for (float v : {e.displayed, e.current, e.target, e.commited, e.min, e.max}) out.writeFloat(v);
        out.writeInt32(int(e.repeatMode));
        for (float v : {e.stamp, e.currentAtStamp, e.direction, e.delay, e.animateMaterialTo, e.craneX, e.craneY,
                        e.slideStoppedTime, e.slideStartedTime})
            out.writeFloat(v);
        out.writeInt32(e.soundSkipPlays);
        for (bool v : {e.focused, e.hit, e.paused, e.usable, e.visible, e.breakable, e.dragPriority, e.invalidateLaser})
            out.writeBool(v);
        // Position and rotation go out in world space but the scale in local space, which matters
        // for elements with a parent.
        EngineUtils::writeVector3(out, e.gameObject->position());
        EngineUtils::writeQuaternion(out, e.gameObject->rotation());
        EngineUtils::writeVector3(out, e.gameObject->localScale());
    }
    // A record is 61 bytes: ten floats, a bool and five ints. index serves both as place in the
    // stack and as element number, which works because camMain is element 0 and camDoor element 1.
    static void writeCameraRecord(BinaryWriter& out, int index) {
        const Controls::EscapeCamera& c = Controls::cameraStack[index];
        for (float v : {c.axisX, c.axisY, c.commitedAxisX, c.commitedAxisY, c.timestamp, c.duration, c.delay,
                        c.transition, c.distance, c.distanceOriginal})
            out.writeFloat(v);
        out.writeBool(false);
        for (int v : {index, 1, index, 1, index}) out.writeInt32(v);
    }

    int taps = 0;
    Element* lastTapped = nullptr;
    const std::string path = Files::dataPath("Tolvane-LevelId171.save");
};

TEST_F(LevelSave, HasExactlyTheseBytes) {
    play();
    Loop::pause(true);

    BinaryWriter out;
    // File format 3, level version 1, then the level's block: one tap, and element 3, the key, as
    // lastTapped.
    for (int v : {3, 1, 1, 3}) out.writeInt32(v);
    out.writeFloat(LevelTime::time);
    // Only the open quest is stored. Its name takes a length byte and five letters, which puts the
    // element count at byte 30 and the first element at 34.
    out.writeInt32(1);
    out.writeString("Leave");
    out.writeInt32(4);
    const std::size_t beforeElements = out.bytes().size();
    for (const Element* each : Controls::registeredElements()) writeElementRecord(out, *each);
    // Guards the constant from which the damage test works out its offsets.
    ASSERT_EQ(out.bytes().size() - beforeElements, 4u * ElementRecordSize);
    out.writeInt32(2);
    // The count says two views, yet three records follow: the last repeats the top view.
    for (int index : {0, 1, 1}) writeCameraRecord(out, index);
    // The filled slot: a flag, item id 0, the pickup time and element 3.
    out.writeBool(true);
    out.writeInt32(0);
    out.writeFloat(Controls::inventory[0]->pickupTimestamp);
    out.writeInt32(3);
    out.writeBytes(Bytes(5, 0));
    EXPECT_EQ(stored(), out.bytes());
}

TEST_F(LevelSave, RestoresTheLevelWhereItWasLeft) {
    play();
    Loop::pause(true);
    const Bytes saved = stored();
    const float opened = element("door")->current;

    Loop::reset();
    load();
    step();
    Loop::pause(true);
    // Saving again right after the restore must give the same bytes, so whatever the file holds
    // has to survive the round trip.
    EXPECT_EQ(stored(), saved);

    wait(2);
    EXPECT_EQ(lastTapped, element("key"));
    // Two seconds at 0.125 per second add 0.25: the door carries on from where it was, neither
    // jumping nor starting over.
    EXPECT_NEAR(element("door")->current, opened + 0.25f, 1e-3f);
    EXPECT_FALSE(element("key")->gameObject->active());
    const SceneObject& camera = Controls::mainCamera->object();
    EXPECT_TRUE(isNear(camera.position(), {0, 0, 10}));
    // The turn comes from the drag in play, so the view's own angle was restored along with its
    // place.
    EXPECT_NEAR(camera.eulerAngles().y, 20, 0.1f);
    tapSlot(0);
    EXPECT_TRUE(usingItem(0));
    for (int twice = 0; twice < 2; ++twice) {
        tapBack();
        settle();
    }
    EXPECT_TRUE(isNear(camera.position(), {}, 0.05f));
}

TEST_F(LevelSave, ADamagedFileIsSetAsideAndTheLevelStartsFresh) {
    play();
    Loop::pause(true);
    const Bytes good = stored();
    // Byte offsets into the save. Versions take 8 bytes, the block 8 and the time 4, so quests
    // begin at 20; four records of 116 after byte 34 put the camera stack at 498.
    constexpr int LevelBlock = 8, Quests = 20, Elements = 34, Stack = Elements + 4 * ElementRecordSize;
    const auto patched = [&](int offset, int value) {
        Bytes bytes = good;
        std::memcpy(&bytes[offset], &value, sizeof value);
        return bytes;
    };
    // Counted from the end: id, pickup time and element take 12 bytes and the zeros after them 5.
    const int slot = int(good.size()) - 17;
    // Each case spoils one thing. With four elements, 3 is the highest valid index, so 4 is just
    // out of range, and a count of 3 no longer matches the level.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"cut short", Bytes(good.begin(), good.end() - 1)},
        {"element index", patched(LevelBlock + 4, -1)},
        {"quest count", patched(Quests, 0x7fffffff)},
        {"element count", patched(Elements - 4, 3)},
        {"not a number", patched(Stack - ElementRecordSize + 4, std::bit_cast<int>(NaN))},
        {"repeat mode", patched(Stack - ElementRecordSize + 24, 2)},
        {"stack count", patched(Stack, -1)},
        {"view without a camera", patched(Stack + 4 + 41, 4)},
        {"item id", patched(slot, 7)},
        {"item without an element", patched(slot + 8, 4)},
    };
    for (const auto& [fault, bytes] : cases) {
        SCOPED_TRACE(fault);
        Files::replace(path, bytes);
        load();
        step();
        // Pauses one step after the load. The failed restore must not be written out, so no file
        // may stand at path afterwards.
        Loop::pause(true);
        step(2);
        EXPECT_FALSE(Files::exists(path));
        EXPECT_EQ(Files::read(path + ".damaged"), bytes);
        expectFreshLevel();
    }
    // Only the case with the changed element count may log this; the others must fail for their
    // own reasons.
    EXPECT_EQ(log.count("Save has the wrong number of elements"), 1);
}

TEST_F(LevelSave, AWayBackThatTheLevelRewroteIsNoDamage) {
    start();
    tap(element("key"));
    settle();
    // Makes the way back differ from what pushCamera had set up. The restore must accept the
    // changed list and keep both views.
    Controls::cameraStack.back().viaBack = {element("camMain")};
    Loop::pause(true);
    start();
    ASSERT_EQ(Controls::cameraStack.size(), 2);
    tapBack();
    settle();
    EXPECT_EQ(Controls::getCurrentCamera(), element("camMain"));
}

// An older build's save cannot be read: it stays until the close, which writes the fresh start's over it.
TEST_F(LevelSave, AnOlderVersionIsRefusedAndReplacedAtTheClose) {
    play();
    Loop::pause(true);
    // Raises the version the level expects while the file stays as it was, which turns the save
    // just written into an older one.
    saveVersion = 2;
    start();
    expectFreshLevel();
    EXPECT_TRUE(log.contains("Save level file version mismatch disk: v1 engine v2"));
    EXPECT_TRUE(Files::exists(path));

    Loop::pause(true);
    const Bytes fresh = stored();
    ASSERT_GE(fresh.size(), 8u);
    BinaryReader versions(fresh);
    EXPECT_EQ(versions.readInt32(), 3);
    EXPECT_EQ(versions.readInt32(), 2);
    EXPECT_FALSE(Files::exists(path + ".damaged"));
}

// A level that still reads its older layouts restores an older build's save, its block told which layout it reads,
// and writes its own at the close.
TEST_F(LevelSave, AnOlderVersionIsReadWhereTheLevelStillReadsIt) {
    play();
    Loop::pause(true);
    saveVersion = 2;
    oldestSaveVersion = 1;
    std::vector<int> versionsRead;
    onFields = [this, &versionsRead](SaveBlock& block) {
        // The hook also runs when saving, so only the loading calls are noted.
        if (block.loading()) versionsRead.push_back(block.version());
        block.fields(taps, lastTapped);
    };
    start();
    EXPECT_EQ(versionsRead, std::vector<int>{1});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(lastTapped, element("key"));
    EXPECT_TRUE(wasStamped(element("door")));
    EXPECT_FALSE(log.contains("version mismatch"));

    Loop::pause(true);
    const Bytes written = stored();
    BinaryReader versions(written);
    EXPECT_EQ(versions.readInt32(), 3);
    EXPECT_EQ(versions.readInt32(), 2);
    start();
    // The second save was written in the level's current version, and for that the block reports
    // Newest instead of the number 2.
    EXPECT_EQ(versionsRead, (std::vector<int>{1, SaveBlock::Newest}));
}

// Below the oldest layout that a level reads, its save is refused as any older build's is.
TEST_F(LevelSave, AVersionOlderThanTheLevelStillReadsIsRefused) {
    play();
    Loop::pause(true);
    saveVersion = 3;
    oldestSaveVersion = 2;
    start();
    expectFreshLevel();
    EXPECT_TRUE(log.contains("Save level file version mismatch disk: v1 engine v3"));
    EXPECT_FALSE(Files::exists(path + ".damaged"));
}

// A version that no build has written is damage: the close must not write over the player's progress before it is kept.
TEST_F(LevelSave, AVersionThatNoBuildWroteIsKeptAsideBeforeTheClose) {
    play();
    Loop::pause(true);
    const Bytes good = stored();
    // Inverts one byte of a version, which is stored low byte first. At 0, 3 becomes 252; at 3,
    // the top byte turns from 0 to 255 and 3 becomes -16777213.
    const auto flipped = [&](int at) {
        Bytes bytes = good;
        bytes[at] = std::uint8_t(~bytes[at]);
        return bytes;
    };
    const std::pair<Bytes, const char*> cases[] = {
        {flipped(0), "Save level file version mismatch disk: v252 engine v3"},
        {flipped(3), "Save level file version mismatch disk: v-16777213 engine v3"},
        {flipped(4), "Save level file version mismatch disk: v254 engine v1"},
        {flipped(7), "Save level file version mismatch disk: v-16777215 engine v1"},
    };
    for (const auto& [bytes, logged] : cases) {
        SCOPED_TRACE(logged);
        // Removes what the case before set aside, so the file found below must come from this one.
        Files::remove(path + ".damaged");
        Files::replace(path, bytes);
        start();
        expectFreshLevel();
        EXPECT_TRUE(log.contains(logged));

        Loop::pause(true);
        EXPECT_EQ(Files::read(path + ".damaged"), bytes);
        const Bytes fresh = stored();
        // The first 8 bytes are the two versions, which must be right again; the rest differs
        // because the level began anew.
        EXPECT_EQ(Bytes(fresh.begin(), fresh.begin() + 8), Bytes(good.begin(), good.begin() + 8));
        EXPECT_NE(fresh, good);
    }
}

TEST_F(LevelSave, NothingIsWrittenBeforeTheRestoreOrAfterTheEnd) {
    play();
    Loop::pause(true);
    const Bytes saved = stored();
    load();
    // No step has run since load, so the restore is still to come. A write now would replace the
    // progress with an untouched level.
    Loop::pause(true);
    EXPECT_EQ(stored(), saved);

    wait(1);
    Controls::finishLevel();
    // The level has ended but its save is still on disk, and this pause must not write the ended
    // state over it.
    Loop::pause(true);
    EXPECT_EQ(stored(), saved);
}

TEST_F(LevelSave, AFailedWriteIsReportedAndThePlayerSaveStillFlushed) {
    play();
    // Makes a folder where the save should go, so the write has to fail. This works because play
    // has not written a file there.
    Files::makeFolders(path + "/in the way");
    // Removed first, so that finding it afterwards proves saveLevel went on to flush it despite
    // the failure.
    Files::remove(Files::dataPath(PlayerSave::FileName));
    EXPECT_FALSE(Controls::saveLevel());
    EXPECT_TRUE(log.contains("File write failed: " + path));
    EXPECT_TRUE(Files::exists(Files::dataPath(PlayerSave::FileName)));
}

TEST_F(LevelSave, ASecretLevelIsRestoredOnlyByKey) {
    start(193);
    tap(element("key"));
    hitKey(Key('U'));
    start(193);
    expectFreshLevel();
    // The second restore must replace the first: the slot ends up with one child, not two.
    for (int twice = 0; twice < 2; ++twice) hitKey(Key('I'));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(Controls::inventorySlotPositions[0]->children().size(), 1u);
}

TEST_F(LevelSave, AMoveThatWaitsForACloseUpAndANoteInFlightAreNotLost) {
    addBox("note1", {-3, 0, 20});
    start();
    tap(element("note1"));
    Controls::showActionCamera(element("camDoor"), 2);
    // While the close-up runs this move only waits, so the save has to carry the waiting move as
    // well as the current view.
    Controls::replaceCamera(element("camDoor"));
    step(5);
    Loop::pause(true);
    start();
    EXPECT_EQ(Controls::getCurrentCamera(), element("camDoor"));
    EXPECT_FALSE(element("note1")->visible);
}

TEST_F(LevelSave, AWayBackThatWaitsForACloseUpIsNotLost) {
    start();
    Controls::pushCamera(element("camDoor"));
    settle();
    ASSERT_EQ(Controls::getCurrentCamera(), element("camDoor"));
    Controls::showActionCamera(element("camMain"), 2);
    Controls::popCamera();
    // Five steps are far too short for the two-second close-up to finish.
    step(5);
    ASSERT_EQ(Controls::getCurrentCamera(), element("camDoor")) << "the way back waits";
    Loop::pause(true);
    start();
    EXPECT_EQ(Controls::getCurrentCamera(), element("camMain"));
}

TEST_F(LevelSave, AChildRegisteredBeforeItsParentIsRestoredInPlace) {
    addBox("cart", {});
    // The key was registered before the cart, so its record comes first in the save although the
    // cart is its parent.
    init = [] { element("key")->gameObject->setParent(element("cart")->gameObject); };
    start();
    element("cart")->gameObject->setPosition({10, 0, 0});
    Loop::pause(true);
    start();
    // The key stood at x = 3 and moved 10 with the cart. Placing the key at 13 first and then
    // moving the cart would carry it on to 23.
    EXPECT_TRUE(isNear(element("key")->gameObject->position(), {13, 0, 20}));
}

TEST(SaveBlock, ReadsOnlyArraysThatFit) {
    using Read = void (*)(SaveBlock&);
    // Stored as a count and then the places, which must be 0, 1 and 2 in some order.
    const Read permutation = [](SaveBlock& block) {
        int places[] = {0, 1, 2};
        block.permutation(places);
    };
    // Stored as rows, columns and then the cells, each of which must lie from 0 to 4.
    const Read grid = [](SaveBlock& block) {
        int cells[1][2] = {};
        block.grid(cells, [&](int& cell) { block.index(cell, 5); });
    };
    // A count of -1 is accepted as an array that is not there, but -2 is not. The grid stored as 2
    // by 1 has the right number of cells and still fails, because its shape differs.
    const struct {
        Read read;
        std::vector<int> stored;
        bool sound;
    } cases[] = {
        {permutation, {3, 2, 0, 1}, true},
        {permutation, {-1}, true},
        {permutation, {3, 2, 2, 1}, false},
        {permutation, {4, 0, 1, 2, 3}, false},
        {permutation, {-2}, false},
        {grid, {1, 2, 4, 0}, true},
        {grid, {-1, -1}, true},
        {grid, {2, 1, 4, 0}, false},
        {grid, {1, 2, 5, 0}, false},
    };
    for (const auto& [read, stored, sound] : cases) {
        SCOPED_TRACE(testing::PrintToString(stored));
        BinaryWriter writer;
        for (const int value : stored) writer.writeInt32(value);
        BinaryReader reader(writer.bytes());
        SaveBlock block(reader);
        if (sound) {
            read(block);
            // An accepted array must also be read to its last value, or whatever follows it in a
            // save would be read from the wrong place.
            EXPECT_TRUE(reader.atEnd());
        } else {
            EXPECT_THROW(read(block), DataError);
        }
    }
}

} // namespace
} // namespace tolvane
