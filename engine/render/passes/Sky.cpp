#include "engine/render/passes/Sky.h"

#include "engine/math/Functions.h"
#include "engine/math/Random.h"
#include "engine/render/Sight.h"
#include "engine/render/passes/ViewUniforms.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int StarCount = 900, CloudCount = 30;
/// How fast the clouds go round, in radians a second, as "sky.vert" turns them.
constexpr float CloudDrift = 2 * Pi / 1200;

/// Angles are in degrees.
Vec3 direction(float bearing, float elevation) {
    return Quat::euler(-elevation, bearing, 0) * Vec3::forward;
}

/// The shader takes a vertex's position as its direction, and finds in `uv` half its opacity, which a bright star has
/// above 1, and its brightness.
Vertex skyVertex(Vec3 towards, float opacity, float brightness = 1) {
    return {.position = towards, .uv = {opacity / 2, brightness}};
}

struct SkyMesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Each star and each bank of cloud, as they are added.
    std::vector<Sky::Piece> pieces;

    /// Notes what has been added since `firstVertex` and `firstIndex` as a piece of its own.
    void notePiece(std::size_t firstVertex, std::size_t firstIndex) {
        Vec3 sum;
        for (std::size_t i = firstVertex; i < vertices.size(); ++i) sum += vertices[i].position;
        const Vec3 towards = normalized(sum);
        float reach = 0;
        for (std::size_t i = firstVertex; i < vertices.size(); ++i)
            reach = std::max(reach, maths::acos(clamp(dot(towards, vertices[i].position), -1, 1)));
        pieces.push_back({{std::uint32_t(firstIndex), std::uint32_t(indices.size() - firstIndex)}, towards, reach});
    }

    /// A sheet of `vertexAt(column, row)`.
    template <class VertexAt>
    void addGrid(std::uint32_t columns, std::uint32_t rows, VertexAt vertexAt) {
        for (std::uint32_t row = 0; row < rows; ++row) {
            for (std::uint32_t column = 0; column < columns; ++column) {
                const auto at = std::uint32_t(vertices.size());
                vertices.push_back(vertexAt(column, row));
                if (row > 0 && column > 0)
                    indices.insert(indices.end(), {at, at - 1, at - columns, at - 1, at - columns - 1, at - columns});
            }
        }
    }

    Mesh::Part addPart(void (*fill)(SkyMesh&)) {
        const auto first = std::uint32_t(indices.size());
        fill(*this);
        return {first, std::uint32_t(indices.size()) - first};
    }
};

void addDome(SkyMesh& mesh) {
    constexpr std::uint32_t Sectors = 40;
    // Closest at the horizon, where the colour changes fastest.
    constexpr std::array<float, 20> Elevations{-90, -30, 0,  1.5, 3,  5,  7.5, 10, 14, 18,
                                               23,  28,  34, 40,  47, 54, 62,  70, 80, 90};
    mesh.addGrid(Sectors + 1, Elevations.size(), [&](std::uint32_t column, std::uint32_t row) {
        return skyVertex(direction(360 * float(column % Sectors) / Sectors, Elevations[row]), 1);
    });
}

struct Ring {
    float radius, opacity;
};

/// A round patch about the z axis of `facing`.
void addDisc(SkyMesh& mesh, Quat facing, std::uint32_t sectors, std::span<const Ring> rings) {
    mesh.addGrid(sectors + 1, std::uint32_t(rings.size()), [&](std::uint32_t column, std::uint32_t row) {
        const Quat around = Quat::angleAxis(360 * float(column % sectors) / float(sectors), Vec3::forward);
        return skyVertex(facing * around * direction(rings[row].radius, 0), rings[row].opacity);
    });
}

void addStars(SkyMesh& mesh) {
    Random random(3);
    for (int i = 0; i < StarCount; ++i) {
        const float bearing = random.range(0, 360), elevation = degrees(maths::asin(random.range(0.05f, 1)));
        const float magnitude = maths::pow(random.range(0, 1), 4.0f);
        const std::array<Ring, 2> rings{{{0, lerp(0.5f, 1.6f, magnitude)}, {lerp(0.13f, 0.28f, magnitude), 0}}};
        const std::size_t firstVertex = mesh.vertices.size(), firstIndex = mesh.indices.size();
        addDisc(mesh, Quat::euler(-elevation, bearing, 0), 4, rings);
        mesh.notePiece(firstVertex, firstIndex);
    }
}

void addSun(SkyMesh& mesh) {
    constexpr std::array<Ring, 7> Rings{
        {{0, 1}, {2.1f, 1}, {2.4f, 0.55f}, {3.5f, 0.36f}, {6, 0.18f}, {10, 0.06f}, {15, 0}}};
    addDisc(mesh, {}, 32, Rings);
}

/// A row of round puffs on a flat base, bright at the top and thinning downwards. Lengths are degrees.
void addCloudBank(SkyMesh& mesh, Random& random, Vec2 base, float width, float height, float brightness) {
    const std::size_t firstVertex = mesh.vertices.size(), firstIndex = mesh.indices.size();
    constexpr std::uint32_t Columns = 56;
    constexpr float Feather = 0.16f, Stretch = 1.5f;
    struct Puff {
        float x, radius;
    };
    std::array<Puff, 6> puffs;
    for (std::size_t i = 0; i < puffs.size(); ++i) {
        const float place = (float(i) + random.range(0.25f, 0.75f)) / float(puffs.size());
        const float swell = maths::sin(Pi * place);
        puffs[i] = {(place - 0.5f) * width * 0.8f, height * lerp(0.2f, 1, swell * swell) * random.range(0.65f, 1)};
    }
    mesh.addGrid(Columns + 1, 4, [&](std::uint32_t column, std::uint32_t row) {
        const float across = 2 * float(column) / Columns - 1, x = across * width / 2;
        float top = height * 0.16f * (1 - across * across);
        for (const Puff& puff : puffs) {
            const float aside = (x - puff.x) / Stretch;
            top = std::max(top, std::sqrt(std::max(puff.radius * puff.radius - aside * aside, 0.0f)));
        }
        const std::array<float, 4> rises{-2 * Feather, 0, top, top + Feather};
        const float altitude = clamp01(rises[row] / height), tip = clamp01(5 * (1 - std::abs(across)));
        const float opacity = row == 1 || row == 2 ? lerp(0.55f, 1, altitude) * tip : 0;
        return skyVertex(direction(base.x + x, base.y + rises[row]), opacity, brightness * lerp(0.35f, 1, altitude));
    });
    mesh.notePiece(firstVertex, firstIndex);
}

/// However many of them are drawn, from the first on, they are spread all around.
void addClouds(SkyMesh& mesh) {
    constexpr float GoldenAngle = 137.5f, HeightStep = 0.271f;
    Random random(11);
    for (int i = 0; i < CloudCount; ++i) {
        const float nearness = wrap(0.55f + float(i) * HeightStep, 1);
        const Vec2 base{8 + float(i) * GoldenAngle, lerp(6, 31, nearness)};
        const float width = lerp(18, 30, nearness) * random.range(0.8f, 1.2f), height = width * 0.16f;
        addCloudBank(mesh, random, base, width, height, 1);
        const Vec2 shift{width * random.range(-0.35f, 0.35f), -height * 0.22f};
        addCloudBank(mesh, random, base + shift, width * 0.75f, height * 0.6f, 0.9f);
    }
}

} // namespace

Sky::Sky() {
    ViewUniforms::attach(program);
    SkyMesh mesh;
    dome = mesh.addPart(addDome);
    mesh.addPart(addStars);
    starPieces = std::exchange(mesh.pieces, {});
    sun = mesh.addPart(addSun);
    mesh.addPart(addClouds);
    cloudPieces = std::exchange(mesh.pieces, {});
    vertices.upload(mesh.vertices, mesh.indices);
}

void Sky::drawLayer(Layer layer, Mesh::Part part) {
    glUniform1i(layerLocation, int(layer));
    vertices.draw(part);
}

void Sky::drawPieces(Layer layer, std::span<const Piece> pieces, const Frustum& view, float turn) {
    if (!sight::enabled) {
        if (!pieces.empty())
            drawLayer(layer,
                      {pieces.front().triangles.first,
                       pieces.back().triangles.first + pieces.back().triangles.count - pieces.front().triangles.first});
        return;
    }
    // The shader turns the pieces by `turn` about the upright; the view turned back the other way meets them where
    // they were made. Its cone holds the corners of the view, and a little more for the rounding.
    const Vec3 forward = view.eye.rotation * Vec3::forward;
    const float c = maths::cos(-turn), s = maths::sin(-turn);
    const Vec3 looking{c * forward.x + s * forward.z, forward.y, c * forward.z - s * forward.x};
    constexpr float Margin = 0.05f;
    const float viewReach = maths::atan(length(view.spread)) + Margin;
    glUniform1i(layerLocation, int(layer));
    Mesh::Part pending{0, 0};
    for (const Piece& piece : pieces) {
        const float away = maths::acos(clamp(dot(looking, piece.towards), -1, 1));
        if (away > viewReach + piece.reach) {
            if (pending.count > 0) vertices.draw(std::exchange(pending, {}));
            continue;
        }
        if (pending.count == 0) pending.first = piece.triangles.first;
        pending.count = piece.triangles.first + piece.triangles.count - pending.first;
    }
    if (pending.count > 0) vertices.draw(pending);
}

void Sky::draw(const Environment& environment, const Frustum& view) {
    program.use();
    glDisable(GL_CULL_FACE);
    drawLayer(Layer::Dome, dome);
    glEnable(GL_BLEND);
    // Only the stars and the banks of cloud that the view can see: all of them, spread round the sky, are some
    // twenty-seven thousand triangles, of which a view sees a few thousand.
    const float turn = radians(environment.sky.rotation);
    if (environment.stars > 0) drawPieces(Layer::Stars, starPieces, view, turn);
    drawLayer(Layer::Sun, sun);
    const auto shown = std::size_t(std::lround(clamp01(environment.clouds) * CloudCount));
    drawPieces(Layer::Clouds, std::span(cloudPieces).first(2 * shown), view, turn + animationTime() * CloudDrift);
}

} // namespace engine
