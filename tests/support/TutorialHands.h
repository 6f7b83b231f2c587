#pragma once

#include "engine/platform/Screen.h"
#include "shell/ingame/InGameUI.h"
#include "tests/support/OnScreen.h"
#include "tools/player/Player.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tolvane {

/// Watches the tutorial's pictures on every frame of a walkthrough. A hand that shows must start near the thing that
/// it teaches and travel the way that the gesture goes, both ends on the screen and clear of the interface's rows; the
/// pulsing key must sit on its socket, and the item's fingertip on the first slot. A level's watcher names its own
/// hands in `watch`, and counts in `seen` what each picture was seen teaching.
struct TutorialHands : Player::Observer {
    virtual void watch() = 0;

    void afterFrame(Player&) override {
        if (CameraControls::getCurrentCamera()) watch();
    }

    static bool shows(const Image* image) {
        return image && image->object().activeInHierarchy() && image->color.a > 0.3f;
    }

    static void expectOnScreen(Vec2 at, const std::string& what) {
        const Vec2 screen = Screen::size();
        EXPECT_GT(at.x, 0.05f * screen.x) << what;
        EXPECT_LT(at.x, 0.95f * screen.x) << what;
        // Clear of the slots above and the buttons below.
        EXPECT_GT(at.y, 0.12f * screen.y) << what;
        EXPECT_LT(at.y, 0.88f * screen.y) << what;
    }

    /// A hand that moves from `from` by `move` in the world; `way` is the gesture's way on the screen, whose y grows
    /// upwards.
    void hand(const Image* image, Vec3 from, Vec3 move, const std::string& what, Vec2 way) {
        if (!shows(image)) return;
        ++seen[what];
        const Vec2 start = screenPointOf(from), end = screenPointOf(from + move);
        expectOnScreen(start, what);
        expectOnScreen(end, what);
        EXPECT_GT(dot(end - start, way), 0.05f * Screen::size().x) << what << " goes the wrong way";
        EXPECT_LT(distance(centreOf(*image), start), 0.3f * Screen::size().x) << what;
    }

    /// A picture that shows at the thing that it teaches, within `reach` of the screen's width.
    void over(const Image* image, Vec3 thing, const std::string& what, float reach = 0.3f) {
        if (!shows(image)) return;
        ++seen[what];
        const Vec2 at = screenPointOf(thing);
        expectOnScreen(at, what);
        EXPECT_LT(distance(centreOf(*image), at), reach * Screen::size().x) << what << " at " << Screen::size().x;
    }

    /// The key that pulses where it is to be placed.
    void pulse(const Image* image, Vec3 socket, const std::string& what) { over(image, socket, what, 0.1f); }

    /// A fingertip pressing on the first slot: within a slot's width of it, and nearer it than the second.
    void firstSlot() {
        if (!shows(InGameUI::tutorialItem)) return;
        const Rect first = InGameUI::slots[0]->get<UiRect>()->screenRect();
        const Vec2 second = InGameUI::slots[1]->get<UiRect>()->screenRect().center();
        const Vec2 finger = centreOf(*InGameUI::tutorialItem);
        ++seen["the first slot"];
        EXPECT_LT(distance(finger, first.center()), first.size().x) << "the item's fingertip";
        EXPECT_LT(distance(finger, first.center()), distance(finger, second)) << "the item's fingertip";
    }

    std::map<std::string, int> seen;
};

} // namespace tolvane
