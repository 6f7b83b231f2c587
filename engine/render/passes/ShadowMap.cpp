#include "engine/render/passes/ShadowMap.h"

#include "engine/render/Drawn.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Uniforms.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

/// How far the eye may stray from a cascade's middle before it is redrawn, as a part of its reach.
constexpr float Slack = 0.2f;
/// Keeps the filter's taps inside their square.
constexpr float Margin = 0.02f;
/// How far towards the sun, beyond a cascade's reach, things still cast into it.
constexpr float CasterDistance = 400;
/// Pushes depths back by the width of the filter, so that no face shades itself.
constexpr float SlopeBias = 2.4f, ConstantBias = 3;
/// With more patches than this, one around them all is cheaper.
constexpr std::size_t MaxPatches = 12;

constexpr float halfSide(int cascade) {
    return ShadowMap::Reach[cascade] * (1 + Slack + Margin);
}

/// What shines or hangs in the sky casts none.
bool castsShadow(const Material& material) {
    return material.shader == Shader::Lit && material.fog > 0;
}

std::uint64_t keyOf(const GpuMesh& mesh, int part, const Affine& toWorld) {
    std::uint64_t key = 0;
    const auto mix = [&](std::uint64_t bits) { key = std::rotl((key ^ bits) * 0x9e3779b97f4a7c15, 29); };
    mix(mesh.serial);
    mix(std::uint64_t(part));
    for (const std::uint32_t bits : std::bit_cast<std::array<std::uint32_t, 12>>(toWorld)) mix(bits);
    return key;
}

bool overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
           b.min.z <= a.max.z;
}

/// Whether something is in the box, and large enough to show there.
bool showsIn(const Bounds& box, float texel, const Bounds& bounds) {
    return overlap(box, bounds) && std::max(bounds.size().x, bounds.size().y) > texel;
}

Vec3 reciprocal(Vec3 v) {
    return {1 / v.x, 1 / v.y, 1 / v.z};
}

Bounds unionOf(std::span<const Bounds> boxes) {
    Bounds all;
    for (const Bounds& box : boxes) all.include(box);
    return all;
}

/// Patches that overlap become one around them both, so that a caster that moves a little, or a few that move
/// together, as a pointer with its marks does, redraw the casters of that one patch rather than those of a patch
/// around everything that moves in the level.
void mergeOverlapping(std::vector<Bounds>& patches) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < patches.size(); ++i)
            for (std::size_t j = patches.size() - 1; j > i; --j) {
                if (!overlap(patches[i], patches[j])) continue;
                patches[i].include(patches[j]);
                patches[j] = patches.back();
                patches.pop_back();
                merged = true;
            }
    }
}

} // namespace

ShadowMap::ShadowMap(int side) : side(side) {
    bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side * CascadeCount, side);
    share.set((long long)side * CascadeCount * side * 2);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.name(), 0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void ShadowMap::makeRoom(std::size_t parts) {
    // The lists of the last frame and of this one are swapped in each, so both need the same room.
    for (std::vector<Caster>* list : {&casters, &earlierCasters}) {
        if (list->capacity() >= parts) continue;
        std::vector<Caster> larger;
        larger.reserve(parts);
        larger.assign(list->begin(), list->end());
        list->swap(larger);
    }
}

float ShadowMap::texelSize(int cascade) const {
    return 2 * halfSide(cascade) / float(side);
}

ShadowMap::Lookup ShadowMap::lookup(int cascade, Vec3 eye) const {
    const Bounds& box = boxes[cascade];
    const Vec3 scale = reciprocal(scaled(box.size(), {CascadeCount, 1, 1}));
    return {scale, scaled(toSun.point(eye) - box.min, scale) + Vec3{float(cascade) / CascadeCount, 0, 0}};
}

void ShadowMap::update(Vec3 eye, const Affine& worldToSun, LayerMask layers) {
    if (worldToSun != toSun) boxes = {};
    toSun = worldToSun;
    findCasters(toSun.point(eye), layers);
    findChanges();
    for (int cascade = 0; cascade < CascadeCount; ++cascade) refresh(cascade, toSun.point(eye));
}

void ShadowMap::findCasters(Vec3 eyeInSunSpace, LayerMask layers) {
    // What no cascade can hold need not even be uploaded.
    const float farthest = halfSide(CascadeCount - 1) + Slack * Reach.back();
    const Bounds near = Bounds::around(eyeInSunSpace, Vec3{farthest, farthest, farthest + CasterDistance} * 2);
    casters.swap(earlierCasters);
    casters.clear();
    for (const Renderer* any : Renderer::all()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(any);
        if (!renderer || !renderer->castsShadow || !hasLayer(layers, renderer->object().layer)) continue;
        const Affine& toWorld = renderer->object().localToWorld();
        const Affine meshToSun = toSun * toWorld;
        const Bounds bounds = renderer->mesh ? renderer->mesh->bounds().transformed(meshToSun) : Bounds{};
        if (!overlap(near, bounds)) continue;
        for (int part = 0; part < renderer->partCount(); ++part) {
            if (!castsShadow(renderer->material(part))) continue;
            GpuMesh& mesh = GpuMesh::of(*renderer->mesh);
            casters.push_back({keyOf(mesh, part, toWorld), bounds, &mesh, part, meshToSun});
        }
    }
    std::ranges::sort(casters, {}, &Caster::key);
}

void ShadowMap::findChanges() {
    changed.clear();
    std::ranges::set_symmetric_difference(casters, earlierCasters, std::back_inserter(changed), {}, &Caster::key,
                                          &Caster::key);
}

void ShadowMap::refresh(int cascade, Vec3 eyeInSunSpace) {
    const float texel = texelSize(cascade), half = halfSide(cascade);
    const Vec3 before{half, half, half + CasterDistance}, behind{half, half, half};
    Bounds& box = boxes[cascade];
    patches.clear();

    if (box.empty() ||
        !Bounds::around(box.max - behind, Vec3::one * (2 * Slack * Reach[cascade])).contains(eyeInSunSpace)) {
        // Moving by whole texels keeps the edges of shadows still.
        const auto snapped = [&](float value) { return std::round(value / texel) * texel; };
        const Vec3 middle{snapped(eyeInSunSpace.x), snapped(eyeInSunSpace.y), eyeInSunSpace.z};
        box = {middle - before, middle + behind};
        patches.push_back(box);
    } else {
        for (const Caster& caster : changed) {
            if (!showsIn(box, texel, caster.bounds)) continue;
            const Vec3 low = caster.bounds.min, high = caster.bounds.max;
            patches.push_back({{low.x - texel, low.y - texel, box.min.z}, {high.x + texel, high.y + texel, box.max.z}});
        }
    }
    mergeOverlapping(patches);
    if (patches.size() > MaxPatches) patches.assign(1, unionOf(patches));
    if (!patches.empty()) redrawPatches(cascade);
}

/// To the texels whose middles lie in the patch.
void ShadowMap::scissor(int cascade, const Bounds& patch) const {
    const auto texelAt = [&](Vec3 point, int axis) {
        return int(std::lround(clamp((point - boxes[cascade].min)[axis] / texelSize(cascade), 0, float(side))));
    };
    const int left = texelAt(patch.min, 0), bottom = texelAt(patch.min, 1);
    glScissor(cascade * side + left, bottom, texelAt(patch.max, 0) - left, texelAt(patch.max, 1) - bottom);
}

// A caster may spill over its patch: there it only writes again the depths that it wrote before.
void ShadowMap::redrawPatches(int cascade) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
    glViewport(cascade * side, 0, side, side);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(SlopeBias, ConstantBias);
    for (const Bounds& patch : patches) {
        scissor(cascade, patch);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    scissor(cascade, unionOf(patches));

    const Bounds& box = boxes[cascade];
    const Vec3 scale = reciprocal(box.halfExtents());
    const Affine sunToClip = Affine::from(-scaled(box.center(), scale), {}, scale);
    program.use();
    for (const Caster& caster : casters)
        if (showsIn(box, texelSize(cascade), caster.bounds)) drawCaster(caster, sunToClip);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::drawCaster(const Caster& caster, const Affine& sunToClip) {
    const Affine toClip = sunToClip * caster.toSun;
    const auto reachesPatch = [&](const Bounds& bounds) {
        return std::ranges::any_of(patches, [&](const Bounds& patch) { return overlap(patch, bounds); });
    };
    const auto within = [](const Bounds& patch, const Bounds& bounds) {
        return patch.min.x <= bounds.min.x && bounds.max.x <= patch.max.x && patch.min.y <= bounds.min.y &&
               bounds.max.y <= patch.max.y;
    };
    bool placed = false;
    const auto drawTriangles = [&](Mesh::Part triangles) {
        if (!std::exchange(placed, true)) gl::setUniform(toClipLocation, toClip);
        caster.mesh->vertices.draw(triangles);
        drawn::shadowTriangles += triangles.count / 3;
    };
    for (const GpuMesh::Cluster& cluster : caster.mesh->clusters(caster.part)) {
        const Bounds bounds = cluster.bounds.transformed(caster.toSun);
        if (!reachesPatch(bounds)) continue;
        const std::span<const Bounds> runs = caster.mesh->runs(cluster);
        if (runs.size() <= 1 ||
            std::ranges::any_of(patches, [&](const Bounds& patch) { return within(patch, bounds); })) {
            drawTriangles(cluster.triangles);
            continue;
        }
        // Only the runs that reach a patch, those next to each other drawn together. A run that reaches none covers
        // no texel that the patches cleared.
        constexpr auto RunIndices = std::uint32_t(3 * GpuMesh::RunTriangles);
        const std::uint32_t end = cluster.triangles.first + cluster.triangles.count;
        Mesh::Part pending{cluster.triangles.first, 0};
        for (std::size_t run = 0; run < runs.size(); ++run) {
            const std::uint32_t first = cluster.triangles.first + std::uint32_t(run) * RunIndices;
            if (reachesPatch(runs[run].transformed(caster.toSun))) {
                if (pending.count == 0) pending.first = first;
                pending.count = std::min(first + RunIndices, end) - pending.first;
            } else if (pending.count > 0) {
                drawTriangles(std::exchange(pending, {}));
            }
        }
        if (pending.count > 0) drawTriangles(pending);
    }
}

} // namespace engine
