#include "tools/player/Clipping.h"
#include "tests/support/LevelTest.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A box with flat faces, as most props are built of: a part that rests on one touches it along a whole face.
MeshPtr boxOf(Vec3 size, Vec3 centre = Vec3::zero) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    const Vec3 half = size / 2;
    // Each face's four corners, wound to face outwards.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.f, 1.f}) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const auto base = std::uint32_t(vertices.size());
            for (const auto& [a, b] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}}) {
                Vec3 corner;
                corner[axis] = side * half[axis];
                corner[u] = a * half[u];
                corner[v] = b * half[v];
                vertices.push_back({.position = centre + corner});
            }
            const std::uint32_t quad[] = {0, 1, 2, 0, 2, 3}, flipped[] = {0, 2, 1, 0, 3, 2};
            for (const std::uint32_t corner : side > 0 ? quad : flipped) indices.push_back(base + corner);
        }
    }
    Mesh::computeNormals(vertices, indices);
    return std::make_shared<Mesh>(vertices, indices);
}

/// Meshes joined into one, each a piece of its own, to be drawn with a material of its own.
MeshPtr joined(std::initializer_list<MeshPtr> pieces) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Mesh::Part> parts;
    for (const MeshPtr& piece : pieces) {
        const auto base = std::uint32_t(vertices.size());
        parts.push_back({std::uint32_t(indices.size()), std::uint32_t(piece->indices().size())});
        vertices.insert(vertices.end(), piece->vertices().begin(), piece->vertices().end());
        for (const std::uint32_t index : piece->indices()) indices.push_back(base + index);
    }
    return std::make_shared<Mesh>(vertices, indices, parts);
}

MaterialPtr drawnWith(Shader shader) {
    auto material = std::make_shared<Material>();
    material->shader = shader;
    return material;
}

class Clipping : public LevelTest {
protected:
    struct Move {
        const char* part;
        Vec3 to;
        float turn = 0; ///< Degrees about the upright, over the move.
    };

    /// Builds the parts as boxes, then moves each in small steps, as a walkthrough's frames do, looking after each.
    std::vector<std::string> watch(const std::vector<Move>& moves) {
        begin();
        play(moves);
        return watcher.lines;
    }

    void begin() {
        decorate = [this](SceneObject& root) {
            for (const Part& part : parts) {
                std::string path = part.path;
                std::ranges::replace(path, '.', '/');
                if (part.size != Vec3::zero) root.findChild(path)->get<MeshRenderer>()->mesh = boxOf(part.size);
            }
        };
        start();
        watcher.look("the start");
    }

    void play(const std::vector<Move>& moves) {
        for (const auto& [path, to, turn] : moves) {
            SceneObject& object = *element(path)->gameObject;
            const Vec3 from = object.localPosition();
            const Quat start = object.localRotation();
            for (int i = 1; i <= 20; ++i) {
                object.setLocalPosition(lerp(from, to, float(i) / 20));
                object.setLocalRotation(Quat::euler(0, turn * float(i) / 20, 0) * start);
                watcher.look(std::string("move ") + path);
            }
        }
    }

    ClippingWatch watcher;
};

TEST_F(Clipping, NamesAPartMovedIntoAnotherOfLikeSize) {
    addBox("tile", {-3, 0, 20});
    addBox("other", {3, 0, 20});
    EXPECT_THAT(watch({{"tile", {1.5f, 0, 20}}}), ElementsAre("Level/tile passes into Level/other in \"move tile\""));
}

TEST_F(Clipping, TheSolidPiecesOfAMeshThatAlsoShinesAreWatchedAndTheRestIsNot) {
    // A lamp of one mesh: a solid foot, a glow above it and a pane of glass beside it. Three tiles come from the left,
    // one into each.
    addBox("low", {-3, 0, 20});
    addBox("high", {-3, 3, 20});
    addBox("aside", {-3, -3, 20});
    decorate = [](SceneObject& root) {
        root.addChild("lamp").add<MeshRenderer>(
            joined({boxOf({2, 2, 2}, {3, 3, 20}), boxOf({2, 2, 2}, {3, 0, 20}), boxOf({2, 2, 2}, {3, -3, 20})}),
            std::vector{drawnWith(Shader::Additive), drawnWith(Shader::Lit), drawnWith(Shader::Glass)});
    };
    start();
    watcher.look("the start");
    play({{"high", {1.5f, 3, 20}}, {"low", {1.5f, 0, 20}}, {"aside", {1.5f, -3, 20}}});
    EXPECT_THAT(watcher.lines, ElementsAre("Level/low passes into Level/lamp in \"move low\""));
}

TEST_F(Clipping, APartRestingOnASurfaceMaySlideAlongIt) {
    addBox("slab", {0, -1.5f, 20}, {6, 1, 6});
    addBox("block", {-2, 0, 20});
    addBox("cube", {0, 0, 22});
    // The block slides along the slab's top and the face of the cube beside it, then off the slab's edge and down along
    // its side; the cube turns in place on the slab.
    EXPECT_THAT(watch({{"block", {2, 0, 20}},
                       {"block", {4, 0, 20}},
                       {"block", {4, -2, 20}},
                       {"cube", {0, 0, 22}, 90},
                       {"cube", {0, 0, 22}, 45}}),
                IsEmpty());
}

TEST_F(Clipping, APartMaySinkIntoSomethingFarLarger) {
    addBox("ground", {0, -6, 20}, {40, 10, 40});
    addBox("door", {0, 0, 20}, {2, 2, 0.5f});
    EXPECT_THAT(watch({{"door", {0, -2, 20}}}), IsEmpty());
}

TEST_F(Clipping, PartsThatMetWhereTheyFirstShowedMayGoOnMeeting) {
    addBox("slot", {0, 0, 20}, {3, 3, 3});
    addBox("bolt", {1, 0, 20}, {3, 1, 1});
    EXPECT_THAT(watch({{"bolt", {-1, 0, 20}}}), IsEmpty());
}

TEST_F(Clipping, PartsCarriedTogetherKeepTheirPlacesToEachOther) {
    // Two halves of a door, touching along a face, ride on it as it slides and turns.
    addBox("door", {0, 0, 20}, {});
    addBox("door.left", {-1, 0, 0}, {2, 3, 0.5f});
    addBox("door.right", {1, 0, 0}, {2, 3, 0.5f});
    EXPECT_THAT(
        watch({{"door", {0.3f, 0.7f, 20}, 37}, {"door", {2.1f, -0.3f, 21}, -81}, {"door", {-1.7f, 0.2f, 19}, 113}}),
        IsEmpty());
}

TEST_F(Clipping, PiecesOfABrokenPotMayTumbleThroughEachOther) {
    addBox("pot", {0, 0, 20}, {}).tags = {{"break", {}}};
    addBox("pot.shard0", {-1.5f, 0, 0});
    addBox("pot.shard1", {1.5f, 0, 0});
    EXPECT_THAT(watch({{"pot.shard0", {0.5f, -1, 0}, 60}}), IsEmpty());
}

TEST_F(Clipping, AMeetingOutOfSightIsNamedOnceTheViewComesToIt) {
    addBox("tile", {-3, 0, -20});
    addBox("other", {3, 0, -20});
    begin();
    play({{"tile", {1.5f, 0, -20}}});
    EXPECT_THAT(watcher.lines, IsEmpty());

    CameraControls::mainCamera->object().setRotation(Quat::euler(0, 180, 0));
    watcher.look("the view turned");
    EXPECT_THAT(watcher.lines, ElementsAre("Level/tile passes into Level/other in \"the view turned\""));
}

TEST_F(Clipping, AMeetingBehindAWallIsOutOfSight) {
    addBox("wall", {0, 0, 10}, {30, 30, 1});
    addBox("tile", {-3, 0, 20});
    addBox("other", {3, 0, 20});
    EXPECT_THAT(watch({{"tile", {1.5f, 0, 20}}}), IsEmpty());
}

TEST_F(Clipping, AMeetingOutOfSightThatEndsBeforeTheViewComesIsNoFault) {
    addBox("tile", {-3, 0, -20});
    addBox("other", {3, 0, -20});
    begin();
    play({{"tile", {1.5f, 0, -20}}, {"tile", {-3, 0, -20}}});
    CameraControls::mainCamera->object().setRotation(Quat::euler(0, 180, 0));
    watcher.look("the view turned");
    EXPECT_THAT(watcher.lines, IsEmpty());
}

TEST_F(Clipping, ALevelStartedAgainIsLookedAtAfresh) {
    // Left and started again, as a restored level is, the tile stands in its hollow where it first shows: what stood
    // in the place before is gone, whatever it was.
    Part& tile = addBox("tile", {-3, 0, 20});
    addBox("other", {3, 0, 20});
    addBox("third", {-3, 0, 14});
    begin();
    tile.position = {1.5f, 0, 20};
    // The program starts again, its clock with it.
    Loop::reset();
    begin();
    watcher.look("after the restart");
    EXPECT_THAT(watcher.lines, IsEmpty());

    // And it is still watched as it moves on.
    play({{"third", {0.5f, 0, 20}}});
    EXPECT_THAT(watcher.lines, ElementsAre("Level/third passes into Level/tile in \"move third\""));
}

} // namespace
} // namespace tolvane
