// A small scene of the engine alone, to see in a window what it draws: lit shapes with their shadows, a line,
// particles, text and a button that counts its clicks.
//
//     engine-sample [--offscreen] [--frames N] [--shot FILE.png]

#include "engine/io/Files.h"
#include "engine/io/Picture.h"
#include "engine/platform/Loop.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace engine {
namespace {

constexpr int Width = 540, Height = 960;

// Position, rotation and scale are relative to the parent, so a shape follows when its parent is
// moved, turned or scaled. Each shape gets a material of its own, and recolouring one leaves the
// others alone.
MeshRenderer& addShape(SceneObject& parent, const MeshPtr& mesh, Vec3 position, Vec3 scale, Color color,
                       Quat rotation = {}) {
    SceneObject& object = parent.addChild();
    object.setLocalPosition(position);
    object.setLocalRotation(rotation);
    object.setLocalScale(scale);
    return object.add<MeshRenderer>(mesh, std::make_shared<Material>(Material{.color = color}));
}

/// A cube of side 1 made of six squares, each facing out.
SceneObject& addCube(Vec3 position, float side, Color color) {
    SceneObject& cube = SceneObject::create("Cube");
    cube.setPosition(position);
    cube.setRotation(Quat::euler(0, 35, 0));
    cube.setLocalScale(Vec3::one * side);
    // A square faces backwards, along -z, so each face is turned to look out of the cube.
    const struct {
        Vec3 out;
        Quat turn;
    } faces[] = {
        {{0, 0, -1}, Quat::euler(0, 0, 0)},  {{0, 0, 1}, Quat::euler(0, 180, 0)}, {{1, 0, 0}, Quat::euler(0, -90, 0)},
        {{-1, 0, 0}, Quat::euler(0, 90, 0)}, {{0, 1, 0}, Quat::euler(90, 0, 0)},  {{0, -1, 0}, Quat::euler(-90, 0, 0)},
    };
    // The squares have side 1 and sit half a unit from the centre, so their edges meet. The scale
    // of the parent then brings both to size: with side 2.5 a face lies 1.25 out.
    for (const auto& face : faces) addShape(cube, Mesh::quad(), face.out * 0.5f, Vec3::one, color, face.turn);
    return cube;
}

void buildSampleScene() {
    // Settings left by an earlier scene would otherwise carry over into this one.
    Environment::current() = {};
    Camera& camera = SceneObject::create("Camera").add<Camera>();
    camera.background = Camera::Background::Sky;
    camera.fieldOfView = 60;
    camera.object().setPosition({0, 6, -14});
    // Tilted 18 degrees down from a height of 6, the line of sight is about 1.5 above the ground
    // when it passes the origin, 14 units ahead, which keeps the shapes near the middle of the
    // picture.
    camera.object().setRotation(Quat::euler(18, 0, 0));

    SceneObject& ground = SceneObject::create("Ground");
    addShape(ground, Mesh::quad(), {}, Vec3::one * 40, {0.45f, 0.62f, 0.4f}, Quat::euler(90, 0, 0));
    SceneObject& ball = SceneObject::create("Ball");
    addShape(ball, Mesh::sphere(), {-2.5f, 1.5f, 2}, Vec3::one * 3, {0.9f, 0.55f, 0.2f});
    // The centre is half a side above the ground, so the cube stands on it.
    addCube({2.5f, 1.25f, 3}, 2.5f, {0.35f, 0.5f, 0.85f});

    // Unlit and without fog, the line shows its own colours whatever the light and the distance.
    auto& line = SceneObject::create("Line").add<LineRenderer>(
        std::make_shared<Material>(Material{.shader = Shader::Unlit, .fog = 0}));
    line.points = {{-5, 4.5f, 4}, {0, 6, 4}, {5, 4.5f, 4}};
    line.startWidth = line.endWidth = 0.15f;
    line.startColor = {1, 0.2f, 0.2f};
    line.endColor = {1, 0.9f, 0.2f};

    SceneObject& sparks = SceneObject::create("Sparks");
    sparks.setPosition({0, 2, 0});
    // At 30 a second and 1.5 seconds each, about 45 sparks are alive at a time. The end colour has
    // alpha 0, so they fade out instead of vanishing at once.
    sparks.add<ParticleSystem>(ParticleSettings{.rate = 30,
                                                .lifetime = 1.5f,
                                                .area = {0.5f, 0.1f, 0.5f},
                                                .velocity = {0, 2.5f, 0},
                                                .scatter = 1,
                                                .startSize = 0.35f,
                                                .endSize = 0.1f,
                                                .startColor = {1, 1, 0.6f},
                                                .endColor = {1, 0.5f, 0.1f, 0},
                                                .additive = true});

    SceneObject& canvas = Canvas::create("Canvas").object();
    // Stretched along the top edge: 40 in from either side, and from 60 to 260 below the top, so
    // the width follows the canvas. The last character of the text is in Unicode's private use
    // area and needs a font that has a glyph for it.
    Text& title = addUiChild(canvas, "Title")
                      .setAnchors({0, 1}, {1, 1})
                      .setOffsets({40, -260}, {-40, -60})
                      .object()
                      .add<Text>("Lit shapes, a line, sparks — and a button \uf005", 64, Color::white);
    title.shadow = Color::black.withAlpha(0.6f);

    SceneObject& button = addUiChild(canvas, "Button").pin({0.5f, 0}, {0, 120}, {440, 150}).object();
    button.add<Image>(Color{0.95f, 0.7f, 0.25f}).cornerRadius = 40;
    Text& label = addUiChild(button, "Label").object().add<Text>("Clicked 0 times", 54, Color{0.15f, 0.1f, 0.05f});
    // The count lives in the closure, which has to be mutable to change it. The label is held by
    // reference and must last as long as the button, which it does as the button's child.
    button.add<Button>(
        [&label, clicks = 0]() mutable { label.text = "Clicked " + std::to_string(++clicks) + " times"; });
}

/// Quits after so many steps, leaving a picture of the last one.
class Ending : public Component {
public:
    Ending(int steps, std::string shot) : stepsLeft(steps), shot(std::move(shot)) {}

    void onLateFrame() override {
        // The count goes down before the test, so a value of 1 ends the program on the first
        // frame.
        if (--stepsLeft > 0) return;
        // A picture that cannot be written is reported, but the program still quits.
        if (!shot.empty() && !Files::replace(shot, Graphics::captureFrame().encodePng()))
            std::fprintf(stderr, "engine-sample: cannot write %s\n", shot.c_str());
        Loop::requestQuit();
        // More frames may come before the loop stops, and the large count keeps them from writing
        // the picture again.
        stepsLeft = 1 << 30;
    }

private:
    int stepsLeft;
    std::string shot;
};

// Returns the exit code: 2 for an unknown option or one that lacks its value, otherwise 0 once the
// window's loop has ended. A value for --frames that is not a number reads as 0, which sets no
// limit.
int run(int argc, char** argv) {
    bool offscreen = false;
    int frames = 0;
    std::string shot;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--offscreen")
            offscreen = true;
        else if (argument == "--frames" && i + 1 < argc)
            frames = std::atoi(argv[++i]);
        else if (argument == "--shot" && i + 1 < argc)
            shot = argv[++i];
        else {
            std::fprintf(stderr, "Usage: engine-sample [--offscreen] [--frames N] [--shot FILE.png]\n");
            return 2;
        }
    }
    Window window("Engine sample", Width, Height, offscreen ? Window::Kind::Offscreen : Window::Kind::Desktop);
    Scenes::define("Sample", buildSampleScene);
    Scenes::load("Sample");
    // Carries out the load now, so the scene is in place before the Ending object joins it.
    Loop::applyLoads();
    if (frames > 0 || !shot.empty()) {
        SceneObject& ending = SceneObject::create("Ending");
        ending.keepAcrossScenes();
        // With --shot alone the picture is taken after 60 frames. With neither option no Ending is
        // made, and the sample runs until something else closes it.
        ending.add<Ending>(frames > 0 ? frames : 60, shot);
    }
    window.run();
    return 0;
}

} // namespace
} // namespace engine

int main(int argc, char** argv) {
    // Errors thrown while the sample starts or runs end in a message and exit code 1, apart from
    // the 2 for wrong usage.
    try {
        return engine::run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "engine-sample: %s\n", error.what());
        return 1;
    }
}
