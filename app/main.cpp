/*
 * Runs the game as a windowed program. The arguments fill an Options record, play checks it
 * against the registered scenes and prepares the data folder, and runInWindow keeps going until
 * the window's loop returns. A missing scene, a folder that cannot be made or a standard exception
 * ends in refuse, with a line on stderr and a non-zero code.
 */
#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/math/Random.h"
#include "engine/platform/Loop.h"
#include "engine/platform/System.h"
#include "engine/platform/Window.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "shell/EngineNames.h"
#include "shell/menu/Menu.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace tolvane {
namespace {

struct Options {
    std::string scene = HomeScene;
    std::string dataFolder;
    ScreenSize size;
};

ExitCode refuse(ExitCode code, std::string_view reason) {
    fmt::print(stderr, "tolvane: {}\n", reason);
    return code;
}

void runInWindow(const Options& options) {
    Window window("Tolvane", options.size.width, options.size.height);
    Audio::open();
    System::mayOpenAddresses = true;
    Mesh::dropDrawnCopies = true;
    Texture::dropUploadedPictures = true;
    // Seeded before the scene loads, so that scene code which draws from the shared generator
    // finds the new seed in place.
    Random::shared() = Random(std::uint64_t(System::localTicks()));
    Scenes::load(options.scene);
    Loop::applyLoads();
    window.run();
    Audio::close();
}

ExitCode play(const Options& options) {
    registerGame();
    // This needs the scenes that registerGame defines, and comes before any folder is made or
    // window opened.
    if (!Scenes::exists(options.scene))
        return refuse(ExitWrongCall, fmt::format("There is no scene \"{}\"", options.scene));
    // Must precede makeFolders, which works on the folder set here.
    if (!options.dataFolder.empty()) Files::setDataFolder(options.dataFolder);
    if (!Files::makeFolders(Files::dataFolder()))
        return refuse(ExitFailure, fmt::format("The data folder \"{}\" cannot be made", Files::dataFolder()));
    runInWindow(options);
    return ExitSuccess;
}

} // namespace
} // namespace tolvane

int main(int argc, char** argv) {
    using namespace tolvane;

    // The command keeps references to these fields and writes to them during parsing, so they must
    // outlive it.
    Options options;
    CLI::App command(fmt::format("Tolvane, a first-person puzzle adventure: episode {}", Menu::episodeIndex + 1),
                     "tolvane");
    command.add_option("--scene", options.scene, "The scene to start in, such as Level171")->type_name("NAME");
    command.add_option("--data-dir", options.dataFolder, "Where saves and pictures are kept")->type_name("DIR");
    addSizeOption(command, options.size);
    // Tests whether a code is present, not its value: after --help it is ExitSuccess, and the
    // program still ends here.
    if (const auto code = parseArguments(command, argc, argv)) return *code;

    try {
        return play(options);
    } catch (const std::exception& error) {
        return refuse(ExitFailure, error.what());
    }
}
