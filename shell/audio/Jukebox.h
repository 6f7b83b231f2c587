#pragma once

#include "shell/audio/AudioPlayer.h"

namespace tolvane {

/// The music of the audio player: the tracks of a list in turn, each fading into the next.
class Jukebox {
public:
    Jukebox(AudioSource& first, AudioSource& second) : activeSoundtrackSource(&first), nextSoundtrackSource(&second) {}

    void play(std::span<const Soundtrack> list, std::size_t firstTrack);
    void stop();
    void update();

private:
    enum class SoundtrackState { STOPPED, PLAYING, IN_TRANSITION };

    void transitionToSoundtrack(const Soundtrack& soundtrack, float seconds);
    void advanceNearEndOfTrack();
    void crossfade();

    AudioSource* activeSoundtrackSource;
    AudioSource* nextSoundtrackSource;
    SoundtrackState soundtrackState = SoundtrackState::STOPPED;
    std::span<const Soundtrack> soundtracks;
    std::size_t activeSoundtrack = 0;
    float crossfadeTime = 0;
    float transitionStart = 0;
};

} // namespace tolvane
