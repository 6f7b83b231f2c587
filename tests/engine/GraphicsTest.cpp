#include "engine/render/Graphics.h"

#include "engine/io/Log.h"
#include "engine/io/Picture.h"
#include "engine/math/Functions.h"
#include "engine/platform/Heap.h"
#include "engine/platform/Loop.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawn.h"
#include "engine/render/Environment.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sight.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

#include <set>

namespace engine {
namespace {

constexpr int Side = 64;
constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, Grey{0.5f, 0.5f, 0.5f};

testing::AssertionResult looksLike(Color seen, Color expected) {
    if (distance(Vec3{seen.r, seen.g, seen.b}, Vec3{expected.r, expected.g, expected.b}) < 0.03f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the pixel is " << seen.r << ' ' << seen.g << ' ' << seen.b;
}

/// A camera at the origin that looks along z into clear, black air, with the sun behind it and to its left.
class GraphicsTest : public EngineTest {
protected:
    GraphicsTest() {
        Graphics::setQuality(0);
        environment = {.sunDirection = {-1, 0, -1}, .fogDensity = 0};
        camera.background = Camera::Background::Color;
        camera.fieldOfView = 90;
    }

    static MeshRenderer& addSquare(Vec3 position, float size, const Material& material = {.color = Grey}) {
        SceneObject& object = SceneObject::create();
        object.setPosition(position);
        object.setLocalScale(Vec3::one * size);
        return object.add<MeshRenderer>(Mesh::quad(), std::make_shared<Material>(material));
    }
    Color seenAt(Vec3 point = Vec3::forward) const {
        const Vec3 pixel = camera.worldToScreenPoint(point);
        return Graphics::captureFrame().at(int(pixel.x), Side - 1 - int(pixel.y)).toColor();
    }

    std::optional<Window> window{std::in_place, "Test", Side, Side, Window::Kind::Offscreen};
    Environment& environment = Environment::current();
    Camera& camera = SceneObject::create().add<Camera>();
};

TEST_F(GraphicsTest, SunAndHighlightChangeASurfacesBrightness) {
    MeshRenderer& square = addSquare({0, 0, 10}, 5);
    const float inSun = seenAt().g;
    square.ownMaterial().setFloat("_Highlight", -0.6f);
    EXPECT_LT(seenAt().g, inSun * 0.6f);
    square.ownMaterial().setFloat("_Highlight", 4);
    EXPECT_GT(seenAt().g, inSun * 1.6f);

    square.setMaterial(square.sharedMaterial());
    EXPECT_EQ(seenAt().g, inSun);
    environment.sunDirection = Vec3::forward;
    EXPECT_LT(seenAt().g, inSun * 0.8f);
    EXPECT_GT(seenAt().g, inSun * 0.4f);
}

TEST_F(GraphicsTest, MirroredFlattenedAndLargeScalesAreLitAlike) {
    SceneObject& square = addSquare({0, 0, 10}, 5).object();
    const Color plain = seenAt();
    for (const Vec3 scale : {Vec3{-5, 5, 5}, Vec3{5, 5, 0}, Vec3{500, 5, 0.01f}}) {
        square.setLocalScale(scale);
        EXPECT_TRUE(looksLike(seenAt(), plain)) << scale.x << ' ' << scale.z;
    }
    square.setLocalScale({5, 5, -5});
    EXPECT_TRUE(looksLike(seenAt(), Color::black)) << "its back is not drawn";
}

// A square that shows its back to the eye never reaches the view's list, however it is turned or mirrored into
// doing so; one mirrored into facing the eye is drawn, and so is light added, which shows from both sides.
TEST_F(GraphicsTest, WhatFacesWhollyAwayIsLeftOutAndWhatAMirrorTurnsRoundIsNot) {
    MeshRenderer& square = addSquare({0, 0, 10}, 5);
    const Color plain = seenAt();
    const struct {
        Vec3 scale;
        bool shows;
    } cases[] = {
        {{5, 5, 5}, true}, {{-5, 5, 5}, true}, {{5, -5, 5}, true}, {{5, 5, -5}, false}, {{-5, 5, -5}, false},
    };
    for (const auto& each : cases) {
        square.object().setLocalScale(each.scale);
        EXPECT_TRUE(looksLike(seenAt(), each.shows ? plain : Color::black)) << each.scale.x << ' ' << each.scale.z;
        EXPECT_EQ(sight::lastDropped.facingAwayTriangles, each.shows ? 0 : 2) << each.scale.x << ' ' << each.scale.z;
    }
    square.ownMaterial().shader = Shader::Additive;
    square.ownMaterial().color = Red;
    EXPECT_GT(seenAt().r, 0.5f);
    EXPECT_EQ(sight::lastDropped.facingAwayTriangles, 0);
}

TEST_F(GraphicsTest, ShadowsFollowTheirCastersAtEveryDistance) {
    for (const float depth : {10.0f, 50.0f, 150.0f}) {
        SCOPED_TRACE(depth);
        SceneObject& wall = addSquare({0, 0, depth}, depth * 2).object();
        const Vec3 upper{0, depth / 4, depth}, lower{0, -depth / 4, depth}, toSun = Vec3{-1, 0, -1} * (depth / 2);
        const Color lit = seenAt(upper);

        SceneObject& caster = addSquare(upper + toSun, depth / 5).object();
        const Color shaded = seenAt(upper);
        EXPECT_LT(shaded.g, lit.g * 0.8f);

        caster.setPosition(lower + toSun);
        EXPECT_TRUE(looksLike(seenAt(upper), lit));
        EXPECT_TRUE(looksLike(seenAt(lower), shaded));
        caster.destroy();
        EXPECT_TRUE(looksLike(seenAt(lower), lit));
        wall.destroy();
    }
}

TEST_F(GraphicsTest, KeptShadowsMatchFreshOnesAfterMoving) {
    addSquare({300, 0, 20}, 60);
    addSquare({290, 0, 10}, 4);
    SceneObject& mover = addSquare({292, -6, 12}, 3).object();
    Graphics::captureFrame();
    camera.object().setPosition({300, 0, 0});
    for (int i = 0; i < 6; ++i) {
        mover.setPosition(mover.position() + Vec3{0, 2, 0});
        Graphics::captureFrame();
    }
    const Picture kept = Graphics::captureFrame();
    EXPECT_LT(seenAt({300, 0, 20}).g, seenAt({300, -6, 20}).g * 0.8f);

    window.emplace("Test", Side, Side, Window::Kind::Offscreen);
    Graphics::setQuality(0);
    EXPECT_TRUE(Graphics::captureFrame() == kept);
}

// Things that keep moving, as the hands of a clock do, redraw only the shadow map's patches around them: each with
// the runs of triangles that reach it, here of a fence of many slats in one mesh, and patches that overlap as one.
TEST_F(GraphicsTest, KeptShadowsMatchFreshOnesWhileManyThingsMoveBeforeOneLargeCaster) {
    addSquare({300, 0, 20}, 60);
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    constexpr int Slats = 16, Steps = 10;
    for (int slat = 0; slat < Slats; ++slat)
        for (int step = 0; step <= Steps; ++step) {
            const float x = 2 * float(slat) - Slats, y = 4 * float(step) - 2 * Steps;
            for (const float dx : {0.0f, 1.0f}) vertices.push_back({.position = {x + dx, y, 0}, .normal = Vec3::back});
            if (step == 0) continue;
            const auto at = std::uint32_t(vertices.size() - 4);
            indices.insert(indices.end(), {at, at + 2, at + 1, at + 1, at + 2, at + 3});
        }
    SceneObject& fence = SceneObject::create();
    fence.setPosition({300, 0, 12});
    fence.add<MeshRenderer>(std::make_shared<const Mesh>(std::move(vertices), std::move(indices)),
                            std::make_shared<Material>(Material{.color = Grey}));
    std::vector<SceneObject*> movers;
    for (const float x : {-14.0f, -9.0f, -4.0f, 1.0f, 6.0f, 11.0f, 11.8f, 12.6f})
        movers.push_back(&addSquare({300 + x, -12, 10}, 1.5f).object());
    camera.object().setPosition({300, 0, 0});
    Graphics::captureFrame();
    for (int frame = 0; frame < 6; ++frame) {
        for (SceneObject* mover : movers) mover->setPosition(mover->position() + Vec3{0, 1, 0});
        Graphics::captureFrame();
    }
    const Picture kept = Graphics::captureFrame();
    EXPECT_LT(seenAt({300 - 7.5f, 0, 20}).g, seenAt({300 - 4.5f, 0, 20}).g * 0.8f) << "a slat shades the wall";

    window.emplace("Test", Side, Side, Window::Kind::Offscreen);
    Graphics::setQuality(0);
    EXPECT_TRUE(Graphics::captureFrame() == kept);
}

// The renderer's compiler is let go of once a frame has made its programs, and the pages of its code as a level
// loads. One made after that, by a compiler made anew from code read back in, draws as it does when made with the
// first.
TEST_F(GraphicsTest, AProgramMadeOnceTheCompilerWasLetGoDrawsAlike) {
    addSquare({-2, 0, 10}, 3);
    Graphics::captureFrame();
    releaseIdleCode();
    addSquare({2, 0, 10}, 3, {.shader = Shader::Water, .color = Blue});
    const Picture later = Graphics::captureFrame();

    window.emplace("Test", Side, Side, Window::Kind::Offscreen);
    Graphics::setQuality(0);
    EXPECT_TRUE(Graphics::captureFrame() == later);
}

// A view draws only the stars and the clouds that it can see, however the sky is turned and the clouds have drifted.
TEST_F(GraphicsTest, TheSkyLooksTheSameDrawingOnlyWhatTheViewSees) {
    camera.background = Camera::Background::Sky;
    camera.fieldOfView = 40;
    environment.clouds = 1;
    environment.stars = 1;
    environment.zenithColor = Color::black;
    environment.sky.rotation = 70;
    for (int step = 0; step < 1000; ++step) Loop::step();
    long culled = 0, whole = 0;
    for (const float bearing : {0.0f, 100.0f, 215.0f, 300.0f})
        for (const float elevation : {12.0f, 25.0f, 60.0f}) {
            SCOPED_TRACE(testing::Message() << bearing << ' ' << elevation);
            camera.object().setRotation(Quat::euler(-elevation, bearing, 0));
            drawn::triangles = 0;
            const Picture seen = Graphics::captureFrame();
            culled += std::exchange(drawn::triangles, 0);
            sight::enabled = false;
            EXPECT_TRUE(Graphics::captureFrame() == seen);
            whole += drawn::triangles;
            sight::enabled = true;
        }
    EXPECT_LT(culled, whole / 3);
}

TEST_F(GraphicsTest, FogGrowsWithDistanceAndMeetsTheSky) {
    environment.fogColor = Blue;
    environment.fogDensity = std::log(2.0f) / 100;
    MeshRenderer& square = addSquare({0, 0, 100}, 20, {.shader = Shader::Unlit, .color = Red});
    EXPECT_TRUE(looksLike(seenAt(), {0.5f, 0, 0.5f}));
    square.ownMaterial().fog = 0;
    camera.background = Camera::Background::Sky;
    EXPECT_TRUE(looksLike(seenAt(), Red));
    EXPECT_TRUE(looksLike(seenAt({0.5f, -0.02f, 1}), Blue));

    environment.sky.setColor("_Tint", Green);
    const Color above = seenAt({0, 0.8f, 1});
    EXPECT_GT(above.g, 0.4f);
    EXPECT_LT(above.b, 0.02f);
}

TEST_F(GraphicsTest, TransparentSurfacesBlendFromFarToNear) {
    addSquare({0, 0, 5}, 5, {.shader = Shader::Blended, .color = Red.withAlpha(0.5f)});
    addSquare({0, 0, 7}, 5, {.shader = Shader::Additive, .color = Green});
    addSquare({0, 0, 9}, 5, {.shader = Shader::Unlit, .color = Blue});
    addSquare({0, 0, 11}, 5, {.shader = Shader::Additive});
    EXPECT_TRUE(looksLike(seenAt(), Grey));
}

TEST_F(GraphicsTest, ALaterCameraDrawsItsLayerOverTheSceneWithinItsViewport) {
    addSquare({0, 0, 2}, 9, {.shader = Shader::Unlit, .color = Red});
    addSquare({0, 0, 50}, 900, {.shader = Shader::Unlit, .color = Green}).object().layer = layerNamed("Item");
    environment.fogDensity = 0.005f;
    Camera& overlay = SceneObject::create().add<Camera>();
    overlay.layers = layerMask("Item");
    overlay.background = Camera::Background::Keep;
    overlay.viewport = {0, 0.5f, 1, 0.5f};

    camera.order = -1;
    EXPECT_TRUE(looksLike(seenAt({0, 0.5f, 1}), Green));
    EXPECT_TRUE(looksLike(seenAt({0, -0.5f, 1}), Red));
    camera.order = 1;
    EXPECT_TRUE(looksLike(seenAt({0, 0.5f, 1}), Red));
    EXPECT_TRUE(looksLike(overlay.capture(8, 4).at(7, 3).toColor(), Green));
}

TEST_F(GraphicsTest, TexturesStandUprightAndShift) {
    Picture stripes = Picture::filled(1, 8, Color32::from(Blue));
    std::fill_n(stripes.pixels.begin(), 4, Color32::from(Red));
    MeshRenderer& square = addSquare(
        {0, 0, 4}, 4, {.shader = Shader::Unlit, .texture = std::make_shared<Texture>(stripes, Texture::Wrap::Repeat)});
    EXPECT_TRUE(looksLike(seenAt({0, 1, 4}), Red));
    square.ownMaterial().textureOffset = {0, 0.5f};
    EXPECT_TRUE(looksLike(seenAt({0, 1, 4}), Blue));

    // In the game a picture lets go of its pixels once the renderer has them, and is still drawn from its copy.
    Texture::dropUploadedPictures = true;
    const auto dropping = std::make_shared<Texture>(stripes, Texture::Wrap::Repeat);
    square.ownMaterial().texture = dropping;
    square.ownMaterial().textureOffset = {};
    const Color first = seenAt({0, 1, 4});
    Texture::dropUploadedPictures = false;
    EXPECT_TRUE(looksLike(first, Red));
    EXPECT_TRUE(dropping->picture().pixels.empty());
    EXPECT_EQ(dropping->height(), 8);
    EXPECT_TRUE(looksLike(seenAt({0, 1, 4}), Red));
    EXPECT_TRUE(looksLike(seenAt({0, -1, 4}), Blue));
}

TEST_F(GraphicsTest, LinesParticlesAndWaterShow) {
    auto& line = SceneObject::create().add<LineRenderer>(std::make_shared<Material>(Material{.shader = Shader::Unlit}));
    line.points = {{-4, 3, 5}, {4, 3, 5}, {4, -3, 5}};
    line.startColor = line.endColor = Red;
    SceneObject& burst = SceneObject::create();
    burst.setPosition({0, 0, 5});
    burst.add<ParticleSystem>(ParticleSettings{.burst = 4, .startSize = 2, .startColor = Green});
    addSquare({-3, -3, 5}, 2, {.shader = Shader::Water, .color = Blue});

    EXPECT_TRUE(looksLike(seenAt({0, 3, 5}), Red));
    EXPECT_TRUE(looksLike(seenAt({4, 0, 5}), Red));
    EXPECT_TRUE(looksLike(seenAt(), Green));
    EXPECT_TRUE(looksLike(seenAt({0, -3, 5}), Color::black));
    EXPECT_GT(seenAt({-3, -3, 5}).b, 0.6f);
}

TEST_F(GraphicsTest, ALargeMeshIsDrawnWholeAndHigherQualitySmoothsItsEdge) {
    addSquare({0, 0, 10}, 14, {.shader = Shader::Unlit}).mesh = Mesh::sphere();
    const auto greysWithin = [&](int margin) {
        const Picture picture = Graphics::captureFrame();
        std::set<int> greys;
        for (int y = margin; y < Side - margin; ++y)
            for (int x = margin; x < Side - margin; ++x) greys.insert(picture.at(x, y).g);
        return greys.size();
    };
    EXPECT_EQ(greysWithin(Side / 4), 1u);
    EXPECT_EQ(greysWithin(0), 2u);
    Graphics::setQuality(int(Graphics::qualityNames().size()) - 1);
    EXPECT_GT(greysWithin(0), 2u);
}

// A disc of thin slices round one middle vertex, each rim vertex a colour of its own, in one mesh of more vertices than
// two bytes can count, and in meshes of few enough: the renderer cuts the first into pieces, each of which holds the
// middle again, and the two must look the same to the pixel.
TEST_F(GraphicsTest, AMeshTooLargeForShortIndicesLooksTheSameCutIntoPieces) {
    constexpr std::uint32_t Slices = 150000, Meshes = 4;
    const auto disc = [](std::uint32_t from, std::uint32_t to) {
        std::vector<Vertex> vertices{{.position = Vec3::zero, .color = Color32::from(Grey)}};
        std::vector<std::uint32_t> indices;
        for (std::uint32_t slice = from; slice <= to; ++slice) {
            // Clockwise, as seen from the camera.
            const float angle = -2 * Pi * float(slice) / float(Slices);
            const auto hue = std::uint8_t(slice * 37 % 256), shade = std::uint8_t(slice * 101 % 256);
            vertices.push_back({.position = {maths::cos(angle), maths::sin(angle), 0}, .color = {hue, shade, 128}});
            if (slice > from)
                indices.insert(indices.end(),
                               {0, std::uint32_t(vertices.size() - 2), std::uint32_t(vertices.size() - 1)});
        }
        return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
    };
    const MaterialPtr unlit = std::make_shared<Material>(Material{.shader = Shader::Unlit});
    SceneObject& whole = SceneObject::create();
    whole.setPosition({0, 0, 3});
    const long long heldBefore = drawn::bytesHeld;
    whole.add<MeshRenderer>(disc(0, Slices), unlit);
    const Picture cut = Graphics::captureFrame();
    // Two bytes an index, and few vertices held twice.
    EXPECT_LT(drawn::bytesHeld - heldBefore, (long long)Slices * (20 + 3 * 3));
    EXPECT_FALSE(looksLike(cut.at(Side / 2, Side / 2).toColor(), Color::black)) << "the disc faces the camera";

    whole.setActive(false);
    for (std::uint32_t part = 0; part < Meshes; ++part) {
        SceneObject& piece = SceneObject::create();
        piece.setPosition({0, 0, 3});
        piece.add<MeshRenderer>(disc(part * Slices / Meshes, (part + 1) * Slices / Meshes), unlit);
    }
    EXPECT_TRUE(Graphics::captureFrame() == cut);
}

TEST_F(GraphicsTest, InTheGameAMeshThatIsOnlyDrawnLetsGoOfItsTrianglesOnceUploaded) {
    const auto squareMesh = [](Mesh::Use use) {
        const MeshPtr quad = Mesh::quad();
        return std::make_shared<const Mesh>(std::vector(quad->vertices().begin(), quad->vertices().end()),
                                            std::vector(quad->indices().begin(), quad->indices().end()),
                                            std::vector<Mesh::Part>{}, use);
    };
    MeshRenderer& drawn = addSquare({-1, 0, 10}, 2);
    MeshRenderer& touched = addSquare({1, 0, 10}, 2);
    drawn.mesh = squareMesh(Mesh::Use::DrawingOnly);
    touched.mesh = squareMesh(Mesh::Use::Everything);
    const Bounds bounds = drawn.mesh->bounds();

    // Development tools look along rays through what is drawn, and keep every copy.
    EXPECT_TRUE(looksLike(seenAt({-1, 0, 10}), seenAt({1, 0, 10})));
    EXPECT_TRUE(drawn.mesh->hasTriangles());

    Mesh::dropDrawnCopies = true;
    drawn.mesh = squareMesh(Mesh::Use::DrawingOnly);
    const Color seen = seenAt({-1, 0, 10});
    Mesh::dropDrawnCopies = false;
    EXPECT_FALSE(drawn.mesh->hasTriangles());
    EXPECT_TRUE(drawn.mesh->vertices().empty());
    EXPECT_TRUE(touched.mesh->hasTriangles());
    EXPECT_EQ(drawn.mesh->bounds().max, bounds.max);
    EXPECT_EQ(drawn.mesh->parts().size(), 1u);
    EXPECT_TRUE(looksLike(seen, seenAt({1, 0, 10})));
    EXPECT_TRUE(looksLike(seenAt({-1, 0, 10}), seen)) << "it is still drawn from the renderer's copy";

    // A new window cannot have it back, and says so once rather than failing.
    const Log::Capture log;
    window.reset();
    window.emplace("Test", Side, Side, Window::Kind::Offscreen);
    EXPECT_TRUE(looksLike(seenAt({-1, 0, 10}), Color::black));
    EXPECT_TRUE(looksLike(seenAt({-1, 0, 10}), Color::black));
    EXPECT_FALSE(looksLike(seenAt({1, 0, 10}), Color::black));
    EXPECT_EQ(log.count("cannot be drawn again"), 1);
}

// A still view leaves out a square hidden behind a wall, but shows it again in the very frame in which the wall goes
// or moves aside, or the square itself moves out in front; and once all is back and has stood still for a few frames,
// the square is left out again.
TEST_F(GraphicsTest, AStillViewLeavesOutWhatIsHiddenUntilSomethingMoves) {
    struct Case {
        const char* what;
        void (*change)(MeshRenderer& wall, MeshRenderer& square);
        void (*undo)(MeshRenderer& wall, MeshRenderer& square);
    };
    const Case cases[] = {
        {"the wall moves aside",
         [](MeshRenderer& wall, MeshRenderer&) {
             wall.object().setPosition({30, 0, 10});
         },
         [](MeshRenderer& wall, MeshRenderer&) {
             wall.object().setPosition({0, 0, 10});
         }},
        {"the wall goes", [](MeshRenderer& wall, MeshRenderer&) { wall.setEnabled(false); },
         [](MeshRenderer& wall, MeshRenderer&) { wall.setEnabled(true); }},
        {"the wall turns glass",
         [](MeshRenderer& wall, MeshRenderer&) {
             wall.ownMaterial().shader = Shader::Glass;
             wall.ownMaterial().color.a = 0;
         },
         [](MeshRenderer& wall, MeshRenderer&) {
             wall.ownMaterial().shader = Shader::Lit;
             wall.ownMaterial().color.a = 1;
         }},
        {"the square comes out",
         [](MeshRenderer&, MeshRenderer& square) {
             square.object().setPosition({0, 0, 5});
         },
         [](MeshRenderer&, MeshRenderer& square) {
             square.object().setPosition({0, 0, 20});
         }},
    };
    for (const Case& each : cases) {
        MeshRenderer& wall = addSquare({0, 0, 10}, 20, {.color = Green});
        MeshRenderer& square = addSquare({0, 0, 20}, 5, {.color = Red});
        for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(looksLike(seenAt(), Green)) << each.what;
        EXPECT_EQ(sight::lastDropped.clusters, 1) << each.what;
        each.change(wall, square);
        EXPECT_TRUE(looksLike(seenAt(), Red)) << each.what;
        EXPECT_EQ(sight::lastDropped.clusters, 0) << each.what;
        each.undo(wall, square);
        EXPECT_TRUE(looksLike(seenAt(), Green)) << each.what;
        for (int frame = 0; frame < 4; ++frame) EXPECT_TRUE(looksLike(seenAt(), Green)) << each.what;
        EXPECT_EQ(sight::lastDropped.clusters, 1) << each.what << ": what has come to rest hides again";
        wall.object().destroy();
        square.object().destroy();
    }
}

// A view keeps what it found for as long as nothing changes within its sight, however often the player goes and
// comes back, and finds it again once something has, even while the player stood elsewhere.
TEST_F(GraphicsTest, AViewKeepsWhatItFoundUntilSomethingChangesInItsSight) {
    MeshRenderer& wall = addSquare({0, 0, 10}, 20, {.color = Green});
    addSquare({0, 0, 20}, 5, {.color = Red});
    // A second view, far to the side, sees only a wall and a square of its own.
    MeshRenderer& farWall = addSquare({100, 0, 10}, 20, {.color = Blue});
    addSquare({100, 0, 20}, 5, {.color = Red});
    const auto seenFrom = [&](float x) {
        camera.object().setPosition({x, 0, 0});
        return seenAt({x, 0, 1});
    };
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(looksLike(seenFrom(0), Green));
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(looksLike(seenFrom(100), Blue));
    EXPECT_EQ(sight::lastDropped.clusters, 1);

    // The far wall steps back behind its square and comes again, out of the first view's sight.
    farWall.object().setPosition({100, 0, 40});
    EXPECT_TRUE(looksLike(seenFrom(100), Red));
    farWall.object().setPosition({100, 0, 10});
    for (int frame = 0; frame < 4; ++frame) EXPECT_TRUE(looksLike(seenFrom(100), Blue));
    EXPECT_EQ(sight::lastDropped.clusters, 1);
    const long findings = sight::findings;
    EXPECT_TRUE(looksLike(seenFrom(0), Green));
    EXPECT_EQ(sight::lastDropped.clusters, 1);
    EXPECT_EQ(sight::findings, findings) << "nothing changed within the first view's sight";

    // The first view's wall goes up out of its sight while the player looks at the other, and stays there.
    for (int frame = 0; frame < 2; ++frame) EXPECT_TRUE(looksLike(seenFrom(100), Blue));
    wall.object().setPosition({0, 30, 10});
    for (int frame = 0; frame < 4; ++frame) EXPECT_TRUE(looksLike(seenFrom(100), Blue));
    EXPECT_EQ(sight::findings, findings) << "nothing changed within the second view's sight";
    EXPECT_TRUE(looksLike(seenFrom(0), Red)) << "the first view shows what its wall hid as soon as it is back";
    EXPECT_EQ(sight::lastDropped.clusters, 0);
    EXPECT_EQ(sight::findings, findings + 1);
}

// A lens shows what a camera far off sees: the camera draws into a picture, and only while the lens is in sight.
TEST_F(GraphicsTest, ACameraDrawsIntoAPictureThatALensOnScreenShows) {
    // Far off to the side, a red square that the screen's camera cannot see.
    addSquare({500, 0, 10}, 2, {.shader = Shader::Unlit, .color = Red});
    const std::shared_ptr<Texture> picture = Texture::drawnInto(32, 32);
    Camera& distant = SceneObject::create().add<Camera>();
    distant.object().setPosition({500, 0, 0});
    distant.background = Camera::Background::Color;
    distant.backgroundColor = Blue;
    distant.fieldOfView = 30;
    distant.targetTexture = picture;

    // Nothing shows the picture yet, so it is not drawn, and the far camera never draws on the screen.
    EXPECT_TRUE(looksLike(seenAt(), Color::black));
    EXPECT_EQ(picture->timesDrawn(), 0);

    MeshRenderer& lens = addSquare({0, 0, 10}, 5, {.shader = Shader::Unlit, .texture = picture});
    EXPECT_TRUE(looksLike(seenAt(), Red)) << "the middle of the lens shows the square";
    EXPECT_TRUE(looksLike(seenAt({2.3f, 2.3f, 10}), Blue)) << "its corner shows the air round it";
    EXPECT_EQ(picture->timesDrawn(), 2);

    // A lens out of sight costs nothing, and nor does one too small in the view to show what it shows.
    lens.object().setPosition({0, 0, -10});
    seenAt();
    EXPECT_EQ(picture->timesDrawn(), 2);
    lens.object().setPosition({0, 0, 600});
    seenAt();
    EXPECT_EQ(picture->timesDrawn(), 2);

    // Given back, it is made anew as soon as it is shown again.
    lens.object().setPosition({0, 0, 10});
    picture->release();
    EXPECT_TRUE(looksLike(seenAt(), Red));
    EXPECT_EQ(picture->width(), 32);
    EXPECT_TRUE(picture->picture().pixels.empty());
}

// The far camera's shadows are cast around its own eye, and the screen's around the player's: taking turns in one
// set, each would have the other's redrawn whole in every frame.
TEST_F(GraphicsTest, APictureDrawnFarOffKeepsItsShadowsApartFromTheScreens) {
    const Vec3 toSun{-5, 0, -5}, far{500, 0, 0};
    addSquare({0, 0, 10}, 20);
    addSquare(Vec3{0, -5, 10} + toSun, 2);
    addSquare(far + Vec3{0, 0, 10}, 20);
    SceneObject& farCaster = addSquare(far + Vec3{0, 0, 10} + toSun, 2).object();
    const std::shared_ptr<Texture> picture = Texture::drawnInto(32, 32);
    Camera& distant = SceneObject::create().add<Camera>();
    distant.object().setPosition(far);
    distant.fieldOfView = 30;
    distant.targetTexture = picture;
    const Vec3 lens{5, 5, 9};
    addSquare(lens, 4, {.shader = Shader::Unlit, .texture = picture});

    const Color lit = seenAt({-5, 5, 10});
    EXPECT_LT(seenAt({0, -5, 10}).g, lit.g * 0.8f) << "the screen's caster shades its wall";
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        const int pictures = picture->timesDrawn();
        drawn::shadowTriangles = 0;
        EXPECT_LT(seenAt(lens).g, lit.g * 0.8f) << "the far caster shades the wall that the picture shows";
        EXPECT_EQ(picture->timesDrawn(), pictures + 1);
        EXPECT_EQ(drawn::shadowTriangles, 0) << "neither camera redraws the other's shadows";
        EXPECT_LT(seenAt({0, -5, 10}).g, lit.g * 0.8f);
    }
    farCaster.setPosition(far + Vec3{0, 8, 10} + toSun);
    EXPECT_TRUE(looksLike(seenAt(lens), lit)) << "the picture's shadows follow its casters";
    EXPECT_LT(seenAt({0, -5, 10}).g, lit.g * 0.8f);
}

// A camera drawing a picture, far off or beside the player as a telescope stands, draws with shadows of its own, and
// the screen, outside the lens, must look to the pixel as it would with that camera stopped. The player's eye steps
// meanwhile, though not so far that the screen's cascades are placed anew.
TEST_F(GraphicsTest, APictureCameraLeavesTheScreensOwnPictureAsItWouldBeWithoutIt) {
    constexpr int Large = 256;
    const Vec3 toSun{-5, 0, -5};
    addSquare({0, 0, 10}, 20);
    addSquare(Vec3{0, -5, 10} + toSun, 2);
    addSquare(Vec3{3, 4, 10} + toSun * 0.4f, 1.5f);
    const std::shared_ptr<Texture> picture = Texture::drawnInto(32, 32);
    Camera& other = SceneObject::create().add<Camera>();
    other.fieldOfView = 30;
    other.targetTexture = picture;
    const Vec3 lens{-6, 6, 9};
    addSquare(lens, 2, {.shader = Shader::Unlit, .texture = picture});

    struct Case {
        const char* where;
        Vec3 eye;
        Quat facing;
    };
    const Case cases[] = {{"far off", {500, 0, 0}, Quat::euler(0, 0, 0)},
                          {"beside the player, looking aside", {2, 1, 0}, Quat::euler(0, 90, 0)}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.where);
        other.object().setPosition(each.eye);
        other.object().setRotation(each.facing);
        // What the picture shows, with a caster of its own.
        MeshRenderer& wall = addSquare(each.eye + each.facing * Vec3{0, 0, 10}, 20);
        MeshRenderer& caster = addSquare(each.eye + each.facing * Vec3{0, 0, 10} + toSun, 2);
        wall.object().setRotation(each.facing);
        caster.object().setRotation(each.facing);

        const auto screenAfterStepping = [&](bool picturing) {
            window.emplace("Test", Large, Large, Window::Kind::Offscreen);
            Graphics::setQuality(0);
            other.setEnabled(picturing);
            camera.object().setPosition({0, 0, 0});
            for (int frame = 0; frame < 2; ++frame) Graphics::captureFrame();
            // A step short of what moves the cascades.
            camera.object().setPosition({-2.4f, 0.6f, -2.4f});
            for (int frame = 0; frame < 2; ++frame) Graphics::captureFrame();
            return Graphics::captureFrame();
        };
        const int pictures = picture->timesDrawn();
        const Picture with = screenAfterStepping(true), without = screenAfterStepping(false);
        EXPECT_GT(picture->timesDrawn(), pictures) << "the picture is drawn while its camera runs";

        // The lens, and a little round it, shows the picture only while its camera runs.
        const Vec3 low = camera.worldToScreenPoint(lens - Vec3{1.5f, 1.5f, 0});
        const Vec3 high = camera.worldToScreenPoint(lens + Vec3{1.5f, 1.5f, 0});
        int differing = 0;
        for (int y = 0; y < Large; ++y)
            for (int x = 0; x < Large; ++x) {
                const int up = Large - 1 - y;
                if (x >= int(low.x) && x <= int(high.x) && up >= int(low.y) && up <= int(high.y)) continue;
                differing += with.at(x, y) != without.at(x, y);
            }
        EXPECT_EQ(differing, 0) << "pixels of the screen that the picture's camera changed";
        wall.object().destroy();
        caster.object().destroy();
    }
}

TEST_F(GraphicsTest, AViewCapturedAloneShowsThePicturesItSeesOnceTheyAreDrawnForIt) {
    addSquare({500, 0, 10}, 2, {.shader = Shader::Unlit, .color = Red});
    const std::shared_ptr<Texture> picture = Texture::drawnInto(32, 32);
    Camera& distant = SceneObject::create().add<Camera>();
    distant.object().setPosition({500, 0, 0});
    distant.fieldOfView = 30;
    distant.targetTexture = picture;
    addSquare({0, 0, 10}, 5, {.shader = Shader::Unlit, .texture = picture});
    const auto middle = [&] {
        const Picture view = Graphics::captureView(camera, Side, Side);
        return view.at(Side / 2, Side / 2).toColor();
    };

    // A capture draws no pictures of its own: the lens keeps whatever its picture last held.
    EXPECT_FALSE(looksLike(middle(), Red));
    EXPECT_EQ(picture->timesDrawn(), 0);

    // Turned away from the lens, the viewer leaves it alone; facing it, its picture is drawn as a frame would.
    camera.object().setRotation(Quat::euler(0, 180, 0));
    Graphics::drawPicturesSeenBy(camera);
    EXPECT_EQ(picture->timesDrawn(), 0);
    camera.object().setRotation(Quat::euler(0, 0, 0));
    Graphics::drawPicturesSeenBy(camera);
    EXPECT_EQ(picture->timesDrawn(), 1);
    EXPECT_TRUE(looksLike(middle(), Red));
}

} // namespace
} // namespace engine
