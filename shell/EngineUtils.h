#pragma once

#include "engine/io/Binary.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "shell/EngineNames.h"

#include <memory>

namespace engine {
struct Material;
enum class Shader;
} // namespace engine

namespace tolvane {

/// How every save stores vectors and rotations, and small helpers.
class EngineUtils {
public:
    /// Floats in the order x, y, z, w, bit for bit.
    static void writeVector2(BinaryWriter& writer, Vec2 value);
    static void writeVector3(BinaryWriter& writer, Vec3 value);
    static void writeQuaternion(BinaryWriter& writer, Quat value);
    static Vec2 readVector2(BinaryReader& reader);
    static Vec3 readVector3(BinaryReader& reader);
    static Quat readQuaternion(BinaryReader& reader);

    /// A step of at most `desiredMove` along `direction` that never overshoots it.
    static float minMove(float direction, float desiredMove);
    static Vec3 vectorAbs(Vec3 vector);

    /// From 0xRRGGBBAA.
    static constexpr Color32 hexToColor32(std::uint32_t hexColor) {
        return {std::uint8_t(hexColor >> 24), std::uint8_t(hexColor >> 16), std::uint8_t(hexColor >> 8),
                std::uint8_t(hexColor)};
    }
    /// As "#FF8000" and "#FF8000C0".
    static std::string ColorToHex(Color32 color);
    static std::string ColorAlphaToHex(Color32 color);

    static Rect LerpRect(Rect a, Rect b, float ratio);
    /// About its centre.
    static Rect scaleRect(Rect rect, float scale);
    static Rect expandRect(Rect rect, float extentX, float extentY);
    static Rect moveRect(Rect rect, float offsetX, float offsetY);
    static Rect sizeRect(Rect rect, float offsetWidth, float offsetHeight);
    static Rect transformRect(Rect rect, const Affine& transform);

    /// Compare the quality level in use with the named one. An unknown name is logged and lies below all levels.
    static bool checkQualityLevelMoreOrEqual(std::string_view levelName);
    static bool checkQualityLevelLessOrEqual(std::string_view levelName);
    static std::shared_ptr<Material> createMaterial(Shader shader);
    /// Reaches the `onMessage` of every component in the loaded scenes.
    static void BroadcastAll(std::string_view methodName, std::string_view message);

    static std::string Base64Encode(std::string_view plainText);
    /// Throws DataError for malformed input.
    static std::string Base64Decode(std::string_view base64EncodedData);
    /// With "-" in place of "/", so that the result can stand in a file name.
    static std::string Base64VellEncode(std::string_view plainText);
    static std::string Base64VellDecode(std::string_view base64EncodedData);
};

} // namespace tolvane
