/*
 * Steps the engine's loop with a playing source and checks its clock and, through a loopback
 * output, the sound that comes out. pass takes the samples of each step right after it and keeps
 * the peaks, and settled throws away a first tenth of a second so that a change has time to take
 * effect. Tests that listen must open the loopback before they play. The fixture closes the output
 * and resets the loop after each test.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "tests/support/TestClips.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// What the loopback output gave during some steps.
struct Heard {
    float left = 0, right = 0;
    /// Between two neighbouring samples.
    float biggestJump = 0;
};

constexpr float Silence = 1e-3f;

class AudioTest : public testing::Test {
protected:
    AudioTest() { source.setClip(clips.make("Tone", 1)); }
    // This body runs before the members are destroyed, so the output is closed while clips still
    // exists.
    ~AudioTest() override {
        Audio::close();
        Loop::reset();
    }

    Heard pass(float seconds) {
        Heard heard;
        // Left and right samples alternate, so one step needs twice the rate divided by the steps
        // per second.
        std::vector<float> samples(2 * Audio::LoopbackRate / Time::StepsPerSecond);
        // Rounding keeps a length such as 0.1f from losing a step to a float that falls just
        // short.
        for (long step = std::lround(seconds * Time::StepsPerSecond); step > 0; --step) {
            Loop::step();
            Audio::capture(samples);
            for (std::size_t i = 0; i < samples.size(); i += 2) {
                heard.left = std::max(heard.left, std::abs(samples[i]));
                heard.right = std::max(heard.right, std::abs(samples[i + 1]));
                // lastLeft outlives the call, so a jump between two steps or two passes is caught
                // as well.
                heard.biggestJump = std::max(heard.biggestJump, std::abs(samples[i] - lastLeft));
                lastLeft = samples[i];
            }
        }
        return heard;
    }

    /// Once the output has followed a change.
    Heard settled() {
        pass(0.1f);
        return pass(0.1f);
    }

    TestClips clips;
    AudioSource& source = SceneObject::create("Speaker").add<AudioSource>();
    float lastLeft = 0;
};

class SourceClock : public AudioTest, public testing::WithParamInterface<bool> {
    // The loopback is opened only when the parameter is true. Otherwise the same clock checks run
    // without any output.
    void SetUp() override { ASSERT_TRUE(!GetParam() || Audio::openLoopback()); }
};
INSTANTIATE_TEST_SUITE_P(WithAndWithoutOutput, SourceClock, testing::Bool());

TEST_P(SourceClock, WaitsPausesAndEndsOnTime) {
    source.play(0.5f);
    pass(0.25f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
    // Of the 0.75 seconds so far, 0.5 were the delay, so the clip stands at 0.25. The pause keeps
    // it there, and the 0.75 left of the one-second clip run out exactly on the last step.
    pass(0.5f);
    source.pause();
    pass(2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.25f);
    source.play();
    pass(0.75f - Time::Step);
    EXPECT_TRUE(source.isPlaying());
    pass(Time::Step);
    EXPECT_FALSE(source.isPlaying());
    // Looping that is switched on after the end doesn't start the source again.
    source.setLoop(true);
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(SourceClock, ALoopGoesOnUntilItIsLetRunOut) {
    source.setLoop(true);
    source.play();
    pass(2.5f);
    EXPECT_FLOAT_EQ(source.time(), 0.5f);
    // The round under way is still played out: 2.5 seconds leave the clip at 0.5, so it ends half
    // a second later.
    source.setLoop(false);
    EXPECT_TRUE(source.isPlaying());
    pass(0.5f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, CopiesAndSwitchedOffObjectsDoNotPlay) {
    source.play();
    EXPECT_FALSE(source.object().clone().get<AudioSource>()->isPlaying());
    source.object().setActive(false);
    EXPECT_FALSE(source.isPlaying());
    // A play on a switched-off object is lost, not kept for later, so switching the object on
    // again brings no sound.
    source.play();
    source.object().setActive(true);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ADamagedClipDoesNotPlay) {
    const AudioClip* clip = clips.make("Damaged", 1);
    Files::replace(clip->path(), std::string(100, 'x'));
    source.setClip(clip);
    source.setLoop(true);
    source.play();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, AClipIsHeardOnceAfterItsDelay) {
    ASSERT_TRUE(Audio::openLoopback());
    source.play(0.5f);
    // Stopping at 0.45 leaves a margin before the sound starts at 0.5. The ten passes after it
    // reach 1.45, just inside the end at 1.5.
    EXPECT_LT(pass(0.45f).left, Silence);
    for (int i = 0; i < 10; ++i) EXPECT_GT(pass(0.1f).left, 0.2f);
    EXPECT_LT(settled().left, Silence);
}

TEST_F(AudioTest, ALoopIsStreamedWithoutGapsAndEndsWithItsObject) {
    ASSERT_TRUE(Audio::openLoopback());
    // A length of 0.37 is no multiple of the 0.1 that is heard at a time, so the seam falls at
    // changing places over some 40 rounds. A gap would lower a peak or show as a jump.
    source.setClip(clips.make("Short", 0.37f));
    source.setLoop(true);
    source.play();
    const float full = settled().left;
    ASSERT_GT(full, 0.2f);
    for (int i = 0; i < 150; ++i) {
        const Heard heard = pass(0.1f);
        ASSERT_NEAR(heard.left, full, 0.01f);
        ASSERT_LT(heard.biggestJump, 0.01f);
    }
    source.object().destroy();
    EXPECT_LT(settled().left, Silence);
}

TEST_F(AudioTest, TheMixFollowsVolumeMuteGroupAndPlace) {
    ASSERT_TRUE(Audio::openLoopback());
    SceneObject& ears = SceneObject::create("Ears");
    ears.add<AudioListener>();
    AudioMixer mixer{{"Sfx", "SfxVolume"}};
    source.group = mixer.findGroup("Sfx");
    source.setLoop(true);
    source.play();
    const float full = settled().left;
    ASSERT_GT(full, 0.2f);

    // Expected values are shares of the full level. -20 decibels give a tenth. With a spatialBlend
    // of 1 the level falls in a straight line from minDistance to maxDistance: at 65 between 50
    // and 70, 5 / 20 = 0.25. A minDistance beyond maxDistance leaves it full.
    const struct {
        float volume;
        bool mute;
        float decibels, spatialBlend, minDistance, distance, expected;
    } cases[] = {
        {0.5f, false, 0, 0, 50, 0, 0.5f}, {1, true, 0, 0, 50, 0, 0},    {1, false, -20, 0, 50, 0, 0.1f},
        {1, false, -144, 0, 50, 0, 0},    {1, false, 0, 0, 50, 500, 1}, {1, false, 0, 1, 50, 50, 1},
        {1, false, 0, 1, 50, 65, 0.25f},  {1, false, 0, 1, 50, 70, 0},  {1, false, 0, 1, 10000, 20000, 1},
    };
    source.maxDistance = 70;
    for (const auto& row : cases) {
        source.volume = row.volume;
        source.mute = row.mute;
        mixer.setVolume("SfxVolume", row.decibels);
        source.spatialBlend = row.spatialBlend;
        source.minDistance = row.minDistance;
        source.object().setPosition({0, 0, row.distance});
        EXPECT_NEAR(settled().left / full, row.expected, 0.01f) << "case " << &row - cases;
        // A source that can't be heard goes on playing, so it is back as soon as the next case
        // lets it through.
        EXPECT_TRUE(source.isPlaying());
    }

    // The source still lies far along z. Ears turned to look along x have it on their left.
    ears.setEulerAngles({0, 90, 0});
    const Heard fromTheLeft = settled();
    EXPECT_GT(fromTheLeft.left, 1.5f * fromTheLeft.right);
}

} // namespace
} // namespace engine
