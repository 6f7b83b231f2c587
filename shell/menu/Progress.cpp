/*
 * Answers from the current save how far the player has come and which levels are open, and wipes
 * that progress. Level ids count from 1 while the save's arrays count from 0, hence the steps by
 * one.
 */
#include "core/CameraControls.h"
#include "shell/menu/Menu.h"
#include "shell/save/PlayerSave.h"

#include <algorithm>
#include <bit>

namespace tolvane {

bool Menu::isLevelFinished(int levelId) {
    return PlayerSave::current->levelFinished[levelId - 1] == 1;
}

// Takes an id less one, not a place in the menu. The mask drops any bits above the level's notes.
int Menu::foundNotesOnLevel(int levelIndex) {
    constexpr unsigned NoteBits = (1u << NotesPerLevel) - 1;
    return std::popcount(PlayerSave::current->notesCollected[levelIndex] & NoteBits);
}

int Menu::calculateFoundNoteCount() {
    int count = 0;
    for (const int id : playedLevels()) count += foundNotesOnLevel(id - 1);
    return count;
}

// Levels make one half, and notes the other.
int Menu::calculateCurrentPercentage() {
    const float levels = float(playedLevels().size());
    const float finished = float(std::ranges::count_if(playedLevels(), isLevelFinished));
    // Half the levels and a quarter of the notes give 50 * (0.5 + 0.25) = 37.5, which becomes 38.
    return int(std::nearbyint(50 * (finished / levels + float(calculateFoundNoteCount()) / (NotesPerLevel * levels))));
}

bool Menu::isGameSolved() {
    return calculateCurrentPercentage() > 99;
}

bool Menu::canLevelBePlayed(int level, bool directLevelId) {
    if (level == TOLVANE_4_SECRET_LEVEL || level == TOLVANE_5_SECRET_LEVEL || level == TOLVANE_6_SECRET_LEVEL)
        return true;
    if (level == BONUS_LEVEL_1 + 1 || level == BONUS_LEVEL_2 + 1)
        return calculateFoundNoteCount() >= bonusLevelRequirements[level - 1 - BONUS_LEVEL_1];
    if (level < 2) return true;

    const auto& finished = PlayerSave::current->levelFinished;
    // Keeps both lookups below within their arrays.
    if (level > int(directLevelId ? finished.size() : playedLevels().size())) return false;
    // A direct id must itself be finished already. Otherwise `level` is a place counted from 1,
    // and the place before it counts: place 5 looks at index 3.
    const int required = directLevelId ? level : playedLevels()[level - 2];
    return finished[required - 1] != 0;
}

void Menu::resetSave() {
    PlayerSave& save = *PlayerSave::current;
    for (const int id : playedLevels()) {
        save.notesCollected[id - 1] = save.levelFinished[id - 1] = 0;
        CameraControls::eraseLevelSave(id);
    }
    save.customEpisodeData = {};
    // `hasPlayedBefore` also reads this flag, so leaving it set would keep the player from
    // starting anew.
    save.startedLevel1 = false;
    PlayerSave::flush();
    showProgress();
}

} // namespace tolvane
