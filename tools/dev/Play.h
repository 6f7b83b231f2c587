#pragma once

#include "engine/io/Bytes.h"
#include "tools/dev/Restarts.h"
#include "tools/player/Player.h"

#include <functional>
#include <string_view>
#include <vector>

namespace tolvane {

struct PlayOptions {
    /// Leaves the level after every quest, and comes back as after a restart of the program.
    bool restore = false;
    /// Leaves and restarts the program between these steps of the walkthrough, whatever is moving then.
    std::optional<RestartSteps> restartSteps;
    /// Where to write a picture of every touch; nowhere when empty.
    std::string shotsFolder;
    /// Fails where a dragged handle does not stay under the finger.
    bool handlesMustFollow = false;
    /// Fails where a moving part passes into another solid part.
    bool clipping = false;
    /// Fails where a quest closes and nothing around what was touched answers it.
    bool feedback = false;
    Player::Observer* observer = nullptr;
};

struct PlayResult {
    bool won = false;
    /// Such as "Level171 won quests 5/5 notes 3/3".
    std::string report;
};

/// Plays a level's walkthrough from its start, in the data folder that is set. Winning takes all quests and all notes,
/// no warning in the log, and no camera move through a wall.
PlayResult playLevel(int levelId, const PlayOptions& options = {});

/// The level's save as it stood where the walkthrough ended or paused a quest, while the level was still running.
struct QuestSave {
    std::string quest;
    Bytes save;
};
struct PlayedSaves {
    PlayResult result;
    std::vector<QuestSave> saves;
};
PlayedSaves playForSaves(int levelId);
/// Empty when both plays left the same saves; otherwise the quest and the first byte where they part.
std::string firstDifference(const std::vector<QuestSave>& a, const std::vector<QuestSave>& b);
/// Writes them as "NN-quest.save", numbered in the order of the walkthrough.
void writeQuestSaves(const std::vector<QuestSave>& saves, const std::string& folder);

/// Whether an element is one of the level's notes, "note0" to "note9".
bool isNoteName(std::string_view name);

/// Puts the view at each of the level's camera positions in turn, as the level starts, and calls `visit` with its name;
/// with `wanted`, only at those whose names it takes.
void forEachView(int levelId, const std::function<void(const std::string&)>& visit,
                 const std::function<bool(const std::string&)>& wanted = {});
/// The same in the level as each of these saves left it, as the player finds it after each quest: `visit` is called
/// with the quest that closed and the view's name. A view that a level answers by moving on is shown in a level
/// restored afresh.
void forEachViewAfterQuests(int levelId, const std::vector<QuestSave>& saves,
                            const std::function<void(const std::string&, const std::string&)>& visit);
/// Keeps the level's save as each quest closes, while the level goes on: after the gesture that closed it, before the
/// walkthrough goes on, so that what follows in the same quest, such as the tap on the light that leads out, does not
/// leave it out.
class QuestStates : public Player::Observer {
public:
    explicit QuestStates(int levelId) : levelId(levelId) {}
    void betweenSteps(Player&) override { keep(); }
    void afterQuest(Player&, std::string_view) override { keep(); }
    /// Before a walkthrough plays the level again from its start.
    void forget() {
        saves.clear();
        started = false;
    }
    /// Named by the quests that closed.
    std::vector<QuestSave> saves;

private:
    void keep();
    int levelId;
    std::vector<std::string> open;
    bool started = false;
};
/// Writes a picture of each of them; with `dropped`, one of only what each leaves out as hidden, and their count, and
/// whether each looks the same drawn with and without what it leaves out (returned).
bool writeViews(int levelId, const std::string& folder, bool dropped = false);

/// Judges how each view frames what it offers, and whether its camera stands inside a solid, on each shape of screen:
/// as the level starts, wherever its walkthrough touches, and in every view after each quest that the walkthrough
/// closes; without `afterQuests`, only as the level starts and wherever the walkthrough touches, and no camera is
/// judged for where it stands. Returns one line for each element off the screen or under the interface, and
/// for a walkthrough that fails on the way. Where a folder is given, a picture of each such place is written there, the
/// element boxed.
std::vector<std::string> checkFraming(int levelId, const std::string& folder = {}, bool afterQuests = true);

} // namespace tolvane
