/*
 * Opens and closes the one AudioOutput, either on the sound card or on a loopback device, and
 * passes steps and captures on to it. With no output open, `step` and `capture` do nothing.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioOutput.h"
#include "engine/io/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine {
namespace {

bool startOutput(ALCdevice* device, const ALCint* attributes) {
    ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context) {
        // No AudioOutput exists yet to own the device, so it is closed here.
        if (device) alcCloseDevice(device);
        Log::info("No sound device: the game runs silently.");
        return false;
    }
    AudioOutput::current = std::make_unique<AudioOutput>(device, context);
    return true;
}

} // namespace

bool Audio::open() {
    // The old output goes first: its destructor clears the current context, which would undo the
    // one that a new output has just set.
    close();
    return startOutput(alcOpenDevice(nullptr), nullptr);
}

bool Audio::openLoopback() {
    constexpr ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 LoopbackRate,
                                 0};
    close();
    return startOutput(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

void Audio::close() {
    AudioOutput::current.reset();
}

void Audio::step() {
    if (AudioOutput::current) AudioOutput::current->update();
}

void Audio::capture(std::span<float> samples) {
    if (AudioOutput::current) AudioOutput::current->renderLoopback(samples);
}

} // namespace engine
