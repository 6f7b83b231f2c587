/*
 * Samples the process's resident memory and splits it up by kind. The constructor starts a thread
 * that loops in watch(), compares each sample with the highest so far, and takes the fuller
 * account of MemoryParts::now() only when one is beaten. at() passes it the level and the drawing
 * flag through atomics, while the kept moments are shared under one mutex.
 */
#include "tools/bench/Peak.h"

#include "engine/render/Drawn.h"
#include "engine/render/Held.h"
#include "tools/bench/Allocations.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tolvane {
namespace {

constexpr double Megabyte = 1 << 20;

/// The resident pages, and those of them mapped from files, from the kernel's shortest account of the process.
std::pair<double, double> residentAndFiles() {
    long size = 0, resident = 0, shared = 0;
    if (std::FILE* file = std::fopen("/proc/self/statm", "r")) {
        // The counts are in pages. If the file cannot be opened or read, both stay nought, which
        // watch() never takes for a new highest.
        if (std::fscanf(file, "%ld %ld %ld", &size, &resident, &shared) != 3) resident = shared = 0;
        std::fclose(file);
    }
    const double page = double(sysconf(_SC_PAGESIZE)) / Megabyte;
    return {double(resident) * page, double(shared) * page};
}

} // namespace

MemoryParts MemoryParts::now() {
    MemoryParts parts;
    std::tie(parts.resident, parts.mappedFiles) = residentAndFiles();
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
    // Blocks mapped on their own are in neither uordblks nor arena, so hblkhd is added to both
    // sums and cancels out in the free part that describe() works out.
    parts.heapInUse = double(heap.uordblks + heap.hblkhd) / Megabyte;
    parts.heapPages = double(heap.arena + heap.hblkhd) / Megabyte;
#endif
    parts.ownHeap = double(heldBytes()) / Megabyte;
    parts.meshes = double(engine::held::meshBytes) / Megabyte;
    parts.pictures = double(engine::held::pictureBytes) / Megabyte;
    parts.buffers = double(engine::drawn::bytesHeld) / Megabyte;
    parts.textures = double(engine::held::textureBytes) / Megabyte;
    parts.shadows = double(engine::held::shadowBytes) / Megabyte;
    parts.glyphs = double(engine::held::glyphBytes) / Megabyte;
    return parts;
}

std::string MemoryParts::describe() const {
    // Whatever is in use beyond the program's own count is put down to the renderer.
    const double renderer = heapInUse - ownHeap;
    return fmt::format("{:.1f} MB: mapped from files {:.1f}; the heap's pages {:.1f}, of which free {:.1f}, the "
                       "program's own {:.1f} (meshes {:.1f}, pictures {:.1f}, the rest {:.1f}), the renderer's {:.1f} "
                       "(buffers {:.1f}, textures {:.1f}, shadows {:.1f}, glyphs {:.1f}, the rest {:.1f}); other "
                       "pages {:.1f}",
                       resident, mappedFiles, heapPages, heapPages - heapInUse, ownHeap, meshes, pictures,
                       ownHeap - meshes - pictures, renderer, buffers, textures, shadows, glyphs,
                       renderer - buffers - textures - shadows - glyphs, resident - mappedFiles - heapPages);
}

// The thread is the last member declared, so all that watch() uses is initialised before it
// starts.
PeakWatch::PeakWatch() : thread([this] { watch(); }) {}

PeakWatch::~PeakWatch() {
    stopping = true;
    thread.join();
}

void PeakWatch::at(int id, bool draws) {
    level = id;
    drawing = draws;
}

PeakWatch::Moment PeakWatch::highest() {
    const std::lock_guard lock(guard);
    return top;
}

std::map<int, PeakWatch::Moment> PeakWatch::byLevel() {
    const std::lock_guard lock(guard);
    return levels;
}

void PeakWatch::watch() {
    while (!stopping) {
        const double resident = residentAndFiles().first;
        const int id = level;
        {
            const std::lock_guard lock(guard);
            const bool highestYet = resident > top.parts.resident;
            // Looking a level up creates its entry with nought resident, so its first sample above
            // nought is kept; level nought gets no entry.
            Moment* ofLevel = id ? &levels[id] : nullptr;
            const bool highestOfLevel = ofLevel && resident > ofLevel->parts.resident;
            if (highestYet || highestOfLevel) {
                const Moment moment{MemoryParts::now(), id, drawing};
                if (highestYet) top = moment;
                if (highestOfLevel) *ofLevel = moment;
            }
        }
        // The lock is released by now, so highest() and byLevel() need not wait out the sleep.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace tolvane
