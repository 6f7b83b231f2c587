#include "tools/player/Feedback.h"

#include "core/CameraControls.h"
#include "core/LevelBase.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

#include <algorithm>

namespace tolvane {
namespace {

constexpr int Stride = 4;
/// How long a device may take to answer, as a bridge takes to begin to come down.
constexpr int SettleFrames = 180;
/// What changes in this much time after that keeps moving anyway, as a mill turns or water ripples.
constexpr int AmbientFrames = 30;
/// A point has changed when one of its channels moves by more than this.
constexpr int ChangedChannel = 24;
/// The device itself answers when the mean of what is seen of it moves by more than this in a channel.
constexpr float ChangedMean = 16;
/// Around the device, at least this share of the screen's width on each side of it is watched.
constexpr float Around = 0.2f;

bool isPartOf(const Element* owner, const Element* device) {
    return device && owner && owner->gameObject && device->gameObject &&
           owner->gameObject->isWithin(*device->gameObject);
}

/// The device's own noises, of a touch, a slide or a click, are no answer.
bool isOwnSound(const AudioSource* source, const Element* device) {
    if (!device) return false;
    for (const std::optional<Sound>* sound :
         {&device->soundSlide, &device->soundActivate, &device->soundLoop, &device->soundHotspot, &device->soundGrab,
          &device->soundRelease, &device->soundCustom})
        if (*sound && (*sound)->source.get() == source) return true;
    return false;
}

/// The effects that play and can be heard where the player stands.
std::vector<const AudioSource*> soundsPlaying() {
    constexpr float Audible = 0.05f;
    const SceneObject* ears = AudioListener::ears();
    const Vec3 listener = ears ? ears->position() : CameraControls::mainCamera->object().position();
    std::vector<const AudioSource*> playing;
    for (SceneObject* root : Scenes::roots())
        for (const AudioSource* source : root->getInChildren<AudioSource>())
            if (source->isPlaying() && !source->mute && !(source->group && source->group->name == "Music") &&
                source->volume * source->gainAt(distance(source->object().position(), listener)) > Audible)
                playing.push_back(source);
    return playing;
}

int heldItems() {
    return int(std::ranges::count_if(CameraControls::inventory, [](const auto& slot) { return slot.has_value(); }));
}

struct Region {
    int left = 0, bottom = 0, right = -1, top = -1;
    bool contains(int column, int row) const {
        return column >= left && column <= right && row >= bottom && row <= top;
    }
};

/// Where a device that shows nothing of its own, as the hit area of an item, lies on the grid.
Region underColliders(const Element& device, const IdPicture& map) {
    Bounds bounds;
    for (const Component* component : device.gameObject->components())
        if (const auto* collider = dynamic_cast<const Collider*>(component)) bounds.include(collider->worldBounds());
    Region region{map.columns, map.rows, -1, -1};
    if (bounds.empty()) return region;
    const Camera& camera = *CameraControls::mainCamera;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = camera.worldToScreenPoint(bounds.corner(i));
        if (corner.z <= 0) return {map.columns, map.rows, -1, -1};
        const int column = int(corner.x) / map.stride, row = int(corner.y) / map.stride;
        region.left = std::min(region.left, column), region.right = std::max(region.right, column);
        region.bottom = std::min(region.bottom, row), region.top = std::max(region.top, row);
    }
    region = {std::max(0, region.left), std::max(0, region.bottom), std::min(map.columns - 1, region.right),
              std::min(map.rows - 1, region.top)};
    if (region.left > region.right || region.bottom > region.top) return {map.columns, map.rows, -1, -1};
    return region;
}

std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

FeedbackWatch::Look FeedbackWatch::look() const {
    const Camera& camera = *CameraControls::mainCamera;
    // The plainest drawing shows what changes as well as the best, at a fraction of its cost.
    const int quality = Graphics::quality();
    Graphics::setQuality(0);
    Picture picture = Graphics::captureView(camera, Screen::width() / Stride, Screen::height() / Stride);
    Graphics::setQuality(quality);
    Look seen{std::move(picture),
              drawIds(
                  camera, [&](const Element* owner) { return isPartOf(owner, device) ? device : nullptr; }, Stride)};
    return seen;
}

void FeedbackWatch::afterFrame(Player& player) {
    const bool inLevel = CameraControls::instance && !CameraControls::hasLevelEnded() && CameraControls::mainCamera;
    const bool down = player.isFingerDown();
    const bool wentDown = !std::exchange(wasDown, down) && down;
    if (!inLevel) {
        watch.reset();
        wereOpen = LevelBase::openQuests;
        return;
    }

    if (watch) {
        ++watch->frames;
        if (watch->answer.empty()) {
            if (CameraControls::isActionCameraRunning()) {
                watch->answer = "an action camera";
            } else if (heldItems() != watch->itemsHeld) {
                // It flies to its slot, or out of it to where it is placed.
                watch->answer = "an item is taken or placed";
            } else if (!wentDown && CameraControls::getCurrentCamera() != watch->view) {
                watch->answer = "the view moves";
            } else {
                for (const AudioSource* source : soundsPlaying())
                    if (!std::ranges::count(watch->playing, source) && !isOwnSound(source, watch->device))
                        watch->answer = "a sound";
            }
        }
        if (wentDown)
            judge(false);
        else if (watch->frames == SettleFrames)
            watch->settled = look();
        else if (watch->frames == SettleFrames + AmbientFrames)
            judge(true);
    }

    if (wentDown) {
        device = CameraControls::focusObject == CameraControls::fakeGuiElement ? nullptr : CameraControls::focusObject;
        gesture = player.currentStep();
        view = CameraControls::getCurrentCamera();
        pressed = look();
        itemsAtPress = heldItems();
        playingAtPress.clear();
        for (const AudioSource* source : soundsPlaying()) playingAtPress.push_back(source);
    }

    std::vector<std::string> closed;
    for (const std::string& quest : wereOpen)
        if (!std::ranges::count(LevelBase::openQuests, quest)) closed.push_back(quest);
    wereOpen = LevelBase::openQuests;
    if (closed.empty()) return;
    if (watch) {
        watch->quests.insert(watch->quests.end(), closed.begin(), closed.end());
        return;
    }
    watch = Watch{.quests = closed, .device = device, .gesture = gesture, .view = view, .before = pressed};
    watch->playing = playingAtPress;
    watch->itemsHeld = itemsAtPress;
    watch->closing = look();
}

void FeedbackWatch::judge(bool settled) {
    Watch ended = std::move(*watch);
    watch.reset();
    if (!ended.answer.empty() || ended.before.picture.pixels.empty()) return;
    const Look now = look();
    const Look& after = settled && ended.settled ? *ended.settled : now;
    const IdPicture& map = ended.before.device;
    if (after.device.columns != map.columns || after.device.rows != map.rows ||
        after.picture.width != ended.before.picture.width)
        return; // The screen changed its size: nothing to compare.

    // Around where the device was seen, before and after; around all of the view when no device was touched.
    Region region{map.columns, map.rows, -1, -1};
    for (int row = 0; row < map.rows; ++row)
        for (int column = 0; column < map.columns; ++column)
            if (map.at(column, row) || after.device.at(column, row)) {
                region.left = std::min(region.left, column), region.right = std::max(region.right, column);
                region.bottom = std::min(region.bottom, row), region.top = std::max(region.top, row);
            }
    if (region.right < 0 && ended.device) region = underColliders(*ended.device, map);
    if (region.right < 0) {
        region = {0, 0, map.columns - 1, map.rows - 1};
    } else {
        const int margin =
            std::max({region.right - region.left, region.top - region.bottom, int(Around * float(map.columns))});
        region = {std::max(0, region.left - margin), std::max(0, region.bottom - margin),
                  std::min(map.columns - 1, region.right + margin), std::min(map.rows - 1, region.top + margin)};
    }

    const auto pixel = [](const Picture& picture, int column, int row) {
        return picture.at(column, picture.height - 1 - row);
    };
    const auto differs = [](Color32 a, Color32 b) {
        return std::abs(int(a.r) - int(b.r)) > ChangedChannel || std::abs(int(a.g) - int(b.g)) > ChangedChannel ||
               std::abs(int(a.b) - int(b.b)) > ChangedChannel;
    };
    int watched = 0, changed = 0, ambient = 0, deviceSeen = 0, deviceBefore = 0, deviceAfter = 0;
    std::array<float, 3> meanBefore{}, meanAfter{};
    for (int row = region.bottom; row <= region.top; ++row)
        for (int column = region.left; column <= region.right; ++column) {
            const Color32 a = pixel(ended.before.picture, column, row), b = pixel(after.picture, column, row);
            const bool wasDevice = map.at(column, row) != nullptr, isDevice = after.device.at(column, row) != nullptr;
            deviceBefore += wasDevice, deviceAfter += isDevice;
            if (wasDevice && isDevice) {
                // What the device shows of itself may light up or grey, wherever its parts have turned to.
                ++deviceSeen;
                meanBefore[0] += a.r, meanBefore[1] += a.g, meanBefore[2] += a.b;
                meanAfter[0] += b.r, meanAfter[1] += b.g, meanAfter[2] += b.b;
            }
            // Where the device has moved under the finger is the gesture's own doing.
            if (wasDevice || isDevice) continue;
            ++watched;
            changed += differs(a, b);
            if (settled) ambient += differs(b, pixel(now.picture, column, row));
        }
    float shift = 0;
    for (int channel = 0; channel < 3 && deviceSeen > 0; ++channel)
        shift = std::max(shift, std::abs(meanAfter[std::size_t(channel)] - meanBefore[std::size_t(channel)]) /
                                    float(deviceSeen));
    // Twice what changes on its own, and something worth the eye: a hundredth of what is watched. What changes a
    // tenth of it answers, even where that goes on moving, as a lift that rides on.
    const int needed = std::max(std::min(2 * ambient + 4, watched / 10), watched / 100);
    // A device that goes, as an item that is taken, is seen to answer.
    const bool gone = deviceBefore > 0 && deviceAfter * 2 < deviceBefore;
    // A device that goes on moving once the quest has closed, as a door that swings the rest of the way, answers.
    int movedOn = 0;
    const IdPicture& closing = ended.closing.device;
    if (closing.columns == map.columns && closing.rows == map.rows)
        for (int row = 0; row < map.rows; ++row)
            for (int column = 0; column < map.columns; ++column)
                movedOn += (closing.at(column, row) != nullptr) != (after.device.at(column, row) != nullptr);
    const bool movesOn = movedOn > std::max(4, deviceAfter / 10);
    if (gone || movesOn || shift > ChangedMean || changed > needed) return;
    lines.push_back(fmt::format(
        "{} closed after \"{}\" in {}, and nothing answered: no action camera, no sound, and around {} {} points of {} "
        "changed where {} were needed{}",
        listed(ended.quests), ended.gesture, ended.view ? ended.view->gameObject->name : "no view",
        ended.device ? ended.device->gameObject->name : "the view", changed, watched, needed,
        deviceSeen > 0
            ? fmt::format(", and what shows of {} moved by {:.0f} in a channel", ended.device->gameObject->name, shift)
            : ""));
}

} // namespace tolvane
