/*
 * Keeps the items that the player carries: copies scene elements into free slots, and poses,
 * selects, drags and removes them. Taking an item records where its copy starts, and poseItems
 * then moves it towards its resting pose or after the pointer. Each copy is a child of its slot's
 * anchor, so laying out or shaking the anchors carries the items along. Item ids index the level's
 * lists, which initItems has to fill before a listed item can be taken.
 */
#include "core/LevelBase.h"
#include "core/controller/Steps.h"
#include "engine/io/Log.h"
#include "engine/math/Functions.h"
#include "engine/render/Renderer.h"
#include "shell/ingame/InGameUI.h"

#include <algorithm>

namespace tolvane {

using namespace controller;

namespace {

constexpr float FlyInTime = 0.5f;
constexpr float FittedRadius = 0.5f;
constexpr float DragSpeed = 100;

constexpr float ShakeTime = 1, ShakeLeadPerSlot = 0.1f;
constexpr float ShakeGrowth = 0.5f, ShakeAngle = 15;

/// An item comes to its slot leaning towards the eye, which looks up at the row from the middle of the screen. Near
/// the top corners of the wide view, though, whatever faces the eye is drawn stretched out towards the corner and
/// spills over its ring, so each slot stands what it holds back nearly square to the screen, and a little smaller.
const Quat SlotStance = Quat::euler(-14, 6, 0) * Quat::euler(-42, 12, 0).inverse();
constexpr float SlotShare = 0.8f;

void standInSlot(SceneObject& anchor, float growth = 0, float turn = 0) {
    anchor.setLocalScale(Vec3::one * (SlotShare * (1 + growth)));
    anchor.setLocalRotation(Quat::euler(0, turn, 0) * SlotStance);
}

constexpr float UnselectedAlpha = 0.4f;
constexpr float SelectedSpin = -30; ///< Degrees a second.
/// The selected ring stands out beyond its neighbours, so that it is seen at a glance over any sky.
constexpr float SelectedGrowth = 0.16f;

// Resetting this to its defaults also forgets the last layout, which makes layOutSlots place the
// anchors anew.
struct Slots {
    float shakeItemsTimestamp = -1;
    /// What the anchors were last placed for.
    Rect lastSize;
    float lastFov = 0;
} slots;

// Gives null for an empty slot and for an index out of range, so callers may pass -1 for "none
// selected".
Item* itemIn(int slot) {
    const bool held = slot >= 0 && slot < Controls::InventorySize && Controls::inventory[slot];
    return held ? &*Controls::inventory[slot] : nullptr;
}

// The index must be in range: itemIn checks it, but the reset does not. The object goes first,
// since the slot holds the pointer to it.
void emptySlot(int slot) {
    if (const Item* item = itemIn(slot); item && item->gameObject) item->gameObject->destroy();
    Controls::inventory[slot].reset();
}

/// In the object's own space: its mesh, or else those of its parts.
Bounds meshBounds(SceneObject& object) {
    if (const MeshRenderer* own = object.get<MeshRenderer>(); own && own->mesh) return own->mesh->bounds();
    Bounds bounds;
    // Each part's bounds go through the world into the object's own space, so the parts' offsets,
    // turns and scales count while the object's own do not.
    for (const MeshRenderer* part : object.getInChildren<MeshRenderer>())
        if (part->mesh)
            bounds.include(part->mesh->bounds().transformed(object.worldToLocal() * part->object().localToWorld()));
    return bounds;
}

// Stores the present local pose as the start of the flight. The item must already be a child of
// its anchor, as flyIntoSlot blends in the anchor's space.
void flyInFromHere(Item& item) {
    item.originalPosition = item.gameObject->localPosition();
    item.originalRotation = item.gameObject->localRotation();
    item.originalScale = item.gameObject->localScale();
}

ItemTransformOffset slotPose(const Item& item) {
    if (const ItemTransformOffset* listed = listedSlotPose(item.itemId)) return *listed;
    // Without a listed pose the item is scaled to a radius of 0.5: a radius of 2 gives a scale of
    // 0.25. A radius of 0 gives infinity, and the scale falls back to 1.
    const float fit = FittedRadius / item.boundingSphere.radius;
    return {Vec3::zero, Quat{}, Vec3::one * (std::isfinite(fit) ? fit : 1)};
}

/// Where the item stands in its slot: as its pose says, unless that leaves what is seen of it off the slot's middle, as
/// an item whose shape lies to one side of its own origin is left. Such an icon would spill out of its ring, and is
/// moved back to the middle.
Vec3 placeInSlot(const Item& item, const ItemTransformOffset& pose) {
    constexpr float OffMiddle = 0.05f; ///< Of the icon's size: less is left as the pose has it.
    // Only scale.x is used, so the pose is taken to scale evenly. With radius 1, scale 0.5, no
    // turn or offset and a centre at x = 0.2, the middle lies at 0.1; that is beyond 0.05 * 0.5 =
    // 0.025, so the item is placed at x = -0.1.
    const Vec3 middle = pose.position + pose.rotation * (item.boundingSphere.center * pose.scale.x);
    const float size = item.boundingSphere.radius * pose.scale.x;
    return length(middle) > OffMiddle * size ? pose.position - middle : pose.position;
}

void flyIntoSlot(const Item& item) {
    const ItemTransformOffset pose = slotPose(item);
    // A quarter of a second after the pickup the item is halfway. Position and scale blend, while
    // the rotation is set at once.
    const float arrival = smoothStep(0, 1, (LevelTime::time - item.pickupTimestamp) / FlyInTime);
    item.gameObject->setLocalPosition(lerp(item.originalPosition, placeInSlot(item, pose), arrival));
    item.gameObject->setLocalRotation(pose.rotation);
    item.gameObject->setLocalScale(lerp(item.originalScale, pose.scale, arrival));
}

void followPointer(const Item& item) {
    const Vec3 pointer = screenQuadPoint(Controls::customMouseInput().xy());
    item.gameObject->setPosition(moveTowards(item.gameObject->position(), pointer, DragSpeed * LevelTime::deltaTime));
}

// An amount of 0 puts the anchor back at rest; 1 gives a scale of 0.8 * 1.5 = 1.2 and a turn of 15
// degrees.
void swell(int slot, float amount) {
    standInSlot(*Controls::inventorySlotPositions[slot], ShakeGrowth * amount, ShakeAngle * amount);
}

void showSelection(SceneObject* slot, bool selected) {
    Image* image = slot ? slot->get<Image>() : nullptr;
    if (!image) return;
    const float alpha = selected ? 1 : UnselectedAlpha;
    image->color =
        Color::white.withAlpha(moveTowards(image->color.a, alpha, InterfaceFadeSpeed * LevelTime::deltaTime));
    const Quat turn = selected ? Quat::euler(0, 0, SelectedSpin * secondsSinceStart()) : Quat{};
    if (slot->localRotation() != turn) slot->setLocalRotation(turn);
    // Growth is read from the faded alpha, not from the selection, so the ring swells and shrinks
    // in step with its fade: alpha 0.7 is halfway from 0.4 to 1 and gives 0.08.
    const float growth = SelectedGrowth * inverseLerp(UnselectedAlpha, 1, image->color.a);
    if (slot->localScale().x != 1 + growth) slot->setLocalScale(Vec3::one * (1 + growth));
}

bool take(int itemId, Element* copied, Element* hidden, bool playTakeSound) {
    const auto freeSlot = std::ranges::find_if(Controls::inventory, [](const auto& slot) { return !slot; });
    // A full inventory changes no item and leaves the scene element as it was; the stamp starts
    // the shake that shakeFullInventory plays.
    if (freeSlot == Controls::inventory.end()) {
        Log::info("No more room in the inventory");
        LevelBase::stampTimer(slots.shakeItemsTimestamp);
        return false;
    }
    Item& item = freeSlot->emplace();
    item.itemId = itemId;
    item.sceneItem = copied;
    item.pickupTimestamp = LevelTime::time;
    Controls::setupItemFromSceneItem(int(freeSlot - Controls::inventory.begin()), item, copied);

    if (hidden) hidden->visible = false;
    if (playTakeSound) AudioPlayer::play2D(Sound(AudioLib::itemPickup));
    return true;
}

} // namespace

CameraControls::Inventory CameraControls::inventory;

std::vector<std::string> LevelBase::items;
std::vector<ItemTransformOffset> LevelBase::itemTransforms;
ElementList LevelBase::itemObjects, LevelBase::itemAltObjects;

void LevelBase::initItems(std::initializer_list<std::string_view> names, std::vector<ItemTransformOffset> transforms,
                          ElementList itemElements) {
    items = {names.begin(), names.end()};
    // The poses are looked up by item id, so a list of another length is not taken over and
    // itemTransforms stays as it was.
    if (transforms.size() == items.size())
        itemTransforms = std::move(transforms);
    else if (!transforms.empty())
        Log::error("Item transforms doesn't correspond to the number of items in enum");
    if (!itemElements.empty()) itemObjects = itemAltObjects = std::move(itemElements);
}

void LevelBase::initItems(const ItemTable& kinds) {
    items.clear();
    itemTransforms.clear();
    itemObjects.clear();
    for (const ItemKind& kind : kinds) {
        // Ids serve as indices into all the lists, so each kind has to stand at the place of its
        // id. A misplaced one is logged but still added.
        if (kind.id != int(items.size()))
            Log::error("Item " + std::string(kind.name) + " is out of its number's place");
        items.emplace_back(kind.name);
        itemTransforms.push_back(kind.pose);
        itemObjects.push_back(kind.pickup);
    }
    itemAltObjects = itemObjects;
}

bool CameraControls::takeListedItem(int itemId, bool disableSceneItem, bool playTakeSound) {
    Element* copied = listedItemElement(itemId);
    if (!copied) {
        Log::error("No object is listed for item " + std::to_string(itemId));
        return false;
    }
    // The copy comes from itemAltObjects but the element to hide from itemObjects, so the two may
    // differ for the same item.
    return take(itemId, copied, disableSceneItem ? LevelBase::itemObjects.at(itemId) : nullptr, playTakeSound);
}

bool CameraControls::takeElementAsItem(Element* sceneItem, int itemId, bool disableSceneItem, bool playTakeSound) {
    // Restarts the wait that showHintPrompts measures, even if there turns out to be no room.
    hintHintTimestamp = LevelTime::time;
    return take(itemId, sceneItem, disableSceneItem ? sceneItem : nullptr, playTakeSound);
}

Item* CameraControls::selectedItem() {
    return itemIn(selectedItemIndex);
}

void CameraControls::removeUsedItem() {
    if (selectedItem()) emptySlot(selectedItemIndex);
    selectedItemIndex = -1;
}

// Fills in the sphere, the object and the start of the flight, and leaves the other fields alone,
// so a restored item keeps its id and timestamp. The sphere spans the box's corners: half extents
// of (1, 2, 2) give a radius of 3.
void CameraControls::setupItemFromSceneItem(int itemIndex, Item& item, Element* sceneItem) {
    const Bounds bounds = meshBounds(*sceneItem->gameObject);
    item.boundingSphere = {bounds.center(), length(bounds.halfExtents())};
    item.gameObject = &copyIntoSlot(*sceneItem, *inventorySlotPositions[itemIndex]);
    flyInFromHere(item);
}

SceneObject& controller::copyIntoSlot(const Element& source, SceneObject& anchor) {
    SceneObject& copy = source.gameObject->clone(source.gameObject->parent());
    copy.setParent(&anchor);
    copy.setLayerRecursively(layerNamed("Item"));
    // The source may be inactive, but its copy has to be seen.
    copy.setActive(true);
    return copy;
}

Element* controller::listedItemElement(int itemId) {
    const bool listed = itemId >= 0 && itemId < std::ssize(LevelBase::itemAltObjects);
    return listed ? LevelBase::itemAltObjects[itemId] : nullptr;
}

// The pointer leads into itemTransforms and is not to be kept across a call of initItems.
const ItemTransformOffset* controller::listedSlotPose(int itemId) {
    const bool listed = itemId >= 0 && itemId < std::ssize(LevelBase::itemTransforms);
    return listed ? &LevelBase::itemTransforms[itemId] : nullptr;
}

void controller::resetInventory() {
    slots = {};
    emptyInventory();
}

void controller::emptyInventory() {
    for (int slot = 0; slot < Controls::InventorySize; ++slot) emptySlot(slot);
    Controls::selectedItemIndex = Controls::draggingItemIndex = -1;
}

void controller::shakeFullInventory() {
    if (!LevelBase::timerActive(slots.shakeItemsTimestamp)) return;
    // The elapsed time is read before waitForTimer gets to handle the timer.
    const float elapsed = LevelBase::timeElapsedTimer(slots.shakeItemsTimestamp);
    const bool over = LevelBase::waitForTimer(slots.shakeItemsTimestamp, ShakeTime, true);
    for (int slot = 0; slot < Controls::InventorySize; ++slot) {
        // Later slots run ahead and come to rest sooner: at 0.5 s slot 0 is at its peak, while
        // slot 3 has phase 0.8 and swells by about 0.59. Once the time is over, every slot gets 0
        // and is left at rest.
        const float phase = clamp01(elapsed / ShakeTime + ShakeLeadPerSlot * float(slot));
        swell(slot, itemIn(slot) && !over ? maths::sin(phase * Pi) : 0);
    }
}

void controller::layOutSlots() {
    if (!InGameUI::canvas) return;
    const UiRect& canvas = *InGameUI::canvas->get<UiRect>();
    const float fov = Controls::mainCamera->fieldOfView;
    // The anchors depend on the canvas and the field of view, so nothing is done while both are
    // unchanged.
    if (canvas.rect() == slots.lastSize && fov == slots.lastFov) return;

    Canvas::refreshAll();
    slots.lastSize = canvas.rect();
    slots.lastFov = fov;
    const int count = std::min(int(InGameUI::slots.size()), Controls::InventorySize);
    for (int slot = 0; slot < count; ++slot) {
        const Vec3 place = screenQuadPoint(InGameUI::slots[slot]->get<UiRect>()->screenRect().center());
        for (SceneObject& anchor : {std::ref(*Controls::inventorySlotPositions[slot]),
                                    std::ref(*Controls::inventorySlotPositionsWalkthrough[slot])}) {
            anchor.setPosition(place);
            standInSlot(anchor);
        }
    }
}

void controller::showSlotSelection() {
    // A hint's selection lights the ring in both rows, the player's own only in the game's row.
    const int selectedInHint = Controls::walkthroughSelectedItem;
    for (int slot = 0; slot < std::ssize(InGameUI::slots); ++slot)
        showSelection(InGameUI::slots[slot], slot == Controls::selectedItemIndex || slot == selectedInHint);
    for (int slot = 0; slot < std::ssize(InGameUI::slotsWalkthrough); ++slot)
        showSelection(InGameUI::slotsWalkthrough[slot], slot == selectedInHint);
}

// Returns the slot that was pressed, or -1 if the object is no slot or the slot is empty. Outside
// drag mode, pressing the selected slot again deselects it.
int controller::pressSlot(const SceneObject& pressed) {
    int pressedSlot = -1;
    for (int slot = 0; slot < std::ssize(InGameUI::slots); ++slot) {
        if (InGameUI::slots[slot] != &pressed || !itemIn(slot)) continue;
        pressedSlot = slot;
        if (Controls::inventoryMode == InventoryMode::Drag) {
            Controls::draggingItemIndex = slot;
        } else {
            const bool selects = slot != Controls::selectedItemIndex;
            Controls::selectedItemIndex = selects ? slot : -1;
            AudioPlayer::play2D(Sound(selects ? AudioLib::itemSelect : AudioLib::itemDeselect));
        }
    }
    return pressedSlot;
}

void controller::poseItems() {
    for (int slot = 0; slot < Controls::InventorySize; ++slot) {
        const Item* item = itemIn(slot);
        if (!item || !item->gameObject) continue;
        if (slot == Controls::draggingItemIndex || slot == carriedSlot())
            followPointer(*item);
        else
            flyIntoSlot(*item);
    }
}

// Leaves draggingItemIndex as it is; until the caller clears it, poseItems keeps the item at the
// pointer.
void controller::returnDraggedItem() {
    returnToSlot(Controls::draggingItemIndex);
}

void controller::returnToSlot(int slot) {
    Item* item = itemIn(slot);
    if (!item || !item->gameObject) return;
    // The new time and the new start belong together: with the old timestamp the flight would
    // count as finished, and the item would jump into its slot.
    item->pickupTimestamp = LevelTime::time;
    flyInFromHere(*item);
}

} // namespace tolvane
