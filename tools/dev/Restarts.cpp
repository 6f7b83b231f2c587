/*
 * Reads the text of `--restart-steps` into a choice of steps, and closes and starts the level
 * again after the steps chosen. Between steps the restarter passes the count of steps begun to
 * picks(), and a yes leads to Loop::quit() and then startLevel(). Open quests and held items are
 * noted before the quit and compared after the start.
 */
#include "tools/dev/Restarts.h"

#include "core/CameraControls.h"
#include "engine/platform/Loop.h"
#include "tools/dev/Run.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <vector>

namespace tolvane {
namespace {

constexpr float AfterStart = 0.1f;

// Mixes the seed and the step's number, so that neighbouring steps and seeds draw unrelated chances.
std::uint64_t mix(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

// Sorted, so that the same items in other slots compare equal. Empty slots are left out, and an
// item held twice is listed twice.
std::vector<int> heldItems() {
    std::vector<int> held;
    for (const auto& slot : CameraControls::inventory)
        if (slot) held.push_back(slot->itemId);
    std::ranges::sort(held);
    return held;
}

} // namespace

bool RestartSteps::picks(int step) const {
    if (fraction >= 1) return true;
    // The seed is mixed before the step joins it: with a plain XOR, seed 1 at step 2 and seed 2 at
    // step 1 would both give 3 and draw alike.
    const std::uint64_t drawn = mix(mix(seed) ^ std::uint64_t(step));
    // The upper 53 bits fit a double exactly and scale to a draw from 0 up to, but never reaching,
    // 1. A fraction of 0.2 picks about one step in five.
    return double(drawn >> 11) * 0x1p-53 < fraction;
}

std::optional<RestartSteps> parseRestartSteps(std::string_view text) {
    if (text == "all") return RestartSteps{};
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    RestartSteps steps;
    const std::string_view seed = text.substr(0, colon), fraction = text.substr(colon + 1);
    const auto seedRead = std::from_chars(seed.data(), seed.data() + seed.size(), steps.seed);
    // Reading stops at the first character that is no digit, so "27x:0.2" yields 27 and is refused
    // only because the end pointer falls short of the colon.
    if (seed.empty() || seedRead.ec != std::errc{} || seedRead.ptr != seed.data() + seed.size()) return std::nullopt;
    const std::string fractionText(fraction);
    std::size_t used = 0;
    try {
        steps.fraction = std::stod(fractionText, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // The range is tested by negation so that "nan", which stod accepts, is refused as well.
    if (fractionText.empty() || used != fractionText.size() || !(steps.fraction > 0 && steps.fraction <= 1))
        return std::nullopt;
    return steps;
}

// The callback holds `steps` by reference, so the variable must outlive the parsing of the
// command.
CLI::Option* addRestartStepsOption(CLI::App& command, std::optional<RestartSteps>& steps) {
    const auto take = [&steps](const std::string& text) {
        steps = parseRestartSteps(text);
        if (!steps) throw CLI::ValidationError("--restart-steps", "wants \"all\" or SEED:FRACTION, not " + text);
    };
    return command
        .add_option_function<std::string>(
            "--restart-steps", take,
            "Leave and restart the program between two steps of the walkthrough, whatever moves then: after every "
            "step, or after each with the chance FRACTION, drawn from SEED and the step's number")
        ->type_name("all|SEED:FRACTION");
}

void StepRestarter::betweenSteps(Player& player) {
    // A gesture that the finger still holds is not over, and a program that closes lifts the finger with it.
    const bool inLevel = CameraControls::instance && !CameraControls::hasLevelEnded();
    if (restarting || !inLevel || player.isFingerDown() || player.stepsBegun() == 0) return;
    if (!steps.picks(player.stepsBegun())) return;
    restarting = true;
    const std::vector<std::string> openQuests = LevelBase::openQuests;
    const std::vector<int> items = heldItems();
    Loop::quit();
    startLevel(levelId);
    ++restarts;
    restarting = false;
    player.expect(LevelBase::openQuests == openQuests, "the same quests are open after a restart");
    player.expect(heldItems() == items, "the same items are held after a restart");
    // A few frames pass before anyone looks: beams are cast again, and what the save moved is shown.
    player.wait(AfterStart);
}

} // namespace tolvane
