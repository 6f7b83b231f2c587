#include "levels/common/Sounds.h"
#include "tests/support/LevelTest.h"
#include "tests/support/TestClips.h"

#include <gtest/gtest.h>

#include <set>

namespace tolvane {
namespace {

// As a level's logic holds them: fields, and ways that refer to the fields before the scene binds them.
Element *camMain, *camFar, *camHigh, *camLanding, *zoomFar, *zoomHigh;
const Zooms zooms{{zoomFar, camFar}, {zoomHigh, camHigh}};

/// Three views around the start: the far one is reached from the start, the high one from the start and from the far
/// one, and the landing from none, as the logic throws the view there.
class FootstepsTest : public LevelTest {
protected:
    FootstepsTest() {
        addCamera("camFar", {0, 0, 40}).groups = {1};
        addCamera("camHigh", {0, 20, 0}).groups = {2};
        addCamera("camLanding", {0, 0, -40}).groups = {3};
        addBox("zoomFar", {-5, 0, 20}).groups = {0};
        addBox("zoomHigh", {5, 0, 20}).groups = {0, 1};
    }

    static std::set<std::pair<std::string, std::string>> pairs() {
        std::set<std::pair<std::string, std::string>> named;
        for (const CameraPairSound& pair : movementSounds)
            named.emplace(pair.camera1 ? pair.camera1->name : "", pair.camera2->name);
        return named;
    }

    TestClips clips;
    const LoadedAudioClip variants[1] = {{clips.make("Steps", 1), 1}};
    const SoundEffect steps = variants;
};

TEST_F(FootstepsTest, AWayIsHeardFromEachViewFromWhichItsTargetIsTouched) {
    init = [this] {
        camMain = element("camMain");
        camFar = element("camFar");
        camHigh = element("camHigh");
        camLanding = element("camLanding");
        zoomFar = element("zoomFar");
        zoomHigh = element("zoomHigh");
        initFootsteps(zooms, {{nullptr, camMain, steps},
                              {camMain, camHigh, steps},
                              {zoomFar, steps},
                              {zoomHigh, steps},
                              {camLanding, camFar, steps}});
    };
    start();
    using Pairs = std::set<std::pair<std::string, std::string>>;
    EXPECT_EQ(pairs(), (Pairs{{"", "camMain"},
                              {"camMain", "camFar"},
                              {"camMain", "camHigh"},
                              {"camFar", "camHigh"},
                              {"camLanding", "camFar"}}));
    EXPECT_EQ(movementSounds.size(), 5u) << "the pair that is also given stands once";
}

} // namespace
} // namespace tolvane
