/*
 * Synthesises the sounds into a temporary folder and points the resource loader there, so that the
 * clips are judged as the loader finds them. Effects must be clean and differ from one another,
 * while the music is checked for length and cleanness. A second test covers a folder that cannot
 * be written.
 */
#include "tools/synth/Synth.h"

#include "engine/audio/WaveFile.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "shell/audio/MusicReferences.h"
#include "shell/audio/SoundTable.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace tolvane {
namespace {

std::vector<std::int16_t> samplesOf(const AudioClip& clip) {
    WaveFile file(clip.path());
    std::vector<std::int16_t> samples(file.frames() * file.channels());
    // Cut to what was really read, or a short read would leave zeros at the end that pass for a
    // silent ending.
    samples.resize(file.read(samples));
    return samples;
}

/// Any effect may be looped or played once, so each has to begin and end near silence.
void expectClean(const std::vector<std::int16_t>& samples) {
    ASSERT_FALSE(samples.empty());
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Negated as an int, so a lowest sample of -32768 gives 32768 and does not overflow.
    const int peak = std::max<int>(-lowest, highest);
    EXPECT_LT(peak, 0.9 * INT16_MAX);
    EXPECT_GT(peak, 0.05 * INT16_MAX);
    // With a peak of 10000, the first and last samples together must stay below 300.
    EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.03 * peak);
}

TEST(Synth, MakesEveryClipOfTheTableCleanAndDistinct) {
    const TempFolder folder;
    ASSERT_TRUE(synthesiseSounds(folder.path()));
    const std::string realFolder = Resources::folder();
    Resources::setFolder(folder.path());

    std::map<std::size_t, int> entriesByVariants;
    std::map<std::vector<std::int16_t>, std::string_view> namesBySound;
    for (const SoundTable::Effect& effect : SoundTable::effects) {
        ++entriesByVariants[effect.variants().size()];
        for (std::string_view name : effect.variants()) {
            SCOPED_TRACE(name);
            const AudioClip* clip = AudioLib::load(name, 1, AudioLib::DIRECTORY_SFX).clip;
            ASSERT_TRUE(clip);
            // try_emplace keeps the name already stored for equal samples, so a second name with
            // the same sound shows up as a mismatch below. One name listed under two effects
            // passes.
            const auto& [samples, firstName] = *namesBySound.try_emplace(samplesOf(*clip), name).first;
            EXPECT_EQ(firstName, name);
            expectClean(samples);
        }
    }
    EXPECT_EQ(entriesByVariants, (std::map<std::size_t, int>{{1, 203}, {2, 14}, {3, 8}, {4, 7}}));

    const MusicReferences references;
    EXPECT_EQ(references.music.size(), SoundTable::tracks.size());
    for (const AudioClip* clip : references.music) {
        ASSERT_TRUE(clip);
        SCOPED_TRACE(clip->name());
        EXPECT_GE(clip->length(), 60);
        expectClean(samplesOf(*clip));
    }
    Resources::setFolder(realFolder);
}

TEST(Synth, ReportsAFolderThatCannotBeWritten) {
    const Log::Capture log;
    // /dev/null is a device and not a folder, so nothing can be created beneath it, even by root.
    EXPECT_FALSE(synthesiseSounds("/dev/null/data"));
    EXPECT_TRUE(log.contains("Cannot write"));
}

} // namespace
} // namespace tolvane
