/*
 * Turns playing sources into voices that can be heard. `follow` adds a source to the channels, and
 * `update` drops those no longer playing, then places and feeds a voice for each audible one. A
 * source's `take` number tells its channel that the source was started anew.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/Voice.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <algorithm>

namespace engine {
namespace {

/// A source is noticed up to a step after it began, and must not lose its attack by that.
constexpr float JustBegun = 1.5f * Time::Step;

} // namespace

std::unique_ptr<AudioOutput> AudioOutput::current;

AudioOutput::AudioOutput(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
    alcMakeContextCurrent(context);
}

AudioOutput::~AudioOutput() {
    // Voices delete their OpenAL sources and buffers, which needs the context to be current still.
    channels.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void AudioOutput::follow(AudioSource& source) {
    const auto follows = [&](const Channel& channel) { return channel.source == &source; };
    if (std::ranges::none_of(channels, follows)) channels.push_back({&source});
}

void AudioOutput::update() {
    std::erase_if(channels, [](const Channel& channel) { return !channel.source || !channel.source->isPlaying(); });
    const SceneObject* listener = AudioListener::ears();
    const Pose ears = listener ? listener->pose() : Pose();
    for (Channel& channel : channels) update(channel, ears);
}

void AudioOutput::update(Channel& channel, const Pose& ears) {
    const AudioSource& source = *channel.source;
    const Vec3 offset = source.object().position() - ears.position;
    const float gain = source.gainAt(length(offset));
    const bool audible = gain > 0 && source.elapsed() >= 0;
    // A changed take means that `play` was called since, so the voice must begin again from the
    // source's present time.
    if (!audible || channel.take != source.playback.take) channel.voice.reset();
    if (!audible) return;

    if (!channel.voice) {
        channel.voice = std::make_unique<Voice>(*source.clip(), source.time() < JustBegun ? 0 : source.time());
        channel.take = source.playback.take;
    }
    // Set before `feed`, which may start the voice, so that it begins at the right loudness.
    channel.voice->place(gain, source.spatialBlend * dot(normalized(offset), ears.rotation * Vec3::right));
    channel.voice->feed(source.loop());
}

void AudioOutput::renderLoopback(std::span<float> samples) {
    alcRenderSamplesSOFT(device, samples.data(), ALCsizei(samples.size() / 2));
}

} // namespace engine
