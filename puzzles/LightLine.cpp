#include "puzzles/LightLine.h"

#include "core/CameraControls.h"
#include "core/LevelData.h"
#include "engine/render/Renderer.h"

namespace tolvane {
namespace {

constexpr Color Glow = Color::hex(0x7ff0ea);

} // namespace

SceneObject& drawLightLine(std::string name, Vec3 from, Vec3 to, float width) {
    static const MaterialPtr material =
        std::make_shared<Material>(Material{.name = "LaserPuzzle", .shader = Shader::Blended, .color = Glow});

    // Under the level root it is hidden with the level while a hint plays.
    SceneObject& object = CameraControls::levelContainer->object().addChild(std::move(name));
    LineRenderer& line = object.add<LineRenderer>(material);
    line.points = {from, to};
    line.startWidth = line.endWidth = width;
    return object;
}

} // namespace tolvane
