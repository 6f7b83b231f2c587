/*
 * Draws debugging helpers over a running level: a paged grid of live views from the level's camera
 * elements, a column of item buttons, and coloured markers on what can be touched from the current
 * camera. Flags read in the immediate pass switch the grid and the buttons, while the markers come
 * and go by direct calls. The objects made for the grid and the markers are kept in one shared
 * record, through which a later pass or call destroys them.
 */
#include "core/LevelBase.h"
#include "core/controller/Steps.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Immediate.h"
#include "shell/EngineUtils.h"

#include <cctype>
#include <fmt/format.h>

namespace tolvane {

using namespace controller;

namespace {

constexpr int GridSide = 5;
constexpr int ViewsPerPage = GridSide * GridSide - 1; ///< The last cell turns the page.
constexpr int PickerOrder = 10;
constexpr float JumpSpeed = 1000;
constexpr float LabelMargin = 10, OutlineWidth = 2;
constexpr int PageLabelSize = 20, ViewLabelSize = 12;

constexpr Rect FirstItemButton{10, 10, 200, 20};

constexpr float ShellGrowth = 0.01f;
constexpr float NearestBall = 5, BallSize = 2;

// The element list is filled only when the picker opens. The scroll offset outlives a closing, so
// reopening returns to the same page.
struct Aids {
    Ref<SceneObject> debugCameraContainer;
    ElementList debugCameraElements;
    int debugScrollOffset = 0;
    std::vector<Ref<SceneObject>> clonedObjects;
} aids;

/// Whether the region was clicked, which takes the click.
bool area(Rect region) {
    if (!Immediate::hasRelease() || !region.contains(Immediate::pointer())) return false;
    // Taking the release keeps a later region in the same pass from answering the same click.
    Immediate::consumeRelease();
    return true;
}

/// Bold and white, with a black outline, in the middle of a cell.
void label(Rect cell, std::string_view text, int size) {
    const auto draw = [&](Vec2 offset, std::string_view color) {
        const Rect rect{cell.x + LabelMargin + offset.x, cell.y + offset.y, cell.width - 2 * LabelMargin, cell.height};
        Immediate::label(rect, fmt::format("<b><color={}><size={}>{}</size></color></b>", color, size, text),
                         Alignment::MiddleCenter);
    };
    // The white copy must come last, so that it covers the four shifted black ones and leaves only
    // their rim visible.
    for (const Vec2 side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) draw(side * OutlineWidth, "black");
    draw({}, "white");
}

/// "Hut.camSliderCinema" reads "Slider Cinema".
std::string titleOf(std::string_view path) {
    constexpr std::string_view prefix = "cam";
    std::string title;
    // The name must contain the prefix, which openPicker ensures by listing only such elements.
    // The first letter gets no space before it.
    for (const char letter : path.substr(path.find(prefix) + prefix.size())) {
        if (std::isupper(static_cast<unsigned char>(letter)) && !title.empty()) title += ' ';
        title += letter;
    }
    return title;
}

/// In shares of the screen, from its upper left corner.
Rect cellOf(int index) {
    constexpr float side = 1.0f / GridSide;
    // Index 7 falls in column 2 of row 1, so its cell starts at 0.4, 0.2 and measures 0.2 each
    // way.
    return {float(index % GridSide) * side, float(index / GridSide) * side, side, side};
}

Rect inPixels(Rect cell) {
    const Vec2 screen = Screen::size();
    return {cell.x * screen.x, cell.y * screen.y, cell.width * screen.x, cell.height * screen.y};
}

void openPicker() {
    aids.debugCameraElements.clear();
    for (Element* element : Controls::registeredElements())
        if (element->name.starts_with("cam") || element->name.find(".cam") != std::string::npos)
            aids.debugCameraElements.push_back(element);

    aids.debugCameraContainer = &SceneObject::create("DebugCameras");
    for (int index = 0; index < ViewsPerPage; ++index) {
        SceneObject& viewer = aids.debugCameraContainer->addChild("DebugCamera");
        // Viewers start switched off, and showPicker turns on those that have an element to show
        // on the current page.
        viewer.setActive(false);
        Camera& camera = viewer.add<Camera>();
        camera.layers = Controls::mainCamera->layers;
        camera.order = PickerOrder;
        camera.viewport = cellOf(index);
        // Cells count down from the top but viewports count up from the bottom: a cell at 0.2 with
        // height 0.2 gets 1 - 0.2 - 0.2 = 0.6.
        camera.viewport.y = 1 - camera.viewport.y - camera.viewport.height;
    }
}

/// Returns the view that was clicked, if any.
Element* showPicker() {
    if (!aids.debugCameraContainer) openPicker();
    const int count = int(aids.debugCameraElements.size());
    // Rounds up, so 30 views make (30 + 23) / 24 = 2 pages. At least one page is kept because the
    // count is a divisor below, even when no view was found.
    const int pages = std::max(1, (count + ViewsPerPage - 1) / ViewsPerPage);
    // The offset only grows and is wrapped here: with 2 pages an offset of 3 gives page 1, which
    // starts at view 24.
    const int first = aids.debugScrollOffset % pages * ViewsPerPage;

    for (int index = 0; index < ViewsPerPage; ++index) {
        SceneObject* viewer = aids.debugCameraContainer->children()[index];
        setShown(viewer, first + index < count);
        if (!viewer->active()) continue;

        Element* view = aids.debugCameraElements[first + index];
        const Rect cell = inPixels(cellOf(index));
        viewer->setPose(poseOf(view));
        if (cell.contains(Immediate::pointer())) label(cell, titleOf(view->name), ViewLabelSize);
        if (area(cell)) return view;
    }
    const Rect pageButton = inPixels(cellOf(ViewsPerPage));
    label(pageButton, "->", PageLabelSize);
    if (area(pageButton)) ++aids.debugScrollOffset;
    return nullptr;
}

void showItemButtons() {
    for (int item = 0; item < std::ssize(LevelBase::items); ++item) {
        const Rect button = EngineUtils::moveRect(FirstItemButton, 0, FirstItemButton.height * float(item));
        if (Immediate::button(button, LevelBase::items[item])) Controls::takeItem(item, false);
    }
}

const MaterialPtr& fakeFocusMaterial() {
    static const MaterialPtr material = [] {
        Material marking;
        marking.name = "FakeFocus";
        marking.shader = Shader::Blended;
        marking.color = {1, 0.1f, 0.7f, 0.6f};
        return std::make_shared<const Material>(marking);
    }();
    return material;
}

/// A slightly larger shell around a mesh, or a ball at an unseen target that is not right at the eye.
SceneObject* makeMarker(const SceneObject& object) {
    if (object.get<MeshRenderer>()) {
        // The clone shares the parent of the original, so its local pose puts it in the same
        // place. Every material slot is then replaced, or parts of the shell would look like the
        // object itself.
        SceneObject& shell = object.clone(object.parent());
        shell.setLocalScale(object.localScale() + Vec3::one * ShellGrowth);
        MeshRenderer& renderer = *shell.get<MeshRenderer>();
        for (int i = 0; i < renderer.materialCount(); ++i) renderer.setMaterial(fakeFocusMaterial(), i);
        return &shell;
    }
    if (distance(object.position(), Controls::mainCamera->object().position()) <= NearestBall) return nullptr;
    SceneObject& ball = SceneObject::create("Sphere");
    ball.setPosition(object.position());
    ball.setLocalScale(Vec3::one * BallSize);
    ball.add<MeshRenderer>(Mesh::sphere(), fakeFocusMaterial());
    return &ball;
}

} // namespace

void controller::resetDebugAids() {
    // Forgets the objects without destroying them, and returns the picker to its first page.
    aids = {};
}

void CameraControls::onImmediatePass() {
    if (drawDebugLevelSelect) {
        if (Element* picked = showPicker()) {
            pushCamera(picked, nullptr, JumpSpeed);
            drawDebugLevelSelect = false;
        }
    } else if (aids.debugCameraContainer) {
        // Runs in the first pass after the picker is switched off, including after a pick, which
        // only clears the flag. The next opening builds its viewers and element list anew.
        aids.debugCameraContainer->destroy();
    }
    if (drawDebugItems) showItemButtons();
}

void CameraControls::FakeFocusAllObjects() {
    // Old markers go first, so that repeated calls don't pile shells on one another. This happens
    // even when there is no current camera to mark for.
    DeleteFakeFocusedObjects();
    const Element* camera = getCurrentCamera();
    if (!camera) return;
    for (const Element* element : registeredElements())
        if (isTouchableFrom(*element, *camera))
            if (SceneObject* marker = makeMarker(*element->gameObject)) aids.clonedObjects.push_back(marker);
}

void CameraControls::DeleteFakeFocusedObjects() {
    for (SceneObject* marker : aids.clonedObjects)
        if (marker) marker->destroy();
    aids.clonedObjects.clear();
}

} // namespace tolvane
