/*
 * Checks that solids are watertight, face outwards and have the volume that geometry gives them,
 * and that shapes turn, copy, move and share meshes as promised. The solids are judged through
 * their triangles alone: one helper sums signed volumes, one pairs up edges, and one looks along z
 * for holes. The volume means something only for a closed shape, so the tests that measure it also
 * ask whether the shape is closed.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "scenery/shapes/Clues.h"
#include "scenery/shapes/Solids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

namespace tolvane {
namespace {

using namespace solids;

/// Below zero when the faces look inwards.
float volume(const Shape& shape) {
    // Each term is six times the signed volume of the tetrahedron between the origin and a face.
    // On a closed shape the parts outside it cancel, so the result does not depend on where the
    // shape stands.
    float sum = 0;
    for (const auto& face : shape.triangles()) sum += dot(face.corners[0], cross(face.corners[1], face.corners[2]));
    return sum / 6;
}

// Neighbouring faces that are wound alike run along their shared edge in opposite directions. Each
// directed edge adds one to its own key and takes one from its reverse, so a gap or a flipped face
// leaves a count other than zero. Corners are matched exactly, without tolerance, and a shape with
// no faces counts as closed.
bool isClosed(const Shape& shape) {
    std::map<std::array<float, 6>, int> edges;
    for (const auto& face : shape.triangles()) {
        for (int i = 0; i < 3; ++i) {
            const Vec3 a = face.corners[i], b = face.corners[(i + 1) % 3];
            ++edges[{a.x, a.y, a.z, b.x, b.y, b.z}];
            --edges[{b.x, b.y, b.z, a.x, a.y, a.z}];
        }
    }
    return std::ranges::all_of(edges, [](const auto& edge) { return edge.second == 0; });
}

TEST(Solids, AreClosedAndFaceOutwards) {
    const Outline corner{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The expected volumes are worked out by hand. The L-shaped outline covers 2 + 1 = 3; the
    // tapered block is a pyramid of 2 * 2 * 3 / 3 = 4; the half ring is pi * (4 - 1) / 2 = 4.71;
    // the tube is pi times its length, 9 + 9.22. The mirrored box would come out at -24 if
    // mirroring did not also turn the winding of its faces.
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[] = {
        {"box", box({2, 3, 4}, {}), 24},
        {"mirrored box", box({2, 3, 4}, {}, 0).scaled({-1, 1, 1}), 24},
        {"ball", ball(1, {}, 2), 4.19f},
        {"block", block({2, 10, 4}, {}), 80},
        {"tapered block", taperedBlock({2, 3, 2}, 0, {}, 0), 4},
        {"prism", prism(24, 1, 2, {}), 6.28f},
        {"cone", cone(24, 1, 0, 3, {}), 3.14f},
        {"slab", slab(corner, 1, {}), 3},
        {"plate", plate(corner, 1, {}, 0.05f), 3},
        {"rim", rim(rectangle(4, 4), 1, 1, {}), 12},
        {"half ring", ring(1, 2, 1, {}, 24, 0, 180), 4.71f},
        {"stroke", stroke({{0, 0}, {0, 3}, {3, 3}}, 1, 1, {}), 6},
        {"downward rod", rod({0, 2, 0}, {}, 1, {}, 24), 6.28f},
        {"tube", tube({{}, {9, 0, 0}, {18, 0, 2}}, 1, {}, 24), 57.2f},
    };
    for (const auto& [name, shape, expected] : cases) {
        EXPECT_TRUE(isClosed(shape)) << name;
        // Flat facets enclose a little less than the round solid: 24 sides with their corners on a
        // circle of radius 1 give 6.21 for the prism instead of 6.28. Six percent allows for that,
        // while a solid facing inwards is negative and fails.
        EXPECT_NEAR(volume(shape), expected, expected * 0.06f) << name;
    }
}

/// Whether a face of the shape, seen along z, covers the point.
bool covers(const Shape& shape, Vec2 point) {
    // The point is inside a triangle when it lies on the same side of its three edges. Both signs
    // are accepted because front and back faces wind oppositely as seen along z. A point on an
    // edge is not covered, so probes must keep off the seams between triangles. Faces seen edge-on
    // cover nothing, as their three values sum to zero.
    return std::ranges::any_of(shape.triangles(), [&](const auto& face) {
        const auto side = [&](Vec3 a, Vec3 b) { return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x); };
        const float sides[] = {side(face.corners[0], face.corners[1]), side(face.corners[1], face.corners[2]),
                               side(face.corners[2], face.corners[0])};
        return std::ranges::all_of(sides, [](float s) { return s > 1e-5f; }) ||
               std::ranges::all_of(sides, [](float s) { return s < -1e-5f; });
    });
}

TEST(Solids, PiercedPlateLeavesItsOpeningsOpenAndTheRestWhole) {
    // A tall opening and two that share its columns, one against the plate's edge.
    const Rect openings[] = {{-4, -3, 2, 6}, {-1, 1, 3, 2}, {1, -4, 4, 1.5f}};
    const Shape shape = piercedPlate({10, 8}, openings, 0.5f, {});
    EXPECT_TRUE(isClosed(shape));
    // The openings do not overlap, so their areas are simply taken off: 80 - 12 - 6 - 6 = 56, and
    // 28 at a thickness of 0.5.
    EXPECT_NEAR(volume(shape), (80 - 12 - 6 - 6) * 0.5f, 0.01f);
    for (const Rect& opening : openings) EXPECT_FALSE(covers(shape, opening.center())) << opening.x;
    for (const Vec2 solid : {Vec2{-4.3f, 0.4f}, Vec2{0.1f, 0.3f}, Vec2{0.3f, 3.6f}, Vec2{3, -1}, Vec2{4.8f, -2.3f}})
        EXPECT_TRUE(covers(shape, solid)) << solid.x << ", " << solid.y;
}

// Props that repeat are drawn from one mesh, but only where their triangles and their use are the same.
TEST(Shape, RepeatedPropsAreDrawnFromOneMesh) {
    const Shape pot = box({1, 2, 1}, Color{0.8f, 0.2f, 0.1f, 1});
    // Each call attaches the shape to a new object, so equal pointers mean that two objects share
    // one mesh.
    const auto meshOf = [](const Shape& shape, Mesh::Use use) {
        SceneObject& object = SceneObject::create();
        shape.attachTo(object, use);
        return object.get<MeshRenderer>()->mesh;
    };
    const MeshPtr first = meshOf(pot, Mesh::Use::DrawingOnly);
    EXPECT_EQ(meshOf(pot, Mesh::Use::DrawingOnly), first);
    EXPECT_EQ(meshOf(Shape(pot), Mesh::Use::DrawingOnly), first) << "a copy of the shape welds the same";
    EXPECT_NE(meshOf(pot, Mesh::Use::Everything), first) << "what rays meet keeps triangles of its own";
    EXPECT_NE(meshOf(pot.at(0, 1, 0), Mesh::Use::DrawingOnly), first);
    EXPECT_NE(meshOf(pot.painted(Color{0.1f, 0.2f, 0.8f, 1}), Mesh::Use::DrawingOnly), first);
}

TEST(Shape, TurnsAsTheViewerWouldSay) {
    // The ball is so small that the centre of its bounds tells where a single point lands. Yaw
    // carries +z to +x, tilt carries +y to +z and roll carries +y to +x; a turn the other way
    // would give -1.
    const Shape speck = ball(0.01f, {});
    EXPECT_NEAR(speck.at(0, 0, 1).yawed(90).bounds().center().x, 1, 0.01f);
    EXPECT_NEAR(speck.at(0, 1).tilted(90).bounds().center().z, 1, 0.01f);
    EXPECT_NEAR(speck.at(0, 1).rolled(90).bounds().center().x, 1, 0.01f);
}

// A shape that is not kept is changed in place rather than copied: every step must give the same faces, in the same
// order, as on a shape that is kept, which itself stays as it was; and a shape added to a sum is let go.
TEST(Shape, ChangesAShapeNotKeptAsItWouldAKeptOne) {
    using Step = Shape (*)(Shape);
    const Step steps[] = {
        [](Shape s) { return std::move(s).at(1, 2, 3); },
        [](Shape s) {
            return std::move(s).at(Pose{{1, 2, 3}, Quat::euler(10, 20, 30)});
        },
        [](Shape s) {
            return std::move(s).transformed(Affine::from({1, 0, 0}, {}, {-1, 2, 1}));
        },
        [](Shape s) { return std::move(s).yawed(30).tilted(40).rolled(50).laidFlat(); },
        [](Shape s) {
            return std::move(s).scaled(2).scaled({1, -1, 3});
        },
        [](Shape s) { return std::move(s).withMirror(); },
        [](Shape s) {
            return std::move(s).painted({Color{1, 0, 0}, Surface::Shining}).shaded(0.5f);
        },
    };
    // Entry i must do the same as entry i of the list above, because the loop pairs them by index.
    // Each intermediate result has a name, so that the next step is called on a kept shape and not
    // on a temporary.
    const Step kept[] = {
        [](Shape s) { return s.at(1, 2, 3); },
        [](Shape s) {
            return s.at(Pose{{1, 2, 3}, Quat::euler(10, 20, 30)});
        },
        [](Shape s) {
            return s.transformed(Affine::from({1, 0, 0}, {}, {-1, 2, 1}));
        },
        [](Shape s) {
            const Shape a = s.yawed(30), b = a.tilted(40), c = b.rolled(50);
            return c.laidFlat();
        },
        [](Shape s) {
            const Shape a = s.scaled(2);
            return a.scaled({1, -1, 3});
        },
        [](Shape s) { return s.withMirror(); },
        [](Shape s) {
            const Shape a = s.painted({Color{1, 0, 0}, Surface::Shining});
            return a.shaded(0.5f);
        },
    };
    const Shape original = box({1, 2, 3}, Color{0.2f, 0.4f, 0.6f}).at(0.5f, 0, 0);
    const auto facesOf = [](const Shape& shape) {
        // Corners are flattened to nine floats a face and compared exactly, so the order of faces
        // and of corners within a face counts too.
        std::vector<std::array<float, 9>> faces;
        for (const auto& face : shape.triangles()) {
            const auto& [a, b, c] = face.corners;
            faces.push_back({a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z});
        }
        return faces;
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Shape copy = original;
        const Shape inPlace = steps[i](original), fromKept = kept[i](original);
        EXPECT_EQ(facesOf(inPlace), facesOf(fromKept)) << i;
        EXPECT_TRUE(std::ranges::equal(inPlace.triangles(), fromKept.triangles(), [](const auto& a, const auto& b) {
            return std::ranges::equal(a.colors, b.colors) && a.surface == b.surface;
        })) << i;
        EXPECT_EQ(facesOf(copy), facesOf(original)) << i;
    }
    // A second shape is given away here, so that the original remains to count against.
    Shape added = original;
    const Shape sum = original.at(1, 0, 0) + std::move(added);
    EXPECT_EQ(sum.triangles().size(), 2 * original.triangles().size());
    EXPECT_TRUE(added.empty());
}

TEST(Glyphs, ShowAsManyPipsAsAsked) {
    for (int count = 0; count <= 20; ++count)
        EXPECT_EQ(glyphs::pips(count).triangles().size(), count * glyphs::pips(1).triangles().size());
}

TEST(Clues, CountCellsFromTheTopLeft) {
    // Cells 0 and 1 of a grid of three by two hold the same number. Counted from the top left,
    // they span x from -1.5 to 0.5 in the upper row, which puts the centre at (-0.5, 0.5) and the
    // width at 2. Counted from the bottom left, y would be -0.5.
    const Bounds outline = clues::outlines(3, 2, {7, 7, -1, -1, -1, -1}).bounds();
    EXPECT_NEAR(outline.center().x, -0.5f, 0.001f);
    EXPECT_NEAR(outline.center().y, 0.5f, 0.001f);
    EXPECT_NEAR(outline.size().x, 2, 0.1f);
}

} // namespace
} // namespace tolvane
