/*
 * Translates recordings to and from an MS-NRBF stream, guided by one compile-time table per record
 * type that names its members and points to them. Reading parses the stream into a document, then
 * descends from its root through overloads for primitives, arrays and records, and finally checks
 * that the result can be played. Writing descends through the same tables, but puts each array off
 * in a queue, since the record that owns it holds only a reference.
 */
#include "shell/hints/Nrbf.h"
#include "shell/hints/Recording.h"

#include <cstring>
#include <functional>
#include <tuple>

namespace tolvane {
namespace {

constexpr std::string_view LibraryName = "Recordings, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// Tracks can share an array, so a short stream could otherwise unfold into a huge recording.
constexpr std::size_t MaxKeys = 1 << 22;

template <class Record, class Type>
struct Field {
    const char* name;
    Type Record::*member;
};
// Takes both the record and the member's type from the member pointer, so the tables below need
// not spell them out.
template <class Record, class Type>
Field(const char*, Type Record::*) -> Field<Record, Type>;

template <class... Fields>
struct Layout {
    constexpr Layout(const char* name, Fields... fields) : name(name), fields(fields...) {}

    const char* name;
    std::tuple<Fields...> fields;
};

/// Each record's name in the stream and its members in their order, for both directions.
template <class Record>
constexpr auto layout = nullptr;
template <>
constexpr Layout layout<Vec3>{"Vector3", Field{"x", &Vec3::x}, Field{"y", &Vec3::y}, Field{"z", &Vec3::z}};
// The order here is the order in which the members are written. Reading finds them by name
// instead.
template <>
constexpr Layout layout<Quat>{"Quaternion", Field{"w", &Quat::w}, Field{"x", &Quat::x}, Field{"y", &Quat::y},
                              Field{"z", &Quat::z}};
template <>
constexpr Layout layout<Vector3Compressed>{
    "WalkthroughSystem+Vector3Compressed",
    Field{"data", &Vector3Compressed::data},
    Field{"timestamp", &Vector3Compressed::timestamp},
};
template <>
constexpr Layout layout<QuaternionCompressed>{
    "WalkthroughSystem+QuaternionCompressed",
    Field{"data", &QuaternionCompressed::data},
    Field{"timestamp", &QuaternionCompressed::timestamp},
};
template <>
constexpr Layout layout<MetaCompressed>{
    "WalkthroughSystem+MetaCompressed",
    Field{"animateMaterialTo", &MetaCompressed::animateMaterialTo},
    Field{"current", &MetaCompressed::current},
    Field{"visible", &MetaCompressed::visible},
    Field{"timestamp", &MetaCompressed::timestamp},
};
template <>
constexpr Layout layout<ObjectDataCompressed>{
    "WalkthroughSystem+ObjectDataCompressed",           Field{"position", &ObjectDataCompressed::position},
    Field{"rotation", &ObjectDataCompressed::rotation}, Field{"scale", &ObjectDataCompressed::scale},
    Field{"meta", &ObjectDataCompressed::meta},
};
template <>
constexpr Layout layout<CameraDataCompressed>{
    "WalkthroughSystem+CameraDataCompressed",
    Field{"position", &CameraDataCompressed::position},
    Field{"rotation", &CameraDataCompressed::rotation},
    Field{"timestamp", &CameraDataCompressed::timestamp},
};
template <>
constexpr Layout layout<ItemData>{
    "WalkthroughSystem+ItemData",
    Field{"items", &ItemData::items},
    Field{"selected", &ItemData::selected},
    Field{"timestamp", &ItemData::timestamp},
};
template <>
constexpr Layout layout<FingerData>{
    "WalkthroughSystem+FingerData",
    Field{"position", &FingerData::position},
    Field{"state", &FingerData::state},
    Field{"timestamp", &FingerData::timestamp},
};
template <>
constexpr Layout layout<RecordingCompressed>{
    "WalkthroughSystem+RecordingCompressed",       Field{"data", &RecordingCompressed::data},
    Field{"camera", &RecordingCompressed::camera}, Field{"inventory", &RecordingCompressed::inventory},
    Field{"finger", &RecordingCompressed::finger}, Field{"duration", &RecordingCompressed::duration},
};

// Calls the visitor once per member. The comma fold runs from left to right, which the writer
// relies on: values must follow in the order that classOf gives the members.
template <class Record, class Visit>
void forEachField(Visit visit) {
    std::apply([&](auto... field) { (visit(field.name, field.member), ...); }, layout<Record>.fields);
}

// Records and arrays keep this default. The primitives each need a specialization.
template <class T>
constexpr nrbf::Kind kindOf = nrbf::Kind::Object;
template <>
constexpr nrbf::Kind kindOf<bool> = nrbf::Kind::Boolean;
template <>
constexpr nrbf::Kind kindOf<std::uint8_t> = nrbf::Kind::Byte;
template <>
constexpr nrbf::Kind kindOf<std::int16_t> = nrbf::Kind::Int16;
template <>
constexpr nrbf::Kind kindOf<std::uint16_t> = nrbf::Kind::UInt16;
template <>
constexpr nrbf::Kind kindOf<std::uint64_t> = nrbf::Kind::UInt64;
template <>
constexpr nrbf::Kind kindOf<float> = nrbf::Kind::Single;

// An arithmetic type with no kindOf of its own, such as int, would satisfy this and yet be
// labelled an object, so a new type of number needs a specialization above.
template <class T>
concept Primitive = std::is_arithmetic_v<T>;
// Anything with a value_type counts as an array. The read and write overloads constrained by this
// or by Primitive win over the unconstrained ones, which are left to take the records.
template <class T>
concept Array = requires {
    typename T::value_type;
};

// Recurses through arrays to their items, so a vector of Vec3 gives "Vector3[]". A primitive gives
// an empty name, as its kind already tells what it is.
template <class T>
std::string classNameOf() {
    if constexpr (Primitive<T>)
        return {};
    else if constexpr (Array<T>)
        return classNameOf<typename T::value_type>() + "[]";
    else
        return layout<T>.name;
}

// Builds the description on first use and returns the same object from then on. The address has to
// stay the same because the stream writer keys the classes it has described by pointer.
template <class Record>
const nrbf::Class& classOf() {
    static const nrbf::Class type = [] {
        nrbf::Class result{classNameOf<Record>()};
        // The member pointer goes unnamed because only its type matters here, to deduce T.
        forEachField<Record>([&]<class T>(const char* name, T Record::*) {
            result.members.push_back({name, kindOf<T>, classNameOf<T>()});
        });
        return result;
    }();
    return type;
}

class RecordingReader {
public:
    explicit RecordingReader(const nrbf::Document& document) : document(document) {}

    template <Primitive T>
    void read(const nrbf::Value& value, T& result) {
        // Numbers are not converted: a UInt16 where a Single belongs is refused, since the bits
        // would mean something else.
        if (value.kind != kindOf<T>) throw DataError("The recording holds a number of the wrong type");
        // A bool is compared rather than copied, because a byte other than 0 or 1 copied into one
        // would be undefined behaviour. The other types take the first bytes of the 64 bits, which
        // are the low ones on a little-endian machine.
        if constexpr (std::is_same_v<T, bool>)
            result = value.bits != 0;
        else
            std::memcpy(&result, &value.bits, sizeof result);
        if (!std::isfinite(result)) throw DataError("The recording holds a number that is not finite");
    }

    template <Array T>
    void read(const nrbf::Value& value, T& result) {
        const nrbf::Object* array = document.resolve(value);
        // A null array leaves the result as it was, which is empty in a new recording, so a null
        // track reads as an empty one.
        if (!array) return;
        if (array->type) throw DataError("The recording holds a record in place of an array");
        // Counts before allocating, and counts a shared array again at each use: three tracks that
        // refer to one array of 2,000,000 keys fail at the third, as 6,000,000 exceeds 4,194,304.
        if ((keyCount += array->values.size()) > MaxKeys) throw DataError("The recording has too many keys");
        result.resize(array->values.size());
        for (std::size_t i = 0; i < result.size(); ++i) read(array->values[i], result[i]);
    }

    // The depth of this recursion is set by the nesting of the C++ types and not by the stream, so
    // references that form a loop cannot make it endless.
    template <class Record>
    void read(const nrbf::Value& value, Record& result) {
        const nrbf::Object* object = document.resolve(value);
        // Unlike an array, a record may not be null. Comparing the counts refuses surplus members,
        // and the lookup by name below refuses absent ones.
        if (!object || object->values.size() != classOf<Record>().members.size())
            throw DataError("The recording lacks a " + classNameOf<Record>());
        forEachField<Record>([&](const char* name, auto member) { read(object->member(name), result.*member); });
    }

private:
    const nrbf::Document& document;
    // Runs over the whole recording, and includes the items of the object array as well as the
    // keys.
    std::size_t keyCount = 0;
};

class RecordingWriter {
public:
    Bytes writeAll(const RecordingCompressed& recording) {
        write(recording);
        // A promised array may promise more: the object array queues the tracks of each object
        // behind the camera, inventory and finger arrays. Appending to a deque leaves its front in
        // place, and popping only after the call keeps the running function alive.
        for (; !promisedArrays.empty(); promisedArrays.pop_front()) promisedArrays.front()();
        return out.finish();
    }

private:
    template <Primitive T>
    void write(const T& value) {
        // Starts from zero so that the bytes a narrower type does not fill are defined.
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof value);
        out.writePrimitive(kindOf<T>, bits);
    }

    template <Array T>
    void write(const T& array) {
        // The id is taken while the capture is made, so the reference lands among the record's
        // members now and the items follow later. The array is captured by reference, so the
        // recording must outlive writeAll.
        promisedArrays.push_back([this, &array, id = out.promiseArray()] {
            out.beginArray(id, classOf<typename T::value_type>(), array.size());
            for (const auto& item : array) write(item);
        });
    }

    template <class Record>
    void write(const Record& record) {
        out.beginRecord(classOf<Record>());
        forEachField<Record>([&](const char*, auto member) { write(record.*member); });
    }

    nrbf::Writer out{LibraryName};
    std::deque<std::function<void()>> promisedArrays;
};

} // namespace

RecordingCompressed readRecording(ByteView stream, std::size_t objectCount) {
    // The document refuses classes that match none of these, so a new record type has to be added
    // here as well as given a layout.
    const nrbf::Class* const classes[] = {
        &classOf<RecordingCompressed>(),
        &classOf<ObjectDataCompressed>(),
        &classOf<Vector3Compressed>(),
        &classOf<QuaternionCompressed>(),
        &classOf<MetaCompressed>(),
        &classOf<CameraDataCompressed>(),
        &classOf<ItemData>(),
        &classOf<FingerData>(),
        &classOf<Vec3>(),
        &classOf<Quat>(),
    };
    const nrbf::Document document(stream, classes);
    RecordingCompressed recording;
    RecordingReader(document).read(document.root(), recording);

    if (recording.data.size() < objectCount) throw DataError("The recording has too few objects");
    if (recording.camera.empty()) throw DataError("The recording has no camera key");
    // NaN needs no test here, as reading has already refused numbers that are not finite.
    if (recording.duration <= 0) throw DataError("The recording has no duration");
    return recording;
}

Bytes writeRecording(const RecordingCompressed& recording) {
    return RecordingWriter().writeAll(recording);
}

} // namespace tolvane
