/*
 * Fills the sound table once, loading effects by name and looking music up among the published
 * clips. Music must be published before that first call, because later calls return at once and a
 * track not found keeps its null clip.
 */
#include "shell/audio/AudioLib.h"

#include "shell/audio/MusicReferences.h"
#include "shell/audio/SoundTable.h"

namespace tolvane {
namespace {

bool loaded = false;
// Owns the clips that the SoundEffect spans point into, so the inner vectors must not change once
// assigned.
std::vector<std::vector<LoadedAudioClip>> effectClips;

const AudioClip* findPublishedMusic(std::string_view name) {
    // When names repeat, the last clip wins.
    const AudioClip* last = nullptr;
    for (const AudioClip* clip : MusicReferences::musicRefs)
        if (clip && clip->name() == name) last = clip;
    return last;
}

} // namespace

void AudioLib::load() {
    if (loaded) return;
    effectClips.reserve(SoundTable::effects.size());
    for (const SoundTable::Effect& effect : SoundTable::effects) {
        std::vector<LoadedAudioClip>& clips = effectClips.emplace_back();
        for (std::string_view name : effect.variants()) clips.push_back(load(name, effect.importVolume, DIRECTORY_SFX));
        *effect.entry = clips;
    }
    for (const SoundTable::Track& track : SoundTable::tracks)
        *track.entry = load(track.clipName, 1, DIRECTORY_SOUNDTRACK);
    loaded = true;
}

LoadedAudioClip AudioLib::load(std::string_view name, float volume, std::string_view directory) {
    if (directory != DIRECTORY_SFX) return {findPublishedMusic(name), volume};
    return {AudioClip::load(SoundTable::resourceName(directory, name)), volume};
}

} // namespace tolvane
