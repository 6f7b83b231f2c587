/*
 * Reads and writes vectors for saves, reshapes rectangles, formats colours, compares quality
 * levels and converts text to and from Base64. The functions keep no state between calls. Each
 * read function mirrors the write function for its type, component by component, so the two must
 * change together. The file-name variant of Base64 wraps the plain one and swaps a single
 * character on the way out and back.
 */
#include "shell/EngineUtils.h"

#include "engine/io/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

#include <algorithm>

namespace tolvane {
namespace {

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int BitsPerDigit = 6, BitsPerByte = 8;
constexpr std::size_t DigitsPerGroup = 4, MaxPadding = 2;

int qualityIndex(std::string_view levelName) {
    const auto names = Graphics::qualityNames();
    if (const auto found = std::ranges::find(names, levelName); found != names.end()) return int(found - names.begin());
    Log::error("Quality level doesn't exist!");
    // With -1, "more or equal" holds and "less or equal" fails whenever the current level is 0 or
    // above.
    return -1;
}

std::string replaced(std::string text, char from, char to) {
    std::ranges::replace(text, from, to);
    return text;
}

} // namespace

void EngineUtils::writeVector2(BinaryWriter& writer, Vec2 value) {
    for (const float component : {value.x, value.y}) writer.writeFloat(component);
}

void EngineUtils::writeVector3(BinaryWriter& writer, Vec3 value) {
    for (const float component : {value.x, value.y, value.z}) writer.writeFloat(component);
}

void EngineUtils::writeQuaternion(BinaryWriter& writer, Quat value) {
    for (const float component : {value.x, value.y, value.z, value.w}) writer.writeFloat(component);
}

Vec2 EngineUtils::readVector2(BinaryReader& reader) {
    // Braced initialisers are evaluated from left to right, so x is read before y. Arguments in
    // parentheses would have no such guarantee; the two readers below rely on this too.
    return {reader.readFloat(), reader.readFloat()};
}

Vec3 EngineUtils::readVector3(BinaryReader& reader) {
    return {reader.readFloat(), reader.readFloat(), reader.readFloat()};
}

Quat EngineUtils::readQuaternion(BinaryReader& reader) {
    return {reader.readFloat(), reader.readFloat(), reader.readFloat(), reader.readFloat()};
}

float EngineUtils::minMove(float direction, float desiredMove) {
    // With a desiredMove of 2, a direction of -5 gives -2 and one of -1.5 gives -1.5. A negative
    // desiredMove would turn the step round.
    return sign(direction) * std::min(std::abs(direction), desiredMove);
}

Vec3 EngineUtils::vectorAbs(Vec3 vector) {
    return {std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)};
}

std::string EngineUtils::ColorToHex(Color32 color) {
    return fmt::format("#{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

std::string EngineUtils::ColorAlphaToHex(Color32 color) {
    return fmt::format("{}{:02X}", ColorToHex(color), color.a);
}

Rect EngineUtils::LerpRect(Rect a, Rect b, float ratio) {
    return {lerp(a.x, b.x, ratio), lerp(a.y, b.y, ratio), lerp(a.width, b.width, ratio),
            lerp(a.height, b.height, ratio)};
}

Rect EngineUtils::scaleRect(Rect rect, float scale) {
    // Half of the lost size goes to either side: x 0 and width 10 at scale 0.5 become x 2.5 and
    // width 5, still centred on 5.
    const Vec2 corner = rect.min() + rect.size() * (1 - scale) / 2;
    return {corner.x, corner.y, rect.width * scale, rect.height * scale};
}

Rect EngineUtils::expandRect(Rect rect, float extentX, float extentY) {
    return sizeRect(moveRect(rect, -extentX, -extentY), 2 * extentX, 2 * extentY);
}

Rect EngineUtils::moveRect(Rect rect, float offsetX, float offsetY) {
    return {rect.x + offsetX, rect.y + offsetY, rect.width, rect.height};
}

Rect EngineUtils::sizeRect(Rect rect, float offsetWidth, float offsetHeight) {
    return {rect.x, rect.y, rect.width + offsetWidth, rect.height + offsetHeight};
}

Rect EngineUtils::transformRect(Rect rect, const Affine& transform) {
    // The corner goes through as a point and the size as a vector, so a shift in the transform
    // moves the rectangle without resizing it.
    const Vec3 corner = transform.point({rect.x, rect.y, 0});
    const Vec3 size = transform.vector({rect.width, rect.height, 0});
    return {corner.x, corner.y, size.x, size.y};
}

bool EngineUtils::checkQualityLevelMoreOrEqual(std::string_view levelName) {
    return Graphics::quality() >= qualityIndex(levelName);
}

bool EngineUtils::checkQualityLevelLessOrEqual(std::string_view levelName) {
    return Graphics::quality() <= qualityIndex(levelName);
}

std::shared_ptr<Material> EngineUtils::createMaterial(Shader shader) {
    return std::make_shared<Material>(Material{.shader = shader});
}

void EngineUtils::BroadcastAll(std::string_view methodName, std::string_view message) {
    Scenes::broadcast(methodName, message);
}

std::string EngineUtils::Base64Encode(std::string_view plainText) {
    std::string encoded;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const std::uint8_t byte : asBytes(plainText)) {
        bits = bits << BitsPerByte | byte;
        // Emits the highest waiting bits first, and the remainder by 64 strips those already
        // emitted. At most 4 bits wait between bytes, so whatever shifts out of the top of bits is
        // spent.
        for (pending += BitsPerByte; pending >= BitsPerDigit; pending -= BitsPerDigit)
            encoded += Base64Digits[(bits >> (pending - BitsPerDigit)) % Base64Digits.size()];
    }
    // Fills the last digit up with zero bits: "Ma" leaves 0001, which becomes 000100, the digit E,
    // and the result is "TWE=".
    if (pending > 0) encoded += Base64Digits[(bits << (BitsPerDigit - pending)) % Base64Digits.size()];
    while (encoded.size() % DigitsPerGroup != 0) encoded += '=';
    return encoded;
}

std::string EngineUtils::Base64Decode(std::string_view base64EncodedData) {
    // With no digit at all, npos + 1 wraps to 0 and digits is empty. So "" decodes to "", while
    // "====" fails the padding check below.
    const std::string_view digits = base64EncodedData.substr(0, base64EncodedData.find_last_not_of('=') + 1);
    if (base64EncodedData.size() % DigitsPerGroup != 0 || base64EncodedData.size() - digits.size() > MaxPadding ||
        digits.find_first_not_of(Base64Digits) != digits.npos)
        throw DataError("The text is not in Base64");

    std::string decoded;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const char digit : digits) {
        bits = bits << BitsPerDigit | std::uint32_t(Base64Digits.find(digit));
        pending += BitsPerDigit;
        if (pending < BitsPerByte) continue;
        pending -= BitsPerByte;
        // The cast keeps the low 8 bits and so drops those of earlier bytes.
        decoded += char(bits >> pending);
    }
    return decoded;
}

std::string EngineUtils::Base64VellEncode(std::string_view plainText) {
    return replaced(Base64Encode(plainText), '/', '-');
}

std::string EngineUtils::Base64VellDecode(std::string_view base64EncodedData) {
    // "-" is no Base64 digit, so swapping it back is unambiguous.
    return Base64Decode(replaced(std::string(base64EncodedData), '-', '/'));
}

} // namespace tolvane
