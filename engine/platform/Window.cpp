/*
 * Opens an SDL window with an OpenGL ES 3 context and runs the game in it. `run` alternates
 * between `readEvents`, which turns SDL events into input, size, pause and quit requests, and
 * `advance`, which asks the pacer how many steps are due, runs them and draws one frame. While
 * paused it only waits for events. The window's state sits in `Window::Data`, whose members must
 * be made and destroyed in a fixed order.
 */
#include "engine/platform/Window.h"

#include "engine/platform/Heap.h"
#include "engine/platform/Input.h"
#include "engine/platform/Loop.h"
#include "engine/platform/Screen.h"
#include "engine/platform/StepPacer.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Time.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {

constexpr int smallestSide = 160;
// The longest that one wait for an event lasts while paused, so a paused game still checks for a
// quit about ten times a second.
constexpr int minimisedWaitMilliseconds = 100;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// SDL's video and events for as long as it lives.
class Video {
public:
    explicit Video(Window::Kind kind) {
        const bool offscreen = kind == Window::Kind::Offscreen;
        // SDL picks its driver during initialisation, so the hint has to come first. The override
        // priority makes it win over a driver named in the environment.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL turns SIGINT and SIGTERM into quit events, which a tool that never reads events would swallow.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        // Touches arrive as mouse events too, so the mouse cases in `handle` serve both.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        // The click that brings the window to the front also counts as a press in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("There is no display to open a window on");
        // A driver that shows nothing is an error only if nobody asked for it. `SDL_GetHint` also
        // reports one set through the environment, and the offscreen kind has set its own above.
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && isOutOfSight()) {
            // The destructor does not run when a constructor throws, so SDL is shut down by hand.
            SDL_Quit();
            throw std::runtime_error("There is no display to open a window on");
        }
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

private:
    /// Finding no display, SDL falls back on drivers that show nothing.
    static bool isOutOfSight() {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return driver == "offscreen" || driver == "dummy";
    }
};

// SDL reads these attributes while it creates the window and the context, so they must be set
// before either.
void requestContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// Shrinks a size, keeping its shape, until the window and its title bar fit on the desktop.
SDL_Point fitToDesktop(SDL_Point size) {
    // The height left over is for the title bar, which the requested size does not include.
    constexpr float usableShare = 0.92f;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    // The 1 keeps a small window from being enlarged. A window of 1920 by 1080 on a usable area of
    // 1920 by 1040 gets the factor 0.92 * 1040 / 1080, about 0.886, and becomes 1700 by 956.
    const float factor =
        std::min({1.0f, float(desktop.w) / float(size.x), usableShare * float(desktop.h) / float(size.y)});
    return {int(float(size.x) * factor), int(float(size.y) * factor)};
}

// Further buttons, such as those on the side of a mouse, give nothing, and the caller then posts
// no press.
std::optional<PointerButton> pointerButtonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return PointerButton::Primary;
    case SDL_BUTTON_RIGHT: return PointerButton::Secondary;
    case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
    default: return {};
    }
}

// SDL names letter keys by their lower case, while `Key` takes the capitals: 'a', 97, becomes 65.
// Other codes pass through unchanged, and Android's back button acts as Escape.
Key keyOf(SDL_Keycode code) {
    if (code == SDLK_AC_BACK) return Key::Escape;
    return Key(code >= SDLK_a && code <= SDLK_z ? code - SDLK_a + 'A' : code);
}

// The steady clock does not jump when the system's time is set, so differences between two
// readings can be relied on for pacing.
double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

struct Window::Data {
    // Members are destroyed from the last to the first: the context goes before its window, and
    // SDL itself shuts down after both.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    StepPacer pacer;
    bool paused = false;

    explicit Data(Kind kind) : video(kind) {}

    void measure() const {
        SDL_Point pixels;
        SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
        Screen::resize(pixels.x, pixels.y);
    }

    // SDL reports the pointer in window units, which are converted with the window's size at this
    // moment.
    void postPointer(int x, int y) const {
        SDL_Point units;
        SDL_GetWindowSize(window.get(), &units.x, &units.y);
        Input::postMove(Window::pointerPixels({float(x), float(y)}, {float(units.x), float(units.y)}, Screen::size()));
    }

    // Several events can ask for the same state, as when a restored window also gains focus; only
    // a real change reaches the loop. The pacer restarts so that the time spent paused is not
    // caught up on.
    void setPaused(bool pause) {
        if (paused == pause) return;
        paused = pause;
        Loop::pause(paused);
        pacer.restart(secondsNow());
    }

    // Losing the focus alone does not pause the game.
    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return measure();
        case SDL_WINDOWEVENT_MINIMIZED: return setPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return setPaused(false);
        }
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: return Loop::requestQuit();
        case SDL_APP_WILLENTERBACKGROUND: return setPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return setPaused(false);
        case SDL_WINDOWEVENT: return handle(event.window);
        case SDL_MOUSEMOTION: return postPointer(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The pointer moves first, so that the press is handled where it happened.
            postPointer(event.button.x, event.button.y);
            if (const auto button = pointerButtonOf(event.button.button))
                Input::postButton(event.button.state == SDL_PRESSED, *button);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Input::postKey(keyOf(event.key.keysym.sym), event.key.state == SDL_PRESSED);
        }
    }

    void readEvents() {
        // With no event to fill in, SDL leaves the one it finds in the queue, and the loop below
        // picks it up.
        if (paused) SDL_WaitEventTimeout(nullptr, minimisedWaitMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    }

    /// Runs the steps that are due and shows the result, or sleeps until one is.
    void advance() {
        const int due = pacer.takeDueSteps(secondsNow());
        if (due == 0) return std::this_thread::sleep_for(std::chrono::duration<double>(pacer.wait(secondsNow())));
        // A quit requested by one step cancels the rest that were due.
        for (int i = 0; i < due && !Loop::quitRequested(); ++i) {
            Loop::step();
            // A scene is not shown before it has started, and the time that loading took is not made up for.
            if (Time::sinceSceneLoad() == 0) return pacer.restart(secondsNow());
        }
        Graphics::drawFrame();
        SDL_GL_SwapWindow(window.get());
    }
};

// SDL counts from the upper left, and on a dense display in units of several pixels. A pointer stands for the middle
// of the unit it is in.
Vec2 Window::pointerPixels(Vec2 point, Vec2 units, Vec2 pixels) {
    // The floor of 1 avoids a division by zero. With 800 by 600 units on 1600 by 1200 pixels the
    // density is 2, and the point (10, 20) becomes (10.5, 579.5) * 2 = (21, 1159).
    const float density = pixels.y / std::max(units.y, 1.0f);
    return Vec2{point.x + 0.5f, units.y - point.y - 0.5f} * density;
}

Window::Window(const std::string& title, int width, int height, Kind kind) : data(std::make_unique<Data>(kind)) {
    const bool onDesktop = kind == Kind::Desktop;
    const SDL_Point size = onDesktop ? fitToDesktop({width, height}) : SDL_Point{width, height};
    const Uint32 flags = onDesktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    keepFreedMemory();
    requestContextAttributes();
    data->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_OPENGL | flags));
    // Without a window the context stays null, so either failure ends in the one check below.
    if (data->window) data->context.reset(SDL_GL_CreateContext(data->window.get()));
    if (!data->context) fail("The graphics driver does not offer OpenGL ES 3");
    if (onDesktop) {
        SDL_SetWindowMinimumSize(data->window.get(), smallestSide, smallestSide);
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
    }
    data->measure();
    Graphics::open();
}

Window::~Window() {
    // This body runs before `data` is destroyed, so graphics resources are released while their
    // context still exists.
    Graphics::close();
}

void Window::run() {
    // Time that passed between opening the window and this call does not count as steps due.
    data->pacer.restart(secondsNow());
    for (data->readEvents(); !Loop::quitRequested(); data->readEvents())
        if (!data->paused) data->advance();
    Loop::quit();
}

} // namespace engine
