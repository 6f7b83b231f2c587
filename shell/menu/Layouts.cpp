/*
 * Two layouts place the active children of their object, and do so only in a frame where the
 * screen size differs from the stored one or the static `dirty` flag is up. Disabling a layout
 * clears its stored size, so it lays everything out again once it is back. The horizontal one also
 * passes its page count up to the `PageScroll`, which the selector's dots read.
 */
#include "shell/menu/Layouts.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "shell/menu/PageScroll.h"

namespace tolvane {
namespace {

constexpr float SlideSpeed = 2000;

UiRect& rectOf(const SceneObject& object) {
    return *object.get<UiRect>();
}

} // namespace

void ScreenSizedHorizontalLayout::onFrame() {
    if (lastScreenSize == Screen::size() && !dirty) return;
    lastScreenSize = Screen::size();
    dirty = false;

    // The canvas scale turns screen pixels into canvas units: 1920 pixels at a scale of 2 make
    // pages 960 wide.
    const Vec2 pageSize{lastScreenSize.x / object().getInParents<Canvas>()->scaleFactor(),
                        rectOf(*object().parent()).size().y};
    float count = 0;
    // `count` is both the slot and the tally, so an inactive child leaves no gap: the first page
    // lands at 0, the second at one page width.
    for (const SceneObject* child : object().children())
        if (child->active()) rectOf(*child).setSizeDelta(pageSize).setAnchoredPosition({pageSize.x * count++, 0});
    rectOf(object()).setSizeDelta({pageSize.x * count, pageSize.y});
    if (auto* scroll = object().getInParents<PageScroll>()) scroll->pageCount = count;
}

void LevelScreenVerticalLayout::onFrame() {
    // A new screen size puts the children in place at once; `dirty` alone lets them slide.
    const bool snap = lastScreenSize != Screen::size();
    if (!snap && !dirty) return;
    lastScreenSize = Screen::size();
    dirty = false;

    // This comes before the stacking, which adds up the new heights.
    stretchMainElement();
    float total = 0;
    for (const SceneObject* child : object().children()) {
        if (!child->active()) continue;
        UiRect& rect = rectOf(*child);
        const Vec2 target{0, -total};
        const Vec2 place = snap ? target : moveTowards(rect.anchoredPosition(), target, SlideSpeed * Time::delta());
        rect.setAnchoredPosition(place);
        // A child still on its way raises the flag again, which keeps the layout running until all
        // have arrived.
        if (place != target) dirty = true;
        total += rect.size().y;
    }
}

void LevelScreenVerticalLayout::stretchMainElement() {
    float height = rectOf(object()).size().y;
    // In a height of 1000, other active children of 100 and 150 leave 750 for `mainElement`.
    for (const SceneObject* child : object().children())
        if (child->active() && child != &mainElement->object()) height -= rectOf(*child).size().y;
    mainElement->setSizeDelta({mainElement->sizeDelta().x, height});
}

} // namespace tolvane
