#pragma once

#include "engine/scene/Component.h"

#include <coroutine>

namespace engine {

/// Work that spans frames, written as a coroutine. It may `co_await nextFrame` or another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<promise_type> awaited; ///< The routine that this one is waiting for.

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        /// Logs the error and ends the routine.
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs it up to its first wait, and resumes it once a step, after `onFrame`, for as long as `owner` exists.
    static void start(Component& owner, Routine routine);

    bool await_ready();
    void await_suspend(Handle waiting) { waiting.promise().awaited = handle; }
    void await_resume() {}

private:
    friend class Lifecycle;

    explicit Routine(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

inline constexpr std::suspend_always nextFrame;

} // namespace engine
