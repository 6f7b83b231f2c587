/*
 * Drives the audio player step by step with generated clips and checks which sources play, how
 * loud and for how long. Effects are played through Sound objects, which receive a source when one
 * is free, while music runs through lists of soundtracks that fade into one another. The player,
 * the loop, the save and the soundtrack entries are shared by the whole program, so the fixture
 * sets up the player before each test and clears the rest afterwards.
 */
#include "shell/audio/AudioPlayer.h"

#include "engine/platform/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "shell/audio/MusicReferences.h"
#include "shell/audio/SoundTable.h"
#include "shell/save/PlayerSave.h"
#include "tests/support/TestClips.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace tolvane {
namespace {

class AudioPlayerTest : public testing::Test {
protected:
    AudioPlayerTest() { AudioPlayer::init(); }
    // The body runs before the members are destroyed, so the soundtrack entries are emptied while
    // the test's clips still exist.
    ~AudioPlayerTest() override {
        Loop::reset();
        PlayerSave::forget();
        AudioLib::gameSoundtrack1 = AudioLib::gameSoundtrack2 = {};
    }

    static void pass(float seconds) {
        // Time is rounded to whole steps. The player's update follows each step of the loop, since
        // its fades and track changes advance there.
        for (long step = std::lround(seconds * Time::StepsPerSecond); step > 0; --step) {
            Loop::step();
            AudioPlayer::update();
        }
    }

    /// Loudest first.
    static std::vector<AudioSource*> playing() {
        std::vector<AudioSource*> sources = SceneObject::find("AudioPlayer")->getInChildren<AudioSource>();
        std::erase_if(sources, [](AudioSource* source) { return !source->isPlaying(); });
        std::ranges::sort(sources, std::greater(), &AudioSource::volume);
        return sources;
    }

    std::span<const Soundtrack> twoTracks() {
        // The first two entries of the game's list stand for these two soundtracks, so filling
        // them is enough to make the list playable.
        AudioLib::gameSoundtrack1 = {clips.make("First", 30), 1};
        AudioLib::gameSoundtrack2 = {clips.make("Second", 30), 1};
        return std::span(AudioPlayer::gameSoundtracks).first(2);
    }

    TestClips clips;
    // Members are initialised in the order they are declared: the clips' maker must come before
    // the variants, and the variants before the effect made from them.
    const LoadedAudioClip variants[2] = {{clips.make("A", 1), 0.6f}, {clips.make("B", 1), 0.6f}};
    const SoundEffect effect = variants;
};

TEST_F(AudioPlayerTest, TheEleventhEffectIsDroppedUntilASourceIsFree) {
    for (int i = 0; i < 10; ++i) AudioPlayer::play2D(Sound(effect));
    Sound eleventh(effect);
    AudioPlayer::play2D(eleventh);
    EXPECT_EQ(playing().size(), 10u);
    EXPECT_FALSE(eleventh.source);
    // The clips last one second, so after this the ten sources are free again and the same Sound
    // can be played.
    pass(1);
    AudioPlayer::play2D(eleventh);
    EXPECT_TRUE(eleventh.isPlaying());
}

TEST_F(AudioPlayerTest, EveryPlayPicksAVariantAndAVolume) {
    Sound sound(effect, 0.5f);
    AudioPlayer::create3DSource(sound, SceneObject::create());
    std::set<int> picked;
    for (int i = 0; i < 50; ++i) {
        AudioPlayer::play(sound);
        picked.insert(sound.clipIndex);
        EXPECT_EQ(sound.source->clip(), variants[sound.clipIndex].clip);
        // The full volume is 0.6 * 0.5 = 0.3, and a play takes between 0.9 and 1 times that: 0.27
        // to 0.30, or 0.285 give or take 0.015, with a hair more for rounding.
        EXPECT_NEAR(sound.source->volume, 0.285f, 0.01501f);
    }
    EXPECT_EQ(picked.size(), 2u);
}

TEST_F(AudioPlayerTest, ADelayedSoundStartsWithinItsRange) {
    Sound sound = Sound::delayed(effect, 1, 1.5f);
    AudioPlayer::play2D(sound);
    pass(1.75f);
    // With a delay of 1 to 1.5 seconds, the sound has run for 0.25 to 0.75 seconds by now, and its
    // clip of one second has not ended.
    EXPECT_NEAR(sound.source->time(), 0.5f, 0.25f);
}

TEST_F(AudioPlayerTest, AStopFadesFromTheFirstRequestAndAPlayCancelsIt) {
    Sound sound(effect, true);
    AudioPlayer::play2D(sound);
    AudioPlayer::stop(sound);
    pass(0.05f);
    EXPECT_NEAR(sound.source->volume, sound.playedVolume / 2, 1e-3f);
    // The fade takes 0.1 seconds and is half done. If this second request began it anew, the sound
    // would still be playing after the next 0.05; the extra step allows for rounding.
    AudioPlayer::stop(sound);
    pass(0.05f + Time::Step);
    EXPECT_FALSE(sound.isPlaying());

    AudioPlayer::play(sound);
    AudioPlayer::stop(sound);
    pass(0.05f);
    AudioPlayer::play(sound);
    // Two seconds are longer than both the fade and the clip, so the sound must have dropped its
    // fade and repeated.
    pass(2);
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_EQ(sound.source->volume, sound.playedVolume);
}

TEST_F(AudioPlayerTest, SoundsWithoutClipsOrSourcesAreSilent) {
    const LoadedAudioClip missing[] = {{nullptr, 1}};
    const SoundEffect withoutClip = missing, unfilled;
    // Three ways to have nothing to play: no effect, an effect whose only clip is null, and an
    // effect without variants.
    for (Sound sound : {Sound(), Sound(withoutClip), Sound(unfilled)}) {
        AudioPlayer::play2D(sound);
        EXPECT_FALSE(sound.isPlaying());
    }

    Sound orphan(effect);
    AudioPlayer::create3DSource(orphan, SceneObject::create());
    AudioPlayer::play(orphan);
    AudioPlayer::stop(orphan);
    // The source goes while its fade is still running, so the next updates meet a sound whose
    // source no longer exists.
    orphan.source->object().destroy();
    pass(0.05f);
    AudioPlayer::play(orphan);
    EXPECT_FALSE(orphan.isPlaying());
}

TEST_F(AudioPlayerTest, TheSettingsSilenceEachGroupWithoutStoppingIt) {
    PlayerSave::current = std::make_unique<PlayerSave>();
    AudioPlayer::playSoundtracks(twoTracks());
    const AudioSource& music = *playing().at(0);
    Sound sound(effect);
    AudioPlayer::play2D(sound);
    for (bool effectsOn : {false, true}) {
        PlayerSave::current->soundEnabled = effectsOn;
        PlayerSave::current->musicEnabled = !effectsOn;
        // Only the player is updated and the loop stands still, so the one-second clip cannot run
        // out between the two rounds.
        AudioPlayer::update();
        EXPECT_EQ(sound.source->gainAt(0) > 0, effectsOn);
        EXPECT_EQ(music.gainAt(0) > 0, !effectsOn);
        EXPECT_EQ(playing().size(), 2u);
    }
}

TEST_F(AudioPlayerTest, TracksFollowEachOtherInACircle) {
    AudioPlayer::playSoundtracks(twoTracks());
    const AudioClip* first = playing().at(0)->clip();
    EXPECT_FLOAT_EQ(playing()[0]->volume, 0.3f);
    pass(19.9f);
    EXPECT_EQ(playing().size(), 1u);
    pass(2.1f);
    // After 22 seconds a fifth of the volume has passed over: 0.3 * 0.8 = 0.24 and 0.3 * 0.2 =
    // 0.06. The first track falls silent between 28.4 and 28.6 seconds, before its clip of 30
    // ends.
    EXPECT_NEAR(playing().at(0)->volume, 0.24f, 0.002f);
    EXPECT_NEAR(playing().at(1)->volume, 0.06f, 0.002f);
    pass(6.4f);
    EXPECT_EQ(playing().size(), 2u);
    pass(0.2f);
    ASSERT_EQ(playing().size(), 1u);
    EXPECT_NE(playing()[0]->clip(), first);
    EXPECT_FLOAT_EQ(playing()[0]->volume, 0.3f);
    pass(21);
    EXPECT_EQ(playing().at(0)->clip(), first);
    AudioPlayer::stopSoundtrack();
    // This is as long as a whole clip, so a track that had been started as a successor would have
    // shown itself.
    pass(30);
    EXPECT_TRUE(playing().empty());
}

TEST_F(AudioPlayerTest, ANewListFadesInQuicklyAndKeepsARunningFade) {
    const std::span<const Soundtrack> tracks = twoTracks();
    AudioPlayer::playSoundtracks(tracks.first(1));
    pass(5);
    AudioPlayer::playSoundtracks(tracks.first(1));
    pass(2);
    AudioPlayer::playSoundtracks(tracks.last(1));
    // A new list takes over within 0.5 to 0.6 seconds, whereas tracks within a circle overlap for
    // more than six.
    pass(0.5f);
    EXPECT_EQ(playing().size(), 2u);
    pass(0.1f);
    ASSERT_EQ(playing().size(), 1u);
    EXPECT_EQ(playing()[0]->clip(), AudioLib::gameSoundtrack2.clip);
}

TEST_F(AudioPlayerTest, MusicComesBackAfterATrackRanOutUnattended) {
    AudioPlayer::playSoundtracks(twoTracks());
    while (!playing().empty()) Loop::step();
    // The loop above ran without the player's updates, so the track ended with no successor
    // started. The player has to notice the silence once it is updated again.
    pass(10);
    EXPECT_EQ(playing().size(), 1u);
}

TEST_F(AudioPlayerTest, MusicIsFoundAmongThePublishedClipsAtTheFirstLoadOnly) {
    AudioLib::load();
    EXPECT_EQ(AudioLib::press.size(), 4u);
    EXPECT_EQ(AudioLib::buttonClick[0].importVolume, 0.5f);

    constexpr const char* Name = "TV6 06 Andromeda";
    MusicReferences references;
    // The null entry must be passed over, and of two clips with the same name the later one is
    // found.
    references.music = {clips.make(Name, 1), nullptr, clips.make(Name, 1)};
    references.init();
    EXPECT_EQ(AudioLib::load(Name, 1, AudioLib::DIRECTORY_SOUNDTRACK).clip, references.music.back());
    EXPECT_EQ(AudioLib::load("Unknown", 1, AudioLib::DIRECTORY_SOUNDTRACK).clip, nullptr);
    AudioLib::load();
    EXPECT_NE(AudioLib::menuSoundtrack1.clip, references.music.back());
    // This list is static and the fixture does not clear it, so it would otherwise carry this
    // test's clips into the next one.
    MusicReferences::musicRefs.clear();
}

// Each episode plays its own circle, named for it: a track of the forest in the coast's circle would play there.
TEST(Soundtracks, EachEpisodesCircleHoldsEveryTrackOfItsOwnAndNoOther) {
    const std::pair<std::string_view, std::span<const Soundtrack>> circles[] = {
        {"TV1 ", AudioPlayer::valleySoundtracks}, {"TV2 ", AudioPlayer::forestSoundtracks},
        {"TV3 ", AudioPlayer::coastSoundtracks},  {"TV4 ", AudioPlayer::islandsSoundtracks},
        {"TV5 ", AudioPlayer::lagoonSoundtracks},
    };
    for (const auto& [prefix, circle] : circles) {
        for (const SoundTable::Track& track : SoundTable::tracks) {
            const bool ours = track.clipName.starts_with(prefix);
            // Entries are compared by identity, so no clip has to be loaded. A track missing from
            // its own circle fails here, and so does one that strayed into another.
            const bool played =
                std::ranges::any_of(circle, [&](const Soundtrack& s) { return s.loaded == track.entry; });
            EXPECT_EQ(played, ours) << track.clipName << " in the circle of " << prefix;
        }
    }
}

} // namespace
} // namespace tolvane
