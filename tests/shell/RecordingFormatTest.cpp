/*
 * Checks reading and writing of hint recordings in a record-based binary format, against a stored
 * stream from another serializer and against streams put together by hand. sampleRecording is the
 * value the stored stream must give, and the writer is checked by reading its output back. refusal
 * turns the reader's DataError into text, so a test can name the reason it expects. HandMadeStream
 * writes single records, which allows orders, names and nesting that writeRecording would not
 * produce.
 */
#include "engine/io/Binary.h"
#include "shell/hints/Recording.h"
#include "tests/support/TempDataFolder.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

/// Written by another serializer of the format.
Bytes sampleStream() {
    return Files::read(testDataPath("hint-recording.bytes")).value();
}

// Key times are in 1/256 second, so 384 is 1.5 seconds, while the duration is in seconds. Tracks
// left out, such as the second object's position, must read as empty.
RecordingCompressed sampleRecording() {
    constexpr Quat Turned{0, 0.6f, 0, 0.8f};
    return {
        .data = {{.position = {{{-4, -6.25f, -0.5f}, 0}, {{4.375f, 2.5f, -1.125f}, 384}},
                  .rotation = {{Turned, 0}},
                  .meta = {{-76, 241, true, 0}, {512, 25, false, 384}}},
                 {.rotation = {{{0.5f, -0.5f, 0.5f, 0.5f}, 0}, {Turned, 384}},
                  .scale = {{{-4.125f, -2.875f, 7.875f}, 0}}},
                 {.position = {{{2.875f, 2.5f, -3.5f}, 0}}, .meta = {{-76, 157, true, 0}}}},
        .camera = {{{3.25f, 3.25f, 7.25f}, Turned, 0}, {{-5.5f, -1.875f, 4.75f}, Turned, 384}},
        .inventory = {{0, 255, 0}, {770, 1, 1}},
        .finger = {{{4.75f, -3.125f, 5.25f}, 0, 0}, {{6.25f, 0.875f, 3.5f}, 1, 0.5f}, {{3.25f, -7.875f, 7.875f}, 2, 1}},
        .duration = 3.5f,
    };
}

/// Empty when the stream reads.
std::string refusal(ByteView stream, std::size_t objectCount = 0) {
    // Only DataError is caught. Any other exception reaches the test, which is what the damage
    // test relies on.
    try {
        readRecording(stream, objectCount);
        return {};
    } catch (const DataError& error) {
        return error.what();
    }
}

/// Puts a stream together by hand, with classes that leave their members' types unsaid.
struct HandMadeStream : BinaryWriter {
    enum : std::uint8_t { Header = 0, ClassWithMembers = 3, Reference = 9, Null = 10, End = 11, ObjectArray = 16 };

    HandMadeStream() { record(Header, {1, -1, 1, 0}); }

    // A record is its type byte followed by 32-bit numbers: id and length for an array, the id
    // alone for a reference.
    void record(std::uint8_t type, std::initializer_list<int> numbers = {}) {
        writeByte(type);
        for (const int number : numbers) writeInt32(number);
    }

    // Writes only the class and its member names. The caller must then write the values in the
    // same order, and the reader has to know each type from the member's name.
    void object(int id, std::initializer_list<const char*> members) {
        record(ClassWithMembers, {id});
        writeString("Other.Name" + std::to_string(id));
        writeInt32(int(members.size()));
        for (const char* member : members) writeString(member);
        writeInt32(2);
    }
};

TEST(RecordingFormat, ReadsAnotherSerializersStream) {
    EXPECT_TRUE(readRecording(sampleStream(), 3) == sampleRecording());
}

TEST(RecordingFormat, WritesWhatItReadsAndDescribesItAsTheOtherSerializerDoes) {
    const Bytes written = writeRecording(sampleRecording());
    EXPECT_TRUE(readRecording(written) == sampleRecording());
    // Up to here the bytes must match the other serializer's exactly; what follows is checked only
    // by reading it back.
    constexpr std::size_t EndOfRoot = 0x16D;
    const Bytes sample = sampleStream();
    EXPECT_EQ(asText(written).substr(0, EndOfRoot), asText(sample).substr(0, EndOfRoot));
}

// The class names mean nothing and the members are out of their usual order. The camera array
// comes before the root that refers to it, and its position points ahead to object 8, whose 7, 6,
// 5 for z, y, x must read as {5, 6, 7}. Null tracks read as empty.
TEST(RecordingFormat, KnowsRecordsByTheirMembersAlone) {
    HandMadeStream stream;
    stream.record(stream.ObjectArray, {7, 1});
    stream.object(-1, {"timestamp", "rotation", "position"});
    stream.writeUInt16(384);
    stream.object(-2, {"x", "y", "z", "w"});
    for (const float component : {1, 2, 3, 4}) stream.writeFloat(component);
    stream.record(stream.Reference, {8});
    stream.object(1, {"duration", "camera", "data", "inventory", "finger"});
    stream.writeFloat(2);
    stream.record(stream.Reference, {7});
    for (int i = 0; i < 3; ++i) stream.record(stream.Null);
    stream.object(8, {"z", "y", "x"});
    for (const float component : {7, 6, 5}) stream.writeFloat(component);
    stream.record(stream.End);
    EXPECT_TRUE(readRecording(stream.bytes()) ==
                (RecordingCompressed{.camera = {{{5, 6, 7}, {1, 2, 3, 4}, 384}}, .duration = 2}));
}

TEST(RecordingFormat, RefusesWhatCannotBePlayed) {
    using testing::HasSubstr;
    EXPECT_THAT(refusal(sampleStream(), 4), HasSubstr("too few objects"));
    // writeRecording takes these without complaint; the reader is what refuses them. Each one
    // mends the fault of the one before, so the next check is reached.
    EXPECT_THAT(refusal(writeRecording({.duration = 1})), HasSubstr("no camera key"));
    EXPECT_THAT(refusal(writeRecording({.camera = {{}}})), HasSubstr("no duration"));
    EXPECT_THAT(refusal(writeRecording({.camera = {{}}, .duration = NaN})), HasSubstr("not finite"));
}

TEST(RecordingFormat, RefusesHostileStreams) {
    HandMadeStream foreign, deep, unfolding;
    foreign.object(1, {"command", "arguments"});
    EXPECT_THAT(refusal(foreign.bytes()), testing::HasSubstr("foreign class"));

    // Each array's only item is the next array, 99,999 deep. The reader must stop at a depth of
    // its own, before recursion uses up the stack.
    for (int id = 1; id < 100'000; ++id) deep.record(deep.ObjectArray, {id, 1});
    EXPECT_THAT(refusal(deep.bytes()), testing::HasSubstr("too deeply"));

    // Every object is the same one, and every key of its track is the same key.
    const auto repeat = [&](int arrayId, int itemId) {
        // 3000 objects with 3000 keys each unfold to 9,000,000 keys from 6000 references of 5
        // bytes, about 30 KB. The limit must therefore count keys as they unfold, not bytes of the
        // stream.
        constexpr int Length = 3000;
        unfolding.record(unfolding.ObjectArray, {arrayId, Length});
        for (int i = 0; i < Length; ++i) unfolding.record(unfolding.Reference, {itemId});
    };
    unfolding.object(1, {"duration", "camera", "inventory", "finger", "data"});
    unfolding.writeFloat(1);
    for (int i = 0; i < 3; ++i) unfolding.record(unfolding.Null);
    repeat(3, 4);
    unfolding.object(4, {"position", "rotation", "scale", "meta"});
    for (int i = 0; i < 3; ++i) unfolding.record(unfolding.Null);
    repeat(5, 6);
    unfolding.object(6, {"animateMaterialTo", "current", "visible", "timestamp"});
    // One key's values: two bytes for animateMaterialTo, one for current, one for visible and two
    // for timestamp.
    unfolding.writeBytes(Bytes(6));
    unfolding.record(unfolding.End);
    EXPECT_THAT(refusal(unfolding.bytes()), testing::HasSubstr("too many keys"));
}

TEST(RecordingFormat, DamageIsRefusedOrHarmless) {
    const Bytes sample = sampleStream();
    for (std::size_t at = 0; at < sample.size(); ++at) {
        // Every shortened stream must be refused, even one that lacks just its last byte.
        ASSERT_NE(refusal(ByteView(sample).first(at)), "") << at;
        for (const int change : {0x01, 0x08, 0x7F, 0xFF}) {
            Bytes changed = sample;
            changed[at] ^= std::uint8_t(change);
            // A changed byte may still give a readable recording, so the result is not checked,
            // only that nothing but DataError is thrown.
            ASSERT_NO_THROW(refusal(changed)) << at;
        }
    }
}

TEST(RecordingFormat, EncodesKeysByTruncating) {
    // 1.503 * 256 is 384.77, which rounding would make 385.
    EXPECT_EQ(timestampToUShort(1.503f), 384);
    // Times wrap after 256 seconds: 300 comes back as 300 - 256 = 44.
    EXPECT_EQ(timestampFromUShort(timestampToUShort(300)), 44);
    EXPECT_EQ(animateToToShort(-0.6f), -76);
    EXPECT_EQ(currentToByte(0.5f), 127);
    // Values above 1 are held at 255 instead of wrapping.
    EXPECT_EQ(currentToByte(7), 255);
    // Each item takes one byte, lowest first, stored as its number plus one so that 0 can mean
    // none (-1). 770 is 3 * 256 + 2, so the items are 1 and 2; item 0 in the sixth place adds 1 at
    // bit 40.
    EXPECT_EQ(ulongToItemArray(770), (RecordedItems{1, 2, -1, -1, -1, -1}));
    EXPECT_EQ(itemArrayToUlong({1, 2, -1, -1, -1, 0}), 770 + (1ull << 40));
}

} // namespace
} // namespace tolvane
