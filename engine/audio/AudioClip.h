#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A sound in the data folder. Its samples stay on disk, and are streamed while it is heard.
class AudioClip {
public:
    /// The clip of a resource such as "Audio/Sfx/ButtonClick", or null. Clips last as long as the program.
    static const AudioClip* load(std::string_view resource);

    explicit AudioClip(std::string path) : file(std::move(path)) {}

    const std::string& path() const { return file; }
    /// Without folder and extension.
    std::string_view name() const;
    /// In seconds; zero when the file cannot be read.
    float length() const;

private:
    std::string file;
    mutable std::optional<float> knownLength;
};

} // namespace engine
