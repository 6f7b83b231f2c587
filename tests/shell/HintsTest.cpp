/*
 * Plays recorded hints in a running level and checks that they move a copy of it while the live
 * objects stay untouched. film() builds a recording in its compressed form, startWith() packs
 * recordings into the level's hint archive in a temporary folder, and watch() asks for the hint
 * through the buttons a player would use. The tests then let time pass and compare the copy, the
 * camera and the pointer with the recorded keys. Tracks belong to objects by index alone, and the
 * resource folder is shared by the whole process, so both need care when the fixture changes.
 */
#include "engine/io/Archive.h"
#include "engine/io/Resources.h"
#include "shell/hints/Recording.h"
#include "shell/hints/RecordingPointer.h"
#include "shell/hints/WalkthroughSystem.h"
#include "tests/shell/InLevelFixture.h"

namespace tolvane {
namespace {

class HintsTest : public InLevelFixture {
protected:
    // These follow the order in which InLevelFixture adds its boxes. Another order there would put
    // the lever's track on a different object.
    static constexpr std::size_t LeverTrack = 1, KeyTrack = 2; ///< In the order of the level's objects.

    // The folder outlives the test, so without this the next one would look for its resources in a
    // temporary folder.
    ~HintsTest() override { Resources::setFolder(gameData); }

    /// Four seconds in which the lever rises and lights up, the key is taken, and the camera glides and then cuts.
    RecordingCompressed film() const {
        const auto at = timestampToUShort;
        RecordingCompressed recording{.duration = 4};
        // There must be one track for each object, even if it stays empty: a recording with one
        // track fewer is refused, as a test below shows.
        recording.data.resize(parts.size());
        ObjectDataCompressed& lever = recording.data[LeverTrack];
        // Position and rotation are blended between keys. At second 2, halfway from 1 to 3, the
        // lever is at height 2 and turned by 45 degrees. The scale is not blended: it stays at 1
        // until the key at second 3 and then jumps to 3.
        lever.position = {{{0, 0, 20}, at(1)}, {{0, 4, 20}, at(3)}};
        lever.rotation = {{Quat{}, at(1)}, {Quat::euler(0, 90, 0), at(3)}};
        lever.scale = {{Vec3::one, at(1)}, {Vec3::one * 3, at(3)}};
        // The highlight is at 1 when second 1 begins and heads for 2, which it has reached by
        // second 2.
        lever.meta = {{0, 0, true, 0}, {animateToToShort(2), currentToByte(1), true, at(1)}};
        recording.data[KeyTrack].meta = {{0, 0, true, 0}, {0, 0, false, at(1)}};
        // The first move is 2 units and glides, so the camera is at 1 after half a second. The
        // second is 7 units and cuts: the camera waits at 2 and is at 9 once second 3 has passed.
        recording.camera = {{{0, 0, 0}, {}, 0}, {{0, 0, 2}, {}, at(1)}, {{0, 0, 9}, {}, at(3)}};
        // Item 0 lies in slot 1, and -1 leaves a slot empty.
        recording.inventory = {{itemArrayToUlong({-1, 0, -1, -1, -1, -1}), 1, 1}};
        recording.finger = {{{1, 1, 20}, std::uint8_t(FingerState::Down), 1}};
        return recording;
    }

    /// Starts the level with a data folder that holds these hints alone.
    void startWith(const std::vector<std::pair<std::string_view, Bytes>>& hints) {
        start();
        // Switched after start(), so that the level itself is still built from the game's own data
        // and just the hints come from the temporary folder.
        Resources::setFolder(dataFolder.path());
        std::vector<Archive::Entry> entries;
        for (const auto& [quest, stream] : hints)
            entries.push_back({"Level171_" + std::string(quest) + "_Compressed.bytes", stream});
        // An empty list writes no archive at all, which is what the test of the missing archive
        // needs.
        if (!hints.empty()) Archive::write(Resources::path("Tolvane6hints171.zip"), entries);
    }
    static void watch() {
        push("HelpButton");
        push("WatchHintButton");
    }
    static SceneObject& copyOf(std::string_view name) { return *CameraControls::hiddenClone->findChild(name); }
    static Vec3 eye() { return CameraControls::mainCamera->object().position(); }

    // Read while the fixture is built, before a test can redirect the folder.
    const std::string gameData = Resources::folder();
};

TEST_F(HintsTest, AHintPlaysInALoopOnTheCopyAndLeavesTheLevelAsItWas) {
    startWith({{"Pull", writeRecording(film())}});
    const Vec3 viewpoint = eye();
    watch();
    EXPECT_FALSE(element("lever")->gameObject->activeInHierarchy());
    EXPECT_TRUE(copyOf("key").activeInHierarchy());
    // One step less, because the recording has already run for a step when watch() returns. The
    // checks below then fall on half a second exactly.
    wait(0.5f - Time::Step);
    EXPECT_TRUE(isNear(copyOf("lever").position(), LeverPosition));
    EXPECT_TRUE(isNear(eye(), {0, 0, 1}));
    EXPECT_EQ(InGameUI::pointer->color.a, 0);

    // Now at second 2, midway between the lever's keys.
    wait(1.5f);
    EXPECT_TRUE(isNear(copyOf("lever").position(), {0, 2, 20}));
    EXPECT_TRUE(isNear(copyOf("lever").eulerAngles(), {0, 45, 0}, 0.01f));
    EXPECT_EQ(copyOf("lever").localScale(), Vec3::one);
    EXPECT_EQ(copyOf("lever").get<MeshRenderer>()->material().highlight, 2);
    EXPECT_FALSE(copyOf("key").active());
    EXPECT_TRUE(isNear(eye(), {0, 0, 2})) << "a long way is cut, not travelled";
    EXPECT_EQ(CameraControls::inventorySlotPositionsWalkthrough[1]->children().size(), 1u);
    EXPECT_EQ(CameraControls::walkthroughSelectedItem, 1);
    EXPECT_LT(distance(onScreen(InGameUI::pointer->object()), onScreen(Vec3{1, 1, 20})), 0.1f);

    wait(1.5f);
    EXPECT_EQ(copyOf("lever").localScale(), Vec3::one * 3);
    EXPECT_TRUE(isNear(eye(), {0, 0, 9}));
    // Second 4.5 of a recording that lasts 4, so it has started over and stands at 0.5, before the
    // lever's first key.
    wait(1);
    EXPECT_TRUE(isNear(copyOf("lever").position(), LeverPosition));

    push("CloseWalkthroughButton");
    EXPECT_FALSE(copyOf("lever").activeInHierarchy());
    EXPECT_TRUE(element("key")->gameObject->activeInHierarchy());
    EXPECT_EQ(element("lever")->gameObject->get<MeshRenderer>()->material().highlight, 0);
    EXPECT_TRUE(isNear(eye(), viewpoint, 0.5f));
}

TEST_F(HintsTest, AWatchedHintIsOfferedAgainUntilItsQuestIsSolved) {
    startWith({{"Pull", writeRecording(film())}});
    watch();
    hitKey(Key::Escape);
    push("HelpButton");
    push("RewatchHintButton");
    EXPECT_TRUE(WalkthroughSystem::isPlaying());
    push("CloseWalkthroughButton");

    // The archive has no hint for Leave, so once Pull is solved the screen must not go on offering
    // the old one.
    solveQuest(QuestName("Pull"), QuestName("Leave"));
    push("HelpButton");
    EXPECT_TRUE(shows("HintScreen"));
    EXPECT_TRUE(log.contains("Quest_1_Leave"));
}

TEST_F(HintsTest, AHintThatCannotBeReadLeavesTheLiveLevelShowing) {
    RecordingCompressed tooFewObjects = film();
    tooFewObjects.data.pop_back();
    // Three ways to fail: no entry for the quest, bytes too short to be a recording, and a
    // readable recording with one track too few. Each must name the file of the Leave hint in the
    // log.
    const std::pair<std::string_view, Bytes> faults[] = {
        {"Other", writeRecording(film())}, {"Leave", {1, 2, 3}}, {"Leave", writeRecording(tooFewObjects)}};
    for (const auto& fault : faults) {
        // The round before left the temporary folder in place, and start() needs the game's data
        // again.
        Resources::setFolder(gameData);
        startWith({{"Pull", writeRecording(film())}, fault});
        // A good hint is watched first, so the level has already been swapped for its copy and
        // back when the faulty one is asked for.
        watch();
        push("CloseWalkthroughButton");
        solveQuest(QuestName("Pull"), QuestName("Leave"));
        log.lines.clear();
        watch();
        EXPECT_FALSE(WalkthroughSystem::isPlaying());
        EXPECT_TRUE(element("lever")->gameObject->activeInHierarchy());
        EXPECT_THAT(log.problems(), testing::HasSubstr("Level171_Leave_Compressed.bytes"));
        push("CloseWalkthroughButton");
    }
}

TEST_F(HintsTest, AMissingArchiveIsLoggedAndOffersNothing) {
    startWith({});
    push("HelpButton");
    EXPECT_FALSE(InGameUI::menuActive);
    EXPECT_THAT(log.problems(), testing::HasSubstr("Tolvane6hints171.zip"));
}

TEST_F(HintsTest, AStuckPlayerSeesTheGlowAndCanDismissTheTip) {
    start();
    EXPECT_FALSE(shows("HintGlow") || shows("HintForHints"));
    wait(61);
    float brightest = 0;
    // The glow pulses, so its brightest value within a whole second is compared and not a single
    // sample.
    for (int i = 0; i < Time::StepsPerSecond; i++, step())
        brightest = std::max(brightest, shown("HintGlow").get<Image>()->color.a);
    EXPECT_NEAR(brightest, 0.85f, 0.01f);

    push("HintForHints");
    EXPECT_TRUE(shows("HintGlow"));
    EXPECT_FALSE(shows("HintForHints"));
}

TEST_F(HintsTest, ARecordedTouchFollowsItsPointAndStaysLongEnoughToBeSeen) {
    start();
    // The Ref turns null once the object is destroyed, which is what the last check relies on.
    const Ref<SceneObject> finger = &addUiChild(*InGameUI::canvas, "Finger").pin({}, {}, {10, 10}).object();
    finger->add<Image>();
    RecordingPointer& touch = finger->add<RecordingPointer>();
    touch.mainCamera = CameraControls::mainCamera;
    touch.worldPositionLast = LeverPosition;
    touch.worldPosition = LeverPosition + Vec3::up * 10;
    touch.startTime = Time::now();
    // The finger needs half a second from the last point to the new one. After 0.1 s it has done a
    // fifth of the way, which is 2 of the 10 units.
    wait(0.1f);
    EXPECT_LT(distance(finger->position().xy(), onScreen(LeverPosition + Vec3::up * 2)), 0.1f);

    // The touch ends just 0.1 s after it began. It still shows at 0.7 opacity 0.2 s later and is
    // gone after another 0.2 s, so a short tap does not flash by unseen.
    touch.endTime = Time::now();
    wait(0.2f);
    EXPECT_FLOAT_EQ(finger->get<Image>()->color.a, 0.7f);
    wait(0.2f);
    EXPECT_FALSE(finger);
}

} // namespace
} // namespace tolvane
