#include "levels/episode4/125/Scene125.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "levels/episode4/125/Level125.h"
#include "scenery/Scene.h"

// The isles under the volcano, laid out by the files of their places.
namespace tolvane {
namespace {

using namespace engine;

/// A rectangle that shows a picture whole, lower left at the lower left, facing along -z.
MeshPtr pictureMesh(Vec2 size) {
    std::vector<Vertex> vertices;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
        vertices.push_back({{(corner.x - 0.5f) * size.x, (corner.y - 0.5f) * size.y, 0},
                            Vec3::back,
                            Color32::from(Color::white),
                            PackedUv(corner.x, corner.y)});
    return std::make_shared<const Mesh>(std::move(vertices), std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2});
}

/// The telescope's camera draws into a picture, which the frame beside it shows: the level carries the camera's
/// settings, picture and all, over to its own element.
void showTelescopePicture(Scene& scene) {
    SceneObject& viewer = scene["TelescopeViewerCamera"].object();
    Camera& camera = viewer.add<Camera>();
    camera.fieldOfView = volcano125::TelescopeFieldOfView;
    camera.targetTexture = Texture::drawnInto(volcano125::PictureWidth, volcano125::PictureHeight);
    SceneObject& picture = scene["TelescopePicture"].object();
    Material material{.shader = Shader::Unlit, .fog = 0};
    material.texture = camera.targetTexture;
    picture.add<MeshRenderer>(pictureMesh(volcano125::PictureSize / picture.worldScale().x),
                              std::make_shared<Material>(material));
}

} // namespace

template <>
void buildLevelScene<125>() {
    Scene scene(125, Level125::bindings, Level125::zooms, volcano125::underTheAsh());
    volcano125::buildPlace(scene);
    scene.finish();
    showTelescopePicture(scene);
}

} // namespace tolvane
