#pragma once

#include "engine/render/Environment.h"
#include "engine/render/Frustum.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Vertices.h"

namespace engine {

/// The dome with its stars, sun and clouds. All are meshes that are coloured at their vertices, so that a pixel of sky
/// costs next to nothing.
class Sky {
public:
    Sky();

    /// Fills what no surface has covered, and leaves blending on.
    void draw(const Environment& environment, const Frustum& view);

    /// A star or a bank of cloud, and the directions that it reaches: all within `reach` of `towards`.
    struct Piece {
        Mesh::Part triangles;
        Vec3 towards;
        float reach = 0; ///< In radians.
    };

private:
    /// As numbered in "sky.vert".
    enum class Layer { Dome, Stars, Sun, Clouds };
    void drawLayer(Layer layer, Mesh::Part part);
    /// Draws those of the pieces that the view can see, turned about the upright by `turn`, in their order.
    void drawPieces(Layer layer, std::span<const Piece> pieces, const Frustum& view, float turn);

    gl::Program program{"sky"};
    GLint layerLocation = program.uniform("layer");
    gl::Vertices vertices;
    Mesh::Part dome, sun;
    std::vector<Piece> starPieces, cloudPieces;
};

} // namespace engine
