/*
 * Turns the program's arguments into values. A size text is split and checked by parseScreenSize,
 * and the option's callback stores the result in the caller's variable while CLI11 parses.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace tolvane {
namespace {

constexpr int shortestSide = 160, longestSide = 8192;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // An empty or overflowing number leaves side at 0, which the range refuses; the end check
    // refuses trailing characters, as in "720p".
    if (std::from_chars(text.data(), end, side).ptr != end || side < shortestSide || side > longestSide) return {};
    return side;
}

} // namespace

std::optional<ScreenSize> parseScreenSize(std::string_view text) {
    // Splits at the first x, so "720x1280x2" leaves "1280x2" as the height, which parseSide
    // refuses.
    const std::size_t cross = text.find('x');
    if (cross == text.npos) return {};
    const auto width = parseSide(text.substr(0, cross)), height = parseSide(text.substr(cross + 1));
    if (!width || !height) return {};
    return ScreenSize{*width, *height};
}

void addSizeOption(CLI::App& command, ScreenSize& size) {
    const auto take = [&size](const std::string& text) {
        const auto parsed = parseScreenSize(text);
        if (!parsed)
            throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}, but got \"{}\"",
                                                             shortestSide, longestSide, text));
        size = *parsed;
    };
    // The defaults are read from size now, before parsing can overwrite them.
    const std::string help = fmt::format("The size of the picture; {}x{} by default", size.width, size.height);
    command.add_option_function<std::string>("--size", take, help)->type_name("WxH");
}

std::optional<ExitCode> parseArguments(CLI::App& command, int argc, char** argv) {
    try {
        command.parse(argc, argv);
        return {};
    } catch (const CLI::ParseError& error) {
        // CLI11 reports a request for help as a ParseError too, but with exit code 0.
        return command.exit(error) == 0 ? ExitSuccess : ExitWrongCall;
    }
}

} // namespace tolvane
