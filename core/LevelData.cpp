/*
 * Turns the bytes of a ".sap" file into a `Level`. The loaders for resources and for files differ
 * only in where they fetch the bytes; both then go through `loadLevelFromStream`, which reads the
 * header and hands the rest to `SapReader`. The records are read strictly in sequence, so the
 * order of the calls is the file format: a read added, dropped or moved shifts everything behind
 * it.
 */
#include "core/LevelData.h"

#include "engine/io/Binary.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "shell/EngineUtils.h"

#include <algorithm>
#include <bit>

namespace tolvane {
namespace {

constexpr std::string_view Magic = "SAP";
constexpr int Version = 2;
// In characters, not bytes: a name with one two-byte letter takes 65 bytes.
constexpr int NameLength = 64;

/// Reads the records of a ".sap" file, and converts the authoring tool's axes into ours.
class SapReader {
public:
    SapReader(BinaryReader& reader, float fileScale) : reader(reader), fileScale(fileScale) {}

    Level level() {
        // With y at -1 and w at 0 this is 180 degrees about the y axis. The spawn rotation gets
        // this turn in place of the axis change in `worldRotation`.
        constexpr Quat halfTurn{0, -1, 0, 0};
        Level level;
        level.spawnPointPosition = worldPosition() * Level::LEVEL_SCALE;
        level.spawnPointRotation = halfTurn * EngineUtils::readQuaternion(reader);
        level.geometry = list([&] { return geometry(); });
        level.instances = list([&] { return instance(); });
        level.removeEnvironment = list([&] { return sphere(); });
        level.objects = list([&] { return object(); });
        return level;
    }

private:
    template <class Read>
    std::vector<std::invoke_result_t<Read>> list(Read read) {
        // Each list is stored as its count followed by its entries, so `read` must consume exactly
        // one entry.
        std::vector<std::invoke_result_t<Read>> items;
        for (int left = reader.readCount(); left > 0; --left) items.push_back(read());
        return items;
    }

    std::string name() { return Level::readFixedSizeString(reader, NameLength); }

    // The tool's z becomes our y, and x and the old y are mirrored: (1, 2, 3) becomes (-1, 3, -2).
    // The file scale is not applied here, only to local positions.
    Vec3 worldPosition() {
        const Vec3 v = EngineUtils::readVector3(reader);
        return {-v.x, v.z, -v.y};
    }
    Vec3 localPosition() {
        const Vec3 v = EngineUtils::readVector3(reader);
        return Vec3{-v.x, v.y, v.z} * fileScale;
    }
    // The axis change includes a mirroring, which reverses the sense of a turn. The rotation axis
    // is therefore converted like a position and then negated: (-x, z, -y) becomes (x, -z, y).
    // `localRotation` follows `localPosition` in the same way, so each pair must change together.
    Quat worldRotation() {
        const Quat q = EngineUtils::readQuaternion(reader);
        return {q.x, -q.z, q.y, q.w};
    }
    Quat localRotation() {
        const Quat q = EngineUtils::readQuaternion(reader);
        return {q.x, -q.y, -q.z, q.w};
    }
    // Sizes have no direction, so y and z trade places without a change of sign.
    Vec3 scale() {
        const Vec3 v = EngineUtils::readVector3(reader);
        return {v.x, v.z, v.y};
    }

    // The items of a braced list are read from left to right.
    EntityGeometry geometry() {
        return {{name()}, list([&] { return localPosition(); })};
    }
    Tag tag() {
        return {name(), list([&] { return name(); })};
    }
    // The extra quarter turn stands on the right, so it acts in the object's own axes before the
    // world rotation.
    ObjectFrame rootFrame() { return {worldPosition(), worldRotation() * Quat::euler(-90, 0, 0), scale()}; }
    ObjectFrame childFrame() { return {localPosition(), localRotation(), scale()}; }
    LevelObject object() { return {name(), name(), worldPosition(), worldRotation(), scale()}; }

    Instance instance() {
        Instance instance;
        instance.originalName = name();
        instance.identifier = name();
        instance.parent = name();
        instance.tags = list([&] { return tag(); });
        // The parent must be read by now, as it decides the conversion. Both kinds of frame take
        // the same values from the file.
        instance.frames = list([&] { return instance.parent.empty() ? rootFrame() : childFrame(); });
        instance.groups = list([&] { return int(reader.readInt32()); });
        return instance;
    }

    Sphere sphere() {
        // The radius precedes the position in the file, so it cannot be read inside the braces,
        // where the position comes first.
        const float radius = reader.readFloat();
        return {worldPosition() * Level::LEVEL_SCALE, radius};
    }

    BinaryReader& reader;
    float fileScale;
};

Level loadLevelFromBytes(const std::optional<Bytes>& bytes, float importerFileScale, const std::string& path) {
    if (!bytes) throw DataError("Level data not found: " + path);
    BinaryReader reader(*bytes);
    return Level::loadLevelFromStream(reader, importerFileScale, path);
}

} // namespace

// False when either list is empty.
bool Instance::isInAnyOf(std::span<const int> cameraGroups) const {
    return std::ranges::find_first_of(groups, cameraGroups) != groups.end();
}

Level Level::loadLevelFromStream(BinaryReader& binaryStream, float importerFileScale, std::string_view debugPath) {
    const std::string_view magic = asText(binaryStream.readBytes(Magic.size()));
    const int version = binaryStream.readByte();
    if (magic != Magic || version != Version)
        Log::error(".sap file is not correct! for file: " + std::string(debugPath));
    return SapReader(binaryStream, importerFileScale).level();
}

Level Level::loadLevelFromResource(const std::string& resourcePath, float importerFileScale) {
    return loadLevelFromBytes(Resources::bytes(resourcePath), importerFileScale, resourcePath);
}

Level Level::loadLevelFromFile(const std::string& sapPath, float importerFileScale) {
    return loadLevelFromBytes(Files::read(sapPath), importerFileScale, sapPath);
}

std::string Level::readFixedSizeString(BinaryReader& binaryReader, int count) {
    std::string text;
    for (int character = 0; character < count; ++character) {
        // The first byte of a character tells how many it has in UTF-8.
        const std::uint8_t first = binaryReader.readByte();
        text += char(first);
        // The count of leading one bits is 0 for ASCII, which needs no more bytes, and 2 for 0xC3,
        // which needs one more.
        if (const int bytes = std::countl_one(first); bytes > 1) text += asText(binaryReader.readBytes(bytes - 1));
    }
    // Only the padding at the end goes. For a name of nothing but zeros the search gives `npos`,
    // and adding 1 wraps to 0, which clears the text.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

} // namespace tolvane
