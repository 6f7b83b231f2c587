#pragma once

#include "core/LevelBase.h"
#include "puzzles/Grid.h"

namespace tolvane {

/// The steps of direction buttons, on a board whose row 0 is at the top.
inline constexpr Cell StepUp{0, -1}, StepDown{0, 1}, StepLeft{-1, 0}, StepRight{1, 0};

/// Plays a button's press from its beginning, so its keyframes go in and come out again.
inline void replayPress(Element* button, float speed) {
    button->current = 0;
    LevelBase::unstamp(button);
    LevelBase::stampNow(button, speed);
}

} // namespace tolvane
