#pragma once

#include "engine/io/Binary.h"
#include "shell/EngineNames.h"

#include <deque>
#include <unordered_map>

/// As much of the serialization format MS-NRBF as plain records and arrays of them need.
namespace tolvane::nrbf {

/// The primitives carry the format's own codes.
enum class Kind : std::uint8_t { Object = 0, Boolean = 1, Byte = 2, Int16 = 7, Single = 11, UInt16 = 14, UInt64 = 16 };

struct Member {
    std::string name;
    Kind kind = Kind::Object;
    std::string className; ///< Of an object.
};

struct Class {
    std::string name;
    std::vector<Member> members;
};

/// A primitive, a record or an array, or a reference to one of the last two. A null has no object and no reference.
struct Value {
    Kind kind = Kind::Object;
    std::int32_t reference = 0;
    std::uint64_t bits = 0;
    const struct Object* object = nullptr;
};

struct Object {
    const Class* type = nullptr; ///< None for an array.
    std::vector<Value> values;

    /// Throws DataError when there is no such member.
    const Value& member(std::string_view name) const;
};

/// The objects of a stream. It takes memory in proportion to the stream's length, whatever that claims.
class Document {
public:
    /// Throws DataError for a malformed stream and for a class whose member names are not those of a known one.
    Document(ByteView stream, std::span<const Class* const> knownClasses);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    Value root() const { return {.reference = rootId}; }
    /// None for a null. Throws DataError for a primitive and for a reference that leads nowhere.
    const Object* resolve(const Value& value) const;

private:
    class Parser;

    std::int32_t rootId = 0;
    std::deque<Class> classes;
    std::deque<Object> objects;
    std::unordered_map<std::int32_t, const Object*> objectsById;
};

/// Writes a stream. The root record comes first; a record's members and an array's items follow their beginning.
class Writer {
public:
    explicit Writer(std::string_view libraryName);

    void beginRecord(const Class& type);
    /// Writes a reference in place of an array, and gives the id with which to begin that array after the root.
    std::int32_t promiseArray();
    void beginArray(std::int32_t id, const Class& itemType, std::size_t length);
    void writePrimitive(Kind kind, std::uint64_t bits);
    Bytes finish();

private:
    void describe(const Class& type);

    BinaryWriter out;
    std::int32_t lastId;
    std::unordered_map<const Class*, std::int32_t> describedIn;
};

} // namespace tolvane::nrbf
