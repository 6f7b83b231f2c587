#pragma once

#include "engine/io/Bytes.h"

#include <string>

namespace engine {

/// Reads little-endian values from memory that outlives it. Reading past the end throws DataError.
class BinaryReader {
public:
    explicit BinaryReader(ByteView bytes) : rest(bytes) {}
    explicit BinaryReader(Bytes&&) = delete;

    /// Any byte but zero is true.
    bool readBool();
    std::uint8_t readByte();
    std::int16_t readInt16();
    std::uint16_t readUInt16();
    std::int32_t readInt32();
    std::uint32_t readUInt32();
    std::int64_t readInt64();
    std::uint64_t readUInt64();
    float readFloat();
    double readDouble();
    /// A length of seven bits a byte, low bits first, and that many bytes of UTF-8.
    std::string readString();
    ByteView readBytes(std::size_t count);
    /// An int32 number of items, refused when it is negative or when that many items cannot follow.
    int readCount(std::size_t leastItemSize = 1);

    std::size_t remaining() const { return rest.size(); }
    bool atEnd() const { return rest.empty(); }

private:
    ByteView rest;
};

/// Writes into memory what BinaryReader reads.
class BinaryWriter {
public:
    void writeBool(bool value);
    void writeByte(std::uint8_t value);
    void writeInt16(std::int16_t value);
    void writeUInt16(std::uint16_t value);
    void writeInt32(std::int32_t value);
    void writeUInt32(std::uint32_t value);
    void writeInt64(std::int64_t value);
    void writeUInt64(std::uint64_t value);
    void writeFloat(float value);
    void writeDouble(double value);
    void writeString(std::string_view text);
    /// Without a length.
    void writeBytes(ByteView bytes);

    const Bytes& bytes() const { return written; }

private:
    Bytes written;
};

} // namespace engine
