#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace tolvane {

/// How every program of the project ends.
enum ExitCode { ExitSuccess = 0, ExitFailure = 1, ExitWrongCall = 2 };

struct ScreenSize {
    int width = 720, height = 1280;
};

/// From "WxH"; none for anything else, or for a size that no screen has.
std::optional<ScreenSize> parseScreenSize(std::string_view text);
/// Adds `--size WxH`, which fills `size`.
void addSizeOption(CLI::App& command, ScreenSize& size);

/// Reads the arguments. When they ask for help or are wrong, says so and returns the code to exit with.
std::optional<ExitCode> parseArguments(CLI::App& command, int argc, char** argv);

} // namespace tolvane
