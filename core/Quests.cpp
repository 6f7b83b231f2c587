/*
 * Keeps a level's quests in static lists that every caller shares. `initQuests` starts them
 * afresh, after which `solveQuest` takes a name out of the open ones and adds those that follow
 * it. The shorter overloads only repack their arguments for the full ones.
 */
#include "core/LevelBase.h"
#include "engine/io/Log.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace tolvane {
namespace {

// Names are appended without a look at what is there: one opened twice is held twice, and solving
// it takes out one of the two.
void open(LevelBase::QuestNames quests) {
    LevelBase::openQuests.insert(LevelBase::openQuests.end(), quests.begin(), quests.end());
    Log::info(fmt::format("OPEN: {}", fmt::join(quests, " ")));
}

} // namespace

std::vector<std::string> LevelBase::questNames, LevelBase::openQuests, LevelBase::solvedQuests;

void LevelBase::initQuests(QuestNames questNameArray, QuestNames questsToOpen) {
    questNames = {questNameArray.begin(), questNameArray.end()};
    solvedQuests.assign(questNames.size(), {});
    openQuests.clear();
    open(questsToOpen);
}

void LevelBase::initQuests(QuestNames questNameArray, std::initializer_list<std::string_view> questsToOpen) {
    initQuests(questNameArray, QuestNames(questsToOpen));
}

void LevelBase::initQuests(QuestNames questNameArray, std::string_view questToOpen) {
    initQuests(questNameArray, {questToOpen});
}

void LevelBase::solveQuest(QuestName solvedQuest, std::initializer_list<QuestName> openNewQuests) {
    CameraControls::hintHintTimestamp = LevelTime::time;
    const std::string_view solved = solvedQuest;
    const bool opensMore = openNewQuests.size() > 0;
    const auto found = std::ranges::find(openQuests, solved);
    if (found == openQuests.end() && opensMore) Log::error(fmt::format("Quest not open: '{}'", solved));
    Log::info(fmt::format("CLOSED: {}", solved));
    // This has to come before `open`, whose insertion may move the vector's items and leave
    // `found` dangling.
    if (found != openQuests.end()) openQuests.erase(found);
    if (opensMore) open(std::vector<std::string_view>(openNewQuests.begin(), openNewQuests.end()));
}

void LevelBase::solveQuest(QuestName solvedQuest, QuestName openNewQuest) {
    // The braces pick the list overload; a bare name would call this one again.
    solveQuest(solvedQuest, {openNewQuest});
}

bool LevelBase::isQuestOpen(std::string_view quest) {
    return std::ranges::find(openQuests, quest) != openQuests.end();
}

} // namespace tolvane
