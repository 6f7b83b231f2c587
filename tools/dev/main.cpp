/*
 * Parses one subcommand and its options, runs the matching job and turns the outcome into the
 * process's exit code. `main` hands over to `run`, which first declares the subcommands, binding
 * their options to one shared `Options`, then parses, then goes through a chain of tests for the
 * subcommand that was given. Jobs on levels pass through `forEachLevel`, which prepares screen and
 * data folder, prints each report and merges the results; the menu and sound commands bypass it.
 * Nothing in `Options` holds the user's values until parsing is over.
 */
#include "app/CommandLine.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/platform/Screen.h"
#include "tools/dev/Clues.h"
#include "tools/dev/Fingerprint.h"
#include "tools/dev/HintRecorder.h"
#include "tools/dev/MenuViews.h"
#include "tools/dev/Monkey.h"
#include "tools/dev/Run.h"
#include "tools/dev/Touches.h"
#include "tools/synth/Synth.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace tolvane {
namespace {

// Shared by the subcommands. The parser keeps references to these fields and writes through them
// while parsing, so the object must outlive the `CLI::App`; `run` declares it first for that
// reason.
struct Options {
    std::vector<int> levels;
    std::string outFolder;
    std::string dataFolder;
    ScreenSize size;
    PlayOptions play;
    std::uint64_t seed = 1;
    int steps = 2000;
    bool listObjects = false;
    bool check = false;
    bool touches = false;
    // Passed on negated, as the argument that asks for the views after each quest.
    bool atRestOnly = false;
    bool dropped = false;
};

/// Adds a command that works on some of these levels, or on "all".
CLI::App* addLevelCommand(CLI::App& app, const char* name, const char* help, std::span<const int> known,
                          Options& options) {
    // Runs during parsing, after this function has returned, so `known` is captured by value. That
    // copies only the span: the ids it points at must still exist when the arguments are parsed.
    const auto take = [known, &options](const std::vector<std::string>& words) {
        for (const std::string& word : words) {
            // A word that adds nothing is unknown, which the unchanged size reveals. Ids are
            // compared as text, so "03" does not match 3. Repeats are kept: with levels 1, 2 and 3
            // known, "3 all" gives 3, 1, 2, 3, and level 3 runs twice.
            const std::size_t before = options.levels.size();
            for (int id : known)
                if (word == "all" || word == std::to_string(id)) options.levels.push_back(id);
            if (options.levels.size() == before) throw CLI::ValidationError("ID", "there is no such level: " + word);
        }
    };
    CLI::App* command = app.add_subcommand(name, help);
    command->add_option_function<std::vector<std::string>>("ID", take, "Level ids, or \"all\"")->required();
    addSizeOption(*command, options.size);
    return command;
}

/// Runs the job for each level, with a fresh data folder unless one was given, and prints its report.
ExitCode forEachLevel(const Options& options, const std::function<PlayResult(int)>& job) {
    Log::threshold = Log::Level::Warning;
    Screen::resize(options.size.width, options.size.height);
    // One failed level makes the whole run fail but does not stop it: the levels after it still
    // run. Only an exception cuts the loop short.
    bool allWell = true;
    for (int id : options.levels) {
        // Declared inside the loop so that each level gets a folder of its own, which lives until
        // its job is done. A given data folder is shared by the levels instead, so what one leaves
        // there the next one finds.
        const TempFolder scratch;
        Files::setDataFolder(options.dataFolder.empty() ? scratch.path() : options.dataFolder);
        const PlayResult result = job(id);
        fmt::print("{}\n", result.report);
        // Output to a pipe or file is buffered; flushing here keeps the reports of finished levels
        // if a later one crashes.
        std::fflush(stdout);
        allWell &= result.won;
    }
    return allWell ? ExitSuccess : ExitFailure;
}

ExitCode run(int argc, char** argv) {
    Options options;
    CLI::App app("Tolvane's development tools", "tolvane-dev");
    // Exactly one subcommand is demanded. The chain of tests below relies on this, above all its
    // last line, which runs without a test.
    app.require_subcommand(1);
    // Returns the command so that it can wrap the call that creates it. It makes the folder
    // mandatory, which is why `views`, where it is sometimes optional, declares its own `--out`.
    const auto addOutFolder = [&](CLI::App* command) {
        command->add_option("--out", options.outFolder, "Where to write them")->required()->type_name("DIR");
        return command;
    };

    CLI::App* play =
        addLevelCommand(app, "play", "Play walkthroughs by pointer input", levelsWithWalkthrough(), options);
    CLI::Option* restore =
        play->add_flag("--restore", options.play.restore, "Leave and restart the program after every quest");
    addRestartStepsOption(*play, options.play.restartSteps)->excludes(restore);
    play->add_option("--data-dir", options.dataFolder, "Where saves are kept; a fresh folder by default")
        ->type_name("DIR");
    play->add_option("--shots", options.play.shotsFolder, "Where to write a picture of every touch")->type_name("DIR");
    play->add_flag("--handles", options.play.handlesMustFollow, "Fail where a dragged handle leaves the finger");
    play->add_flag("--clipping", options.play.clipping, "Fail where a moving part passes into another solid part");
    play->add_flag("--feedback", options.play.feedback,
                   "Fail where a quest closes and nothing answers it where the player looks: no change around what "
                   "was touched, no action camera, no sound");
    CLI::App* views = addLevelCommand(app, "views", "Draw every camera position", levelsWithScene(), options);
    views->add_flag(
        "--check", options.check,
        "Instead, name what each view offers to a touch, or moves in a close-up, that lies off the screen or under the "
        "interface, and each camera that stands inside a solid: on three shapes of screen, as the level starts, wherever "
        "its walkthrough touches, and in every view after each quest that the walkthrough closes");
    // `excludes` looks the other option up by name at once, so `--check` has to be added before
    // this one, and both before `--dropped`.
    views
        ->add_flag("--touches", options.touches,
                   "Instead, name each thing that a view offers where a tap on what is seen of it misses it or finds "
                   "another: as the level starts, wherever its walkthrough touches, and in every view after each quest "
                   "that the walkthrough closes")
        ->excludes("--check");
    views->add_flag("--not-after-quests", options.atRestOnly,
                    "With --check or --touches, leave out the views after each quest, and whether a camera stands "
                    "inside a solid: only as the level starts and wherever its walkthrough touches");
    views
        ->add_flag(
            "--dropped", options.dropped,
            "Instead, draw only what each view leaves out as hidden behind what stands still, count it, and fail where a "
            "view looks otherwise with it left out")
        ->excludes("--check")
        ->excludes("--touches");
    views
        ->add_option("--out", options.outFolder,
                     "Where to write them; with --check or --touches, pictures of what it names")
        ->type_name("DIR");
    CLI::App* saves = addOutFolder(addLevelCommand(
        app, "saves", "Play walkthroughs and keep the level's save at each quest's end, as OUT/ID/NN-quest.save",
        levelsWithWalkthrough(), options));
    CLI::App* clues = addOutFolder(addLevelCommand(
        app, "clues",
        "Play walkthroughs and draw a sheet for each puzzle that they name: its view and the views of its clue, with its "
        "question beside it, and the answers apart",
        levelsWithWalkthrough(), options));
    CLI::App* hints = addOutFolder(addLevelCommand(app, "hints", "Record the hints", levelsWithWalkthrough(), options));
    CLI::App* monkey = addLevelCommand(app, "monkey", "Play with random input", levelsWithScene(), options);
    monkey->add_option("--seed", options.seed, "Of the random input")->capture_default_str();
    monkey->add_option("--steps", options.steps, "Gestures a level")->check(CLI::PositiveNumber)->capture_default_str();
    CLI::App* menu = addOutFolder(app.add_subcommand("menu", "Draw the screens of the menu"));
    addSizeOption(*menu, options.size);
    CLI::App* fingerprint = addLevelCommand(app, "fingerprint", "Print a hash of each level's scene as it starts",
                                            levelsWithScene(), options);
    fingerprint->add_flag("--objects", options.listObjects, "Also a line for each object, to see where scenes part");
    CLI::App* soundPrints =
        app.add_subcommand("fingerprint-sounds", "Synthesise the sounds and print a hash of each file");
    // No pointer is kept, since this command is what remains when every test below has failed.
    addOutFolder(app.add_subcommand("sounds", "Synthesise the effects and the music"));
    // A value here means that parsing has already settled the outcome, so the run ends with that
    // code before any job starts.
    if (const auto code = parseArguments(app, argc, argv)) return *code;

    if (*play) return forEachLevel(options, [&](int id) { return playLevel(id, options.play); });
    if (*monkey) return forEachLevel(options, [&](int id) { return runMonkey(id, options.seed, options.steps); });
    if (*clues) return forEachLevel(options, [&](int id) { return writeClueSheets(id, options.outFolder); });
    if (*hints) return forEachLevel(options, [&](int id) { return recordHints(id, options.outFolder); });
    // Does its own setup, having no level to loop over. The scratch folder has to stay in scope
    // until the pictures are written.
    if (*menu) {
        const TempFolder scratch;
        Files::setDataFolder(scratch.path());
        Screen::resize(options.size.width, options.size.height);
        writeMenuViews(options.outFolder);
        return ExitSuccess;
    }
    if (*saves) {
        return forEachLevel(options, [&](int id) {
            // The saves are written whether or not the walkthrough was won; the result is returned
            // afterwards and decides the exit code. With `--out kept`, level 3 goes to `kept/3`.
            PlayedSaves played = playForSaves(id);
            writeQuestSaves(played.saves, Files::join(options.outFolder, std::to_string(id)));
            return played.result;
        });
    }
    if (*fingerprint) {
        // Makes the output independent of the order typed: "3 1" prints level 1 first, so two
        // listings can be compared line by line.
        std::ranges::sort(options.levels);
        return forEachLevel(options, [&](int id) {
            // Always counts as won: the hash is only printed, not compared with anything.
            return PlayResult{true, fingerprintLevel(id, options.listObjects)};
        });
    }
    if (*soundPrints) {
        fmt::print("{}", fingerprintSounds());
        return ExitSuccess;
    }
    // This test and the one for `--check` must stand before the plain `views` test, which would
    // otherwise catch both.
    if (*views && options.touches) {
        return forEachLevel(options, [&](int id) {
            const std::vector<std::string> faults = checkTouches(id, options.outFolder, !options.atRestOnly);
            // The faults come out before the level's summary line, which `forEachLevel` prints
            // once the job returns. An empty list is what counts as success.
            for (const std::string& fault : faults) fmt::print("{}\n", fault);
            return PlayResult{faults.empty(),
                              fmt::format("Level{} {}", id, faults.empty() ? "touched well" : "TOUCHED BADLY")};
        });
    }
    if (*views && options.check) {
        return forEachLevel(options, [&](int id) {
            const std::vector<std::string> faults = checkFraming(id, options.outFolder, !options.atRestOnly);
            for (const std::string& fault : faults) fmt::print("{}\n", fault);
            return PlayResult{faults.empty(),
                              fmt::format("Level{} {}", id, faults.empty() ? "framed well" : "FRAMED BADLY")};
        });
    }
    if (*views) {
        // Tested by hand because only drawing needs the folder, and before the loop, so that a
        // wrong call fails before a level is touched.
        if (options.outFolder.empty()) {
            fmt::print(stderr, "tolvane-dev views: --out is needed, unless --check is given\n");
            return ExitWrongCall;
        }
        return forEachLevel(options, [&](int id) {
            const bool same = writeViews(id, options.outFolder, options.dropped);
            return PlayResult{same, fmt::format("Level{} drawn{}", id,
                                                same ? "" : ": a view looks otherwise with what it hides left out")};
        });
    }
    return synthesiseSounds(options.outFolder) ? ExitSuccess : ExitFailure;
}

} // namespace
} // namespace tolvane

// Catching here guarantees that the stack is unwound, so destructors such as those of the scratch
// folders run, which C++ does not promise for an uncaught exception. The message goes to stderr,
// apart from the reports on stdout.
int main(int argc, char** argv) {
    try {
        return tolvane::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tolvane-dev: {}\n", error.what());
        return tolvane::ExitFailure;
    }
}
