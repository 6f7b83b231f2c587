/*
 * Builds the camera object that a level scene needs, with the level controller on it and the
 * screen quad, the item camera and two groups of slots as its children. buildControllerRig stores
 * these in the controller's connector fields, which CameraControls::onCreate copies into static
 * state, so they have to be filled before that callback runs.
 */
#include "core/ControllerRig.h"

#include "core/CameraControls.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"

namespace tolvane {
namespace {

// With these the screen is about seven pointer units wide.
constexpr float ScreenQuadDistance = 7, ScreenQuadScale = 40;
/// A pointer point is a point of the quad in its own units times this.
constexpr float PointerUnitsPerQuad = 40;
/// The interface is drawn between the two.
constexpr int SceneOrder = 0, ItemOrder = 2;

SceneObject& addScreenQuad(SceneObject& rig) {
    SceneObject& quad = rig.addChild("ScreenQuad");
    quad.layer = layerNamed("ScreenQuad");
    quad.setLocalPosition(Vec3::forward * ScreenQuadDistance);
    quad.setLocalScale(Vec3::one * ScreenQuadScale);
    return quad;
}

SceneObject& addItemCamera(SceneObject& rig) {
    SceneObject& object = rig.addChild("ItemCamera");
    Camera& camera = object.add<Camera>();
    camera.layers = layerMask("Item", "Note");
    camera.order = ItemOrder;
    // Drawn after the scene and the interface, this camera must keep their picture, or the items
    // would stand on an empty background.
    camera.background = Camera::Background::Keep;
    return object;
}

SceneObject& addSlots(SceneObject& rig, std::string name, CameraControls::SlotAnchors& anchors) {
    SceneObject& group = rig.addChild(std::move(name));
    for (std::size_t slot = 0; slot < anchors.size(); ++slot) {
        anchors[slot] = &group.addChild("Slot" + std::to_string(slot));
        anchors[slot]->layer = layerNamed("ItemSlot");
        // Every slot starts at the same point, at the quad's distance; nothing here spreads them
        // out.
        anchors[slot]->setLocalPosition(Vec3::forward * ScreenQuadDistance);
    }
    return group;
}

} // namespace

CameraControls& buildControllerRig() {
    SceneObject& rig = SceneObject::create(std::string(ControllerRigName));
    rig.tag = "MainCamera";
    Camera& camera = rig.add<Camera>();
    // The mask is inverted, so a new layer is seen by this camera unless it is named here. Items
    // and notes are left to the item camera.
    camera.layers = ~layerMask("Item", "Note", "Secret", "ScreenQuad", "ItemSlot");
    camera.order = SceneOrder;
    rig.add<AudioListener>();

    CameraControls& controls = rig.add<CameraControls>();
    controls.screenQuadConnector = &addScreenQuad(rig);
    controls.itemCameraConnector = &addItemCamera(rig);
    controls.itemsGameConnector = &addSlots(rig, "ItemsGame", controls.inventorySlotsConnector);
    controls.itemsWalkthroughConnector =
        &addSlots(rig, "ItemsWalkthrough", controls.inventorySlotsConnectorWalkthrough);
    return controls;
}

// Grows in proportion to the depth: 1 at the quad's own distance of 7, and 2 at 14. The scale and
// the units per quad cancel out only while they are equal.
float worldUnitsPerPointerUnit(float depth) {
    return depth / ScreenQuadDistance * ScreenQuadScale / PointerUnitsPerQuad;
}

} // namespace tolvane
