#include "engine/audio/Voice.h"

#include "engine/audio/AudioClip.h"

#include <AL/al.h>

namespace engine {
namespace {

constexpr std::size_t FramesPerBuffer = 12000;
/// Keeps a sound at one side from leaving the other ear altogether.
constexpr float StereoWidth = 0.4f;

ALint ask(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace

Voice::Voice(const AudioClip& clip, float fromSecond) : file(clip.path()) {
    file.seek(std::size_t(fromSecond * float(file.rate())));
    alGenBuffers(ALsizei(buffers.size()), buffers.data());
    alGenSources(1, &source);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    // The gain that the voice is given has the distance in it already.
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
}

Voice::~Voice() {
    alSourceStop(source);
    alDeleteSources(1, &source);
    alDeleteBuffers(ALsizei(buffers.size()), buffers.data());
}

void Voice::place(float gain, float side) {
    alSourcef(source, AL_GAIN, gain);
    alSource3f(source, AL_POSITION, side * StereoWidth, 0, -1);
}

void Voice::feed(bool loop) {
    // Asked first: a voice that runs dry during this call would otherwise repeat what is left in its queue.
    const bool running = ask(source, AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint heard = ask(source, AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        fill(buffer, loop);
    }
    while (buffersUsed < buffers.size() && fill(buffers[buffersUsed], loop)) ++buffersUsed;
    if (!running && ask(source, AL_BUFFERS_QUEUED) > 0) alSourcePlay(source);
}

bool Voice::fill(unsigned buffer, bool loop) {
    std::array<std::int16_t, 2 * FramesPerBuffer> storage;
    const std::span<std::int16_t> samples(storage.data(), FramesPerBuffer * file.channels());
    std::size_t count = file.read(samples);
    while (loop && count < samples.size()) {
        file.seek(0);
        const std::size_t more = file.read(samples.subspan(count));
        if (more == 0) break;
        count += more;
    }
    if (count == 0) return false;
    const ALenum format = file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, samples.data(), ALsizei(samples.first(count).size_bytes()), file.rate());
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
}

} // namespace engine
