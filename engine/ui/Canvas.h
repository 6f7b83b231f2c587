#pragma once

#include "engine/ui/UiRect.h"

namespace engine {

class Camera;

/// The root of an interface. Its rectangle covers the screen; descendants are drawn in hierarchy order.
class Canvas : public Component {
public:
    /// A new root object with its rectangle and canvas, laid out for the screen as it is.
    static Canvas& create(std::string name, Vec2 referenceSize = {1080, 1920});

    /// Lays out all canvases now, as every step does first.
    static void refreshAll();

    /// The running canvases, in the order in which they are drawn.
    static std::span<Canvas* const> all();

    /// Pixels in a canvas unit.
    float scaleFactor() const;

    void onEnable() override;
    void onDisable() override;

    Vec2 referenceSize{1080, 1920};
    /// Whether the scale follows the screen's width (0) or its height (1); blended in the logarithm.
    float matchHeight = 1;
    /// Instead of that blend: the largest scale at which all of the reference size fits on the screen.
    bool fitInside = false;
    /// It is drawn right after this camera; without one, over all cameras.
    Ref<Camera> camera;
    int order = 0; ///< Among the canvases of one camera, or of none.

private:
    void refresh();
};

/// Fades an interface object together with its descendants.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

/// Cuts off its object's descendants at the edge of its rectangle, for drawing and for the pointer.
class ClipRect : public Component {};

} // namespace engine
