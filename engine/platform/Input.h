#pragma once

#include "engine/math/Vector.h"

namespace engine {

enum class PointerButton { Primary, Secondary, Middle };

/// Letters are their capitals: `Key('U')`.
enum class Key : int { Escape = 27, Space = ' ' };

/// The pointer and the keys as they are in this step. Mouse and touch are one pointer.
class Input {
public:
    /// In pixels from the lower left corner.
    static Vec2 pointer();
    static bool wentDown(PointerButton button = PointerButton::Primary);
    /// True in the step of the press too, and false in that of the release.
    static bool isHeld(PointerButton button = PointerButton::Primary);
    static bool wentUp(PointerButton button = PointerButton::Primary);
    static bool wentDown(Key key);
    static bool isHeld(Key key);
    /// As `wentDown`, but whoever asks later in this step no longer sees the press.
    static bool takePress(Key key);

    /// The window and the scripted player both speak through these. Events wait for the next step, and a step takes
    /// them only up to the first change of a button, so a press and its release never share one.
    static void postMove(Vec2 position);
    static void postButton(bool down, PointerButton button = PointerButton::Primary);
    static void postKey(Key key, bool down);

private:
    friend class Loop;

    static void beginStep();
    static void reset();
};

} // namespace engine
