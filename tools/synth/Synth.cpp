/*
 * Renders the entries of the sound table as 16-bit samples, one clip at a time. Effects come
 * first: each is matched to its recipe, whose gesture plays onto a new tape for every variant.
 * Tracks follow as pairs of tapes. Both paths meet in ClipWriter, which finishes the tapes, scales
 * them by one common gain, interleaves them and writes the file. The first failure ends the run
 * and leaves earlier files in place.
 */
#include "tools/synth/Synth.h"

#include "engine/audio/WaveFile.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "shell/audio/SoundTable.h"
#include "tools/synth/Music.h"
#include "tools/synth/Recipes.h"

#include <algorithm>

namespace tolvane {
namespace {

using namespace synth;

constexpr float HighestPeak = 0.85f;
constexpr float MusicLoudness = 0.17f;

/// The root mean square of the loudest twentieth of a second.
float loudnessOf(std::span<const float> samples) {
    constexpr std::size_t Window = SampleRate / 20;
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Slides the window on by dropping the sample that has just left it. The sum is a double
        // so that adding and subtracting leave little rounding error behind.
        if (i >= Window) energy -= samples[i - Window] * samples[i - Window];
        most = std::max(most, energy);
    }
    return float(std::sqrt(most / Window));
}

/// The gain that brings the channels to a loudness, or as near to it as their peaks allow.
float gainFor(std::span<const Tape> channels, float loudness) {
    float gain = Infinity;
    for (const Tape& channel : channels) {
        const auto [lowest, highest] = std::ranges::minmax(channel.samples());
        // The strictest limit of all channels wins, and one shared gain keeps the stereo balance.
        // For a target of 0.17, a measured 0.1 asks for 1.7, but a peak of 0.6 allows only 0.85 /
        // 0.6, about 1.42.
        gain = std::min({gain, loudness / loudnessOf(channel.samples()), HighestPeak / std::max(-lowest, highest)});
    }
    return gain;
}

std::vector<std::int16_t> interleave(std::span<const Tape> channels, float gain) {
    std::size_t frames = 0;
    for (const Tape& channel : channels) frames = std::max(frames, channel.samples().size());
    // Sized by the longest channel and filled with zeros, so a shorter one ends in silence.
    std::vector<std::int16_t> result(frames * channels.size());
    for (std::size_t channel = 0; channel < channels.size(); ++channel) {
        const std::span<const float> samples = channels[channel].samples();
        for (std::size_t i = 0; i < samples.size(); ++i)
            result[i * channels.size() + channel] = std::int16_t(samples[i] * gain * INT16_MAX);
    }
    return result;
}

/// Writes the clips of one directory of the sound table.
struct ClipWriter {
    const std::string& dataFolder;
    std::string_view directory;

    bool write(std::string_view clipName, std::span<Tape> channels, float loudness) const {
        // Finishing changes both length and level, so it has to come before the gain is measured.
        for (Tape& channel : channels) channel.finish();
        const std::string path =
            Files::join(dataFolder, SoundTable::resourceName(directory, clipName)) + WaveFile::Extension;
        const std::vector<std::int16_t> samples = interleave(channels, gainFor(channels, loudness));
        if (Files::makeFolders(path.substr(0, path.rfind('/'))) &&
            WaveFile::write(path, samples, int(channels.size()), SampleRate))
            return true;
        Log::error("Cannot write " + path);
        return false;
    }
};

/// Variants of an effect differ by their names alone.
std::uint64_t seedOf(std::string_view clipName) {
    std::uint64_t seed = 0;
    // The cast gives the same seed whether char is signed or not, and overflow simply wraps. The
    // name "ab" gives 97 * 131 + 98 = 12805.
    for (char letter : clipName) seed = seed * 131 + std::uint8_t(letter);
    return seed;
}

bool writeEffect(const ClipWriter& writer, const SoundTable::Effect& effect) {
    const auto recipe = std::ranges::find(recipes, effect.entry, &Recipe::effect);
    if (recipe == recipes.end()) {
        Log::error("No recipe for the sound " + std::string(effect.clipNames[0]));
        return false;
    }
    return std::ranges::all_of(effect.variants(), [&](std::string_view clipName) {
        Tape tape(seedOf(clipName));
        recipe->gesture.perform(tape, *recipe);
        return writer.write(clipName, {&tape, 1}, recipe->gesture.loudness);
    });
}

} // namespace

bool synthesiseSounds(const std::string& dataFolder) {
    const ClipWriter effects{dataFolder, AudioLib::DIRECTORY_SFX};
    for (const SoundTable::Effect& effect : SoundTable::effects)
        if (!writeEffect(effects, effect)) return false;

    const ClipWriter music{dataFolder, AudioLib::DIRECTORY_SOUNDTRACK};
    for (std::size_t track = 0; track < SoundTable::tracks.size(); ++track) {
        // The index alone ties a composition to its clip name, so reordering the table's tracks
        // changes which music each file gets.
        std::array<Tape, 2> channels = composeTrack(track);
        if (!music.write(SoundTable::tracks[track].clipName, channels, MusicLoudness)) return false;
    }
    return true;
}

} // namespace tolvane
