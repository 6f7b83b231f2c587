#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "shell/EngineNames.h"

#include <functional>

namespace tolvane {

/// Fades its object's image in whenever the object is shown.
class FadeInBackground : public Component {
public:
    /// Spares the next background its fade, where one dialog gives way to another.
    static inline bool overrideDisableNextTransition = false;

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;

private:
    Ref<Image> targetImage;
    Color originalColor;
};

using EventOneParam = std::function<void(SceneObject*)>;

/// Fires at the press, and when a held pointer slides onto it.
class ResponsiveButton : public Component, public PointerListener {
public:
    void onPointerEnter(const PointerEvent&) override;
    void onPointerDown(const PointerEvent&) override;
    void onPointerExit(const PointerEvent&) override { mouseOnButton = false; }

    EventOneParam fnCallbacks;
    Ref<SceneObject> param;

private:
    void fire() const;

    bool mouseOnButton = false;
};

/// Rocks its object to catch the eye.
class ShowOff : public Component {
public:
    void onFrame() override;

    float direction = 1;
};

/// Notes since when it is being held, once the whole episode is solved.
class EnterSecret : public Component, public PointerListener {
public:
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override { pressDownTime = -1; }

    float pressDownTime = -1;
};

} // namespace tolvane
