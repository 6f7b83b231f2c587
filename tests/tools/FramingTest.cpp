/*
 * Tests how a view's framing is judged, first on bare rectangles through misfit, then on whole
 * levels through misframings. The level tests build boxes, start the level and compare the
 * findings, flattened to text by namesOf, with the exact list expected.
 */
#include "tools/player/Framing.h"
#include "core/CloseUpSubject.h"
#include "tests/support/LevelTest.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using testing::ElementsAre;

std::vector<std::string> namesOf(const std::vector<Misframing>& found) {
    std::vector<std::string> lines;
    for (const Misframing& each : found) lines.push_back(each.element->name + ": " + each.problem);
    return lines;
}

TEST(Misfit, SaysWhichEdgeCutsAThingOrWhichRowCoversIt) {
    constexpr Vec2 Screen{720, 1280};
    // Heights grow upwards, so the slots from 1150 to 1280 lie along the top and the back button
    // in the bottom left corner.
    const InterfaceRows rows{{{"the item slots", {50, 1150, 620, 130}}, {"the back button", {20, 0, 90, 110}}}};
    const struct {
        Rect seen;
        Turning turning;
        const char* problem;
    } cases[] = {
        {{300, 600, 100, 100}, {}, ""},
        {{-40, 600, 100, 100}, {}, "the left edge cuts it"},
        {{650, 1250, 100, 100}, {}, "the right and top edges cut it"},
        {{-300, 600, 100, 100}, {}, ""}, // wholly out of the picture
        {{-40, 600, 100, 100}, {true, false}, ""},
        {{300, 1100, 100, 100}, {}, "it is under the item slots"},
        {{30, 60, 60, 60}, {}, "it is under the back button"},
        {{300, 1049, 100, 100}, {}, ""}, // touching the row is not under it
    };
    for (const auto& [seen, turning, problem] : cases)
        EXPECT_EQ(misfit(seen, Screen, rows, turning), problem) << seen.x << ", " << seen.y;
}

class Framing : public LevelTest {};

TEST_F(Framing, NamesWhatAViewOffersThatAnEdgeCutsOrTheSlotsCover) {
    // At 20 ahead the screen is about 19.6 wide and 35 high, and the item slots take its top 3.
    addBox("clean", {0, 0, 20});
    // Centred on the left edge, half of 19.6 from the middle, so part of it is cut off.
    addBox("atTheEdge", {-9.8f, 0, 20});
    // The slots begin about 14.5 above the middle, 17.5 less 3, so this box's centre lies behind
    // them.
    addBox("underTheSlots", {0, 15.6f, 20});
    addBox("outOfSight", {-30, 0, 20});
    // What cannot be touched is scenery here, moving or not, for this view is no close-up.
    addBox("lockedAway", {0, 15.6f, 22});
    addBox("sliding", {3, 15.6f, 22}).frames = {{{3, 15.6f, 22}, {}}, {{3, 16.6f, 22}, {}}};
    init = [] {
        for (const char* name : {"lockedAway", "sliding"}) element(name)->usable = false;
    };
    start();

    EXPECT_THAT(namesOf(misframings()),
                ElementsAre("atTheEdge: the left edge cuts it", "underTheSlots: it is under the item slots"));
}

TEST_F(Framing, NamesAMovingPartOfACloseUpsSubjectUnderTheSlotsButNotAStillOne) {
    // The two frames, one unit apart in height, make the lid a moving part; the plaque at the same
    // height has none.
    addBox("lid", {0, 15.6f, 20}).frames = {{{0, 15.6f, 20}, {}}, {{0, 16.6f, 20}, {}}};
    addBox("plaque", {3, 15.6f, 20});
    // Neither can be touched, so only the lid's movement sets the two apart.
    init = [] {
        for (const char* name : {"lid", "plaque"}) element(name)->usable = false;
    };
    // The subject on the camera makes this view a close-up, where a moving part counts though it
    // cannot be touched.
    decorate = [](SceneObject& root) { root.findChild("camMain")->add<CloseUpSubject>(Vec2{12, 34}, 20, 0); };
    start();
    EXPECT_THAT(namesOf(misframings()), ElementsAre("lid: it is under the item slots"));
}

} // namespace
} // namespace tolvane
