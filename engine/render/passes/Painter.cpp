#include "engine/render/passes/Painter.h"

#include "engine/render/Renderer.h"
#include "engine/render/Sight.h"
#include "engine/render/passes/GpuMesh.h"

#include <algorithm>

namespace engine {
namespace {

/// What is drawn over the scene looks the same in every level: lit from over the viewer's shoulder, in clear air.
Environment studioLight(Quat viewer) {
    return {
        .sunDirection = viewer * Vec3{-0.4f, 0.55f, -0.75f},
        .sunColor = {0.56f, 0.53f, 0.46f},
        .skyLight = {0.6f, 0.62f, 0.68f},
        .groundLight = {0.42f, 0.4f, 0.42f},
        .fogDensity = 0,
    };
}

void setOpaqueState() {
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// How many clusters the renderer's parts are drawn in, or a little more. A mesh not yet uploaded is not cut into them
/// yet; most of its clusters then hold more than half of the most that one may.
std::size_t clustersAtMost(const MeshRenderer& renderer) {
    if (!renderer.mesh) return 0;
    const auto* uploaded = static_cast<const GpuMesh*>(renderer.mesh->gpuBuffers.get());
    std::size_t count = 0;
    for (int part = 0; part < renderer.partCount(); ++part) {
        if (uploaded && uploaded->vertices.exists())
            count += uploaded->clusters(std::size_t(part)).size();
        else
            count += renderer.mesh->parts()[std::size_t(part)].count / 3 / (GpuMesh::MaxClusterTriangles / 2) + 1;
    }
    return count;
}

} // namespace

void Painter::Area::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(x, y, width, height);
}

void Painter::Area::clear(GLbitfield buffers, Color color) const {
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(buffers);
    glDisable(GL_SCISSOR_TEST);
}

void Painter::paint(const Camera& camera, const Area& area, int shadowSide) {
    if (area.width <= 0 || area.height <= 0) return;
    const Frustum view(camera, float(area.width) / float(area.height));
    const bool isOverlay = camera.background == Camera::Background::Keep;
    setOpaqueState();
    list.collect(view, camera.layers);
    if (isOverlay && list.empty()) return;

    const bool withShadows = !isOverlay && !list.empty() && Environment::current().shadowStrength > 0;
    // A camera that draws a picture stands elsewhere than the player: sharing one set of cascades, each would have
    // them placed anew around its own eye, and redrawn whole, in every frame in which both draw.
    std::optional<ShadowMap>& map = camera.targetTexture ? pictureShadows : shadows;
    if (withShadows) updateShadows(map, view, camera.layers, shadowSide);
    if (isOverlay)
        uniforms.set(view, studioLight(view.eye.rotation), view.eye.rotation, nullptr);
    else
        uniforms.set(view, Environment::current(), {}, withShadows ? &*map : nullptr);

    area.bind();
    const GLbitfield colorBuffer = camera.background == Camera::Background::Color ? GL_COLOR_BUFFER_BIT : 0;
    area.clear(colorBuffer | GL_DEPTH_BUFFER_BIT, camera.backgroundColor);
    // The frame in which a view finds what it hides may leave the opaque surfaces drawn, so that it costs less.
    bool opaqueDrawn = false;
    if (!isOverlay && sight::enabled) {
        // What reaches a pixel depends on where its samples lie.
        GLint samples = 0;
        glGetIntegerv(GL_SAMPLES, &samples);
        const Sightlines::View seen{view.eye,   view.spread, view.nearPlane, view.farPlane,
                                    area.width, area.height, samples,        camera.layers};
        if (sightlines.needsFinding(seen)) {
            opaqueDrawn = sightlines.find(list, surfaces, view.eye.position, withShadows) && !sight::showDropped;
            if (!opaqueDrawn) area.clear(GL_DEPTH_BUFFER_BIT);
        }
        sightlines.apply(list);
        sight::lastDropped.facingAwayTriangles = list.facingAwayTriangles;
    }
    drawPasses(camera, view, withShadows, !opaqueDrawn);
}

void Painter::prepare(const Area& area, int shadowSide) {
    // A surface that takes the light is shadowed in most levels, so the shadow map is made now if it is not there.
    if (!shadows || shadows->side != shadowSide) shadows.emplace(shadowSide);
    glActiveTexture(GL_TEXTURE0 + Surfaces::ShadowUnit);
    shadows->bind();
    setOpaqueState();
    area.bind();
    // Only the opaque surfaces of what stands still are counted; a picture that comes later is made for in a frame.
    std::vector<const Texture*> pictures;
    std::size_t clusters = 0, casters = 0;
    for (const Renderer* renderer : Renderer::all()) {
        const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
        if (!meshRenderer) continue;
        clusters += clustersAtMost(*meshRenderer);
        if (meshRenderer->castsShadow) casters += std::size_t(meshRenderer->partCount());
        for (int i = 0; i < renderer->materialCount(); ++i) {
            const Material& material = renderer->material(i);
            const Texture* picture = material.texture.get();
            if (picture && isOpaque(material.shader) && std::ranges::find(pictures, picture) == pictures.end())
                pictures.push_back(picture);
        }
    }
    surfaces.prepareCounting(pictures);
    sightlines.makeRoom(Renderer::all().size(), clusters);
    shadows->makeRoom(casters);
    shadowCasters = casters;
    // The pictures' shadows are made again for the level that draws one, so that the others do without their memory.
    pictureShadows.reset();
}

void Painter::updateShadows(std::optional<ShadowMap>& map, const Frustum& view, LayerMask layers, int side) {
    if (!map || map->side != side) map.emplace(side).makeRoom(shadowCasters);
    map->update(view.eye.position, worldToSun(Environment::current()), layers);
    glActiveTexture(GL_TEXTURE0 + Surfaces::ShadowUnit);
    map->bind();
    glActiveTexture(GL_TEXTURE0);
}

void Painter::drawPasses(const Camera& camera, const Frustum& view, bool withShadows, bool withOpaque) {
    if (withOpaque) surfaces.draw(list.opaque, view.eye.position, withShadows);

    glDepthMask(GL_FALSE);
    if (camera.background == Camera::Background::Sky) (sky ? *sky : sky.emplace()).draw(Environment::current(), view);

    // The offset lets a decal lie right on its surface.
    glEnable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -2);
    surfaces.draw(list.blended, view.eye.position, withShadows);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

} // namespace engine
