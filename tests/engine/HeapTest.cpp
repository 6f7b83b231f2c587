#include "engine/platform/Heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {
namespace {

/// Constants of the program's file, which it reads but never writes.
constexpr std::size_t ConstantBytes = 2 << 20;
const std::uint8_t constants[ConstantBytes] = {7, 1, 2, 3};
/// Pointers that the loader fills in as the program starts, and a value that the program changes.
const char* const names[] = {"first", "second", "third"};
int changed = 0;

/// Reads every page, so that all of them are resident.
long sumOfConstants() {
    long sum = 0;
    for (std::size_t at = 0; at < ConstantBytes; at += 512)
        sum += static_cast<const volatile std::uint8_t*>(constants)[at];
    return sum;
}

/// The pages that the process holds of the files that it maps, in kilobytes.
long residentFromFiles() {
    char status[8192] = {};
    std::FILE* file = std::fopen("/proc/self/status", "r");
    if (!file) return -1;
    const std::size_t read = std::fread(status, 1, sizeof status - 1, file);
    std::fclose(file);
    const char* line = std::strstr(status, "RssFile:");
    return read > 0 && line ? std::atol(line + std::strlen("RssFile:")) : -1;
}

int twice(int value) {
    return 2 * value;
}

// Between two levels the code and constants of the program go back to the system, and come back from its file as they
// are used; what the loader and the program wrote stays as it was.
TEST(HeapTest, CodeGivenBackRunsAgainAndWrittenDataStays) {
    changed = 41;
    const long sum = sumOfConstants();
    const long before = residentFromFiles();
    releaseIdleCode();
    const long after = residentFromFiles();
#ifdef __linux__
    ASSERT_GE(before, 0);
    EXPECT_LT(after, before - long(ConstantBytes / 1024) * 3 / 4) << "of " << before << " KB";
#endif
    EXPECT_EQ(sumOfConstants(), sum);
    EXPECT_EQ(constants[0], 7);
    EXPECT_EQ(std::string(names[0]) + names[1] + names[2], "firstsecondthird");
    EXPECT_EQ(twice(++changed), 84);
}

} // namespace
} // namespace engine
