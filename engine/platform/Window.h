#pragma once

#include "engine/math/Vector.h"

#include <memory>
#include <string>

namespace engine {

/// A graphics context, on the desktop or out of sight. Throws `std::runtime_error` with a plain message when there is
/// no display or no OpenGL ES 3.
class Window {
public:
    enum class Kind { Desktop, Offscreen };

    /// Where the pointer lies on the picture, in pixels from its lower left, when the window reports it at `point`:
    /// from its upper left, in the window's units of `units` across, each of which is several pixels of `pixels` on a
    /// dense display.
    static Vec2 pointerPixels(Vec2 point, Vec2 units, Vec2 pixels);

    Window(const std::string& title, int width, int height, Kind kind = Kind::Desktop);
    ~Window();

    /// Steps and draws in real time until the game quits, the window is closed or the process is asked to end.
    void run();

private:
    struct Data;
    std::unique_ptr<Data> data;
};

} // namespace engine
