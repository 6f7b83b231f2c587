/*
 * A rectangle follows from its parent's through anchors, pivot and extra size, and the result is
 * kept until something changes. Setters lay out anew and pass this down to the children, while
 * readers first call settle, which notices a change of parent. The object's local position is the
 * one truth about where it is, so code that moves the object directly is respected: the anchored
 * position is then worked out from there.
 */
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

constexpr Vec2 scaled(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

Rect parentRect(const SceneObject& object) {
    const UiRect* parent = object.parent() ? object.parent()->get<UiRect>() : nullptr;
    // Without a parent rectangle the anchors have no effect, and the size is the extra size alone.
    return parent ? parent->rect() : Rect{};
}

} // namespace

Vec2 UiRect::anchoredPosition() const {
    settle();
    const Vec2 position = object().localPosition().xy();
    // An object that was not moved gives back its offset exactly, free of the rounding in adding
    // and subtracting the anchor point.
    return position == anchorPoint + anchorOffset ? anchorOffset : position - anchorPoint;
}

UiRect& UiRect::setAnchors(Vec2 min, Vec2 max) {
    // Has to be read before the anchors change, as it is measured from the old anchor point.
    const Vec2 anchored = anchoredPosition();
    minAnchor = min;
    maxAnchor = max;
    layOut(anchored);
    return *this;
}

UiRect& UiRect::setPivot(Vec2 pivot) {
    const Vec2 anchored = anchoredPosition();
    pivotPoint = pivot;
    layOut(anchored);
    return *this;
}

UiRect& UiRect::setAnchoredPosition(Vec2 position) {
    // The size stays the same, so the children need no new layout.
    settle();
    anchorOffset = position;
    const Vec2 local = anchorPoint + position;
    object().setLocalPosition({local.x, local.y, object().localPosition().z});
    return *this;
}

UiRect& UiRect::setSizeDelta(Vec2 size) {
    const Vec2 anchored = anchoredPosition();
    extraSize = size;
    layOut(anchored);
    return *this;
}

UiRect& UiRect::setOffsets(Vec2 lower, Vec2 upper) {
    extraSize = upper - lower;
    // Offsets of 10 and -10 give an extra size of -20, and with the pivot at 0.5 an anchored
    // position of 10 - 10 = 0.
    layOut(lower + scaled(extraSize, pivotPoint));
    return *this;
}

UiRect& UiRect::pin(Vec2 anchor, Vec2 offset, Vec2 size) {
    minAnchor = maxAnchor = pivotPoint = anchor;
    extraSize = size;
    layOut(offset);
    return *this;
}

Rect UiRect::rect() const {
    settle();
    // The pivot is the origin of the object's space: 100 by 40 with a pivot of 0.5 starts at (-50,
    // -20).
    const Vec2 corner = -scaled(laidOutSize, pivotPoint);
    return {corner.x, corner.y, laidOutSize.x, laidOutSize.y};
}

Rect UiRect::screenRect() const {
    const Rect own = rect();
    const Bounds local{{own.x, own.y, 0}, {own.max().x, own.max().y, 0}};
    Bounds box;
    for (int i = 0; i < 4; i++) box.include(object().toWorldPoint(local.corner(i)));
    return {box.min.x, box.min.y, box.size().x, box.size().y};
}

bool UiRect::containsScreenPoint(Vec2 point) const {
    const Rect own = rect();
    const Affine& toScreen = object().localToWorld();
    // An object scaled to nothing has to be ruled out first, since every point would map to (0,
    // 0), which may lie inside.
    return cross(toScreen.x.xy(), toScreen.y.xy()) != 0 && own.contains(screenToLocalPoint(point));
}

Vec2 UiRect::screenToLocalPoint(Vec2 point) const {
    settle();
    const Affine& toScreen = object().localToWorld();
    const Vec2 x = toScreen.x.xy(), y = toScreen.y.xy(), offset = point - toScreen.origin.xy();
    const float area = cross(x, y);
    // Solves offset = a * x + b * y by Cramer's rule: axes (2, 0) and (0, 2) with an offset of (6,
    // 4) give 12 / 4 = 3 and 8 / 4 = 2.
    return area == 0 ? Vec2{} : Vec2{cross(offset, y), cross(x, offset)} / area;
}

void UiRect::onCreate() {
    settle();
}

void UiRect::layOut(Vec2 anchored) const {
    SceneObject& self = object();
    const Rect parent = parentRect(self);
    const Vec2 span = scaled(parent.size(), maxAnchor - minAnchor);
    // Set before the children are laid out: they ask for this rectangle, and settle would
    // otherwise start the layout over again.
    laidOutUnder = self.parent();
    laidOutSize = span + extraSize;
    // Under a parent from -100 to 100, anchors 0 and 1 with an extra size of -20 and a pivot of
    // 0.5 give a size of 180 and an anchor point of 0.
    anchorPoint = parent.min() + scaled(parent.size(), minAnchor) + scaled(span, pivotPoint);
    anchorOffset = anchored;
    const Vec2 position = anchorPoint + anchorOffset;
    self.setLocalPosition({position.x, position.y, self.localPosition().z});

    // Each child's position is read against its old anchor point, so it keeps its distance from
    // the anchor as that moves.
    for (const SceneObject* child : self.children())
        if (const UiRect* inner = child->get<UiRect>()) inner->layOut(inner->anchoredPosition());
}

void UiRect::settle() const {
    if (laidOutUnder == object().parent()) return;
    const Vec3 position = object().localPosition();
    // Compared before layOut overwrites both sides. A position set by hand under the new parent is
    // put back afterwards.
    const bool wasMoved = position.xy() != anchorPoint + anchorOffset;
    layOut(anchorOffset);
    if (wasMoved) object().setLocalPosition(position);
}

UiRect& addUiChild(SceneObject& parent, std::string name) {
    SceneObject& child = parent.addChild(std::move(name));
    child.layer = parent.layer;
    return child.add<UiRect>().setAnchoredPosition({});
}

} // namespace engine
