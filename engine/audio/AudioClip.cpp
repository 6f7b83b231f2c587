/*
 * Hands out one lasting clip for each sound path, and reads a clip's length from its file on first
 * use.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/WaveFile.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

#include <map>

namespace engine {

const AudioClip* AudioClip::load(std::string_view resource) {
    static std::map<std::string, AudioClip> clips;
    const std::string path = Resources::path(resource) + WaveFile::Extension;
    if (!Files::exists(path)) return nullptr;
    // Map nodes do not move, so pointers given out earlier stay valid as clips are added.
    return &clips.try_emplace(path, path).first->second;
}

std::string_view AudioClip::name() const {
    const std::string_view fileName = std::string_view(file).substr(file.rfind('/') + 1);
    return fileName.substr(0, fileName.rfind('.'));
}

float AudioClip::length() const {
    if (!knownLength) knownLength = WaveFile(file).seconds();
    return *knownLength;
}

} // namespace engine
