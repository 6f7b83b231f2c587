#pragma once

#include "engine/math/Vector.h"

namespace engine {

/// The size in pixels of what the game draws on. Without a window it is whatever it was set to.
class Screen {
public:
    static int width() { return pixelsWide; }
    static int height() { return pixelsHigh; }
    static Vec2 size() { return {float(pixelsWide), float(pixelsHigh)}; }
    static float aspect() { return float(pixelsWide) / float(pixelsHigh); }

    static void resize(int width, int height) {
        pixelsWide = width > 0 ? width : 1;
        pixelsHigh = height > 0 ? height : 1;
    }

private:
    static inline int pixelsWide = 720;
    static inline int pixelsHigh = 1280;
};

} // namespace engine
