/*
 * Lays four bars along the screen's edges, and anchors them anew only when the screen's size or
 * the extent has changed.
 */
#include "core/ActionCameraFrame.h"

#include "engine/platform/Screen.h"
#include "engine/ui/UiRect.h"

namespace tolvane {

void ActionCameraFrame::onFrame() {
    if (Screen::width() == lastWidth && Screen::height() == lastHeight && extent == lastExtent) return;
    lastWidth = Screen::width();
    lastHeight = Screen::height();
    lastExtent = extent;

    // Shares of the screen that come to the same number of pixels.
    constexpr float shareAtFullThickness = 0.05f;
    // On a 720 by 1280 screen at extent 1, high is 0.016 and wide about 0.0284, both 20.48 pixels.
    const float high = extent * shareAtFullThickness * thickness;
    const float wide = high / Screen::aspect();
    left->setAnchors({0, 0}, {wide, 1});
    right->setAnchors({1 - wide, 0}, {1, 1});
    bottom->setAnchors({wide, 0}, {1 - wide, high});
    top->setAnchors({wide, 1 - high}, {1 - wide, 1});
}

} // namespace tolvane
