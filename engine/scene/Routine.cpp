/*
 * Runs a routine to its first wait at once and hands an unfinished one to `Lifecycle`, which
 * resumes it in later steps.
 */
#include "engine/scene/Routine.h"

#include "engine/io/Log.h"
#include "engine/scene/Lifecycle.h"

#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::error(std::string("A routine failed: ") + error.what());
    }
}

Routine::Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

void Routine::start(Component& owner, Routine routine) {
    if (!routine.await_ready()) Lifecycle::addRoutine(owner, std::move(routine));
}

bool Routine::await_ready() {
    // A new coroutine stands suspended at its beginning; if this call finishes it, the awaiting
    // one goes on without suspending.
    handle.resume();
    return handle.done();
}

} // namespace engine
