/*
 * Keeps the enabled canvases in one list, fits each to the screen and hands them out in drawing
 * order. Enabling a canvas adds it and lays it out; refreshAll then repeats the layout for a
 * changed screen. The list is sorted in place when it is asked for, so a new order or camera
 * counts from the next call.
 */
#include "engine/ui/Canvas.h"

#include "engine/math/Functions.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <climits>

namespace engine {
namespace {

std::vector<Canvas*> runningCanvases;

std::pair<int, int> drawingRank(const Canvas* canvas) {
    const Camera* camera = canvas->camera;
    // INT_MAX puts a canvas without a running camera after the others.
    return {camera && camera->running() ? camera->order : INT_MAX, canvas->order};
}

} // namespace

Canvas& Canvas::create(std::string name, Vec2 referenceSize) {
    SceneObject& root = SceneObject::create(std::move(name));
    root.add<UiRect>();
    Canvas& canvas = root.add<Canvas>();
    canvas.referenceSize = referenceSize;
    canvas.refresh();
    return canvas;
}

void Canvas::refreshAll() {
    for (Canvas* canvas : runningCanvases) canvas->refresh();
}

std::span<Canvas* const> Canvas::all() {
    // An insertion sort: it keeps the order of equals without allocating, and the list is nearly always sorted.
    const auto drawnEarlier = [](const Canvas* a, const Canvas* b) { return drawingRank(a) < drawingRank(b); };
    for (auto next = runningCanvases.begin(); next != runningCanvases.end(); ++next)
        std::rotate(std::upper_bound(runningCanvases.begin(), next, *next, drawnEarlier), next, next + 1);
    return runningCanvases;
}

float Canvas::scaleFactor() const {
    const float byWidth = Screen::size().x / referenceSize.x;
    const float byHeight = Screen::size().y / referenceSize.y;
    // On a 1080 by 2400 screen the default reference gives 1 by width and 1.25 by height. A
    // matchHeight of 0.5 makes that 1.25 to the power 0.5, about 1.12; fitInside takes 1.
    return fitInside ? std::min(byWidth, byHeight) : byWidth * maths::pow(byHeight / byWidth, matchHeight);
}

void Canvas::onEnable() {
    runningCanvases.push_back(this);
    refresh();
}

void Canvas::onDisable() {
    std::erase(runningCanvases, this);
}

void Canvas::refresh() {
    UiRect* rect = object().get<UiRect>();
    const float scale = scaleFactor();
    const Vec2 size = Screen::size() / scale;
    // Equal size and scale mean an unchanged screen, so the position needs no check.
    if (!rect || (rect->sizeDelta() == size && object().localScale().x == scale)) return;
    object().setLocalScale(Vec3::one * scale);
    rect->setSizeDelta(size).setAnchoredPosition(Screen::size() / 2);
}

} // namespace engine
