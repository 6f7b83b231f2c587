#pragma once

#include "tools/player/Player.h"

#include <exception>

namespace tolvane {

/// Names what the player is doing, for as long as it lives. Gestures made of other gestures count as one step.
class Player::Step {
public:
    Step(Player& player, std::string name) : player(player) {
        if (player.stepDepth++ > 0) return;
        ++player.stepNumber;
        player.stepName = std::move(name);
    }
    // An observer may fail the walkthrough between two steps, unless it is failing already; the gestures that it
    // makes itself belong to the step just made.
    ~Step() noexcept(false) {
        if (player.stepDepth == 1 && std::uncaught_exceptions() == uncaught)
            for (Observer* observer : player.observers) observer->betweenSteps(player);
        --player.stepDepth;
    }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

private:
    Player& player;
    int uncaught = std::uncaught_exceptions();
};

inline std::string nameOf(const Element* element) {
    return element ? element->gameObject->name : "nothing";
}

} // namespace tolvane
