#pragma once

#include "tools/player/Player.h"

namespace tolvane {

/// Names what the player is doing, for as long as it lives. Gestures made of other gestures count as one step.
class Player::Step {
public:
    Step(Player& player, std::string name) : player(player) {
        if (player.stepDepth++ > 0) return;
        for (Observer* observer : player.observers) observer->betweenSteps(player);
        ++player.stepNumber;
        player.stepName = std::move(name);
    }
    ~Step() { --player.stepDepth; }

private:
    Player& player;
};

inline std::string nameOf(const Element* element) {
    return element ? element->gameObject->name : "nothing";
}

} // namespace tolvane
