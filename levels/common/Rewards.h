#pragma once

#include "levels/common/Elements.h"

// What happens when the player has got something right.
namespace tolvane {

/// What a solved board gives, all in the frame in which it is solved: a door set moving, a look at what it changed,
/// its quest closed and what it opens made usable. Any part may be left out.
struct Reward {
    /// Stamped towards `direction` after `doorDelay` seconds.
    Element* door = nullptr;
    float direction = 1;
    float doorDelay = 0;
    /// Cut to for `duration` seconds, `delay` seconds from now, blending in and out over `transition`.
    Element* camera = nullptr;
    float duration = 1.5f;
    float delay = 0;
    float transition = 0.5f;
    QuestName quest;
    /// The ways and controls that the board opens.
    ElementList opens;
};
void reward(const Reward& reward);

/// Half a second from now, cuts away to `camera` for so many seconds.
void showResult(Element* camera, float duration = 1.5f);
void solveAndShow(QuestName quest, Element* camera, float duration = 1.5f);
/// The usual reward, given once: the quest closes, and the door opens while `camera` shows it. True in that frame.
bool openAndShow(Element* door, QuestName quest, Element* camera);
/// For what can be done again. Closing a quest counts as progress for the hint timer, even when it was closed before.
void solveIfOpen(QuestName quest);

/// A tap on `target` moves the cover away for good, and frees the note.
void uncoverNote(Element* target, Element* cover, Element* note);
inline void uncoverNote(Element* cover, Element* note) {
    uncoverNote(cover, cover, note);
}

} // namespace tolvane
