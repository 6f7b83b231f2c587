/*
 * Canvases and the immediate overlay are both drawn through one painter, which is made at the
 * first drawing and dropped when the graphics context closes. A canvas is walked depth first, with
 * tint and visible area handed down by value, so what a parent sets reaches its subtree but not
 * its siblings. Each canvas, and the overlay as a whole, is painted between its own begin and end.
 */
#include "engine/ui/UiDrawing.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImmediateList.h"
#include "engine/ui/UiPainter.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float PressedShade = 0.75f;
/// Anything fainter changes no pixel.
constexpr float MinAlpha = 1.0f / 512;

constexpr TextLayout::Style OverlayStyle{Font::Sans, 16, Color::white};
constexpr Color OverlayControl = Color::hex(0x303844, 0.9f), OverlayControlLit = Color::hex(0x4f8fd0);
constexpr float OverlayCornerRadius = 5, ToggleBoxSize = 22, ToggleLabelIndent = 32;

// Optional because its members need a graphics context: it must not be made before there is one,
// nor outlive it.
std::optional<UiPainter> openPainter;

UiPainter& beginPainting() {
    if (!openPainter) openPainter.emplace();
    openPainter->begin();
    return *openPainter;
}

Rect overlap(Rect a, Rect b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    // Rectangles that lie apart give a size of zero, never a negative one.
    return {x, y, std::max(std::min(a.max().x, b.max().x) - x, 0.0f),
            std::max(std::min(a.max().y, b.max().y) - y, 0.0f)};
}

template <class T>
const T* running(const SceneObject& object) {
    const T* component = object.get<T>();
    return component && component->running() ? component : nullptr;
}

/// Text may spill over its rectangle, so only what lies wholly beside the visible area is left out.
bool mayShow(const UiRect& rect, Rect visible) {
    const Rect box = rect.screenRect();
    return box.x <= visible.max().x && box.max().x >= visible.x && box.y <= visible.max().y && box.max().y >= visible.y;
}

void paintGraphics(UiPainter& painter, const UiRect& rect, Color tint) {
    const UiPainter::Place place{rect.rect(), rect.object().localToWorld(), tint};
    for (const Component* component : rect.object().components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component);
        if (!graphic || !graphic->running() || graphic->color.a * tint.a < MinAlpha) continue;
        if (const auto* image = dynamic_cast<const Image*>(graphic)) painter.paint(*image, place);
        if (const auto* text = dynamic_cast<const Text*>(graphic)) painter.paint(*text, place);
    }
}

// An object is painted before its children, and these in their order, so later ones cover earlier
// ones. Groups multiply: an alpha of 0.5 inside another 0.5 leaves 0.25.
void paintTree(UiPainter& painter, const SceneObject& object, Color tint, Rect visible) {
    if (!object.active()) return;
    if (const auto* group = running<CanvasGroup>(object)) tint.a *= group->alpha;
    // Leaves out the whole subtree, since alpha is only multiplied further down.
    if (tint.a < MinAlpha) return;
    if (const auto* control = running<Control>(object); control && control->isPressed())
        tint = tint.shaded(PressedShade);

    const UiRect* rect = object.get<UiRect>();
    // Only the object's own graphics are skipped here. Its children are still visited, as they may
    // lie outside its rectangle.
    if (rect && mayShow(*rect, visible)) paintGraphics(painter, *rect, tint);

    const bool clips = rect && running<ClipRect>(object);
    // Cut with the area that already holds, so that an inner clip cannot show more than an outer
    // one.
    const Rect inner = clips ? overlap(visible, rect->screenRect()) : visible;
    if (clips) painter.clipTo(inner);
    for (const SceneObject* child : object.children()) paintTree(painter, *child, tint, inner);
    // The siblings that follow are painted under the outer clip again.
    if (clips) painter.clipTo(visible);
}

void paintOverlayItem(UiPainter& painter, const ImmediateItem& item) {
    Rect rect = item.rect;
    // Items count y from the top, the painter from the bottom: on a screen 1080 high, an item at
    // 10 with a height of 30 gets its lower edge at 1040.
    rect.y = Screen::size().y - rect.max().y;

    Image box(item.isLit ? OverlayControlLit : OverlayControl);
    box.cornerRadius = OverlayCornerRadius;
    if (item.kind == ImmediateItem::Kind::Button) painter.paint(box, {rect});
    if (item.kind == ImmediateItem::Kind::Toggle) {
        painter.paint(box, {{rect.x, rect.center().y - ToggleBoxSize / 2, ToggleBoxSize, ToggleBoxSize}});
        // Moves the label clear of the box, while its right edge stays where it was.
        rect.x += ToggleLabelIndent;
        rect.width -= ToggleLabelIndent;
    }
    painter.paintRichText(item.text, OverlayStyle, item.alignment, {rect});
}

} // namespace

void UiDrawing::drawCanvases(const Camera* camera) {
    // The window may have changed its size since the last step.
    Canvas::refreshAll();
    for (const Canvas* canvas : Canvas::all()) {
        const Camera* own = canvas->camera;
        // A camera that is not running counts as none, so its canvases are drawn by the call with
        // a null camera.
        if ((own && own->running() ? own : nullptr) != camera) continue;
        UiPainter& painter = beginPainting();
        paintTree(painter, canvas->object(), Color::white, {0, 0, Screen::size().x, Screen::size().y});
        painter.end();
    }
}

void UiDrawing::drawImmediatePass() {
    if (immediateItems().empty()) return;
    UiPainter& painter = beginPainting();
    for (const ImmediateItem& item : immediateItems()) paintOverlayItem(painter, item);
    painter.end();
}

void UiDrawing::close() {
    // A later drawing would make a new painter, with an empty atlas.
    openPainter.reset();
}

} // namespace engine
