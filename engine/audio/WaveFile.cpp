/*
 * Writes and reads WAV files whose header is exactly the 44 bytes of `Header`, followed by 16-bit
 * samples. The constructor checks the header; `read` then goes on from the last position, and
 * `seek` moves it. `samplesLeft` must keep in step with the file position, as it stops `read` at
 * the end of the declared data.
 */
#include "engine/audio/WaveFile.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "Headers and samples are stored as they lie in memory.");

constexpr int SampleSize = sizeof(std::int16_t);
constexpr int HighestRate = 192000;

using Tag = std::array<char, 4>;

struct Header {
    Tag riff{'R', 'I', 'F', 'F'};
    std::uint32_t riffSize = 0;
    Tag wave{'W', 'A', 'V', 'E'};
    Tag format{'f', 'm', 't', ' '};
    std::uint32_t formatSize = 16;
    std::uint16_t encoding = 1;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = 0;
    std::uint16_t bitsPerSample = 8 * SampleSize;
    Tag data{'d', 'a', 't', 'a'};
    std::uint32_t dataSize = 0;

    bool operator==(const Header&) const = default;
};
static_assert(sizeof(Header) == 44);

Header headerFor(std::uint16_t channels, std::uint32_t rate, std::uint32_t dataSize) {
    const auto bytesPerFrame = std::uint16_t(channels * SampleSize);
    // The RIFF size leaves out the first 8 bytes: 1000 bytes of data give 44 - 8 + 1000 = 1036.
    return {.riffSize = std::uint32_t(sizeof(Header) - offsetof(Header, wave) + dataSize),
            .channels = channels,
            .rate = rate,
            .bytesPerSecond = rate * bytesPerFrame,
            .bytesPerFrame = bytesPerFrame,
            .dataSize = dataSize};
}

// Builds the header anew from its three free fields and compares the whole, so an extra chunk
// before the data or another sample size is turned down.
bool isPlayable(const Header& header) {
    return (header.channels == 1 || header.channels == 2) && header.rate > 0 && header.rate <= HighestRate &&
           header == headerFor(header.channels, header.rate, header.dataSize);
}

} // namespace

bool WaveFile::write(const std::string& path, std::span<const std::int16_t> samples, int channels, int rate) {
    const Header header = headerFor(channels, rate, samples.size_bytes());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
    // Closing flushes, so a failure of the last write still shows in `good`.
    out.close();
    return out.good();
}

WaveFile::WaveFile(const std::string& path) {
    // Unbuffered, so that asking for the length reads the header alone.
    file.rdbuf()->pubsetbuf(nullptr, 0);
    file.open(path, std::ios::binary);
    Header header;
    // On this return the defaults of one channel, rate 1 and no frames stay, so `seconds` gives 0
    // without dividing by zero.
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header) || !isPlayable(header)) return;
    channelCount = header.channels;
    frameRate = int(header.rate);
    frameCount = header.dataSize / header.bytesPerFrame;
    samplesLeft = frameCount * channelCount;
}

void WaveFile::seek(std::size_t frame) {
    frame = std::min(frame, frameCount);
    samplesLeft = (frameCount - frame) * channelCount;
    // After a read cut short by the end of the file, seekg would fail until the error flags are
    // cleared.
    file.clear();
    file.seekg(sizeof(Header) + frame * channelCount * SampleSize);
}

std::size_t WaveFile::read(std::span<std::int16_t> samples) {
    file.read(reinterpret_cast<char*>(samples.data()), std::min(samples.size(), samplesLeft) * SampleSize);
    // Rounds down to whole frames: 10 bytes of stereo hold 2 frames, so 4 samples count.
    const std::size_t count = file.gcount() / (SampleSize * channelCount) * channelCount;
    samplesLeft -= count;
    return count;
}

} // namespace engine
