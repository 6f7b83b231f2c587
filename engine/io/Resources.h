#pragma once

#include "engine/io/Bytes.h"

#include <optional>
#include <string>

namespace engine {

/// The game's read-only files. A resource's name is its path within their folder, and may leave out the extension.
class Resources {
public:
    /// "data" beside the program, unless another was set.
    static const std::string& folder();
    static void setFolder(std::string folder);
    /// Where the file of exactly this name is or would be.
    static std::string path(std::string_view fileName);

    static bool exists(std::string_view name);
    static std::optional<Bytes> bytes(std::string_view name);
    static std::optional<std::string> text(std::string_view name);
};

} // namespace engine
