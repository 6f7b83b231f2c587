#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// The rectangle of an interface object, tied to that of its parent. Units are the canvas's, with y up; the world of
/// a canvas is the screen in pixels.
///
/// The object's local position is the rectangle's pivot, measured from the parent's pivot. Setting either it or the
/// anchored position moves the other, and a rectangle follows a change of its parent's at once.
class UiRect : public Component {
public:
    /// Fills its parent.
    UiRect() = default;

    Vec2 anchorMin() const { return minAnchor; }
    Vec2 anchorMax() const { return maxAnchor; }
    Vec2 pivot() const { return pivotPoint; }
    /// The pivot's offset from its place between the anchors.
    Vec2 anchoredPosition() const;
    /// How much larger the rectangle is than the span of its anchors: its size, when the anchors are one point.
    Vec2 sizeDelta() const { return extraSize; }

    UiRect& setAnchors(Vec2 min, Vec2 max);
    UiRect& setPivot(Vec2 pivot);
    UiRect& setAnchoredPosition(Vec2 position);
    UiRect& setSizeDelta(Vec2 size);
    /// The offsets of the lower left and the upper right corner from their anchors.
    UiRect& setOffsets(Vec2 lower, Vec2 upper);
    /// Anchors and pivot at one point of the parent, with an offset from it and a size.
    UiRect& pin(Vec2 anchor, Vec2 offset, Vec2 size);

    /// In the object's own space, around its pivot.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    /// The box around it on the screen.
    Rect screenRect() const;
    bool containsScreenPoint(Vec2 point) const;
    Vec2 screenToLocalPoint(Vec2 point) const;

    void onCreate() override;

private:
    /// Lays this rectangle out in its parent's, and then those of its children.
    void layOut(Vec2 anchored) const;
    /// Catches up with a new parent.
    void settle() const;

    Vec2 minAnchor{0, 0}, maxAnchor{1, 1};
    Vec2 pivotPoint{0.5f, 0.5f};
    Vec2 extraSize;

    // The last layout. It tells a move of the object from one of its anchors.
    mutable const SceneObject* laidOutUnder = nullptr;
    mutable Vec2 anchorPoint, anchorOffset, laidOutSize;
};

/// A new child of an interface object, with a rectangle that fills it.
UiRect& addUiChild(SceneObject& parent, std::string name);

} // namespace engine
