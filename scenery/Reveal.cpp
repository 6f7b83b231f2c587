#include "scenery/Reveal.h"

#include "core/CameraControls.h"
#include "core/Element.h"
#include "engine/math/Functions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace tolvane {
namespace {

/// Sits on the parent of what it shows, which may be switched off. The copy of the level on which hints play must
/// follow the recording instead, so this cannot be copied.
class Reveal : public Component {
public:
    Reveal(SceneObject& shown, std::function<float()> growth, Vec3 startScale, Vec3 travel = {},
           std::function<float()> ridden = {})
        : shown(&shown), growth(std::move(growth)), ridden(std::move(ridden)), startScale(startScale), travel(travel) {}
    Reveal(const Reveal&) = delete;

    void onStart() override {
        fullScale = shown->localScale();
        restsAt = shown->localPosition();
        // The way is given in the world as the scene was built; what carries the sign may move, but not turn.
        const SceneObject& carrier = *shown->parent();
        const Vec3 from = shown->position();
        travel = carrier.toLocalPoint(from + travel) - carrier.toLocalPoint(from);
    }
    void onLateFrame() override {
        const float now = growth();
        if (ridden && now > 0) shown->setLocalPosition(restsAt + travel * ridden());
        if (now == std::exchange(grown, now)) return;
        shown->setActive(now > 0);
        const Vec3 share = lerp(startScale, Vec3::one, now);
        if (now > 0) shown->setLocalScale({fullScale.x * share.x, fullScale.y * share.y, fullScale.z * share.z});
    }

private:
    Ref<SceneObject> shown;
    std::function<float()> growth;
    /// How far along `travel` from its place it stands while it shows.
    std::function<float()> ridden;
    Vec3 startScale, travel, fullScale, restsAt;
    float grown = 0;
};

/// Blinks what it shows for a while after each time that it is asked to, on the level's clock. Like `Reveal`, it
/// cannot be copied, so that the level on which hints play follows its recording.
class Flash : public Component {
public:
    Flash(SceneObject& shown, std::function<bool()> asked, float seconds)
        : shown(&shown), asked(std::move(asked)), seconds(seconds) {}
    Flash(const Flash&) = delete;

    void onLateFrame() override {
        constexpr float Blink = 0.3f;
        if (asked()) askedAt = LevelTime::time;
        const float since = LevelTime::time - askedAt;
        const bool on = askedAt >= 0 && since < seconds && int(since / Blink) % 2 == 0;
        if (on != std::exchange(showing, on)) shown->setActive(on);
    }

private:
    Ref<SceneObject> shown;
    std::function<bool()> asked;
    float seconds;
    float askedAt = -1;
    bool showing = false;
};

void reveal(Prop& prop, std::function<float()> growth, Vec3 startScale, Vec3 travel = {},
            std::function<float()> ridden = {}) {
    prop.object().setActive(false);
    prop.object().parent()->add<Reveal>(prop.object(), std::move(growth), startScale, travel, std::move(ridden));
}

} // namespace

void showWhile(Prop& prop, std::function<bool()> shown) {
    reveal(
        prop, [shown = std::move(shown)] { return shown() ? 1.0f : 0.0f; }, Vec3::one);
}

void showWhile(Prop& prop, const int& counter, int low, int high) {
    reveal(
        prop, [&counter, low, high] { return counter >= low && counter <= high ? 1.0f : 0.0f; }, Vec3::one);
}

void growWith(Prop& prop, Element* const& element, float from, float to, Vec3 startScale) {
    reveal(
        prop, [&element, from, to] { return clamp01(inverseLerp(from, to, element->current)); }, startScale);
}

void growWith(Prop& prop, std::function<float()> share, Vec3 startScale) {
    reveal(
        prop, [share = std::move(share)] { return clamp01(share()); }, startScale);
}

void growAfter(Prop& prop, const float& moment, float from, float to) {
    const auto growth = [&moment, from, to] {
        return moment > 0 ? clamp01(inverseLerp(from, to, LevelTime::time - moment)) : 0.0f;
    };
    reveal(prop, growth, {});
}

void flashWhen(Prop& prop, std::function<bool()> asked, float seconds) {
    prop.object().setActive(false);
    prop.object().parent()->add<Flash>(prop.object(), std::move(asked), seconds);
}

std::function<bool()> tappedOn(Element* const& element) {
    struct Touch {
        bool held = false;
        float travel = 0;
    };
    return [&element, touch = std::make_shared<Touch>()] {
        if (!element) return false;
        if (element->focused) {
            touch->held = true;
            touch->travel = std::max(touch->travel, CameraControls::differenceDistance);
            return false;
        }
        const bool tapped = touch->held && touch->travel < CameraControls::TapThreshold;
        *touch = {};
        return tapped;
    };
}

void showWhileHit(Prop& prop, Element* const& laser, Element* const& target) {
    reveal(
        prop, [&laser, &target] { return laser->laserHit == target ? 1.0f : 0.0f; }, Vec3::one);
}

void showOnTap(Prop& prop, Element* const& element, float seconds) {
    showOnTap(prop, element, element, seconds);
}

namespace {

/// How far into its showing the sign is, from 0 as the tap ends to 1, or below 0 while it does not show.
std::function<float()> sinceTap(Element* const& touched, Element* const& moved, float seconds) {
    // A value that moves by less than this under the finger has not been moved by it.
    constexpr float Stir = 0.02f;
    struct Touch {
        bool held = false, moved = false, usedAnItem = false;
        float valueAtPress = 0, tappedAt = -Infinity;
    };
    // Shared, so that the sign's size and its ride read the one touch.
    return [&touched, &moved, seconds, touch = std::make_shared<Touch>()] {
        // The touch is over on the first frame that its element is no longer held; a finger that neither went the
        // way of a drag nor moved what the element moves tapped, unless it brought an item to it: that asks nothing of
        // the way that the element is moved.
        if (touched && touched->focused && moved) {
            if (!std::exchange(touch->held, true)) {
                touch->valueAtPress = moved->current;
                touch->usedAnItem = CameraControls::selectedItem() != nullptr;
            }
            touch->moved |= CameraControls::differenceDistance >= CameraControls::TapThreshold ||
                            std::abs(moved->current - touch->valueAtPress) > Stir;
        } else if (std::exchange(touch->held, false)) {
            if (!std::exchange(touch->moved, false) && !touch->usedAnItem) touch->tappedAt = LevelTime::time;
        }
        const float since = LevelTime::time - touch->tappedAt;
        return since >= 0 && since < seconds ? since / seconds : -1.0f;
    };
}

constexpr float Beats = 2, Smallest = 0.6f;

} // namespace

void showOnTap(Prop& prop, Element* const& touched, Element* const& moved, float seconds) {
    const auto growth = [share = sinceTap(touched, moved, seconds)] {
        const float now = share();
        return now < 0 ? 0.0f : 0.5f + 0.5f * std::abs(maths::sin(Pi * Beats * now * 2));
    };
    reveal(prop, growth, Vec3::one * Smallest);
}

void showOnTap(Prop& prop, Element* const& touched, Element* const& moved, Vec3 travel, float seconds) {
    // The sign reads the touch once a frame for both its size and its ride, so the ride takes the share that the size
    // has just read.
    auto share = std::make_shared<float>(-1.0f);
    const auto growth = [share, since = sinceTap(touched, moved, seconds)] {
        *share = since();
        return *share < 0 ? 0.0f : 1.0f;
    };
    // Each beat it sets off from its place and rides the way that a finger draws the element, as far as `travel`.
    const auto ride = [share] {
        const float beat = *share * Beats;
        return clamp01(beat - std::floor(beat));
    };
    reveal(prop, growth, Vec3::one, prop.world(Spot(travel)).position - prop.world(Spot()).position, ride);
}

} // namespace tolvane
