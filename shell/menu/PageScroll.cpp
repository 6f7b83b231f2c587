/*
 * Keeps a current and a target position for a strip of pages. A drag moves the current position
 * directly, and after the release `onFrame` glides it towards `endPosition`. Turns and swipes both
 * go through `settleOn`, which limits the target to the pages there are.
 */
#include "shell/menu/PageScroll.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Controls.h"

namespace tolvane {
namespace {

constexpr float SettleTime = 0.125f;
constexpr float LeastSwipe = 0.01f;

} // namespace

void PageScroll::MoveBackPage() {
    endPosition -= positionOfPage(1);
}

void PageScroll::turn(int pages) {
    settleOn(std::round(endPosition * (pageCount - 1)) + float(pages));
}

// On page 6 of 7, counted from 0, a turn by 1 is clamped from 7 back to 6, so the answer is false.
bool PageScroll::canTurn(int pages) const {
    const float page = std::round(endPosition * (pageCount - 1));
    return clamp(page + float(pages), 0, std::floor(pagesAvailable) - 1) != page;
}

void PageScroll::settleOn(float page) {
    endPosition = positionOfPage(clamp(page, 0, std::floor(pagesAvailable) - 1));
}

int PageScroll::nearestPage() const {
    return int(clamp(unitPosition * (pageCount - 1) + 0.5f, 0, pageCount - 1));
}

// A strip of a single page has no way to go.
float PageScroll::positionOfPage(float page) const {
    return pageCount > 1 ? page / (pageCount - 1) : 0;
}

void PageScroll::onCreate() {
    pagesAvailable = pageCount;
    scrollRect = object().get<ScrollView>();
}

void PageScroll::onFrame() {
    const bool held = delay > 0;
    if (!dragging) {
        // Stands still during a drag, so a `pageCount` that changes meanwhile does not move the
        // limit that `settleOn` applies at the release.
        pagesAvailable = pageCount;
        if (!held) unitPosition = smoothDamp(unitPosition, endPosition, velocity, SettleTime, Time::delta());
    }
    if (held || !dragging) scrollRect->setHorizontalPosition(unitPosition);
    delay = held ? delay - Time::delta() : 0;
}

void PageScroll::onDragStart(const PointerEvent&) {
    velocity = dragChanged = 0;
    unitPosition = beginDragPosition = scrollRect->horizontalPosition();
    oldPage = nearestPage();
    dragging = true;
}

void PageScroll::onDrag(const PointerEvent& event) {
    const float change = event.delta.x / float(Screen::width()) / std::max(pageCount, 1.0f);
    velocity += change;
    dragChanged += change;
    unitPosition = beginDragPosition - dragChanged;
    scrollRect->setHorizontalPosition(unitPosition);
    dragging = true;
}

void PageScroll::onDragEnd(const PointerEvent&) {
    dragging = false;
    unitPosition = scrollRect->horizontalPosition();
    // `velocity` has summed the changes since the drag began, and a drag to the right goes back.
    // With 7 pages, 0.01 is passed after 7 percent of the screen's width.
    const int swipe = velocity > LeastSwipe ? -1 : velocity < -LeastSwipe ? 1 : 0;
    settleOn(float(oldPage + swipe));
    velocity = std::abs(velocity);
}

} // namespace tolvane
