/*
 * Turns lines and particles into quads that face the eye, gathers them in one pair of vertex and
 * index lists, and sends both to a single buffer. Each `add` appends its quads and returns the
 * stretch of indices that it added, which refers to `buffer` and so can be drawn only after
 * `upload`. Calling `clear` starts the lists anew and makes earlier parts meaningless.
 */
#include "engine/render/passes/Sprites.h"

#include "engine/io/Picture.h"

namespace engine {
namespace {

/// Two stretches of a line share their edge where the cosine of the bend is above this. A sharp corner would pinch.
constexpr float GentleBend = 0.75f;

Picture paintSoftSpot() {
    constexpr int Side = 32;
    constexpr float Middle = (Side - 1) / 2.0f, SolidPart = 0.2f;
    Picture picture = Picture::filled(Side, Side);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const float radius = length(Vec2{float(x) - Middle, float(y) - Middle}) / Middle;
            picture.at(x, y) = Color32::from({1, 1, 1, smoothStep(1, 0, inverseLerp(SolidPart, 1, radius))});
        }
    }
    return picture;
}

/// The direction of a line at one end of a stretch that runs `along`.
Vec3 directionAt(const LineRenderer& line, std::size_t point, Vec3 along) {
    // An end point has only one stretch, and this also keeps `point - 1` from wrapping below zero.
    if (point == 0 || point + 1 == line.points.size()) return along;
    const Vec3 in = normalized(line.worldPoint(point) - line.worldPoint(point - 1));
    const Vec3 out = normalized(line.worldPoint(point + 1) - line.worldPoint(point));
    // A cosine of 0.75 is a bend of about 41 degrees. Below that, both stretches get the same sum
    // here and so the same edge; the sum is not of unit length, which the caller's `normalized`
    // makes up for.
    return dot(in, out) > GentleBend ? in + out : along;
}

} // namespace

Sprites::Sprites() : softSpot(paintSoftSpot()) {}

void Sprites::clear() {
    vertices.clear();
    indices.clear();
}

// Corners 0 and 1 are one edge, 2 and 3 the opposite one in the same order, so that both triangles
// wind alike about the diagonal from 1 to 2.
void Sprites::addQuad(const std::array<Vertex, 4>& corners) {
    const auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

Mesh::Part Sprites::partSince(std::size_t firstIndex) const {
    return {std::uint32_t(firstIndex), std::uint32_t(indices.size() - firstIndex)};
}

Mesh::Part Sprites::add(const LineRenderer& line, const Frustum& view) {
    const std::size_t firstIndex = indices.size();
    // `across` runs from 0 to 1 over the width: at a width of 0.2 the edges lie 0.1 to either side
    // of the centre.
    const auto edgeVertex = [&](std::size_t point, Vec3 along, float across) -> Vertex {
        const float progress = float(point) / float(line.points.size() - 1);
        const Vec3 center = line.worldPoint(point), toEye = normalized(view.eye.position - center);
        const Vec3 side = normalized(cross(directionAt(line, point, along), toEye));
        return {center + side * ((across - 0.5f) * lerp(line.startWidth, line.endWidth, progress)),
                toEye,
                Color32::from(lerp(line.startColor, line.endColor, progress)),
                {line.material().texture ? progress : 0.5f, across}};
    };
    // With fewer than two points this adds nothing and the part is empty, so `progress` never
    // divides by zero.
    for (std::size_t end = 1; end < line.points.size(); ++end) {
        const Vec3 along = normalized(line.worldPoint(end) - line.worldPoint(end - 1));
        addQuad({edgeVertex(end - 1, along, 0), edgeVertex(end - 1, along, 1), edgeVertex(end, along, 0),
                 edgeVertex(end, along, 1)});
    }
    return partSince(firstIndex);
}

Mesh::Part Sprites::add(const ParticleSystem& system, const Frustum& view) {
    const std::size_t firstIndex = indices.size();
    const Affine facing = Affine::from({}, view.eye.rotation);
    // `appendSpecks` adds to the list, so the last system's specks must go first.
    specks.clear();
    system.appendSpecks(specks);
    for (const ParticleSystem::Speck& speck : specks) {
        const auto corner = [&](float u, float v) -> Vertex {
            const Vec3 offset = facing.vector({u - 0.5f, v - 0.5f, 0}) * speck.size;
            return {speck.position + offset, -facing.z, Color32::from(speck.color), {u, v}};
        };
        addQuad({corner(0, 0), corner(0, 1), corner(1, 0), corner(1, 1)});
    }
    return partSince(firstIndex);
}

void Sprites::upload() {
    if (!indices.empty()) buffer.upload(vertices, indices, GL_STREAM_DRAW);
}

} // namespace engine
