/*
 * Decides when the hint button shows and glows, and gives a walkthrough a second inventory and a
 * pointer to act with. playWalkthrough starts the one for the first open quest, and the two sync
 * methods put the items, selection and finger they are given on the screen. shownItems remembers
 * what each hint slot was last given, so that a slot is rebuilt only on a change.
 */
#include "core/LevelBase.h"
#include "core/controller/Steps.h"
#include "shell/hints/WalkthroughSystem.h"
#include "shell/ingame/InGameUI.h"

#include <algorithm>

namespace tolvane {

using namespace controller;

namespace {

/// The hint button glows in this span of seconds after the last progress, until it has been used often enough.
constexpr float hintDurationMin = 60, hintDurationMax = 90;
constexpr int PressesUntilKnown = 5;

/// The item in each slot of the hint's inventory; negative for none.
std::array<int, Controls::InventorySize> shownItems;

void showInHintSlot(SceneObject& anchor, int itemId) {
    while (!anchor.children().empty()) anchor.children().back()->destroy();
    // A negative or unlisted id has no element, which leaves the slot cleared.
    const Element* source = listedItemElement(itemId);
    if (!source) return;

    const ItemTransformOffset* listed = listedSlotPose(itemId);
    const ItemTransformOffset pose = listed ? *listed : ItemTransformOffset(Vec3::zero, Quat{}, Vec3::one);
    SceneObject& copy = copyIntoSlot(*source, anchor);
    copy.setLocalPosition(pose.position);
    copy.setLocalRotation(pose.rotation);
    copy.setLocalScale(pose.scale);
}

} // namespace

void controller::resetHints() {
    // The array starts as zeros, so without this item 0 would pass for already shown.
    shownItems.fill(-1);
    Controls::walkthroughSelectedItem = -1;
    Controls::hintHintTimestamp = 0;
    WalkthroughSystem::destroy();
}

void controller::showHintPrompts() {
    const bool hasHint = !LevelBase::openQuests.empty();
    const float stuckFor = LevelTime::time - Controls::hintHintTimestamp;
    // Both ends are excluded: with the last progress at second 100, the glow lasts from just after
    // 160 to just before 190.
    const bool glows = hasHint && InGameUI::helpClicked < PressesUntilKnown && stuckFor > hintDurationMin &&
                       stuckFor < hintDurationMax;
    setShown(InGameUI::helpButton, hasHint);
    setShown(InGameUI::hintGlow, glows);
    setShown(InGameUI::hintForHints, glows && InGameUI::helpClicked == 0);
}

std::string CameraControls::getNextQuest() {
    return LevelBase::openQuests.empty() ? "" : LevelBase::openQuests.front();
}

std::string CameraControls::playWalkthrough() {
    std::string quest = getNextQuest();
    if (!quest.empty()) {
        WalkthroughSystem::loadWalkthrough(levelId(), quest);
        WalkthroughSystem::play();
    }
    return quest;
}

void CameraControls::closeWalkthrough() {
    WalkthroughSystem::stop();
}

void CameraControls::syncWalkthroughItems(std::span<const int> itemIndicies, int selectedItem) {
    const int count = std::min(int(itemIndicies.size()), InventorySize);
    // Slots past the end of a shorter list keep what they show.
    for (int slot = 0; slot < count; ++slot)
        if (std::exchange(shownItems[slot], itemIndicies[slot]) != itemIndicies[slot])
            showInHintSlot(*inventorySlotPositionsWalkthrough[slot], itemIndicies[slot]);
    walkthroughSelectedItem = selectedItem;
}

void CameraControls::syncWalkthroughPointer(Vec3 position, FingerState state) {
    if (!InGameUI::pointer) return;
    InGameUI::pointer->color = Color::white.withAlpha(state == FingerState::None ? 0 : 1);
    SceneObject& finger = InGameUI::pointer->object();
    const Vec2 onScreen = mainCamera->worldToScreenPoint(position).xy();
    // A local position counts from the parent, so the point is converted into the parent's space,
    // not the finger's own.
    const Vec2 local = finger.parent()->get<UiRect>()->screenToLocalPoint(onScreen);
    finger.setLocalPosition({local.x, local.y, 0});
}

} // namespace tolvane
