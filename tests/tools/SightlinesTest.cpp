#include "engine/render/Graphics.h"
#include "engine/render/Sight.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Play.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tolvane {
namespace {

std::size_t differingPixels(const Picture& a, const Picture& b) {
    if (a.width != b.width || a.pixels.size() != b.pixels.size()) return std::max(a.pixels.size(), b.pixels.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
    return differing;
}

// A still view leaves out what it has found hidden, and must look exactly as it does drawing everything, pixel for
// pixel: in the frame in which it finds what it hides, which keeps the surfaces that the finding drew, and in the
// frames after, which leave out what it found. Over every view of a hall full of boards and of a walled place, and
// the heaviest views of the other episodes: the pyramid's bridge, the tower temple's first view, the wide view of a
// world of the last episode, a tower's top in the first and the cabin's ground floor on the islands.
TEST(Sightlines, EveryViewLooksTheSameWithWhatItHidesLeftOut) {
    struct Views {
        int level;
        std::vector<std::string> names; ///< None for every view.
    };
    const Views table[] = {
        {18, {}},
        {181, {}},
        {25, {"camLeftbridge", "camMain"}},
        {52, {"camStart"}},
        {180, {"camMain"}},
        {6, {"camLeftTowerTop"}},
        {117, {"camGroundFloor"}},
    };
    const TempDataFolder folder;
    openGraphics();
    for (const Views& views : table) {
        long droppedTriangles = 0;
        int seenViews = 0;
        forEachView(
            views.level,
            [&](const std::string& name) {
                ++seenViews;
                sight::enabled = false;
                const Picture everything = Graphics::captureFrame();
                sight::enabled = true;
                // Stood still for a frame, the view finds what it hides, and leaves it out of the next.
                (void)Graphics::captureFrame();
                const Picture finding = Graphics::captureFrame();
                const Picture seen = Graphics::captureFrame();
                droppedTriangles += sight::lastDropped.triangles;
                EXPECT_EQ(differingPixels(finding, everything), 0u) << views.level << " " << name << " as it finds";
                EXPECT_EQ(differingPixels(seen, everything), 0u)
                    << views.level << " " << name << " left out " << sight::lastDropped.clusters << " clusters";
            },
            [&](const std::string& name) {
                return views.names.empty() || std::ranges::find(views.names, name) != views.names.end();
            });
        EXPECT_EQ(seenViews, views.names.empty() ? seenViews : int(views.names.size())) << views.level;
        EXPECT_GT(seenViews, 0) << views.level;
        EXPECT_GT(droppedTriangles, 0) << views.level;
    }
}

} // namespace
} // namespace tolvane
