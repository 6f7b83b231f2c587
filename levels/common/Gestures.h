#pragma once

#include "core/Zoom.h"
#include "levels/common/Elements.h"

// What most levels do with taps and drags.
namespace tolvane {

/// A tap on one of the ways' targets moves the view along that way.
void followZooms(const Zooms& zooms);

/// On a tap on `pickup`, takes the item and closes the quest, if one is named. True when the item was taken.
/// `pickup` is the item's own object, as its row of the item table names it, or a touch area that stands for that
/// object: the object leaves the scene, and what stands for it is the level's to hide.
template <ItemId Id>
bool pickUp(const Element* pickup, Id item, QuestName quest = {}) {
    if (!pickup->focused || !CameraControls::takeItem(item)) return false;
    if (!quest.empty()) LevelBase::solveQuest(quest);
    return true;
}

/// Where several objects give the same item, a tap on one of them takes that one: it leaves the scene and flies into
/// the slot, and the others stay where they are. The index of the one taken, or -1.
template <ItemId Id>
int pickUpOneOf(const ElementList& pieces, Id item) {
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i]->focused && CameraControls::takeItem(pieces[i], item)) return int(i);
    return -1;
}

/// On a tap on `target` with the item selected, uses it up, shows `placed` and closes the target. True when it did.
template <ItemId Id>
bool placeItem(Id item, Element* target, Element* placed) {
    if (!LevelBase::usingItem(item) || !target->hit || placed->visible) return false;
    CameraControls::removeUsedItem();
    placed->visible = true;
    target->usable = false;
    return true;
}

/// The same where any of several items fits.
template <ItemId Id>
bool placeAnyItem(std::initializer_list<Id> items, Element* target, Element* placed) {
    for (Id item : items)
        if (placeItem(item, target, placed)) return true;
    return false;
}

/// Takes an item back from where `placed` shows it, and hides that. False, and nothing changes, with a full inventory.
template <ItemId Id>
bool takeBack(Id item, Element* placed) {
    // The slot gets a copy of the pick-up, which stands in for a moment so that the copy flies from there.
    SceneObject& pickup = *LevelBase::itemObjects[int(item)]->gameObject;
    const Pose home{pickup.localPosition(), pickup.localRotation()};
    pickup.setPose(placed->gameObject->pose());
    const bool taken = CameraControls::takeItem(item, false);
    pickup.setLocalPosition(home.position);
    pickup.setLocalRotation(home.rotation);
    if (taken) placed->visible = false;
    return taken;
}

/// Takes the item out of the hand, from whichever slot holds it, as a use would. False when no slot holds it.
template <ItemId Id>
bool putAway(Id item) {
    for (int slot = 0; slot < CameraControls::InventorySize; ++slot) {
        const auto& held = CameraControls::inventory[std::size_t(slot)];
        if (!held || held->itemId != int(item)) continue;
        CameraControls::selectedItemIndex = slot;
        CameraControls::removeUsedItem();
        return true;
    }
    return false;
}

/// While `grip` is held, `moved` follows the drag: its value changes by the drag's `difference` times `factor`.
/// The difference points against the finger, so {-0.5f, 0} is a pull to the right. True while it is held.
bool dragHandle(InteractionEventType type, const Element* grip, Element* moved, Vec2 factor);
inline bool dragHandle(InteractionEventType type, Element* handle, Vec2 factor) {
    return dragHandle(type, handle, handle, factor);
}
/// While the dial is held, a clockwise circle of the finger raises its value by 1. Returns this frame's change.
float dragDial(InteractionEventType type, Element* dial);
/// Each of the elements that is not held glides to its nearest stop.
void snapReleased(Elements elements, LevelBase::HotspotSpan stops, float speed = 2);
/// Unless it is held, the handle glides back to 0.
void returnReleased(Element* handle);

/// A tapped button goes down if it is up, and up if it is down. Returns its index, or -1.
int toggleButtons(Elements buttons, float speed = 4);
/// Whether the buttons that are down, or else those that are up, are those of the pattern. One that is moving counts
/// as either.
bool showsPatternOrInverse(Elements buttons, std::span<const int> pattern);
/// The same, but a button counts as down from half way.
bool areSetTo(Elements buttons, std::span<const int> pattern);

} // namespace tolvane
