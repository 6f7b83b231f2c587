/*
 * Keeps track of playback by the engine's step count rather than by the sound device. `anchor`
 * notes a position at one step, and `elapsed`, `position` and `isPlaying` derive the rest from it,
 * so a clip ends without a call to `stop`. While the state is Playing there is a clip, since
 * `play` refuses to start without one and a change of clip stops the source.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {
namespace {

Ref<AudioListener> latestListener;

} // namespace

void AudioSource::setClip(const AudioClip* clip) {
    if (clip != currentClip) stop();
    currentClip = clip;
}

// A 3 second loop at 7 seconds is anchored anew at 1, and plays 2 seconds more once looping is
// off.
void AudioSource::setLoop(bool loop) {
    // Neither may a clip that has ended come back, nor the rounds that a loop has made end it at once.
    if (playback.state == State::Playing) isPlaying() ? anchor(State::Playing, position()) : stop();
    looping = loop;
}

void AudioSource::play(float delay) {
    if (!currentClip || currentClip->length() == 0 || !enabled() || !object().activeInHierarchy()) return;
    // A source paused in its start delay has a negative anchor time, and waits out the rest of it
    // here.
    anchor(State::Playing, playback.state == State::Paused ? playback.anchorTime : -delay);
    ++playback.take;
    if (AudioOutput::current) AudioOutput::current->follow(*this);
}

void AudioSource::pause() {
    if (isPlaying()) anchor(State::Paused, position());
}

void AudioSource::stop() {
    playback.state = State::Stopped;
}

bool AudioSource::isPlaying() const {
    return playback.state == State::Playing && (looping || elapsed() < currentClip->length());
}

float AudioSource::time() const {
    return std::max(0.0f, playback.state == State::Paused ? playback.anchorTime : isPlaying() ? position() : 0);
}

float AudioSource::gainAt(float distance) const {
    if (mute) return 0;
    const bool near = distance <= minDistance || minDistance > maxDistance;
    // With a range from 1 to 5, a distance of 2 gives 0.75, which a blend of 0.5 then softens to
    // 0.875.
    const float rollOff = near ? 1 : inverseLerp(maxDistance, minDistance, distance);
    return clamp01(volume) * lerp(1, rollOff, spatialBlend) * (group ? group->gain : 1);
}

void AudioSource::anchor(State state, float time) {
    playback.state = state;
    playback.anchorStep = Time::stepCount();
    playback.anchorTime = time;
}

double AudioSource::elapsed() const {
    return playback.anchorTime + double(Time::stepCount() - playback.anchorStep) / Time::StepsPerSecond;
}

float AudioSource::position() const {
    const double seconds = elapsed();
    return float(seconds < 0 ? seconds : std::fmod(seconds, currentClip->length()));
}

const SceneObject* AudioListener::ears() {
    if (latestListener && latestListener->running()) return &latestListener->object();
    const Camera* camera = Camera::main();
    return camera ? &camera->object() : nullptr;
}

void AudioListener::onEnable() {
    latestListener = this;
}

} // namespace engine
