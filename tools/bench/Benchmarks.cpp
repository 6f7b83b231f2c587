#include "app/Game.h"
#include "core/CameraControls.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/platform/Loop.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawn.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "levels/episode3/57/Level57.h"
#include "levels/episode4/125/Level125.h"
#include "shell/menu/Menu.h"
#include "tools/bench/Allocations.h"
#include "tools/bench/Peak.h"
#include "tools/dev/Play.h"
#include "tools/dev/Run.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tolvane {
namespace {

constexpr int Width = 720, Height = 1280;
/// Makes the program end once the menu's first frame is drawn.
constexpr std::string_view FirstFrameOnly = "--first-frame-only";
/// `--levels=25,18,52` draws the frames of those levels alone, to compare two builds on the same views in less time.
constexpr std::string_view LevelsOption = "--levels=";
/// Makes the memory benchmark also write, for each level, what the process held at its highest while it was loaded
/// and first drawn, by kind.
constexpr std::string_view MemoryByLevelOption = "--memory-by-level";
bool memoryByLevel = false;
/// Makes the frames' benchmark write every view whose frame is over the aim, dearest last.
constexpr std::string_view OverAimOption = "--over-aim";
bool listOverAim = false;
/// What the dearest frame of any view should take.
constexpr double WorstFrameAim = 30;

/// The levels whose views' frames are drawn: all, unless the command line names some.
std::vector<int> drawnLevels;

template <class Work>
double milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Times of many things, of which the middle one and the worst are reported.
struct Timings {
    void add(double time, std::string what) { all.emplace_back(time, std::move(what)); }
    double median() {
        std::ranges::sort(all);
        return all[all.size() / 2].first;
    }
    void report(benchmark::State& state) {
        state.counters["median_ms"] = median();
        state.counters["worst_ms"] = all.back().first;
        state.SetLabel(fmt::format("of {}, worst {}", all.size(), all.back().second));
    }

    std::vector<std::pair<double, std::string>> all;
};

/// A line of the kernel's account of this process.
double megabytes(std::string_view field) {
    char status[4096] = {};
    std::FILE* file = std::fopen("/proc/self/status", "r");
    const std::string_view text(status, file ? std::fread(status, 1, sizeof status - 1, file) : 0);
    if (file) std::fclose(file);
    const std::size_t at = text.find(field);
    return at == text.npos ? 0 : std::atof(status + at + field.size()) / 1024;
}

/// What the program and the renderer have allocated and not yet freed, unlike the pages that the allocator keeps.
double heapInUseMegabytes() {
#ifdef __GLIBC__
    return double(mallinfo2().uordblks) / (1 << 20);
#else
    return 0;
#endif
}

void run(float seconds) {
    for (float time = 0; time < seconds; time += Time::delta()) Loop::step();
}

/// At the quality that the game itself would choose here.
void openWindow() {
    static const Window window("Tolvane", Width, Height, Window::Kind::Offscreen);
}

void draw() {
    Graphics::drawFrame();
    Graphics::finish();
}

void loadLevel(int id) {
    Scenes::load(levelSceneName(id));
    Loop::applyLoads();
    Loop::step();
}

void logicStep(benchmark::State& state) {
    Timings steps;
    double worstPerElement = 0;
    long allocated = 0;
    std::string allocators;
    for (auto _ : state) {
        for (int id : levelsWithScene()) {
            constexpr int Steps = 600;
            startLevel(id);
            run(8);
            const long before = allocationCount();
            const double time = milliseconds([] { run(Steps * Time::delta()); }) / Steps;
            const long made = allocationCount() - before;
            allocated += made;
            if (made > 0) allocators += fmt::format("{}{} ({})", allocators.empty() ? "" : ", ", id, made);
            // The places without puzzles have no elements, and their steps say nothing of the cost of one.
            if (CameraControls::elementCount > 0)
                worstPerElement = std::max(worstPerElement, time / CameraControls::elementCount);
            steps.add(time, fmt::format("level {} with {} elements", id, CameraControls::elementCount));
        }
    }
    steps.report(state);
    state.counters["worst_ns_per_element"] = worstPerElement * 1e6;
    state.counters["idle_allocations"] = double(allocated);
    if (!allocators.empty())
        state.SetLabel(fmt::format("of {}, worst {}; allocating in idle steps: {}", steps.all.size(),
                                   steps.all.back().second, allocators));
}

void walkthroughs(benchmark::State& state) {
    double played = 0, taken = 0;
    for (auto _ : state) {
        for (int id : levelsWithWalkthrough()) {
            taken += milliseconds([&] {
                if (!playLevel(id).won) state.SkipWithError("a walkthrough failed");
            });
            played += Time::now();
        }
    }
    state.counters["times_real_time"] = played * 1000 / taken;
}

void levelLoad(benchmark::State& state) {
    Timings loads, firstFrames;
    openWindow();
    startProgram(HomeScene);
    for (auto _ : state) {
        for (int id : levelsWithScene()) {
            loads.add(milliseconds([&] { loadLevel(id); }), levelSceneName(id));
            firstFrames.add(milliseconds(draw), {});
        }
    }
    loads.report(state);
    // That frame also uploads the meshes and draws all shadows.
    state.counters["first_frame_median_ms"] = firstFrames.median();
}

void startToFirstFrame(benchmark::State& state) {
    const std::string command = fmt::format("exec '{}/tolvane-bench' {}", Files::programFolder(), FirstFrameOnly);
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("the program did not start");
}

void drawnFrame(benchmark::State& state) {
    long allocated = 0;
    // The dearest of each view's frames: the first at rest, in which it finds what it hides.
    Timings finding;
    Timings draws, triangles, shadowTriangles;
    const auto typicalFrame = [&] {
        draw(); // The camera has just arrived, without the frames that would have kept the shadows up.
        Timings frames;
        for (int frame = 0; frame < 5; ++frame) {
            Loop::step();
            const long before = allocationCount();
            const double time = milliseconds(draw);
            allocated += allocationCount() - before;
            frames.add(time, {});
        }
        const double typical = frames.median();
        finding.add(frames.all.back().first, {});
        // What the last of them handed to the renderer, its shadows included: the same however busy the machine.
        drawn::draws = drawn::triangles = drawn::shadowTriangles = 0;
        Loop::step();
        draw();
        draws.add(double(drawn::draws), {});
        triangles.add(double(drawn::triangles), {});
        shadowTriangles.add(double(drawn::shadowTriangles), {});
        return typical;
    };
    openWindow();
    Loop::reset();
    state.counters["empty_ms"] = typicalFrame();
    draws.all.clear();
    triangles.all.clear();
    shadowTriangles.all.clear();
    Timings views, described;
    // Each episode's world draws at a cost of its own, so each is given its own middle frame as well.
    std::array<Timings, Menu::levelMapping.size()> episodes;
    for (auto _ : state)
        for (int id : drawnLevels) {
            const auto episode = std::ranges::find_if(Menu::levelMapping, [&](std::span<const int> levels) {
                return std::ranges::find(levels, id) != levels.end();
            });
            forEachView(id, [&](const std::string& name) {
                const double time = typicalFrame();
                views.add(time, fmt::format("{} {}", id, name));
                described.add(time, fmt::format("{} {}: {:.1f} ms, {} draws, {} triangles, {} of them shadows", id,
                                                name, time, draws.all.back().first, triangles.all.back().first,
                                                shadowTriangles.all.back().first));
                if (episode != Menu::levelMapping.end()) episodes[episode - Menu::levelMapping.begin()].add(time, {});
            });
        }
    views.report(state);
    // The few dearest views, which say where to look next, and how many more are over the aim.
    std::string dearest;
    for (std::size_t i = views.all.size(); i > 0 && i + 5 > views.all.size(); --i)
        dearest += fmt::format(", {} {:.1f} ms", views.all[i - 1].second, views.all[i - 1].first);
    const auto overAim = std::ranges::count_if(views.all, [](const auto& view) { return view.first > WorstFrameAim; });
    state.SetLabel(
        fmt::format("of {}, {} over {:.0f} ms, dearest{}", views.all.size(), overAim, WorstFrameAim, dearest));
    state.counters["views_over_aim"] = double(overAim);
    // All of them, with what each frame handed over, to see which are dear by what they draw.
    if (listOverAim) {
        described.median();
        for (const auto& [time, text] : described.all)
            if (time > WorstFrameAim) fmt::print(stderr, "{}\n", text);
    }
    for (std::size_t e = 0; e < episodes.size(); ++e)
        if (!episodes[e].all.empty()) state.counters[fmt::format("median_ms_episode{}", e + 1)] = episodes[e].median();
    state.counters["allocations"] = double(allocated);
    state.counters["finding_median_ms"] = finding.median();
    state.counters["finding_worst_ms"] = finding.all.back().first;
    state.counters["draws_median"] = draws.median();
    state.counters["draws_worst"] = draws.all.back().first;
    state.counters["triangles_median"] = triangles.median();
    state.counters["triangles_worst"] = triangles.all.back().first;
    state.counters["shadow_triangles_median"] = shadowTriangles.median();
    state.counters["shadow_triangles_worst"] = shadowTriangles.all.back().first;
    double allTriangles = 0;
    for (const auto& each : triangles.all) allTriangles += each.first;
    state.counters["triangles_all_views"] = allTriangles;
}

/// The observatory's telescopes show live pictures of 1024 by 1024, each drawn by a camera of its own in every frame
/// in which its open lens fills enough of the view: every view of that level with both caps open, with the pictures
/// drawn and with their cameras stopped, and the shadows' triangles of the frames that drew them.
void lensPictures(benchmark::State& state) {
    constexpr int Observatory = 57;
    Timings withPictures, withoutPictures, shadowTriangles;
    int pictures = 0, frames = 0;
    const auto picturesDrawn = [] {
        int count = 0;
        for (const auto& picture : Level57::textures) count += picture ? picture->timesDrawn() : 0;
        return count;
    };
    const auto runCameras = [](bool running) {
        for (Element* const* element : Level57::pictureCameras)
            if (engine::Camera* camera = (*element)->gameObject->get<engine::Camera>()) camera->setEnabled(running);
    };
    openWindow();
    Loop::reset();
    for (auto _ : state)
        forEachView(Observatory, [&](const std::string& name) {
            // As after both lenses are solved: their caps open, and the lenses show their pictures. The lenses come
            // with the next step, and the view and the cameras' own find what they hide in the frame after: neither
            // frame is timed.
            for (Element* cover : {Level57::tele1Cover, Level57::tele2Cover}) LevelBase::stampNow(cover, 100);
            for (int frame = 0; frame < 2; ++frame) {
                Loop::step();
                draw();
            }
            // Frames in a row do not cost alike, so the two ways take turns at going first.
            for (int frame = 0; frame < 4; ++frame)
                for (const bool running : {frame % 2 == 0, frame % 2 != 0}) {
                    Loop::step();
                    runCameras(running);
                    const int before = picturesDrawn();
                    drawn::shadowTriangles = 0;
                    (running ? withPictures : withoutPictures).add(milliseconds(draw), name);
                    if (!running) continue;
                    pictures += picturesDrawn() - before;
                    ++frames;
                    shadowTriangles.add(double(drawn::shadowTriangles), name);
                }
            runCameras(true);
        });
    withPictures.report(state);
    state.counters["without_pictures_median_ms"] = withoutPictures.median();
    state.counters["without_pictures_worst_ms"] = withoutPictures.all.back().first;
    state.counters["pictures_per_frame"] = double(pictures) / double(std::max(frames, 1));
    state.counters["shadow_triangles_median"] = shadowTriangles.median();
    state.counters["shadow_triangles_worst"] = shadowTriangles.all.back().first;
}

/// The telescope on the isles' first temple draws its picture with a camera of its own, which runs only while its
/// viewer is in sight: every view of that level as the level runs it, and with the camera stopped, and how many of the
/// frames drew the picture.
void telescopePicture(benchmark::State& state) {
    constexpr int Isles = 125;
    Timings withPicture, withoutPicture, shadowTriangles;
    int pictures = 0, frames = 0;
    openWindow();
    Loop::reset();
    for (auto _ : state)
        forEachView(Isles, [&](const std::string& name) {
            SceneObject* carrier = Level125::camTelescope ? Level125::camTelescope->gameObject.get() : nullptr;
            engine::Camera* telescope = carrier ? carrier->get<engine::Camera>() : nullptr;
            if (!telescope) return;
            const engine::Texture* picture = telescope->targetTexture.get();
            // A view finds what it hides in its second frame, once it has stood still for one, and so does the
            // telescope's own: neither of those frames is timed, as both come whichever way the telescope draws.
            for (int frame = 0; frame < 2; ++frame) {
                Loop::step();
                draw();
            }
            // Frames in a row do not cost alike, so the two ways take turns at going first. The level runs the camera
            // as it sees fit on each step; stopped, it is stopped after the step.
            for (int frame = 0; frame < 4; ++frame)
                for (const bool running : {frame % 2 == 0, frame % 2 != 0}) {
                    Loop::step();
                    if (!running) telescope->setEnabled(false);
                    const int before = picture ? picture->timesDrawn() : 0;
                    drawn::shadowTriangles = 0;
                    (running ? withPicture : withoutPicture).add(milliseconds(draw), name);
                    if (!running) continue;
                    pictures += (picture ? picture->timesDrawn() : 0) - before;
                    ++frames;
                    shadowTriangles.add(double(drawn::shadowTriangles), name);
                }
        });
    if (withPicture.all.empty()) {
        state.SkipWithError("the isles' telescope has no camera");
        return;
    }
    withPicture.report(state);
    state.counters["without_picture_median_ms"] = withoutPicture.median();
    state.counters["without_picture_worst_ms"] = withoutPicture.all.back().first;
    state.counters["pictures_per_frame"] = double(pictures) / double(std::max(frames, 1));
    state.counters["shadow_triangles_median"] = shadowTriangles.median();
    state.counters["shadow_triangles_worst"] = shadowTriangles.all.back().first;
}

void memory(benchmark::State& state) {
    const std::span<const int> levels = levelsWithScene();
    PeakWatch watch;
    const auto visit = [&](int id) {
        watch.at(id, false);
        loadLevel(id);
        watch.at(id, true);
        draw();
        watch.at(0, false);
    };
    const auto visitLevels = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) visit(levels[i % levels.size()]);
        visit(levels.front());
        return std::pair(megabytes("VmRSS:"), heapInUseMegabytes());
    };
    openWindow();
    startProgram(HomeScene);
    // As the game does; the walkthroughs that follow look along rays through everything.
    Mesh::dropDrawnCopies = true;
    Texture::dropUploadedPictures = true;
    // Where the peak goes, level by level: what each raises the process's peak by, the most that the program's own
    // heap holds while the level is built and first drawn, and the meshes' bytes that the renderer then holds.
    struct Weight {
        double raised, ownHeap, meshes;
        int id;
    };
    std::vector<Weight> weights;
    for (const int id : levels) {
        const double peakBefore = megabytes("VmHWM:");
        resetMostHeldBytes();
        visit(id);
        weights.push_back({megabytes("VmHWM:") - peakBefore, double(mostHeldBytes()) / (1 << 20),
                           double(drawn::bytesHeld) / (1 << 20), id});
    }
    const auto heaviest = [&](double Weight::*by, int count) {
        std::ranges::sort(weights, std::greater{}, by);
        std::string text;
        for (int i = 0; i < count && i < int(weights.size()); ++i)
            text += fmt::format("{}{} {:.1f}", i ? ", " : "", weights[i].id, weights[i].*by);
        return text;
    };
    const std::string raising = heaviest(&Weight::raised, 3), meshes = heaviest(&Weight::meshes, 3);
    state.counters["meshes_held_worst_MB"] = weights.front().meshes;
    const std::string ownHeap = heaviest(&Weight::ownHeap, 3);
    state.counters["own_heap_worst_MB"] = weights.front().ownHeap;
    const std::string label =
        fmt::format("peak raised by {}; own heap at most {}; meshes held {}", raising, ownHeap, meshes);
    state.SetLabel(label);
    for (auto _ : state) {
        const auto [before, heapBefore] = visitLevels(2 * levels.size());
        const auto [after, heapAfter] = visitLevels(200);
        state.counters["growth_over_200_loads_MB"] = after - before;
        state.counters["heap_growth_over_200_loads_MB"] = heapAfter - heapBefore;
    }
    state.counters["peak_MB"] = megabytes("VmHWM:");
    // What the peak is made of, as a look every millisecond saw it at its highest: within a megabyte of the kernel's
    // peak, which a look can miss between two and which the kernel itself counts a little late.
    const PeakWatch::Moment peak = watch.highest();
    state.counters["peak_seen_MB"] = peak.parts.resident;
    state.SetLabel(fmt::format("{}; at the peak, {} {}: {}", label, peak.level,
                               peak.drawing ? "first drawn" : "being built", peak.parts.describe()));
    if (memoryByLevel)
        for (const auto& [id, moment] : watch.byLevel())
            fmt::print(stderr, "{} {}: {}\n", id, moment.drawing ? "first drawn" : "being built",
                       moment.parts.describe());
    // Of which the code and data mapped from the program's and the libraries' files, the renderer's compiler most of
    // it, and which stays mapped; and the pages that the heap took, which it keeps.
    state.counters["mapped_files_MB"] = megabytes("RssFile:");
#ifdef __GLIBC__
    state.counters["heap_pages_MB"] = double(mallinfo2().arena) / (1 << 20);
#endif
    Mesh::dropDrawnCopies = false;
    Texture::dropUploadedPictures = false;
}

void once(benchmark::internal::Benchmark* measure) {
    measure->Iterations(1)->Unit(benchmark::kMillisecond);
}

// Memory comes first, while the peak is still that of playing.
BENCHMARK(memory)->Apply(once);
BENCHMARK(drawnFrame)->Apply(once);
BENCHMARK(lensPictures)->Apply(once);
BENCHMARK(telescopePicture)->Apply(once);
BENCHMARK(levelLoad)->Apply(once);
BENCHMARK(logicStep)->Apply(once);
BENCHMARK(walkthroughs)->Apply(once);
BENCHMARK(startToFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tolvane

int main(int argc, char** argv) {
    using namespace tolvane;

    const TempFolder folder;
    Files::setDataFolder(folder.path());
    Log::threshold = Log::Level::Warning;
    if (argc == 2 && argv[1] == FirstFrameOnly) {
        openWindow();
        startProgram(HomeScene);
        Loop::step();
        draw();
        return 0;
    }
    drawnLevels.assign(levelsWithScene().begin(), levelsWithScene().end());
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == MemoryByLevelOption || argument == OverAimOption) {
            (argument == OverAimOption ? listOverAim : memoryByLevel) = true;
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            --i;
            continue;
        }
        if (!argument.starts_with(LevelsOption)) continue;
        drawnLevels.clear();
        for (std::string_view rest = argument.substr(LevelsOption.size()); !rest.empty();) {
            const std::size_t comma = std::min(rest.find(','), rest.size());
            const int id = std::atoi(std::string(rest.substr(0, comma)).c_str());
            if (std::ranges::find(levelsWithScene(), id) == levelsWithScene().end()) {
                fmt::print(stderr, "no level {} has a scene\n", rest.substr(0, comma));
                return 2;
            }
            drawnLevels.push_back(id);
            rest.remove_prefix(std::min(comma + 1, rest.size()));
        }
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
        --i;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
}
