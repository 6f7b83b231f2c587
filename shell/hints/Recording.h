#pragma once

#include "engine/io/Bytes.h"
#include "engine/math/Quat.h"
#include "shell/EngineNames.h"

#include <array>

namespace tolvane {

// A hint is a film of one quest: tracks of keys, each in ascending time. Positions and rotations are the world's.

struct Vector3Compressed {
    Vec3 data;
    std::uint16_t timestamp = 0;

    bool operator==(const Vector3Compressed&) const = default;
};

struct QuaternionCompressed {
    Quat data;
    std::uint16_t timestamp = 0;

    bool operator==(const QuaternionCompressed&) const = default;
};

/// An object's highlight and whether it shows.
struct MetaCompressed {
    std::int16_t animateMaterialTo = 0;
    std::uint8_t current = 0;
    bool visible = false;
    std::uint16_t timestamp = 0;

    bool operator==(const MetaCompressed&) const = default;
};

/// An empty track leaves that property of the object alone.
struct ObjectDataCompressed {
    std::vector<Vector3Compressed> position;
    std::vector<QuaternionCompressed> rotation;
    std::vector<Vector3Compressed> scale; ///< Local.
    std::vector<MetaCompressed> meta;

    bool operator==(const ObjectDataCompressed&) const = default;
};

struct CameraDataCompressed {
    Vec3 position;
    Quat rotation;
    std::uint16_t timestamp = 0;

    bool operator==(const CameraDataCompressed&) const = default;
};

struct ItemData {
    static constexpr std::uint8_t NoneSelected = 255;

    std::uint64_t items = 0;
    std::uint8_t selected = NoneSelected;
    float timestamp = 0; ///< In seconds.

    /// -1 for none.
    int selectedSlot() const { return selected == NoneSelected ? -1 : selected; }
    bool operator==(const ItemData&) const = default;
};

struct FingerData {
    Vec3 position;
    std::uint8_t state = 0; ///< A `FingerState`.
    float timestamp = 0;    ///< In seconds.

    bool operator==(const FingerData&) const = default;
};

struct RecordingCompressed {
    std::vector<ObjectDataCompressed> data; ///< In the order of the level's hierarchy.
    std::vector<CameraDataCompressed> camera;
    std::vector<ItemData> inventory;
    std::vector<FingerData> finger;
    float duration = 0; ///< In seconds.

    bool operator==(const RecordingCompressed&) const = default;
};

/// The item in each inventory slot; -1 for an empty one.
using RecordedItems = std::array<int, 6>;

/// Key times count 256ths of a second, and wrap at this many seconds.
inline constexpr float MaxRecordingSeconds = 256;

std::uint16_t timestampToUShort(float seconds);
constexpr float timestampFromUShort(std::uint16_t timestamp) {
    return float(timestamp) / 256;
}
std::int16_t animateToToShort(float highlight);
constexpr float animateToFromShort(std::int16_t highlight) {
    return float(highlight) / 128;
}
std::uint8_t currentToByte(float current);
constexpr float currentFromByte(std::uint8_t current) {
    return float(current) / 255;
}
std::uint64_t itemArrayToUlong(const RecordedItems& items);
RecordedItems ulongToItemArray(std::uint64_t items);

/// Reads an MS-NRBF stream, whatever it calls its types. Throws DataError unless it is a recording that can be played:
/// one with a camera key, a duration, finite numbers and tracks for at least `objectCount` objects.
RecordingCompressed readRecording(ByteView stream, std::size_t objectCount = 0);
Bytes writeRecording(const RecordingCompressed& recording);

} // namespace tolvane
