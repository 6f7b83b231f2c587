#include "engine/render/Graphics.h"
#include "engine/render/Sight.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Play.h"
#include "tools/dev/Run.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

// A still view leaves out what it has found hidden, and must look exactly as it does drawing everything: in every view
// of a hall full of boards and of a walled place, pixel for pixel, and with something left out.
TEST(Sightlines, EveryViewLooksTheSameWithWhatItHidesLeftOut) {
    const TempDataFolder folder;
    openGraphics();
    for (const int level : {18, 181}) {
        long droppedTriangles = 0;
        forEachView(level, [&](const std::string& name) {
            sight::enabled = false;
            const Picture everything = Graphics::captureFrame();
            sight::enabled = true;
            // Stood still for a frame, the view finds what it hides, and leaves it out of the next.
            for (int frame = 0; frame < 2; ++frame) (void)Graphics::captureFrame();
            const Picture seen = Graphics::captureFrame();
            droppedTriangles += sight::lastDropped.triangles;
            ASSERT_EQ(seen.width, everything.width);
            std::size_t differing = 0;
            for (std::size_t i = 0; i < seen.pixels.size(); ++i) differing += seen.pixels[i] != everything.pixels[i];
            EXPECT_EQ(differing, 0u) << level << " " << name << " left out " << sight::lastDropped.clusters
                                     << " clusters";
        });
        EXPECT_GT(droppedTriangles, 0) << level;
    }
}

} // namespace
} // namespace tolvane
