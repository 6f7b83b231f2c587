#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The program's log, a line a message on the standard error stream.
class Log {
public:
    enum class Level { Info, Warning, Error };

    /// Collects every message while it lives, whatever the threshold, and keeps them off the screen.
    class Capture {
    public:
        struct Line {
            Level level;
            std::string text;
        };

        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        /// How many messages hold the text.
        int count(std::string_view text) const;
        bool contains(std::string_view text) const { return count(text) > 0; }
        /// The warnings and errors, a line each; empty when there were none.
        std::string problems() const;

        std::vector<Line> lines;

    private:
        Capture* outer;
    };

    static void info(std::string_view message) { write(Level::Info, message); }
    static void warning(std::string_view message) { write(Level::Warning, message); }
    static void error(std::string_view message) { write(Level::Error, message); }

    /// Messages below it are not printed.
    static inline Level threshold = Level::Info;

private:
    static void write(Level level, std::string_view message);
};

} // namespace engine
