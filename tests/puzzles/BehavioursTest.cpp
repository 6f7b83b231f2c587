/*
 * Builds small scenes, steps the loop by hand and checks what the behaviours leave behind: meshes
 * cut out by decals, faded or recoloured images, turned objects and scrolled water. The Decal
 * fixture pairs a decal with a target and measures the resulting mesh by its area; some tests
 * build the decal by a direct call, others leave that to the loop. The Behaviours fixture offers
 * one object with an image, to which each test adds the components that it examines.
 */
#include "core/CameraControls.h"
#include "engine/io/Log.h"
#include "engine/physics/Collider.h"
#include "puzzles/behaviours/ColorToggleExt.h"
#include "puzzles/behaviours/GeometryDecal.h"
#include "puzzles/behaviours/HelpGlow.h"
#include "puzzles/behaviours/LightFade.h"
#include "puzzles/behaviours/LightRotation.h"
#include "puzzles/behaviours/Spinner.h"
#include "puzzles/behaviours/WaterEdgeBlend.h"
#include "puzzles/behaviours/WaterfallAnimationManager.h"
#include "tests/support/EngineTest.h"

#include <numeric>

namespace tolvane {
namespace {

// Each call returns a new material, so no two renderers here share one by accident.
MaterialPtr plain() {
    return std::make_shared<Material>();
}

class Decal : public EngineTest {
protected:
    Decal() {
        decal.add<GeometryDecal>();
        target.add<DecalTarget>();
        // The target carries two colliders, yet the areas expected below count its surface once.
        target.add<BoxCollider>();
        target.add<SphereCollider>();
    }

    // Every three corners form one triangle with vertices of its own, so their number must be a
    // multiple of three and their order sets which way the triangle faces.
    static void addSurface(SceneObject& object, const std::vector<Vec3>& corners) {
        std::vector<Vertex> vertices;
        for (const Vec3 corner : corners) vertices.push_back({.position = corner});
        std::vector<std::uint32_t> indices(corners.size());
        std::iota(indices.begin(), indices.end(), 0);
        object.add<MeshRenderer>(std::make_shared<Mesh>(vertices, indices), plain());
    }

    /// Checks the texture coordinates on the way.
    float coveredArea() const {
        // The vertices are read three at a time without the indices, which holds only while the
        // decal's triangles share none. The box reaches from -0.5 to 0.5, so adding 0.5 maps x and
        // z to coordinates from 0 to 1.
        const std::span<const Vertex> v = result.mesh->vertices();
        for (const Vertex& vertex : v) {
            EXPECT_TRUE(isFinite(vertex.position));
            EXPECT_EQ(vertex.uv, PackedUv(vertex.position.x + 0.5f, vertex.position.z + 0.5f));
        }
        float area = 0;
        for (std::size_t i = 0; i < v.size(); i += 3)
            area += length(cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position)) / 2;
        return area;
    }

    const std::vector<Vec3> small{{0, 0, 0}, {0.4f, 0, 0}, {0, 0, 0.4f}}, large{{-3, 0, -2}, {3, 0, -2}, {0, 0, 4}};
    SceneObject& target = SceneObject::create();
    SceneObject& decal = SceneObject::create();
    // This must stay below decal, which its initialiser uses. It also runs before the
    // constructor's body, so the renderer is there when GeometryDecal is added.
    MeshRenderer& result = decal.add<MeshRenderer>(nullptr, plain());
};

TEST_F(Decal, KeepsWhatLiesInItsBox) {
    // The box is one unit wide, so the covering triangle leaves an area of 1 and the one over a
    // corner 0.5 * 0.5 = 0.25. The upright one is cut at x -0.5 and 0.5, where it is 0.1 and 0.3
    // high, which makes 0.2. A triangle that faces the other way, or rises through the top to y
    // 0.6, leaves nothing.
    const struct {
        const char* name;
        std::vector<Vec3> triangle;
        float area;
    } cases[] = {
        {"inside", small, 0.08f},
        {"covering", large, 1},
        {"covering, wound the other way", {large[2], large[1], large[0]}, 0},
        {"over one corner", {{0, 0, 0}, {3, 0, 0}, {0, 0, 3}}, 0.25f},
        {"through the top", {{0, 0, 0}, {0.4f, 0, 0}, {0, 0.6f, 0.4f}}, 0},
        {"upright along a side", {{-1, -0.2f, 0.5f}, {1, -0.2f, 0.5f}, {1, 0.2f, 0.5f}}, 0.2f},
    };
    for (const auto& [name, triangle, area] : cases) {
        SceneObject& surface = SceneObject::create();
        addSurface(surface, triangle);
        GeometryDecal::constructDecal(decal, std::vector{&surface});
        EXPECT_NEAR(coveredArea(), area, 1e-4f) << name;
    }
}

TEST_F(Decal, IsRebuiltWhenItMovesAndTakesAChildsMeshWhereThatStands) {
    SceneObject& child = target.addChild();
    // Half the scale shortens the triangle's legs from 0.4 to 0.2, so its area is 0.2 * 0.2 / 2 =
    // 0.02.
    child.setLocalScale(Vec3::one * 0.5f);
    addSurface(child, small);
    Loop::step();
    EXPECT_NEAR(coveredArea(), 0.02f, 1e-4f);

    const MeshPtr first = result.mesh;
    Loop::step();
    // Nothing has moved, so the step must keep the same mesh rather than build an equal one.
    EXPECT_EQ(result.mesh, first);
    // The box now begins at x 0.1 and keeps only the triangle's tip, with legs of 0.1 and an area
    // of 0.005.
    decal.setPosition({0.6f, 0, 0});
    Loop::step();
    EXPECT_NEAR(coveredArea(), 0.005f, 1e-4f);
}

TEST_F(Decal, StopsAtItsLimit) {
    std::vector<Vec3> many;
    while (many.size() < GeometryDecal::MAXIMUM_DECAL_BASE + 300) many.insert(many.end(), small.begin(), small.end());
    addSurface(target, many);
    // The capture has to exist before the step, during which the message is logged.
    const Log::Capture log;
    Loop::step();
    // Dividing and multiplying by 3 rounds the limit down to whole triangles; a limit of 100 would
    // give 99 vertices.
    EXPECT_EQ(result.mesh->vertices().size(), GeometryDecal::MAXIMUM_DECAL_BASE / 3 * 3);
    EXPECT_TRUE(log.contains("cut short"));
}

TEST_F(Decal, CanBeSpawnedOnAWall) {
    addSurface(target, {{0, 0, 0}, {0.4f, 0, 0}, {0, 0.4f, 0}});
    const SceneObject& spawned = GeometryDecal::spawnDecal({}, {}, Vec3::one * 2, plain(), &target);
    EXPECT_EQ(spawned.parent(), &target);
    // The mesh is ready without a step. It is measured in the decal's own space, where a scale of
    // 2 turns 0.4 into 0.2 and the wall lies flat in x and z.
    EXPECT_TRUE(isNear(spawned.get<MeshRenderer>()->mesh->bounds().size(), {0.2f, 0, 0.2f}));
}

class Behaviours : public EngineTest {
protected:
    /// The faintest and the brightest that the image gets.
    Vec2 alphaRange(int steps) {
        // The range starts inside out, so the first step sets both ends; with no steps it comes
        // back as {1, 0}.
        Vec2 range{1, 0};
        while (steps-- > 0) {
            Loop::step();
            range = {std::min(range.x, image.color.a), std::max(range.y, image.color.a)};
        }
        return range;
    }

    SceneObject& object = SceneObject::create();
    Image& image = object.add<Image>();
};

TEST_F(Behaviours, LightsPulseAndTurn) {
    object.add<LightFade>();
    object.add<LightRotation>();
    SceneObject& spinner = object.addChild();
    spinner.add<Spinner>();
    // This call also advances the time that the two angle checks rely on.
    EXPECT_LT(distance(alphaRange(150), {0.2f, 0.9f}), 0.01f);
    EXPECT_NEAR(deltaAngle(object.eulerAngles().z, -20 * Time::now()), 0, 0.1f);
    // At 200 degrees a second the angle soon passes a full turn, so only the difference between
    // the angles can be compared.
    EXPECT_NEAR(deltaAngle(spinner.eulerAngles().z, -200 * Time::now()), 0, 0.1f);
}

TEST_F(Behaviours, TheHelpGlowsOnlyForAWhile) {
    object.add<HelpGlow>();
    // With the timestamp at 0, the level's time is itself the number of seconds without progress.
    // Half a second before the glow ends at 90, its peak is down to half of 0.85.
    CameraControls::hintHintTimestamp = 0;
    for (const auto& [stuckFor, brightest] : {Vec2{10, 0}, {70, 0.85f}, {89.5f, 0.425f}, {90, 0}}) {
        LevelTime::time = stuckFor;
        EXPECT_NEAR(alphaRange(150).y, brightest, 0.01f) << stuckFor;
    }
}

TEST_F(Behaviours, AToggleColoursItsImage) {
    object.add<ColorToggleExt>(Color::black, Color::clear);
    Loop::step();
    EXPECT_EQ(image.color, Color::clear);
    // The toggle arrives after ColorToggleExt has already run a step without one, so it has to be
    // noticed later.
    object.add<Toggle>().isOn = true;
    Loop::step();
    EXPECT_EQ(image.color, Color::black);
}

TEST_F(Behaviours, WaterFallsAndAsksForDepth) {
    object.tag = "MainCamera";
    const Camera& camera = object.add<Camera>();
    object.add<WaterEdgeBlend>();
    MeshRenderer& water = object.add<MeshRenderer>(Mesh::quad(), plain());
    auto& falls = object.add<WaterfallAnimationManager>().waterFalls;
    falls = {{&water, {0.3f, -0.2f}, {0.9f, 0}}, {nullptr, {1, 1}, {}}};
    for (int step = 0; step < Time::StepsPerSecond / 2; ++step) Loop::step();

    // Half a second adds {0.15, -0.1} to the start {0.9, 0}, and both sums wrap into the range
    // from 0 to 1: 1.05 becomes 0.05 and -0.1 becomes 0.9.
    EXPECT_LT(distance(water.material().textureOffset, {0.05f, 0.9f}), 1e-4f);
    // The scrolling must touch only this renderer's own material, or everything that shares the
    // original would move too.
    EXPECT_EQ(water.sharedMaterial()->textureOffset, Vec2{});
    // An entry without a renderer is skipped, and its offset stays at zero despite its speed.
    EXPECT_EQ(falls[1].offset, Vec2{});
    EXPECT_TRUE(camera.wantsDepthTexture);
    EXPECT_EQ(Graphics::hasKeyword("WATER_EDGEBLEND_ON"), Graphics::supportsDepthTextures());
}

} // namespace
} // namespace tolvane
