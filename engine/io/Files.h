#pragma once

#include "engine/io/Bytes.h"

#include <optional>
#include <string>

namespace engine {

/// Files by their whole paths. Nothing here throws or logs: a failure is the caller's to report.
class Files {
public:
    struct Entry {
        std::string name, path;
        std::int64_t writeTime = 0; ///< Only for comparing.
    };

    /// Where the player's data persists: "tolvane" in the XDG data folder, unless another was set.
    static const std::string& dataFolder();
    static void setDataFolder(std::string folder);
    /// The path of a file or folder in the data folder.
    static std::string dataPath(std::string_view name) { return join(dataFolder(), name); }
    /// Where the running program lies.
    static const std::string& programFolder();
    static std::string join(std::string_view folder, std::string_view name);

    static bool exists(const std::string& path);
    static std::optional<Bytes> read(const std::string& path);
    static std::optional<std::string> readText(const std::string& path);
    /// Leaves either the old content or the whole new one, even when the power fails. Makes missing folders.
    static bool replace(const std::string& path, ByteView content);
    static bool replace(const std::string& path, std::string_view text) { return replace(path, asBytes(text)); }
    /// False when there was no such file.
    static bool remove(const std::string& path);
    static bool rename(const std::string& from, const std::string& to);
    static bool copy(const std::string& from, const std::string& to);
    /// The files directly in a folder whose names end in `suffix`, oldest first.
    static std::vector<Entry> list(const std::string& folder, std::string_view suffix = {});
    static bool makeFolders(const std::string& folder);
};

/// A new, empty folder that is removed with all it holds when this object ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return folder; }

private:
    std::string folder;
};

} // namespace engine
