/*
 * Plays a recorded hint on a hidden copy of the level, with all its state in the file-level
 * variables below. A level's init finds the objects to move and opens the archive, loadWalkthrough
 * reads one quest's recording, and play swaps the copy in and notes the time. From then on each
 * update turns the elapsed time into a time within the recording and looks up every track at it.
 * Init has to precede loading, because a recording is checked against the number of objects found.
 */
#include "shell/hints/WalkthroughSystem.h"

#include "core/CameraControls.h"
#include "core/LevelData.h"
#include "engine/io/Archive.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "shell/hints/Recording.h"
#include "shell/menu/Menu.h"

#include <fmt/format.h>

#include <algorithm>

namespace tolvane {
namespace {

/// Camera keys farther apart than this are a cut.
constexpr float MaxCameraGlide = 4;
/// Metal shines a little even at rest.
constexpr float MetalHighlight = 0.13f;

std::optional<Archive> hintsAssets;
std::optional<RecordingCompressed> recordingCompressed;
Ref<LevelContainer> levelContainer;
Ref<SceneObject> hiddenClone;
// Matched by index with the recording's object tracks, so the order must be that of the hierarchy.
std::vector<Ref<LevelObjectId>> playbackObjects;
float preview = -1; ///< When the playback started.

// Brings both forms of key time to seconds: some keys hold a float, others count 256ths in 16
// bits.
template <class Key>
float timeOf(const Key& key) {
    if constexpr (std::is_same_v<decltype(key.timestamp), float>)
        return key.timestamp;
    else
        return timestampFromUShort(key.timestamp);
}

// Counts the keys strictly earlier than the time, where countUpTo includes one exactly at it. With
// keys at 1, 2 and 3 s, time 2 gives 1 here and 2 there. Both need the track in ascending time.
template <class Key>
std::size_t countBefore(const std::vector<Key>& track, float time) {
    return std::size_t(std::ranges::lower_bound(track, time, {}, timeOf<Key>) - track.begin());
}

template <class Key>
std::size_t countUpTo(const std::vector<Key>& track, float time) {
    return std::size_t(std::ranges::upper_bound(track, time, {}, timeOf<Key>) - track.begin());
}

/// The key that holds at this time; before the first, that one.
template <class Key>
const Key& latestKey(const std::vector<Key>& track, float time) {
    // The max keeps a time before the first key from wrapping the index below zero. The track must
    // not be empty.
    return track[std::max<std::size_t>(countUpTo(track, time), 1) - 1];
}

template <class Key>
struct Blend {
    // These refer into the track, so a blend must not outlive the recording.
    const Key &from, &to;
    float fraction;
};

// Finds the keys on either side of the time: with keys at 0, 1 and 2 s, 1.25 s lies a quarter of
// the way from the second to the third. Up to the first key both ends are that key; past the last,
// they are the final two. The track must not be empty, or size() - 1 would wrap.
template <class Key>
Blend<Key> blendAt(const std::vector<Key>& track, float time) {
    const std::size_t next = std::min(countBefore(track, time), track.size() - 1);
    const Key &from = track[next > 0 ? next - 1 : 0], &to = track[next];
    return {from, to, inverseLerp(timeOf(from), timeOf(to), time)};
}

void showMeta(SceneObject& object, const MetaCompressed& meta) {
    object.setActive(meta.visible);
    // A target of zero leaves the materials untouched, whatever highlight they have.
    MeshRenderer* renderer = meta.animateMaterialTo != 0 ? object.get<MeshRenderer>() : nullptr;
    for (int i = 0; renderer && i < renderer->materialCount(); i++) {
        Material& material = renderer->ownMaterial(i);
        const float atRest = material.name == "Metal" || material.name == "Metal (Instance)" ? MetalHighlight : 0;
        material.highlight = lerp(atRest, animateToFromShort(meta.animateMaterialTo), currentFromByte(meta.current));
    }
}

void showObject(SceneObject& object, const ObjectDataCompressed& tracks, float time) {
    if (!tracks.position.empty()) {
        const auto [from, to, fraction] = blendAt(tracks.position, time);
        object.setPosition(lerp(from.data, to.data, fraction));
    }
    if (!tracks.rotation.empty()) {
        const auto [from, to, fraction] = blendAt(tracks.rotation, time);
        object.setRotation(slerp(from.data, to.data, fraction));
    }
    // Scale and meta are not blended but hold their latest key until the next.
    if (!tracks.scale.empty()) object.setLocalScale(latestKey(tracks.scale, time).data);
    if (!tracks.meta.empty()) showMeta(object, latestKey(tracks.meta, time));
}

void showCamera(SceneObject& camera, const std::vector<CameraDataCompressed>& track, float time) {
    const auto [from, to, fraction] = blendAt(track, time);
    // Past the last key there is no cut left to wait for.
    const bool awaitsCut = distance(from.position, to.position) > MaxCameraGlide && time <= timeOf(to);
    const float way = awaitsCut ? 0 : fraction;
    camera.setPose({lerp(from.position, to.position, way), slerp(from.rotation, to.rotation, way)});
}

void showInventory(const std::vector<ItemData>& track, float time) {
    // Before the first key the count is zero and the inventory is left as it is.
    if (const std::size_t count = countUpTo(track, time)) {
        const ItemData& key = track[count - 1];
        CameraControls::syncWalkthroughItems(ulongToItemArray(key.items), key.selectedSlot());
    }
}

void showFinger(const std::vector<FingerData>& track, float time) {
    if (const std::size_t count = countBefore(track, time)) {
        const FingerData& key = track[count - 1];
        CameraControls::syncWalkthroughPointer(key.position, FingerState(key.state));
    }
}

void showCopy(bool shown) {
    if (!levelContainer || !hiddenClone) return;
    levelContainer->object().setActive(!shown);
    hiddenClone->setActive(shown);
}

} // namespace

// Each episode's hints are its own, named with its number.
std::string WalkthroughSystem::archiveName(int level) {
    // The index counts from zero but the name from one: the first episode's level 3 gives
    // "Tolvane1hints3.zip".
    return fmt::format("Tolvane{}hints{}.zip", Menu::episodeIndex + 1, level);
}

std::string WalkthroughSystem::recordingName(int level, std::string_view quest) {
    return fmt::format("Level{}_{}_Compressed.bytes", level, quest);
}

bool WalkthroughSystem::init(LevelContainer& container, SceneObject& hiddenCloneObject) {
    Log::info("initing hints");
    levelContainer = &container;
    hiddenClone = &hiddenCloneObject;
    const auto marked = hiddenCloneObject.getInChildren<LevelObjectId>();
    playbackObjects.assign(marked.begin(), marked.end());
    preview = -1;

    const std::string path = Resources::path(archiveName(container.levelId));
    hintsAssets = Archive::open(path);
    if (hintsAssets)
        Log::info(fmt::format("Hints in the archive: {}", hintsAssets->names().size()));
    else
        Log::error("Hint archive not found: " + path);
    return hintsAssets.has_value();
}

void WalkthroughSystem::loadWalkthrough(int level, std::string_view quest) {
    // Dropped before anything can fail, so a failed load does not leave the previous quest's hint
    // to be played.
    recordingCompressed.reset();
    const std::string name = recordingName(level, quest);
    const std::optional<Bytes> stream = hintsAssets ? hintsAssets->read(name) : std::nullopt;
    if (!stream) {
        Log::error("Hint not found: " + name);
        return;
    }
    try {
        // Demanding at least as many tracks as there are playback objects is what keeps the
        // indexing in update within bounds.
        recordingCompressed = readRecording(*stream, playbackObjects.size());
    } catch (const DataError& error) {
        Log::error(fmt::format("Hint {} cannot be played: {}", name, error.what()));
    }
}

void WalkthroughSystem::play() {
    if (!recordingCompressed) return;
    showCopy(true);
    // Calling this during playback starts the hint over.
    preview = Time::now();
}

void WalkthroughSystem::stop() {
    // The recording stays loaded, so play can show it again without another load.
    preview = -1;
    showCopy(false);
}

bool WalkthroughSystem::isPlaying() {
    return preview >= 0 && hiddenClone && recordingCompressed;
}

void WalkthroughSystem::update(SceneObject& cameraTransform) {
    if (!isPlaying()) return;
    const RecordingCompressed& recording = *recordingCompressed;
    // Wrapping makes the hint repeat: 7 s after the start at double speed, a 10 s recording is at
    // 4 s. The duration is above zero because readRecording refuses others.
    const float time = wrap((Time::now() - preview) * replaySpeed, recording.duration);
    for (std::size_t i = 0; i < playbackObjects.size(); i++)
        if (playbackObjects[i]) showObject(playbackObjects[i]->object(), recording.data[i], time);
    showCamera(cameraTransform, recording.camera, time);
    showInventory(recording.inventory, time);
    showFinger(recording.finger, time);
}

void WalkthroughSystem::destroy() {
    // Only the archive is closed. A recording already loaded does not depend on it and can still
    // play.
    hintsAssets.reset();
}

} // namespace tolvane
