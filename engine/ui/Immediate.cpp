/*
 * Runs the immediate-mode controls: each call records an item for drawing and answers at once from
 * the pointer's state. beginPass has to come before the controls of a step, since it empties the
 * list and frees the release for taking. A release goes to the first control that takes it, so of
 * two overlapping buttons the one called earlier wins.
 */
#include "engine/ui/Immediate.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/ImmediateList.h"

#include <vector>

namespace engine {
namespace {

/// Items beyond the count are kept for the room in their strings.
std::vector<ImmediateItem> items;
std::size_t itemCount = 0;
Vec2 pressPosition;
bool releaseTaken = false;

void record(ImmediateItem::Kind kind, Rect rect, std::string_view text, Alignment alignment, bool isLit) {
    if (itemCount == items.size()) items.emplace_back();
    ImmediateItem& item = items[itemCount++];
    item.kind = kind;
    item.rect = rect;
    item.text = text;
    item.alignment = alignment;
    item.isLit = isLit;
}

bool isTouched(Rect rect) {
    // Press and pointer must both lie inside, so sliding off a button before letting go cancels
    // the click.
    return rect.contains(pressPosition) && rect.contains(Immediate::pointer());
}

bool takeClick(Rect rect) {
    if (!Immediate::hasRelease() || !isTouched(rect)) return false;
    Immediate::consumeRelease();
    return true;
}

} // namespace

std::span<const ImmediateItem> immediateItems() {
    return {items.data(), itemCount};
}

void Immediate::label(Rect rect, std::string_view richText, Alignment alignment) {
    record(ImmediateItem::Kind::Label, rect, richText, alignment, false);
}

bool Immediate::button(Rect rect, std::string_view text) {
    record(ImmediateItem::Kind::Button, rect, text, Alignment::MiddleCenter, Input::isHeld() && isTouched(rect));
    return takeClick(rect);
}

bool Immediate::toggle(Rect rect, bool isOn, std::string_view text) {
    // The click comes first, so that the recorded item already shows the new state.
    if (takeClick(rect)) isOn = !isOn;
    record(ImmediateItem::Kind::Toggle, rect, text, Alignment::MiddleLeft, isOn);
    return isOn;
}

Vec2 Immediate::pointer() {
    // On a screen 1920 high, an input y of 1900 becomes 20 from the top.
    return {Input::pointer().x, Screen::size().y - Input::pointer().y};
}

bool Immediate::hasRelease() {
    return Input::wentUp() && !releaseTaken;
}

void Immediate::consumeRelease() {
    releaseTaken = true;
}

void Immediate::beginPass() {
    itemCount = 0;
    releaseTaken = false;
    // This outlives the pass, because the release usually comes in a later step.
    if (Input::wentDown()) pressPosition = pointer();
}

} // namespace engine
