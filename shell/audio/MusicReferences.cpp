/*
 * Loads a clip for every track of the sound table into `music`, in the table's order.
 */
#include "shell/audio/MusicReferences.h"

#include "shell/audio/SoundTable.h"

namespace tolvane {

MusicReferences::MusicReferences() {
    for (const SoundTable::Track& track : SoundTable::tracks)
        music.push_back(AudioClip::load(SoundTable::resourceName(AudioLib::DIRECTORY_SOUNDTRACK, track.clipName)));
}

} // namespace tolvane
