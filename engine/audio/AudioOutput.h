#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/math/Geometry.h"

#include <AL/alc.h>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Voice;

/// Makes the sources heard on an open device. Only those that are audible take up a voice.
class AudioOutput {
public:
    /// Null while the game runs silently.
    static std::unique_ptr<AudioOutput> current;

    /// Takes over the device and its context.
    AudioOutput(ALCdevice* device, ALCcontext* context);
    ~AudioOutput();

    /// Watches a source until it no longer plays.
    void follow(AudioSource& source);
    void update();
    void renderLoopback(std::span<float> samples);

private:
    struct Channel {
        Ref<AudioSource> source;
        unsigned take = 0;
        std::unique_ptr<Voice> voice;
    };

    void update(Channel& channel, const Pose& ears);

    ALCdevice* device;
    ALCcontext* context;
    std::vector<Channel> channels;
};

} // namespace engine
