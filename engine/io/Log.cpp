/*
 * Sends each message either to the innermost living Capture or, if there is none, to standard
 * error when it reaches the threshold. Captures nest as a chain through outer, so they must end in
 * the reverse order of their making.
 */
#include "engine/io/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

Log::Capture* innermostCapture = nullptr;

} // namespace

Log::Capture::Capture() : outer(std::exchange(innermostCapture, this)) {}

Log::Capture::~Capture() {
    innermostCapture = outer;
}

int Log::Capture::count(std::string_view text) const {
    return int(std::ranges::count_if(lines, [&](const Line& line) { return line.text.find(text) != text.npos; }));
}

std::string Log::Capture::problems() const {
    std::string text;
    for (const Line& line : lines)
        if (line.level != Level::Info) text += line.text + '\n';
    return text;
}

void Log::write(Level level, std::string_view message) {
    if (innermostCapture) {
        innermostCapture->lines.push_back({level, std::string(message)});
    } else if (level >= threshold) {
        // Indexed by Level, so the order must match the enum.
        constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
        std::fprintf(stderr, "%s%.*s\n", Prefixes[int(level)], int(message.size()), message.data());
    }
}

} // namespace engine
