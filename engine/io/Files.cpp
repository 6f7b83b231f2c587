/*
 * Handles whole files by path. Files reports failures through its return values, while TempFolder
 * throws if it cannot make its folder. Reading loads a file in one piece; writing goes through
 * replace, which fills a draft beside the target, syncs it and renames it over the target. The
 * data folder is one setting for the whole process, worked out from the environment on first use.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return Files::join(dataHome, "tolvane");
    const char* home = std::getenv("HOME");
    return Files::join(home ? home : ".", ".local/share/tolvane");
}

std::string& chosenDataFolder() {
    static std::string folder = defaultDataFolder();
    return folder;
}

bool writeAll(int file, ByteView content) {
    while (!content.empty()) {
        // A write may take fewer bytes than offered: of 10 it may take 4, and the loop goes on
        // with the last 6. An interruption by a signal is no failure and is tried again.
        const ssize_t count = ::write(file, content.data(), content.size());
        if (count >= 0)
            content = content.subspan(std::size_t(count));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

bool writeAndSync(const std::string& path, ByteView content) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    // Synced before replace renames the draft; otherwise a power cut could leave the new name on
    // content that never reached the disk.
    const bool written = writeAll(file, content) && ::fsync(file) == 0;
    // Closing stands first so that it happens even when writing failed.
    return ::close(file) == 0 && written;
}

} // namespace

const std::string& Files::dataFolder() {
    return chosenDataFolder();
}

void Files::setDataFolder(std::string folder) {
    chosenDataFolder() = std::move(folder);
}

const std::string& Files::programFolder() {
    std::error_code error;
    // Read once. If the link cannot be read, the folder stays empty, and join then returns the
    // bare name.
    static const std::string folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    return folder;
}

std::string Files::join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path.append(name);
}

bool Files::exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<Bytes> Files::read(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    Bytes content(size);
    std::ifstream file(path, std::ios::binary);
    // Fails if the file has shrunk since its size was taken. An empty file gives empty content,
    // not none.
    if (!file.read(reinterpret_cast<char*>(content.data()), std::streamsize(size))) return std::nullopt;
    return content;
}

std::optional<std::string> Files::readText(const std::string& path) {
    const std::optional<Bytes> content = read(path);
    if (!content) return std::nullopt;
    return std::string(asText(*content));
}

bool Files::replace(const std::string& path, ByteView content) {
    // The result is ignored: a bare file name has no folder to make, and a folder that is still
    // missing makes the draft fail to open.
    makeFolders(fs::path(path).parent_path());
    // Named after the process, so that two running games never write into one draft.
    const std::string draft = path + '.' + std::to_string(::getpid()) + ".part";
    if (writeAndSync(draft, content) && rename(draft, path)) return true;
    remove(draft);
    return false;
}

bool Files::remove(const std::string& path) {
    std::error_code error;
    return fs::remove(path, error);
}

bool Files::rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

bool Files::copy(const std::string& from, const std::string& to) {
    const std::optional<Bytes> content = read(from);
    return content && replace(to, *content);
}

std::vector<Files::Entry> Files::list(const std::string& folder, std::string_view suffix) {
    std::vector<Entry> entries;
    std::error_code error;
    // If the folder cannot be opened or read further, the iterator becomes the end, and the files
    // found so far are returned.
    for (fs::directory_iterator file(folder, error), end; file != end; file.increment(error)) {
        const std::string name = file->path().filename();
        if (name.ends_with(suffix) && file->is_regular_file(error))
            entries.push_back({name, join(folder, name), file->last_write_time(error).time_since_epoch().count()});
    }
    // Equal times fall back on the name, so the order does not depend on the file system.
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::tie(entry.writeTime, entry.name); });
    return entries;
}

bool Files::makeFolders(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return !error;
}

TempFolder::TempFolder() : folder(fs::temp_directory_path() / "tolvane-XXXXXX") {
    // mkdtemp replaces the X letters in place, so folder then holds the real path.
    if (!::mkdtemp(folder.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + folder);
}

TempFolder::~TempFolder() {
    std::error_code error;
    fs::remove_all(folder, error);
}

} // namespace engine
