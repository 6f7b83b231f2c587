#pragma once

#include "engine/io/Bytes.h"
#include "engine/math/Color.h"

#include <optional>

namespace engine {

/// Pixels in memory, the top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<Color32> pixels;

    static constexpr int DefaultMaxSide = 4096;

    static Picture filled(int width, int height, Color32 color = {}) {
        return {width, height, std::vector<Color32>(std::size_t(width) * std::size_t(height), color)};
    }
    /// From PNG or JPEG. None for anything else, and for a picture whose header gives a side above `maxSide`.
    static std::optional<Picture> decode(ByteView file, int maxSide = DefaultMaxSide);

    /// Both give no bytes for an empty picture.
    Bytes encodePng() const;
    Bytes encodeJpeg(int quality = 85) const;

    Color32& at(int x, int y) { return pixels[std::size_t(y * width + x)]; }
    Color32 at(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
    bool operator==(const Picture&) const = default;
};

} // namespace engine
