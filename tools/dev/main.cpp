#include "tools/synth/Synth.h"

#include <CLI/CLI.hpp>

namespace {

constexpr int Success = 0;
constexpr int Failure = 1;
constexpr int WrongCall = 2;

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Tolvane's development tools.", "tolvane-dev");
    app.require_subcommand(1);

    std::string outFolder;
    CLI::App* sounds = app.add_subcommand("sounds", "Synthesise the effects and the music.");
    sounds->add_option("--out", outFolder, "The data folder to write them to.")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? Success : WrongCall;
    }
    return tolvane::synthesiseSounds(outFolder) ? Success : Failure;
}
