#include "engine/scene/SceneObject.h"
#include "levels/episode5/143/Level143.h"
#include "tests/support/TempDataFolder.h"
#include "tools/dev/Run.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvane {
namespace {

using L = Level143;

/// The notch that the table's front reads under the column, or -1 where it shows none or more than one.
int readingUnder(int column) {
    int shown = -1;
    for (int stop = 0; stop <= 4; ++stop) {
        const SceneObject* const digit =
            L::TableColumns->gameObject->findChild("ColumnReading" + std::to_string(column) + std::to_string(stop));
        if (!digit) return -2;
        if (!digit->activeInHierarchy()) continue;
        if (shown != -1) return -1;
        shown = stop;
    }
    return shown;
}

// The front of the table reads where each column stands as the finger moves it, so that its numbers are the same as
// the charts'; the page's sign beside the second chart glints as the key comes free, and not before.
TEST(Level143Scene, TheTableReadsItsColumnsAndGlintsAtThePagesChartAsTheKeyComesFree) {
    const TempDataFolder folder;
    Player player;
    startLevel(143);
    player.waitUntil([] { return CameraControls::getCurrentCamera() == L::camBeach1; }, "the walk down");
    player.tap(L::zoomBeach2, L::zoomCross1, L::zoomColumns);
    for (int column = 0; column < 4; ++column) EXPECT_EQ(readingUnder(column), 0) << "column " << column;

    const SceneObject* const glint = L::TableColumns->gameObject->findChild("note3FigureGlint");
    ASSERT_NE(glint, nullptr);
    bool glinted = false;
    for (int column = 0; column < 4; ++column) {
        player.slide(L::Column_List[std::size_t(column)], float(L::keyPuzzleCorrect[column]) / 4);
        player.wait(0.4f);
        EXPECT_EQ(readingUnder(column), L::keyPuzzleCorrect[column]) << "column " << column;
        if (column < 3) {
            EXPECT_FALSE(glint->activeInHierarchy()) << "no glint before the key is free";
        }
    }
    for (int frame = 0; frame < 120 && !glinted; ++frame) {
        player.wait(0.02f);
        glinted = glint->activeInHierarchy();
    }
    EXPECT_TRUE(glinted) << "the page's sign glints as the clamps open";
    player.wait(4);
    EXPECT_FALSE(glint->activeInHierarchy()) << "the glint is a moment's, not a lamp left on";
}

} // namespace
} // namespace tolvane
