#pragma once

#include <string_view>

namespace tolvane {

/// The name of one of a level's quests, as its `Quest` constants spell it. No text turns into one by itself, so a
/// quest that the level does not list cannot be solved by a slip of the pen; wherever a name is read (the save, the
/// hints, the walkthrough) it reads as its text. An empty one names no quest.
class QuestName {
public:
    constexpr QuestName() = default;
    explicit constexpr QuestName(std::string_view name) : name(name) {}

    constexpr operator std::string_view() const { return name; }
    constexpr bool empty() const { return name.empty(); }
    friend constexpr bool operator==(QuestName quest, std::string_view text) { return quest.name == text; }

private:
    std::string_view name;
};

} // namespace tolvane
