/*
 * Queues pointer moves and button or key changes as they are posted, and releases them to the game
 * step by step. `beginStep` moves events from the queue into the one shared `state`, which all the
 * questions read until the next step.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

namespace engine {
namespace {

using Switch = std::variant<PointerButton, Key>;

struct Change {
    Switch which;
    bool down;

    bool operator==(const Change&) const = default;
};

using Event = std::variant<Vec2, Change>;

struct State {
    std::vector<Event> waiting;
    Vec2 pointer;
    std::vector<Switch> held;
    std::optional<Change> change; ///< A step has at most one.

    bool holds(Switch which) const { return std::ranges::find(held, which) != held.end(); }

    void apply(const Event& event) {
        if (const Vec2* position = std::get_if<Vec2>(&event)) {
            pointer = *position;
            return;
        }
        const Change& next = std::get<Change>(event);
        // A repeated press of what is held, or a release of what is not, is dropped and does not
        // use up the step's one change.
        if (holds(next.which) == next.down) return;
        change = next;
        if (next.down)
            held.push_back(next.which);
        else
            std::erase(held, next.which);
    }
} state;

} // namespace

Vec2 Input::pointer() {
    return state.pointer;
}

bool Input::wentDown(PointerButton button) {
    return state.change == Change{button, true};
}

bool Input::isHeld(PointerButton button) {
    return state.holds(button);
}

bool Input::wentUp(PointerButton button) {
    return state.change == Change{button, false};
}

bool Input::wentDown(Key key) {
    return state.change == Change{key, true};
}

bool Input::isHeld(Key key) {
    return state.holds(key);
}

bool Input::takePress(Key key) {
    if (!wentDown(key)) return false;
    // Only the change is forgotten; the key still counts as held.
    state.change.reset();
    return true;
}

void Input::postMove(Vec2 position) {
    state.waiting.emplace_back(position);
}

void Input::postButton(bool down, PointerButton button) {
    state.waiting.emplace_back(Change{button, down});
}

void Input::postKey(Key key, bool down) {
    state.waiting.emplace_back(Change{key, down});
}

void Input::beginStep() {
    state.change.reset();
    // With a press, a move and a release waiting, this step takes the press and the next takes the
    // move and the release.
    auto next = state.waiting.begin();
    while (next != state.waiting.end() && !state.change) state.apply(*next++);
    state.waiting.erase(state.waiting.begin(), next);
}

// Held keys are let go without any `wentUp`, and waiting events are lost.
void Input::reset() {
    state = {};
}

} // namespace engine
