/*
 * Plays level 20 with a simulated player and checks its views through the camera stack: one entry
 * on the shore, two once a mark has led away, and one again after going back. The fixture starts
 * the level and lets it settle, so each of its tests begins on the shore with its own folder and
 * log. The last test stands apart from the fixture and compares tables of music without starting a
 * level.
 */
#include "levels/episode2/20/Level20.h"
#include "engine/io/Log.h"
#include "shell/audio/AudioLib.h"
#include "shell/audio/AudioPlayer.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace tolvane {
namespace {

class SecretGlade : public testing::Test {
protected:
    SecretGlade() {
        startLevel(20);
        player.settle();
    }
    static const Element* view() { return CameraControls::getCurrentCamera(); }
    // Both halves are needed: the current camera alone does not tell whether the view is still
    // travelling towards it.
    static bool arrivedAt(const Element* camera) { return view() == camera && !CameraControls::cameraInTransition; }

    TempDataFolder folder;
    Log::Capture log;
    Player player;
};

TEST_F(SecretGlade, BindsItsTwelveObjectsInTheirOrderAndOpensOnTheShore) {
    // Asserted rather than expected, because the lines below index the table up to 11.
    ASSERT_EQ(CameraControls::elementCount, 12);
    EXPECT_EQ(CameraControls::elements[0]->name, "Cube");
    EXPECT_EQ(CameraControls::elements[10], Level20::camMain);
    EXPECT_EQ(CameraControls::elements[11], Level20::lanternZoom);
    EXPECT_EQ(Level20::keyConnectorRight->name, "empKeyConnectorRight.001.keyConnectorRight");
    EXPECT_EQ(Level20::keyConnectorBottom, CameraControls::elements[5]);
    EXPECT_EQ(Level20::Camera->name, "Empty.Camera");
    EXPECT_EQ(view(), Level20::camMain);
    EXPECT_EQ(CameraControls::cameraStack.size(), 1u);
    EXPECT_EQ(log.problems(), "");
}

// The way is taken when the mark is pressed, and the finger may go on to drag: the view does not wait for it.
TEST_F(SecretGlade, APressOnTheLanternsMarkLeadsThereBeforeTheFingerIsLifted) {
    player.press(Level20::lanternZoom);
    // A small drag while the finger is down; the way must neither be cancelled by it nor wait for
    // the release.
    player.moveBy({1, 0});
    player.waitUntil([] { return arrivedAt(Level20::camLanterns); }, "the lanterns are reached", 5);
    EXPECT_TRUE(player.isFingerDown());
    player.release();
    player.wait(1);
    EXPECT_EQ(view(), Level20::camLanterns);
    EXPECT_EQ(CameraControls::cameraStack.size(), 2u);
}

TEST_F(SecretGlade, AFingerHeldOnTheGravesMarkLeadsThereOnceAndBackLeadsToTheShore) {
    player.press(Level20::graveZoom);
    player.waitUntil([] { return arrivedAt(Level20::camGrave); }, "the grave is reached", 5);
    // Holds the finger two seconds beyond the arrival, so that a press which counted anew in later
    // frames would show as a third entry on the stack.
    player.wait(2);
    EXPECT_EQ(CameraControls::cameraStack.size(), 2u) << "the held press asked for the way again";
    player.release();
    player.wait(1);
    EXPECT_EQ(CameraControls::cameraStack.size(), 2u);
    // From the grave neither mark may be reached, so a further way cannot be opened without going
    // back first.
    player.expectOutOfReach(Level20::graveZoom);
    player.expectOutOfReach(Level20::lanternZoom);

    player.back();
    player.settle();
    EXPECT_EQ(view(), Level20::camMain);
    EXPECT_EQ(CameraControls::cameraStack.size(), 1u);
    EXPECT_EQ(log.problems(), "");
}

// The secret levels lie off their episodes' ways, and play their episodes' circles all the same, the glade its own
// track among them, not the sixth episode's music.
TEST(SecretLevels, PlayTheirOwnEpisodesMusic) {
    const std::pair<int, std::span<const Soundtrack>> levels[] = {
        {20, AudioPlayer::forestSoundtracks},  {21, AudioPlayer::forestSoundtracks},
        {102, AudioPlayer::valleySoundtracks}, {59, AudioPlayer::coastSoundtracks},
        {193, AudioPlayer::gameSoundtracks},
    };
    // Compares where the two tables begin in memory, not what they contain, so a level must be
    // given the very same circle and not an equal copy.
    for (const auto& [id, circle] : levels) EXPECT_EQ(AudioPlayer::soundtracksOfLevel(id).data(), circle.data()) << id;
    EXPECT_TRUE(std::ranges::any_of(AudioPlayer::forestSoundtracks, [](const Soundtrack& track) {
        return track.loaded == &AudioLib::forestSoundtrackLanternGlade;
    }));
}

} // namespace
} // namespace tolvane
