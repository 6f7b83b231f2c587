#include "tools/dev/Play.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// A byte above 127 at the end of a name is a negative plain char, which the C library's character classes must not get.
TEST(Play, NotesAreNamedNoteAndOneDigit) {
    const std::pair<std::string_view, bool> names[] = {
        {"note0", true},  {"note9", true},     {"note", false},     {"note10", false}, {"notes", false},
        {"Note1", false}, {"note\xb9", false}, {"note\xff", false}, {"knot1", false},  {"note\x80", false},
    };
    for (const auto& [name, isNote] : names) EXPECT_EQ(isNoteName(name), isNote) << name;
}

} // namespace
} // namespace tolvane
