#include "core/LevelBase.h"
#include "core/LevelTable.h"
#include "core/SaveBlock.h"
#include "core/controller/Steps.h"
#include "engine/io/Binary.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <fmt/format.h>

namespace tolvane {

using namespace controller;

namespace {

// Far above anything that play can reach.
constexpr int MaxQuests = 1000, MaxViews = 100'000, MaxPathLength = 100;
constexpr int MaxUnlistedItems = 255;

enum class SaveState {
    Unsettled, ///< What is in the scene is not the player's progress, and must not replace it.
    RestoreDue,
    Settled,
};
SaveState saveState = SaveState::Unsettled;

/// A damaged file that could not be moved away, and that the next start of its level has to pass over.
std::string stuckFile;

/// Where an element's object stands.
struct Placement {
    SceneObject* object = nullptr;
    Pose pose;
    Vec3 localScale = Vec3::one;
};

/// What follows the level's own block, apart from the elements' states, which are read in place.
struct Snapshot {
    float time = 0;
    std::vector<std::string> openQuests;
    std::vector<Placement> placements;
    std::vector<View> views;
    View currentView;
    Controls::Inventory inventory;
};

Snapshot takeSnapshot() {
    Snapshot now{LevelTime::time,       LevelBase::openQuests,    {},
                 Controls::cameraStack, Controls::escapeCamera(), Controls::inventory};
    for (const Element* element : Controls::registeredElements()) {
        SceneObject* object = element->gameObject;
        now.placements.push_back(object ? Placement{object, object->pose(), object->localScale()} : Placement{});
    }
    // The level counts on a move that it has asked for, and may have locked the way back already.
    if (Controls::cameraSignalPush) {
        now.currentView = *Controls::cameraSignalPush;
        now.currentView.timestamp = LevelTime::time;
        now.views.push_back(now.currentView);
    }
    // And on a way back that it has asked for, which waits until the view is at rest: the view is left as the move
    // would have left it, unless it stands turned, when going back only turns it straight.
    for (int pops = Controls::cameraSignalPop; pops > 0 && !Controls::canBeRecentered(); --pops) {
        if (std::ssize(now.views) <= std::max(Controls::cameraStackLockIndex, 1)) break;
        now.views.pop_back();
        now.currentView = now.views.back();
    }
    return now;
}

void elementFields(SaveBlock& block, Element& element, Placement& placement) {
    block.fields(element.displayed, element.current, element.target, element.commited);
    block.anyFloat(element.min);
    block.anyFloat(element.max);
    block.require(!std::isnan(element.min) && !std::isnan(element.max), "a bound is not a number");
    block.choice(element.repeatMode, RepeatMode::Repeat);
    block.fields(element.stamp, element.currentAtStamp, element.direction, element.delay, element.animateMaterialTo,
                 element.craneX, element.craneY, element.slideStoppedTime, element.slideStartedTime);
    block.ranged(element.soundSkipPlays, 0, std::numeric_limits<int>::max());

    // A note that is flying in has been taken.
    bool visible = element.visible && &element != Controls::activeNote;
    block.fields(element.focused, element.hit, element.paused, element.usable, visible, element.breakable,
                 element.dragPriority, element.invalidateLaser);
    if (block.loading()) element.visible = visible;

    block.fields(placement.pose.position, placement.pose.rotation, placement.localScale);
    block.require(LevelBase::closeEnough(dot(placement.pose.rotation, placement.pose.rotation), 1, 0.5f),
                  "a rotation is impossible");
}

void objectField(SaveBlock& block, Element*& element) {
    block.field(element);
    block.require(element && element->gameObject, "an element is missing");
}

void viewFields(SaveBlock& block, View& view) {
    block.fields(view.axisX, view.axisY, view.commitedAxisX, view.commitedAxisY, view.timestamp, view.duration,
                 view.delay, view.transition, view.distance, view.distanceOriginal, view.recenter, view.reference);
    for (ElementList* path : {&view.via, &view.viaBack})
        block.list(*path, MaxPathLength, [&](Element*& stop) { objectField(block, stop); });
    block.require((view.via.empty() ? nullptr : view.via.back()) == view.reference, "a path misses its view");
    // A level may rewrite the way back, whose last stop is never visited and can be any.
    block.require(view.viaBack.empty() == view.via.empty(), "a view has no way back");
}

void slotFields(SaveBlock& block, std::optional<Item>& slot) {
    bool occupied = slot.has_value();
    block.field(occupied);
    if (block.loading()) slot = occupied ? std::optional(Item{}) : std::nullopt;
    if (!occupied) return;
    block.optionalIndex(slot->itemId, LevelBase::items.empty() ? MaxUnlistedItems : int(LevelBase::items.size()));
    block.field(slot->pickupTimestamp);
    objectField(block, slot->sceneItem);
}

void snapshotFields(SaveBlock& block, Snapshot& snapshot) {
    block.field(snapshot.time);
    block.require(snapshot.time >= 0, "the time is negative");
    block.list(snapshot.openQuests, MaxQuests, [&](std::string& quest) { block.field(quest); });

    int count = Controls::elementCount;
    block.field(count);
    if (count != Controls::elementCount) throw DataError("Save has the wrong number of elements");
    for (int i = 0; i < count; ++i) elementFields(block, *Controls::elements[i], snapshot.placements[i]);

    const bool levelHasViews = !snapshot.views.empty();
    block.list(snapshot.views, MaxViews, [&](View& view) {
        viewFields(block, view);
        block.require(view.reference, "a view has no camera");
    });
    viewFields(block, snapshot.currentView);
    block.require(snapshot.views.empty() ? !levelHasViews
                                         : snapshot.views.back().reference == snapshot.currentView.reference,
                  "the current view is not the last one");

    for (std::optional<Item>& slot : snapshot.inventory) slotFields(block, slot);
}

int depthOf(const Placement& placement) {
    int depth = 0;
    for (const SceneObject* at = placement.object; at; at = at->parent()) ++depth;
    return depth;
}

// Parents come first, since they carry their children. What already stands right keeps its exact local pose.
void place(std::vector<Placement>& placements) {
    std::ranges::stable_sort(placements, {}, depthOf);
    for (const auto& [object, pose, localScale] : placements) {
        if (!object) continue;
        if (object->position() != pose.position) object->setPosition(pose.position);
        if (object->rotation() != pose.rotation) object->setRotation(pose.rotation);
        if (object->localScale() != localScale) object->setLocalScale(localScale);
    }
}

// An item is a copy, which no later element pass reaches: its parts must be shown or hidden before it is made.
void showParts(const Element& source) {
    for (SceneObject* child : source.gameObject->children())
        child->visit([](SceneObject& part) {
            if (const Element* element = ElementReference::of(part)) part.setActive(element->visible);
        });
}

void restoreInventory(const Controls::Inventory& saved) {
    emptyInventory();
    Controls::inventory = saved;
    for (int slot = 0; slot < Controls::InventorySize; ++slot) {
        std::optional<Item>& item = Controls::inventory[slot];
        if (!item) continue;
        showParts(*item->sceneItem);
        Controls::setupItemFromSceneItem(slot, *item, item->sceneItem);
    }
}

void apply(Snapshot& snapshot) {
    setClock(snapshot.time);
    LevelBase::openQuests = std::move(snapshot.openQuests);
    place(snapshot.placements);
    for (Element* element : Controls::registeredElements())
        if (element->animateMaterialTo != 0) LevelBase::syncHighlightMaterial(element);
    Controls::invalidateLaserCache();

    if (!snapshot.views.empty()) snapshot.views.back() = snapshot.currentView;
    restoreCameraStack(std::move(snapshot.views));
    restoreInventory(snapshot.inventory);
    stopMovementSound();
    resetCameraEffects();
    startShowOff();
    Controls::levelAlreadyCompleted = false;
}

/// The version that the file holds, from `oldest` to `expected`; -1 for a save of an older build, which this one cannot
/// read and which the level's fresh start then replaces. Versions only ever count up from 0, so one below that or above
/// this build's was written by no build: the file is damaged, and must be kept before the close writes over it.
int readVersion(BinaryReader& reader, int oldest, int expected) {
    const int stored = reader.readInt32();
    if (stored >= oldest && stored <= expected) return stored;
    Log::warning(fmt::format("Save level file version mismatch disk: v{} engine v{}", stored, expected));
    if (stored < 0 || stored > expected) throw DataError("Save level file has a version that no build writes");
    return -1;
}

// Part of the file may have reached the level already, and only a new scene undoes that.
void startAfresh(const std::string& path, std::string_view reason) {
    Log::error(fmt::format("{}: {}", reason, path));
    if (!Files::rename(path, path + ".damaged")) stuckFile = path;
    saveState = SaveState::Unsettled;
    Scenes::load(Scenes::activeName());
}

bool writeFile() {
    const std::string path = Controls::levelSavePath(levelId());
    Log::info("Saving file: " + path);
    BinaryWriter writer;
    Controls::writeLevelSave(writer, levelId());
    if (writer.bytes().empty()) return false;
    if (Files::replace(path, writer.bytes())) return true;
    Log::error("File write failed: " + path);
    return false;
}

} // namespace

void controller::resetLevelSave() {
    saveState = SaveState::Unsettled;
}

void controller::scheduleRestore(bool restores) {
    const bool isStuck = std::exchange(stuckFile, {}) == Controls::levelSavePath(levelId());
    saveState = restores && !isStuck ? SaveState::RestoreDue : SaveState::Settled;
}

void controller::restoreIfScheduled() {
    if (saveState != SaveState::RestoreDue) return;
    saveState = SaveState::Settled;
    Controls::loadLevel();
}

bool CameraControls::saveLevel() {
    const bool hasProgress = instance && saveState == SaveState::Settled && !hasLevelEnded();
    const bool saved = !hasProgress || writeFile();
    PlayerSave::flush();
    return saved;
}

void CameraControls::loadLevel() {
    if (hasLevelEnded()) return;
    const std::string path = levelSavePath(levelId());
    if (!Files::exists(path)) return Log::info("Save file not found: " + path);

    const std::optional<Bytes> bytes = Files::read(path);
    if (!bytes) return startAfresh(path, "Save cannot be read");
    try {
        BinaryReader reader(*bytes);
        readLevelSave(reader, levelId());
    } catch (const DataError& error) {
        startAfresh(path, error.what());
    }
}

void CameraControls::writeLevelSave(BinaryWriter& writer, int levelSaveId) {
    const LevelDelegates* level = LevelTable::find(levelSaveId);
    if (!level) return Log::error(fmt::format("This level can't be saved! {}", levelSaveId));
    writer.writeInt32(LEVEL_SAVE_VERSION);
    writer.writeInt32(level->saveVersion);

    SaveBlock block(writer);
    if (level->fields) level->fields(block);
    Snapshot snapshot = takeSnapshot();
    snapshotFields(block, snapshot);
}

bool CameraControls::readLevelSave(BinaryReader& reader, int levelIdCheck) {
    const LevelDelegates* level = LevelTable::find(levelIdCheck);
    if (!level || readVersion(reader, LEVEL_SAVE_VERSION, LEVEL_SAVE_VERSION) < 0) return false;
    // A level that still reads its older layouts takes a file of any of them, its block told which it reads.
    const int oldest = level->readsOlderSaves ? level->oldestSaveVersion : level->saveVersion;
    const int stored = readVersion(reader, oldest, level->saveVersion);
    if (stored < 0) return false;

    SaveBlock block(reader, stored == level->saveVersion ? SaveBlock::Newest : stored);
    if (level->fields) level->fields(block);
    Snapshot snapshot = takeSnapshot();
    snapshotFields(block, snapshot);
    block.require(reader.atEnd(), "it goes on after its end");
    apply(snapshot);
    return true;
}

void CameraControls::writeElement(BinaryWriter& writer, const Element* element) {
    const std::span<Element* const> table = registeredElements();
    writer.writeInt32(int(std::ranges::find(table, element) - table.begin()));
}

Element* CameraControls::readElement(BinaryReader& reader) {
    int index = 0;
    SaveBlock(reader).ranged(index, 0, elementCount);
    return index < elementCount ? elements[index] : nullptr;
}

std::string CameraControls::levelSavePath(int levelId) {
    return Files::dataPath(fmt::format("Tolvane-LevelId{}.save", levelId));
}

bool CameraControls::levelSaveExists(int levelId) {
    return Files::exists(levelSavePath(levelId));
}

void CameraControls::eraseLevelSave(int levelId) {
    const std::string path = levelSavePath(levelId);
    if (Files::exists(path) && !Files::remove(path)) Log::error("File delete failed: " + path);
}

} // namespace tolvane
