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
#include <cstring>
#include <fstream>
#include <string>
#include <vector>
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

struct Range {
    std::uintptr_t start = 0, end = 0;
};

/// Where the section of the start's code lies in the program's own file, as it is laid out in memory before it is
/// moved to where it was loaded; empty where the file cannot be read or has no such section.
Range startSectionInFile() {
    std::ifstream file("/proc/self/exe", std::ios::binary);
    ElfW(Ehdr) header{};
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return {};
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_shentsize != sizeof(ElfW(Shdr)) ||
        header.e_shstrndx >= header.e_shnum)
        return {};
    std::vector<ElfW(Shdr)> sections(header.e_shnum);
    file.seekg(std::streamoff(header.e_shoff));
    if (!file.read(reinterpret_cast<char*>(sections.data()), std::streamsize(sections.size() * sizeof(ElfW(Shdr)))))
        return {};
    const ElfW(Shdr)& names = sections[header.e_shstrndx];
    std::string table(names.sh_size, '\0');
    file.seekg(std::streamoff(names.sh_offset));
    if (!file.read(table.data(), std::streamsize(table.size()))) return {};
    for (const ElfW(Shdr) & section : sections) {
        if (section.sh_name >= table.size() || (section.sh_flags & SHF_EXECINSTR) == 0) continue;
        if (std::strcmp(table.c_str() + section.sh_name, ".text.startup") == 0)
            return {std::uintptr_t(section.sh_addr), std::uintptr_t(section.sh_addr + section.sh_size)};
    }
    return {};
}

/// How far the program was moved from the addresses in its file as it was loaded: nothing unless it was built to be
/// loaded anywhere. The first object that the loader names is the program itself.
std::uintptr_t programLoadBias() {
    std::uintptr_t bias = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* into) {
            *static_cast<std::uintptr_t*>(into) = std::uintptr_t(info->dlpi_addr);
            return 1;
        },
        &bias);
    return bias;
}

} // namespace
#endif

void releaseStartCode() {
#ifdef __linux__
    static bool released = false;
    if (std::exchange(released, true)) return;
    const Range inFile = startSectionInFile();
    if (inFile.end <= inFile.start) return;
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t bias = programLoadBias();
    // Only whole pages that the section fills: those at its ends hold other code too.
    const std::uintptr_t start = (inFile.start + bias + page - 1) / page * page,
                         end = (inFile.end + bias) / page * page;
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
#endif
}

} // namespace engine
