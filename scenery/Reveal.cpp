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
    Reveal(SceneObject& shown, std::function<float()> growth, Vec3 startScale)
        : shown(&shown), growth(std::move(growth)), startScale(startScale) {}
    Reveal(const Reveal&) = delete;

    void onStart() override { fullScale = shown->localScale(); }
    void onLateFrame() override {
        const float now = growth();
        if (now == std::exchange(grown, now)) return;
        shown->setActive(now > 0);
        const Vec3 share = lerp(startScale, Vec3::one, now);
        if (now > 0) shown->setLocalScale({fullScale.x * share.x, fullScale.y * share.y, fullScale.z * share.z});
    }

private:
    Ref<SceneObject> shown;
    std::function<float()> growth;
    Vec3 startScale, fullScale;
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

void reveal(Prop& prop, std::function<float()> growth, Vec3 startScale) {
    prop.object().setActive(false);
    prop.object().parent()->add<Reveal>(prop.object(), std::move(growth), startScale);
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

void showOnTap(Prop& prop, Element* const& touched, Element* const& moved, float seconds) {
    // A value that moves by less than this under the finger has not been moved by it.
    constexpr float Beats = 2, Smallest = 0.6f, Stir = 0.02f;
    struct Touch {
        bool held = false, moved = false;
        float valueAtPress = 0, tappedAt = -Infinity;
    };
    const auto growth = [&touched, &moved, seconds, touch = Touch{}]() mutable {
        // The touch is over on the first frame that its element is no longer held; a finger that neither went the
        // way of a drag nor moved what the element moves tapped.
        if (touched && touched->focused && moved) {
            if (!std::exchange(touch.held, true)) touch.valueAtPress = moved->current;
            touch.moved |= CameraControls::differenceDistance >= CameraControls::TapThreshold ||
                           std::abs(moved->current - touch.valueAtPress) > Stir;
        } else if (std::exchange(touch.held, false)) {
            if (!std::exchange(touch.moved, false)) touch.tappedAt = LevelTime::time;
        }
        const float since = LevelTime::time - touch.tappedAt;
        if (!(since >= 0 && since < seconds)) return 0.0f;
        return 0.5f + 0.5f * std::abs(maths::sin(Pi * Beats * since / seconds * 2));
    };
    reveal(prop, growth, Vec3::one * Smallest);
}

} // namespace tolvane
