/*
 * Switches on the debug displays of the camera controls and checks them by what they leave behind:
 * extra cameras, immediate-mode labels, inventory entries and marker objects.
 */
#include "engine/ui/ImmediateList.h"
#include "tests/support/LevelTest.h"

namespace tolvane {
namespace {

using Controls = CameraControls;

class DebugAids : public LevelTest {
protected:
    /// Of the picker's five by five, from the upper left.
    static Vec2 cell(int index) { return {(float(index % 5) + 0.5f) * 144, 1280 - (float(index / 5) + 0.5f) * 256}; }

    // Searches what was drawn in immediate mode, so the label has to be on screen at the time of
    // the call.
    static bool isLabelled(std::string_view text) {
        return std::ranges::any_of(immediateItems(),
                                   [&](const ImmediateItem& item) { return item.text.find(text) != item.text.npos; });
    }
    // Markers are recognised by the name of their material.
    static auto markers() {
        return std::ranges::count_if(Renderer::all(), [](Renderer* r) { return r->material().name == "FakeFocus"; });
    }
};

TEST_F(DebugAids, ThePickerPagesThroughTheViewsAndJumps) {
    addBox("Hut", {}, {});
    // With the main view and the slider camera this makes 30 views. The first page shows 24 and
    // keeps the last cell for paging; the second shows the other 6, with the slider camera, number
    // 29 from zero, in cell 5.
    for (int i = 1; i < 29; ++i) addCamera("cam" + std::to_string(i), {float(i), 0, 0});
    addCamera("Hut.camSliderCinema", {0, 0, 40});
    start();
    const std::size_t usualCameras = Camera::all().size();

    Controls::instance->drawDebugLevelSelect = true;
    step();
    EXPECT_EQ(Camera::all().size(), usualCameras + 24);
    tap(cell(24));
    EXPECT_EQ(Camera::all().size(), usualCameras + 6);
    moveTo(cell(5));
    EXPECT_TRUE(isLabelled("<b><color=white><size=12>Slider Cinema</size></color></b>"));

    tap(cell(5));
    EXPECT_EQ(Controls::getCurrentCamera(), element("Hut.camSliderCinema"));
    EXPECT_EQ(Camera::all().size(), usualCameras);
}

TEST_F(DebugAids, AButtonGrantsItsItem) {
    addBox("key", {0, 0, 20});
    addBox("stone", {3, 0, 20});
    init = [] { initItems({"Key", "Stone"}, {}, {element("key"), element("stone")}); };
    start();
    Controls::instance->drawDebugItems = true;
    // The second button of the row along the upper edge, as y counts from below.
    tap(Vec2{200, 1280 - 40});
    ASSERT_TRUE(Controls::inventory[0]);
    EXPECT_EQ(Controls::inventory[0]->itemId, 1);
    EXPECT_TRUE(element("stone")->visible);
}

TEST_F(DebugAids, TheFocusViewMarksWhatCanBeTouched) {
    addBox("lever", {0, 0, 20});
    addBox("unseenTarget", {5, 0, 20}, {});
    addBox("elsewhere", {-5, 0, 20}).groups = {1};
    start();
    // Marking twice must not double the markers. The two are the lever and the box without a size;
    // the box of group 1 gets none.
    for (int twice = 0; twice < 2; ++twice) Controls::FakeFocusAllObjects();
    EXPECT_EQ(markers(), 2);
    Controls::DeleteFakeFocusedObjects();
    EXPECT_EQ(markers(), 0);
}

} // namespace
} // namespace tolvane
