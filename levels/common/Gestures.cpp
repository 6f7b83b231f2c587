/*
 * Turns the state of the running touch into changes of elements: a tap moves the view or toggles a
 * button, a drag moves a value, and what is not held glides to a stop. Two tests then compare
 * buttons with a pattern.
 */
#include "levels/common/Gestures.h"

#include <algorithm>

namespace tolvane {
namespace {

bool matches(Elements buttons, std::span<const int> pattern, int down) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const float value = buttons[i]->commited;
        // Fails only a button clearly on the wrong side, so one at 0.5 passes for either state.
        // The pattern needs an entry for every button.
        if (pattern[i] == down ? value < 0.1f : value > 0.9f) return false;
    }
    return true;
}

} // namespace

void followZooms(const Zooms& zooms) {
    for (const Zoom& zoom : zooms)
        if (zoom.target->focused)
            CameraControls::pushCamera(zoom.camera, ElementList(zoom.via.begin(), zoom.via.end()), zoom.speed, false,
                                       zoom.removeLoops);
}

bool dragHandle(InteractionEventType type, const Element* grip, Element* moved, Vec2 factor) {
    if (!grip->focused) return false;
    // With a factor of {-0.5f, 0}, a horizontal difference of -0.2 adds 0.1.
    LevelBase::stateOffset(moved, dot(CameraControls::difference.xy(), factor), type == InteractionEventType::DragEnd);
    return true;
}

float dragDial(InteractionEventType type, Element* dial) {
    return dial->focused ? LevelBase::dragRotate(type, dial, true, -1) : 0;
}

void snapReleased(Elements elements, LevelBase::HotspotSpan stops, float speed) {
    for (Element* element : elements)
        if (!element->focused) LevelBase::snapToHotspot(element, stops, speed);
}

void returnReleased(Element* handle) {
    static const Hotspot start = LevelBase::regularHotspots(1).front();
    if (!handle->focused) LevelBase::moveTowardsHotspot(handle, start, 2 * LevelTime::deltaTime);
}

int toggleButtons(Elements buttons, float speed) {
    const int index = buttons.focusedIndex();
    if (index >= 0) LevelBase::stampNow(buttons[index], buttons[index]->current < 0.5f ? speed : -speed);
    return index;
}

bool showsPatternOrInverse(Elements buttons, std::span<const int> pattern) {
    // The second call swaps the roles: entries of 0 must then be the buttons that are down.
    return matches(buttons, pattern, 1) || matches(buttons, pattern, 0);
}

// A pattern of another length gives false.
bool areSetTo(Elements buttons, std::span<const int> pattern) {
    return std::ranges::equal(buttons, pattern,
                              [](const Element* button, int on) { return (button->current >= 0.5f) == (on != 0); });
}

} // namespace tolvane
