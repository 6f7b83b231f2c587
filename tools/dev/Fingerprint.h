#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Short summaries of what the game builds, to compare one build of it with another by `diff`.
namespace tolvane {

/// A 64-bit hash that reads the same bytes in the same way on every machine.
class Fingerprint {
public:
    void add(std::span<const std::uint8_t> bytes);
    void add(std::string_view text);
    void add(std::uint32_t number);
    void add(float number);
    template <class... Numbers>
    void addAll(Numbers... numbers) {
        (add(numbers), ...);
    }

    std::uint64_t value() const { return hash; }
    /// Sixteen hex digits.
    std::string hex() const;

private:
    std::uint64_t hash = 0xcbf29ce484222325;
};

/// Such as "Level181 objects 572 vertices 61234 hash 0123456789abcdef", of all the objects that are loaded now; and
/// when asked, a line for each object beneath it, with its path and its own hash, which tells where two scenes part.
std::string fingerprintScenes(std::string_view name, bool listObjects = false);
/// The same of the level's scene as it stands once it has started: every object's path, activity and local pose, its
/// meshes, materials and colliders.
std::string fingerprintLevel(int levelId, bool listObjects = false);

/// Synthesises the sounds into a scratch folder and gives a line for each file, in the order of their paths: the path
/// within the data folder, its size and its hash.
std::string fingerprintSounds();
/// The same for the files below any folder.
std::string fingerprintFiles(const std::string& folder);

} // namespace tolvane
