/*
 * Turns numbers and texts into bytes and back. BinaryReader takes values off the front of a view,
 * and each read ends up in readBytes and its one bounds check; BinaryWriter appends to its own
 * buffer. Nothing in the data tells types apart, so values must be read in the order and with the
 * types in which they were written.
 */
#include "engine/io/Binary.h"

#include <bit>
#include <cstring>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "Values are copied as they lie in memory");

constexpr int BitsPerLengthByte = 7;
constexpr int MaxLengthBytes = 5;
constexpr std::uint8_t MoreFollows = 0x80;

template <class T>
T readValue(BinaryReader& reader) {
    // Copied rather than cast, because a value may start at an address that does not suit its
    // type.
    T value;
    std::memcpy(&value, reader.readBytes(sizeof value).data(), sizeof value);
    return value;
}

template <class T>
void writeValue(BinaryWriter& writer, T value) {
    writer.writeBytes({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
}

} // namespace

bool BinaryReader::readBool() {
    return readByte() != 0;
}
std::uint8_t BinaryReader::readByte() {
    return readValue<std::uint8_t>(*this);
}
std::int16_t BinaryReader::readInt16() {
    return readValue<std::int16_t>(*this);
}
std::uint16_t BinaryReader::readUInt16() {
    return readValue<std::uint16_t>(*this);
}
std::int32_t BinaryReader::readInt32() {
    return readValue<std::int32_t>(*this);
}
std::uint32_t BinaryReader::readUInt32() {
    return readValue<std::uint32_t>(*this);
}
std::int64_t BinaryReader::readInt64() {
    return readValue<std::int64_t>(*this);
}
std::uint64_t BinaryReader::readUInt64() {
    return readValue<std::uint64_t>(*this);
}
float BinaryReader::readFloat() {
    return readValue<float>(*this);
}
double BinaryReader::readDouble() {
    return readValue<double>(*this);
}

std::string BinaryReader::readString() {
    // Five bytes of seven bits give up to 35 bits, which would not fit in 32.
    std::uint64_t length = 0;
    for (int i = 0; i < MaxLengthBytes; ++i) {
        const std::uint8_t byte = readByte();
        // For 0xAC 0x02 the first byte gives 44 and the second 2 << 7 = 256, together 300.
        length |= std::uint64_t(byte & ~MoreFollows) << (i * BitsPerLengthByte);
        if (!(byte & MoreFollows)) return std::string(asText(readBytes(length)));
    }
    throw DataError("The length of a text does not end");
}

ByteView BinaryReader::readBytes(std::size_t count) {
    // Checked before rest changes, so a refused read takes nothing. The view returned points into
    // the reader's source memory.
    if (count > rest.size()) throw DataError("The data ends early");
    const ByteView bytes = rest.first(count);
    rest = rest.subspan(count);
    return bytes;
}

int BinaryReader::readCount(std::size_t leastItemSize) {
    const int count = readInt32();
    // Stops a damaged count before a caller makes room for it. With 39 bytes left, 10 items of at
    // least 4 bytes are refused, since 40 > 39.
    if (count < 0 || std::size_t(count) * leastItemSize > rest.size())
        throw DataError("The data cannot hold " + std::to_string(count) + " items");
    return count;
}

void BinaryWriter::writeBool(bool value) {
    writeByte(value);
}
void BinaryWriter::writeByte(std::uint8_t value) {
    writeValue(*this, value);
}
void BinaryWriter::writeInt16(std::int16_t value) {
    writeValue(*this, value);
}
void BinaryWriter::writeUInt16(std::uint16_t value) {
    writeValue(*this, value);
}
void BinaryWriter::writeInt32(std::int32_t value) {
    writeValue(*this, value);
}
void BinaryWriter::writeUInt32(std::uint32_t value) {
    writeValue(*this, value);
}
void BinaryWriter::writeInt64(std::int64_t value) {
    writeValue(*this, value);
}
void BinaryWriter::writeUInt64(std::uint64_t value) {
    writeValue(*this, value);
}
void BinaryWriter::writeFloat(float value) {
    writeValue(*this, value);
}
void BinaryWriter::writeDouble(double value) {
    writeValue(*this, value);
}

void BinaryWriter::writeString(std::string_view text) {
    std::size_t length = text.size();
    // A length of 300 goes out as 0xAC, its low seven bits with the mark, then as 300 >> 7 = 2
    // without it. The cast drops the higher bits.
    for (; length >= MoreFollows; length >>= BitsPerLengthByte) writeByte(std::uint8_t(length | MoreFollows));
    writeByte(std::uint8_t(length));
    writeBytes(asBytes(text));
}

void BinaryWriter::writeBytes(ByteView bytes) {
    for (const std::uint8_t byte : bytes) written.push_back(byte);
}

} // namespace engine
