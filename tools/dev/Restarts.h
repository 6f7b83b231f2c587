#pragma once

#include "tools/player/Player.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace tolvane {

/// Which of a walkthrough's steps are followed by a restart of the program: all, or each with a chance, drawn from
/// the seed and the step's number alone, so that the same seed always picks the same steps of a walkthrough.
struct RestartSteps {
    std::uint64_t seed = 0;
    double fraction = 1;

    bool picks(int step) const;
};

/// "all", or "SEED:FRACTION" such as "27:0.2"; none for anything else.
std::optional<RestartSteps> parseRestartSteps(std::string_view text);

/// Adds `--restart-steps` to the command.
CLI::Option* addRestartStepsOption(CLI::App& command, std::optional<RestartSteps>& steps);

/// Between two steps of a walkthrough, while the finger is up, closes the program as a player would, saving as the
/// game does on closing, and starts it again on the level, which comes back from its save. What moved when the
/// program closed is caught in the middle of its motion.
class StepRestarter : public Player::Observer {
public:
    StepRestarter(int levelId, RestartSteps steps) : levelId(levelId), steps(steps) {}

    void betweenSteps(Player& player) override;

    int restarts = 0;

private:
    int levelId;
    RestartSteps steps;
    bool restarting = false;
};

} // namespace tolvane
