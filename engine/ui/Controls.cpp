/*
 * Turns pointer events into presses, clicks, slider values and scrolling. Button, toggle and
 * slider ask responds() before they act, so a group that is not interactable silences the controls
 * below it. A slider sends both pointer and code through setValue, which moves the handle before
 * it reports. A scroll view stores no position: it measures the content against its own rectangle
 * each time and moves the content's object.
 */
#include "engine/ui/Controls.h"

#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {
namespace {

/// Less than this many pixels of overhang are a rounding error.
constexpr float MinOverhang = 0.01f;

bool isVertical(Slider::Direction direction) {
    return direction == Slider::Direction::BottomToTop || direction == Slider::Direction::TopToBottom;
}

/// Between a slider's value and the share of its rectangle from the left or the bottom, both ways.
float alongAxis(Slider::Direction direction, float value) {
    const bool reversed = direction == Slider::Direction::RightToLeft || direction == Slider::Direction::TopToBottom;
    // This is its own inverse, so follow and placeHandle share it: from right to left, value 0.25
    // sits at 0.75, and a press at 0.75 gives 0.25 back.
    return reversed ? 1 - value : value;
}

// Content that does not overhang the view gives 0 here instead of a division by zero.
float shareOf(float part, float whole) {
    return whole > MinOverhang ? part / whole : 0;
}

} // namespace

void Control::onPointerDown(const PointerEvent&) {
    pressed = responds();
}

void Control::onPointerUp(const PointerEvent&) {
    pressed = false;
}

void Control::onDisable() {
    pressed = false;
}

bool Control::responds() const {
    for (const SceneObject* at = &object(); at; at = at->parent())
        if (const auto* group = at->get<CanvasGroup>(); group && group->running() && !group->interactable) return false;
    return running() && interactable;
}

void Button::onClick(const PointerEvent&) {
    if (responds() && action) action();
}

void Toggle::onClick(const PointerEvent&) {
    if (!responds()) return;
    isOn = !isOn;
    if (changed) changed(isOn);
}

void Slider::setValue(float value) {
    // The old value is compared with the clamped one, so setting 1.5 on a slider at 1 reports
    // nothing. The new value is stored before the callback runs, which may therefore read value().
    const bool differs = std::exchange(current, clamp01(value)) != clamp01(value);
    placeHandle();
    if (differs && changed) changed(current);
}

void Slider::onStart() {
    placeHandle();
}

void Slider::onPointerDown(const PointerEvent& event) {
    Control::onPointerDown(event);
    follow(event.position);
}

void Slider::onDrag(const PointerEvent& event) {
    follow(event.position);
}

void Slider::follow(Vec2 pointer) {
    if (!responds()) return;
    const UiRect& track = *object().get<UiRect>();
    const Rect rect = track.rect();
    const Vec2 point = track.screenToLocalPoint(pointer);
    setValue(alongAxis(direction, isVertical(direction) ? inverseLerp(rect.y, rect.max().y, point.y)
                                                        : inverseLerp(rect.x, rect.max().x, point.x)));
}

void Slider::placeHandle() {
    if (!handle) return;
    Vec2 min = handle->anchorMin(), max = handle->anchorMax();
    float Vec2::*const axis = isVertical(direction) ? &Vec2::y : &Vec2::x;
    // Both anchors meet at one point on the slider's axis; the other axis keeps its own.
    min.*axis = max.*axis = alongAxis(direction, current);
    handle->setAnchors(min, max);
}

float ScrollView::horizontalPosition() const {
    return content ? shareOf(scrolled().x, overhang().x) : 0;
}

float ScrollView::verticalPosition() const {
    return content ? shareOf(scrolled().y, overhang().y) : 0;
}

void ScrollView::setHorizontalPosition(float position) {
    // With content 3000 pixels wide in a view of 1000, position 0.5 scrolls to 1000. Nothing is
    // clamped here, unlike in a drag.
    if (content) scrollTo({position * overhang().x, scrolled().y});
}

void ScrollView::setVerticalPosition(float position) {
    if (content) scrollTo({scrolled().x, position * overhang().y});
}

void ScrollView::onDrag(const PointerEvent& event) {
    if (!content) return;
    const Vec2 limit = overhang();
    Vec2 target = scrolled();
    // The content goes with the pointer: at 500 scrolled, a drag of 30 to the right leaves 470. An
    // axis without overhang stays where it is.
    if (horizontal && limit.x > 0) target.x = clamp(target.x - event.delta.x, 0, limit.x);
    if (vertical && limit.y > 0) target.y = clamp(target.y - event.delta.y, 0, limit.y);
    scrollTo(target);
}

Vec2 ScrollView::overhang() const {
    const Vec2 excess = content->screenRect().size() - object().get<UiRect>()->screenRect().size();
    return {std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)};
}

Vec2 ScrollView::scrolled() const {
    return object().get<UiRect>()->screenRect().min() - content->screenRect().min();
}

void ScrollView::scrollTo(Vec2 pixels) {
    // Scrolling further means moving the content the other way, hence the old amount minus the new
    // one.
    const Vec2 shift = scrolled() - pixels;
    if (length(shift) < MinOverhang) return;
    SceneObject& moved = content->object();
    moved.setPosition(moved.position() + Vec3{shift.x, shift.y, 0});
}

} // namespace engine
