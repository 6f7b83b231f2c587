#pragma once

#include <memory>
#include <string>

namespace engine {

/// A graphics context, on the desktop or out of sight. Throws `std::runtime_error` with a plain message when there is
/// no display or no OpenGL ES 3.
class Window {
public:
    enum class Kind { Desktop, Offscreen };

    Window(const std::string& title, int width, int height, Kind kind = Kind::Desktop);
    ~Window();

    /// Steps and draws in real time until the game quits, the window is closed or the process is asked to end.
    void run();

private:
    struct Data;
    std::unique_ptr<Data> data;
};

} // namespace engine
