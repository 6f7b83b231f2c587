/*
 * Turns PNG and JPEG files into RGBA pixels and back with SDL_image. decode reads the size from
 * the file's header before a decoder runs, so that an oversized picture is refused before memory
 * is spent on it, then decodes, converts and copies the pixels. Encoding wraps the pixels in a
 * surface and gives SDL_image a stream whose callbacks append to a byte vector.
 */
#include "engine/io/Picture.h"

#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

// The length is given because the text holds zero bytes, at which it would otherwise be cut off.
constexpr std::string_view PngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view JpegStart = "\xFF\xD8";

struct Size {
    std::uint32_t width = 0, height = 0;
};

std::uint32_t bigEndian(ByteView file, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    // Bytes 0x01 0x02 give 1 << 8 | 2 = 258. Bytes past the end are left out, so a file that is
    // cut short is not read beyond its memory.
    for (std::size_t i = at; i < at + length && i < file.size(); ++i) value = value << 8 | file[i];
    return value;
}

Size pngSize(ByteView file) {
    return {bigEndian(file, PngStart.size(), 4), bigEndian(file, PngStart.size() + 4, 4)};
}

/// Walks the segments up to the frame header. Anything that a decoder might skip differently gives no size.
Size jpegSize(ByteView file) {
    constexpr std::uint8_t Fill = 0xFF, Baseline = 0xC0, Progressive = 0xC2, HuffmanTable = 0xC4;
    constexpr std::uint8_t QuantizationTable = 0xDB;
    for (std::size_t at = JpegStart.size(); at + 1 < file.size() && file[at] == Fill;) {
        const std::uint8_t marker = file[at + 1];
        if (marker >= Baseline && marker <= Progressive)
            return {bigEndian(file, at + 7, 2), bigEndian(file, at + 5, 2)};
        // The start of the scan, among others, ends the walk with a size of zero, which decode
        // refuses.
        if (marker != HuffmanTable && marker < QuantizationTable) break;
        // The stated length counts its own two bytes but not the marker's: from 2, a length of 16
        // leads to 20. A fill byte is stepped over alone.
        at += marker == Fill ? 1 : 2 + bigEndian(file, at + 2, 2);
    }
    return {};
}

Picture toPicture(const SDL_Surface& surface) {
    Picture picture = Picture::filled(surface.w, surface.h);
    // Goes row by row, because a surface may pad its rows, so that pitch exceeds the bytes of the
    // pixels.
    for (int y = 0; y < surface.h; ++y)
        std::memcpy(&picture.at(0, y), static_cast<const char*>(surface.pixels) + y * surface.pitch,
                    std::size_t(surface.w) * sizeof(Color32));
    return picture;
}

std::size_t append(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    Bytes& file = *static_cast<Bytes*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    file.insert(file.end(), first, first + size * count);
    return count;
}

/// The encoders only ever ask where they are, which is the end.
Sint64 tell(SDL_RWops* stream, Sint64, int) {
    return Sint64(static_cast<Bytes*>(stream->hidden.unknown.data1)->size());
}

template <class Save>
Bytes encode(const Picture& picture, Save save) {
    if (picture.pixels.empty()) return {};
    // The surface borrows the pixels, so picture must outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(picture.pixels.data()), picture.width,
                                                             picture.height, 32, picture.width * int(sizeof(Color32)),
                                                             SDL_PIXELFORMAT_RGBA32));
    Bytes file;
    SDL_RWops stream{};
    stream.write = append;
    stream.seek = tell;
    stream.hidden.unknown.data1 = &file;
    // Nothing of a partly written file gets out: an empty result stands for failure as well as for
    // an empty picture.
    if (!surface || save(surface.get(), &stream) != 0) file.clear();
    return file;
}

} // namespace

std::optional<Picture> Picture::decode(ByteView file, int maxSide) {
    const bool isPng = asText(file).starts_with(PngStart);
    // SDL takes the length as an int, hence the upper bound.
    if (file.size() > INT_MAX || !(isPng || asText(file).starts_with(JpegStart))) return std::nullopt;
    const auto fits = [&](std::uint32_t side) { return side > 0 && side <= std::uint32_t(maxSide); };
    const Size size = isPng ? pngSize(file) : jpegSize(file);
    if (!fits(size.width) || !fits(size.height)) return std::nullopt;

    const Stream stream(SDL_RWFromConstMem(file.data(), int(file.size())));
    const Surface decoded(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
    if (!decoded) return std::nullopt;
    const Surface converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return std::nullopt;
    return toPicture(*converted);
}

Bytes Picture::encodePng() const {
    // The 0 keeps SDL_image from closing the stream, which lives on the stack of encode and has no
    // close function.
    return encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

Bytes Picture::encodeJpeg(int quality) const {
    return encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

} // namespace engine
