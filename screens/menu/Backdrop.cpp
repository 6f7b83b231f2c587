#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "puzzles/behaviours/LightRotation.h"
#include "scenery/Effects.h"
#include "scenery/Themes.h"
#include "scenery/props/Fixtures.h"
#include "scenery/shapes/Solids.h"
#include "screens/menu/MenuParts.h"

namespace tolvane {
namespace {

using namespace solids;

constexpr float WaterLevel = -3;
constexpr Vec3 Eye{0, 9, -64};
constexpr Vec3 StepFoot{0, -2.6f, -11};

Theme twilight() {
    Theme look = themes::dusk;
    look.zenith = Color::hex(0x1a2450);
    look.horizon = Color::hex(0xf0a890);
    look.ground = Color::hex(0x5a8a80);
    look.stone = Color::hex(0xe8d8cc);
    look.trim = Color::hex(0x66688f);
    look.water = Color::hex(0x2c4478);
    look.blossom = Color::hex(0xf6c0c4);
    look.sun = {0.6f, 0.42f, 0.32f};
    look.skyLight = {0.48f, 0.52f, 0.74f};
    look.fogDensity = 0.0007f;
    look.clouds = 0.2f;
    look.stars = 0.9f;
    return look;
}

SceneObject& addShape(std::string name, const Shape& shape, Vec3 position = {}, SceneObject* parent = nullptr) {
    SceneObject& object = SceneObject::create(std::move(name), parent);
    object.setPosition(position);
    shape.attachTo(object);
    return object;
}

void addLandscape() {
    addShape("Lake", box({5000, 0.1f, 5000}, {theme().water, Surface::Water}, 0), {0, WaterLevel, 0});
}

void addPortal() {
    addShape("Portal", props::portalGate() + props::portalEnergy().at(props::PortalCentre));
}

// The step hides the button until it rises, and carries a leaf for each one found.
void addSecret() {
    constexpr Vec3 StepSize{11, 3, 4};
    SceneObject& step = addShape("portalStepMover", block(StepSize, theme().stone), StepFoot);
    const Shape leaf = plate({{0, -1}, {-0.55f, -0.2f}, {-0.4f, 0.45f}, {0, 1}, {0.4f, 0.45f}, {0.55f, -0.2f}}, 0.1f,
                             shining(Energy), 0).rolled(30);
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

void buildMenuBackdrop(Menu& menu) {
    twilight().apply();
    addLandscape();
    addPortal();
    addSecret();
    menu.cameras = {&addCamera("PortalCamera"), &addCamera("SceneCamera")};
    menu.cameras[1]->tag = "MainCamera";
    SceneObject::create("Listener").add<AudioListener>();
}

} // namespace tolvane
