#pragma once

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;
struct AudioMixerGroup;

/// Plays one clip at a time at its object's place, and stops when that object is switched off.
class AudioSource : public Component {
public:
    float volume = 1;
    /// A muted source plays on unheard.
    bool mute = false;
    /// 0 is heard alike everywhere, 1 comes from the object.
    float spatialBlend = 0;
    /// The loudness falls linearly between the two. A minimum above the maximum is heard everywhere.
    float minDistance = 1;
    float maxDistance = 500;
    const AudioMixerGroup* group = nullptr;

    const AudioClip* clip() const { return currentClip; }
    /// A change of clip stops the source.
    void setClip(const AudioClip* clip);
    bool loop() const { return looping; }
    void setLoop(bool loop);

    /// Goes on after a pause, and otherwise starts from the beginning. Needs a clip and an active object.
    void play(float delay = 0);
    void pause();
    void stop();

    /// True during the start delay too, and false while paused.
    bool isPlaying() const;
    /// Seconds into the clip; zero when stopped.
    float time() const;

    /// The factor on the clip's samples for a listener at that distance.
    float gainAt(float distance) const;

private:
    friend class AudioOutput;

    enum class State { Stopped, Playing, Paused };

    /// A copy of a source has its settings, but does not play.
    struct Playback {
        Playback() = default;
        Playback(const Playback&) {}

        State state = State::Stopped;
        /// The position at one step, negative in the start delay. Later ones follow from it, so playing costs nothing.
        std::int64_t anchorStep = 0;
        float anchorTime = 0;
        /// Tells one start from the next.
        unsigned take = 0;
    };

    void onDisable() override { stop(); }
    void anchor(State state, float time);
    /// Seconds since the clip began, not wrapped for a loop.
    double elapsed() const;
    /// Negative in the start delay.
    float position() const;

    const AudioClip* currentClip = nullptr;
    bool looping = false;
    Playback playback;
};

/// The ears of the scene. The one enabled last hears; with none, the main camera does.
class AudioListener : public Component {
public:
    /// Null in a scene with neither.
    static const SceneObject* ears();

    void onEnable() override;
};

} // namespace engine
