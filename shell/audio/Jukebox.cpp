/*
 * Plays a list round and round on two sources that swap roles: the active one carries the current
 * track, and the next one takes the track that fades in. `play` starts at once from silence and
 * otherwise fades over, while `update` has to run each frame to begin the next fade and to carry
 * it along.
 */
#include "shell/audio/Jukebox.h"

#include "engine/audio/AudioClip.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Time.h"

#include <utility>

namespace tolvane {
namespace {

constexpr float ListChangeTime = 3;
/// The outgoing track is dropped below this part of its volume.
constexpr float FadedOut = 0.15f;

// The volume is set before the start, so that a track fading in isn't heard at the source's old
// level.
void start(AudioSource& source, const Soundtrack& soundtrack, float volume) {
    source.setClip(soundtrack.loaded->clip);
    source.volume = volume;
    source.play();
}

float maxVolumeOf(const AudioSource& source) {
    return AudioPlayer::getSoundtrackMaxVolume(AudioPlayer::getSoundtrackWithClip(source.clip()));
}

} // namespace

// `firstTrack` must be a valid index, so the list can't be empty.
void Jukebox::play(std::span<const Soundtrack> list, std::size_t firstTrack) {
    soundtracks = list;
    activeSoundtrack = firstTrack;
    const Soundtrack& soundtrack = soundtracks[activeSoundtrack];
    if (soundtrackState != SoundtrackState::STOPPED) return transitionToSoundtrack(soundtrack, ListChangeTime);
    start(*activeSoundtrackSource, soundtrack, AudioPlayer::getSoundtrackMaxVolume(soundtrack));
    soundtrackState = SoundtrackState::PLAYING;
}

void Jukebox::stop() {
    activeSoundtrackSource->stop();
    nextSoundtrackSource->stop();
    soundtrackState = SoundtrackState::STOPPED;
}

void Jukebox::update() {
    if (soundtrackState == SoundtrackState::PLAYING)
        advanceNearEndOfTrack();
    else if (soundtrackState == SoundtrackState::IN_TRANSITION)
        crossfade();
}

// A fade that is under way goes on, with the new track and the new time.
void Jukebox::transitionToSoundtrack(const Soundtrack& soundtrack, float seconds) {
    start(*nextSoundtrackSource, soundtrack, 0);
    crossfadeTime = seconds;
    if (soundtrackState != SoundtrackState::IN_TRANSITION) transitionStart = Time::now();
    soundtrackState = SoundtrackState::IN_TRANSITION;
}

// Nothing updates the player between levels, so the track may have run out altogether.
void Jukebox::advanceNearEndOfTrack() {
    const AudioSource& source = *activeSoundtrackSource;
    if (!source.clip()) return;
    // A 120 s track hands over once past 110 s; a source that has fallen silent does so at once.
    if (source.isPlaying() && source.clip()->length() - source.time() >= AudioPlayer::DEFAULT_CROSSFADE_TIME) return;
    // Wraps round: of 9 tracks, index 8 is followed by 0.
    activeSoundtrack = (activeSoundtrack + 1) % soundtracks.size();
    transitionToSoundtrack(soundtracks[activeSoundtrack], AudioPlayer::DEFAULT_CROSSFADE_TIME);
}

void Jukebox::crossfade() {
    const float progress = clamp01((Time::now() - transitionStart) / crossfadeTime);
    activeSoundtrackSource->volume = maxVolumeOf(*activeSoundtrackSource) * (1 - progress);
    nextSoundtrackSource->volume = maxVolumeOf(*nextSoundtrackSource) * progress;
    // A 10 s fade ends after about 8.5 s, when less than 0.15 is left.
    if (1 - progress >= FadedOut) return;

    // From here the incoming track is the active one, and the stop below hits the old one.
    std::swap(activeSoundtrackSource, nextSoundtrackSource);
    nextSoundtrackSource->stop();
    nextSoundtrackSource->volume = 0;
    activeSoundtrackSource->volume = maxVolumeOf(*activeSoundtrackSource);
    soundtrackState = SoundtrackState::PLAYING;
}

} // namespace tolvane
