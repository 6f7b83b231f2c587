#include "engine/platform/Heap.h"

#include <cstdlib>
#include <limits>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#endif

namespace engine {

void keepFreedMemory() {
#ifdef __GLIBC__
    // Blocks of this size and more, the meshes and shapes of a level as it is built, each take pages of their own and
    // give them back when freed. Kept in the heap, they left it full of holes that the next level's pieces did not all
    // fit, so that its pages stood twice as high as what it held. Fixed, since the library would otherwise raise it
    // after every such block that is freed.
    constexpr int OwnPagesFrom = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, OwnPagesFrom);
    // What is freed below that stays, and is used again.
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
#endif
}

#ifdef __linux__
namespace {

/// The library in which the renderer compiles its programs, the largest that the game maps. It runs only while a
/// program or a variant of one is made, in the first frames and as a level first needs one.
constexpr std::string_view CompilerLibrary = "libLLVM";

struct Range {
    std::uintptr_t start = 0, end = 0;
};

/// Whether the loader had to write into the object's code as it loaded it, which makes its pages the process's own.
bool writesIntoCode(const dl_phdr_info& info) {
    for (int i = 0; i < info.dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info.dlpi_phdr[i];
        if (segment.p_type != PT_DYNAMIC) continue;
        for (const auto* entry = reinterpret_cast<const ElfW(Dyn)*>(info.dlpi_addr + segment.p_vaddr);
             entry->d_tag != DT_NULL; ++entry)
            if (entry->d_tag == DT_TEXTREL || (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL)))
                return true;
    }
    return false;
}

/// Gives back the pages of an object's segments that are never written: its code and constants, clean copies of its
/// file. What the loader wrote into, the relocated data, stays.
void releaseReadOnlyPages(const dl_phdr_info& info) {
    if (writesIntoCode(info)) return;
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    Range relocated;
    for (int i = 0; i < info.dlpi_phnum; ++i)
        if (info.dlpi_phdr[i].p_type == PT_GNU_RELRO)
            relocated = {info.dlpi_addr + info.dlpi_phdr[i].p_vaddr,
                         info.dlpi_addr + info.dlpi_phdr[i].p_vaddr + info.dlpi_phdr[i].p_memsz};
    for (int i = 0; i < info.dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info.dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) || segment.p_filesz != segment.p_memsz) continue;
        const std::uintptr_t first = info.dlpi_addr + segment.p_vaddr, last = first + segment.p_memsz;
        if (first < relocated.end && relocated.start < last) continue;
        // Only whole pages that the segment fills: one that it shares may hold another segment's data.
        const std::uintptr_t start = (first + page - 1) / page * page, end = last / page * page;
        if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
    }
}

/// Whether a debugger follows the program: its breakpoints are written into the pages of code, which must then stay.
bool traced() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("TracerPid:")) return line.find_first_not_of("0 \t", 10) != std::string::npos;
    return false;
}

} // namespace
#endif

void releaseIdleCode() {
#ifdef __linux__
    if (traced()) return;
    bool programSeen = false;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* seen) {
            // The loader names the program itself first.
            const bool program = !std::exchange(*static_cast<bool*>(seen), true);
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            if (program || name.find(CompilerLibrary) != name.npos) releaseReadOnlyPages(*info);
            return 0;
        },
        &programSeen);
#endif
}

} // namespace engine
