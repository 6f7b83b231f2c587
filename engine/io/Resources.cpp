/*
 * Turns a resource name into a file under one process-wide folder, which starts as "data" beside
 * the program and which a later lookup sees as soon as it is replaced. Checks and reads share one
 * search, so they agree on which file a name means.
 */
#include "engine/io/Resources.h"

#include "engine/io/Files.h"

#include <filesystem>

namespace engine {
namespace {

std::string& chosenFolder() {
    static std::string folder = Files::join(Files::programFolder(), "data");
    return folder;
}

/// Empty when there is no such resource.
std::string findFile(std::string_view name) {
    const std::filesystem::path wanted = Resources::path(name);
    std::error_code error;
    // An exact name wins; otherwise the name is compared with stems, so "ui/logo" can find
    // "ui/logo.png". If several stems match, directory order decides.
    if (is_regular_file(wanted, error)) return wanted;
    for (std::filesystem::directory_iterator file(wanted.parent_path(), error), end; file != end; file.increment(error))
        if (file->path().stem() == wanted.filename() && file->is_regular_file(error)) return file->path();
    return {};
}

} // namespace

const std::string& Resources::folder() {
    return chosenFolder();
}

void Resources::setFolder(std::string folder) {
    chosenFolder() = std::move(folder);
}

std::string Resources::path(std::string_view fileName) {
    return Files::join(folder(), fileName);
}

bool Resources::exists(std::string_view name) {
    return !findFile(name).empty();
}

std::optional<Bytes> Resources::bytes(std::string_view name) {
    return Files::read(findFile(name));
}

std::optional<std::string> Resources::text(std::string_view name) {
    return Files::readText(findFile(name));
}

} // namespace engine
