/*
 * Reads a stream of tagged binary records into a `Document` and writes such streams with `Writer`.
 * The parser takes records one after another until the end mark, keeps objects by id and classes
 * by the id of the record that described them, and leaves references unresolved, as their target
 * may come later; `Document::resolve` follows them once parsing is done. The writer mirrors the
 * parser's field order: a caller begins with the root record, gives a promised array later under
 * the id it was promised, and ends with `finish`.
 */
#include "shell/hints/Nrbf.h"

#include <algorithm>
#include <cstring>

namespace tolvane::nrbf {
namespace {

enum class Record : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySingleObject = 16,
};

enum class BinaryType : std::uint8_t { Primitive = 0, Object = 2, SystemClass = 3, Class = 4, ObjectArray = 5 };

constexpr std::uint8_t SingleDimension = 0;
constexpr std::int32_t MajorVersion = 1, MinorVersion = 0, NoHeaders = -1;
// Ids 1 and 2 are taken, so the writer's first new one is 3.
constexpr std::int32_t RootId = 1, LibraryId = 2;
// Bounds the recursion between `readValue` and `readObject`, whose depth the stream decides.
constexpr int MaxDepth = 16;
constexpr int MaxMembers = 64;

// Also rejects bytes from the stream that were cast to `Kind` without naming one.
std::size_t sizeOf(Kind kind) {
    switch (kind) {
    case Kind::Boolean:
    case Kind::Byte: return 1;
    case Kind::Int16:
    case Kind::UInt16: return 2;
    case Kind::Single: return 4;
    case Kind::UInt64: return 8;
    default: throw DataError("The stream holds an unknown primitive");
    }
}

template <class Code>
void writeCode(BinaryWriter& out, Code code) {
    out.writeByte(std::uint8_t(code));
}

} // namespace

const Value& Object::member(std::string_view name) const {
    for (std::size_t i = 0; type && i < values.size(); ++i)
        if (type->members[i].name == name) return values[i];
    throw DataError("A record lacks its member " + std::string(name));
}

class Document::Parser {
public:
    Parser(Document& document, ByteView stream, std::span<const Class* const> knownClasses)
        : document(document), in(stream), knownClasses(knownClasses) {}

    void parse() {
        readHeader();
        for (Record record; (record = nextRecord()) != Record::MessageEnd;) readObject(record, 0);
    }

private:
    void readHeader() {
        if (Record(in.readByte()) != Record::Header) throw DataError("The stream has no header");
        document.rootId = in.readInt32();
        in.readInt32();
        if (in.readInt32() != MajorVersion || in.readInt32() != MinorVersion)
            throw DataError("The stream is of an unknown version");
    }

    /// Passes over libraries: classes are known by their members alone.
    Record nextRecord() {
        Record record;
        while ((record = Record(in.readByte())) == Record::BinaryLibrary) {
            in.readInt32();
            in.readString();
        }
        return record;
    }

    Value readPrimitive(Kind kind) {
        Value value{kind};
        const ByteView bytes = in.readBytes(sizeOf(kind));
        std::memcpy(&value.bits, bytes.data(), bytes.size());
        return value;
    }

    Value readValue(Kind kind, int depth) {
        // A declared primitive stands as bare bytes; anything else begins with its own record
        // byte.
        if (kind != Kind::Object) return readPrimitive(kind);
        switch (const Record record = nextRecord()) {
        case Record::MemberPrimitiveTyped: return readPrimitive(Kind(in.readByte()));
        case Record::MemberReference: return {.reference = readReference()};
        case Record::ObjectNull: return {};
        default: return {.object = &readObject(record, depth + 1)};
        }
    }

    std::int32_t readReference() {
        const std::int32_t id = in.readInt32();
        // Zero is kept free: in a `Value` it means that there is no reference.
        if (id <= 0) throw DataError("The stream holds a bad reference");
        return id;
    }

    const Object& readObject(Record record, int depth) {
        if (depth > MaxDepth) throw DataError("The stream's records nest too deeply");
        const std::int32_t id = in.readInt32();
        // Nested records are added to the document while this reference is in use, so the
        // container must not move its elements as it grows.
        Object& object = document.objects.emplace_back();
        // Only positive ids can be referred to; the writer gives nested records negative ones.
        if (id > 0 && !document.objectsById.emplace(id, &object).second) throw DataError("The stream uses an id twice");

        if (record == Record::BinaryArray || record == Record::ArraySingleObject) {
            const int length = record == Record::BinaryArray ? readArrayShape() : in.readCount();
            for (int i = 0; i < length; ++i) object.values.push_back(readValue(Kind::Object, depth));
            return object;
        }
        // The class is registered before the members are read, so a nested record of the same
        // class can already refer to it. Its id may be negative.
        object.type = record == Record::ClassWithId ? earlierClass() : classesById[id] = readClass(record);
        object.values.reserve(object.type->members.size());
        for (const Member& member : object.type->members) object.values.push_back(readValue(member.kind, depth));
        return object;
    }

    int readArrayShape() {
        if (in.readByte() != SingleDimension || in.readInt32() != 1)
            throw DataError("The stream holds an array that is no plain list");
        const int length = in.readCount();
        // The call is also needed for its reading, as it moves past the item type's name and
        // library.
        if (readTypeDetails(BinaryType(in.readByte())) != Kind::Object)
            throw DataError("The stream holds an array of primitives");
        return length;
    }

    const Class* earlierClass() {
        const auto found = classesById.find(in.readInt32());
        if (found == classesById.end()) throw DataError("The stream refers to a class that it has not described");
        return found->second;
    }

    const Class* readClass(Record record) {
        const bool hasTypes =
            record == Record::ClassWithMembersAndTypes || record == Record::SystemClassWithMembersAndTypes;
        const bool hasLibrary = record == Record::ClassWithMembersAndTypes || record == Record::ClassWithMembers;
        // Of the kinds with neither types nor library only one is a class; any other byte that got
        // this far is refused here.
        if (!hasTypes && !hasLibrary && record != Record::SystemClassWithMembers)
            throw DataError("The stream holds an unknown kind of record");

        Class& type = document.classes.emplace_back(Class{in.readString()});
        const int count = in.readCount();
        if (count > MaxMembers) throw DataError("The stream holds a class with too many members");
        for (int i = 0; i < count; ++i) type.members.push_back({in.readString()});
        // The kinds of the known class are the fallback; types given by the stream overwrite them
        // below. A class that matches no known one is refused either way.
        takeKnownKinds(type);
        if (hasTypes) {
            // All the type bytes come first and the details after them: a primitive and a class
            // give 0, 4, then the primitive's code, then the class name and library id.
            const ByteView binaryTypes = in.readBytes(type.members.size());
            for (std::size_t i = 0; i < binaryTypes.size(); ++i)
                type.members[i].kind = readTypeDetails(BinaryType(binaryTypes[i]));
        }
        if (hasLibrary) in.readInt32();
        return &type;
    }

    /// A stream may leave its members' types unsaid.
    void takeKnownKinds(Class& type) const {
        // Matches on the set of member names in any order; the class name plays no part.
        const auto known = std::ranges::find_if(knownClasses, [&](const Class* candidate) {
            return std::ranges::is_permutation(candidate->members, type.members, {}, &Member::name, &Member::name);
        });
        if (known == knownClasses.end()) throw DataError("The stream holds a foreign class");
        // The match above guarantees that each name is found, so the result needs no check.
        for (Member& member : type.members)
            member.kind = std::ranges::find((*known)->members, member.name, &Member::name)->kind;
    }

    Kind readTypeDetails(BinaryType type) {
        // The strings and ids are read only to move past them.
        switch (type) {
        case BinaryType::Primitive: return readPrimitiveKind();
        case BinaryType::SystemClass: in.readString(); return Kind::Object;
        case BinaryType::Class:
            in.readString();
            in.readInt32();
            return Kind::Object;
        case BinaryType::Object:
        case BinaryType::ObjectArray: return Kind::Object;
        }
        throw DataError("The stream holds a member of an unknown type");
    }

    Kind readPrimitiveKind() {
        const Kind kind = Kind(in.readByte());
        if (kind == Kind::Object) throw DataError("The stream holds an unknown primitive");
        return kind;
    }

    Document& document;
    BinaryReader in;
    std::span<const Class* const> knownClasses;
    std::unordered_map<std::int32_t, const Class*> classesById;
};

Document::Document(ByteView stream, std::span<const Class* const> knownClasses) {
    Parser(*this, stream, knownClasses).parse();
}

const Object* Document::resolve(const Value& value) const {
    if (value.kind != Kind::Object) throw DataError("The stream holds a primitive in place of a record");
    // Without a reference the value holds its nested record, or null.
    if (value.reference == 0) return value.object;
    const auto found = objectsById.find(value.reference);
    if (found == objectsById.end()) throw DataError("The stream refers to an object that it lacks");
    return found->second;
}

Writer::Writer(std::string_view libraryName) : lastId(LibraryId) {
    writeCode(out, Record::Header);
    for (const std::int32_t field : {RootId, NoHeaders, MajorVersion, MinorVersion}) out.writeInt32(field);
    writeCode(out, Record::BinaryLibrary);
    out.writeInt32(LibraryId);
    out.writeString(libraryName);
}

// The root gets 1. If an array has then been promised as 3, the next record is -4. A class is
// described in full the first time and later named by the id of that first record. Classes are
// told apart by address, so an equal copy would be described anew.
void Writer::beginRecord(const Class& type) {
    // Records within others are values, which nothing refers to; their ids are negative.
    const std::int32_t id = describedIn.empty() ? RootId : -++lastId;
    const auto [first, isNew] = describedIn.try_emplace(&type, id);
    writeCode(out, isNew ? Record::ClassWithMembersAndTypes : Record::ClassWithId);
    out.writeInt32(id);
    if (isNew)
        describe(type);
    else
        out.writeInt32(first->second);
}

void Writer::describe(const Class& type) {
    out.writeString(type.name);
    out.writeInt32(int(type.members.size()));
    for (const Member& member : type.members) out.writeString(member.name);
    for (const Member& member : type.members)
        writeCode(out, member.kind == Kind::Object ? BinaryType::Class : BinaryType::Primitive);
    // A second pass, since `readClass` expects all type bytes before the first detail.
    for (const Member& member : type.members) {
        if (member.kind == Kind::Object) {
            out.writeString(member.className);
            out.writeInt32(LibraryId);
        } else {
            writeCode(out, member.kind);
        }
    }
    out.writeInt32(LibraryId);
}

// Writes a reference in place of the value; `beginArray` must later be called with the returned
// id, or `resolve` fails on it.
std::int32_t Writer::promiseArray() {
    writeCode(out, Record::MemberReference);
    out.writeInt32(++lastId);
    return lastId;
}

// Writes the head alone; the caller follows with `length` items.
void Writer::beginArray(std::int32_t id, const Class& itemType, std::size_t length) {
    writeCode(out, Record::BinaryArray);
    out.writeInt32(id);
    out.writeByte(SingleDimension);
    out.writeInt32(1);
    out.writeInt32(int(length));
    writeCode(out, BinaryType::Class);
    out.writeString(itemType.name);
    out.writeInt32(LibraryId);
}

void Writer::writePrimitive(Kind kind, std::uint64_t bits) {
    out.writeBytes({reinterpret_cast<const std::uint8_t*>(&bits), sizeOf(kind)});
}

// The end mark stops the parser's loop, so nothing may be written after it.
Bytes Writer::finish() {
    writeCode(out, Record::MessageEnd);
    return out.bytes();
}

} // namespace tolvane::nrbf
