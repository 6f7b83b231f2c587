#pragma once

#include "engine/io/Bytes.h"

#include <memory>
#include <optional>
#include <string>

struct zip;

namespace engine {

/// An open zip file.
class Archive {
public:
    struct Entry {
        std::string name;
        Bytes content;
    };

    static constexpr std::size_t MaxEntrySize = 256 << 20;

    /// None when the file is missing or is no archive.
    static std::optional<Archive> open(const std::string& path);
    /// Replaces the file atomically. The same entries always give the same bytes.
    static bool write(const std::string& path, std::span<const Entry> entries);

    std::vector<std::string> names() const;
    /// None when the entry is missing, damaged or too large.
    std::optional<Bytes> read(const std::string& name) const;

private:
    struct Discard {
        void operator()(zip* archive) const;
    };

    explicit Archive(zip* opened) : handle(opened) {}

    std::unique_ptr<zip, Discard> handle;
};

} // namespace engine
