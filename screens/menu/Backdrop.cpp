/*
 * Builds the world behind the menu in the look of the current episode. The palette is applied
 * before anything is placed, because shapes such as the stone step read `theme()` while they are
 * being built. The episode's place comes next, then the portal and, where the look asks for it,
 * the step with its hidden button. Two cameras and a listener complete the scene, and the result
 * tells the caller whether the leaf secret was built.
 */
#include "screens/menu/Backdrop.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "puzzles/behaviours/LightRotation.h"
#include "scenery/props/Fixtures.h"
#include "scenery/shapes/Solids.h"
#include "screens/menu/MenuParts.h"

namespace tolvane {

using namespace solids;

namespace backdrop {

SceneObject& addShape(std::string name, const Shape& shape, Vec3 position, SceneObject* parent) {
    SceneObject& object = SceneObject::create(std::move(name), parent);
    object.setPosition(position);
    shape.attachTo(object);
    return object;
}

} // namespace backdrop

namespace {

using namespace backdrop;

void addPortal() {
    addShape("Portal", props::portalGate() + props::portalEnergy().at(props::PortalCentre));
    addShape("Swirl", props::portalSwirl(), props::PortalCentre - Vec3{0, 0, 0.3f}).add<LightRotation>();
}

// The step hides the button until it rises, and carries a leaf for each one found.
void addLeafSecret() {
    constexpr Vec3 StepSize{11, 3, 4};
    SceneObject& step = addShape("portalStepMover", block(StepSize, theme().stone), StepFoot);
    const Shape leaf = plate({{0, -1}, {-0.55f, -0.2f}, {-0.4f, 0.45f}, {0, 1}, {0.4f, 0.45f}, {0.55f, -0.2f}}, 0.1f,
                             shining(Energy), 0)
                           .rolled(30);
    // The leaves stand at x -2.8, 0 and 2.8 on the step's front, at z -11 - 2 = -13. As children
    // of the step they rise with it.
    for (int i = 0; i < 3; ++i)
        addShape("SSSymbol_" + std::to_string(i + 1), leaf,
                 StepFoot + Vec3{2.8f * float(i - 1), StepSize.y / 2, -StepSize.z / 2}, &step);

    // The button slides a hundredth of a unit along its parent's x axis, which this makes one unit away from the eye.
    constexpr float MountScale = 100;
    const Vec3 place = StepFoot + Vec3{0, StepSize.y / 2, 0.6f};
    addShape("ButtonSocket", plate(4, 2.7f, 1.2f, theme().panel), place + Vec3{0, 0, 1.2f});
    SceneObject& mount = SceneObject::create("ButtonMount");
    mount.setPose({place, Quat::fromTo(Vec3::right, Vec3::forward)});
    mount.setLocalScale(Vec3::one * MountScale);
    // The mount's turn and scale are meant for the slide alone. The button therefore resets its
    // rotation and takes a scale of 1/100, which with the mount's 100 gives its true size again.
    SceneObject& button = addShape("SupaSecretButton", disc(1.1f, 1.1f, shining(Accent)), place, &mount);
    button.setRotation({});
    button.setLocalScale(Vec3::one / MountScale);
    button.add<BoxCollider>(Vec3{5, 4, 2});
}

SceneObject& addCamera(std::string name) {
    SceneObject& object = SceneObject::create(std::move(name));
    object.setPose({Eye, Quat::lookRotation(props::PortalCentre - Eye)});
    object.add<Camera>();
    return object;
}

} // namespace

bool buildMenuBackdrop(Menu& menu) {
    constexpr Look (*Looks[])() = {backdrop::episode1, backdrop::episode2, backdrop::episode3,
                                   backdrop::episode4, backdrop::episode5, backdrop::episode6};
    // `episodeIndex` counts from 0 and must stay below 6, the length of the table.
    const Look look = Looks[Menu::episodeIndex]();
    look.palette.apply();
    look.place();
    addPortal();
    if (look.hidesTheLeafSecret) addLeafSecret();
    menu.cameras = {&addCamera("PortalCamera"), &addCamera("SceneCamera")};
    menu.cameras[1]->tag = "MainCamera";
    SceneObject::create("Listener").add<AudioListener>();
    return look.hidesTheLeafSecret;
}

} // namespace tolvane
