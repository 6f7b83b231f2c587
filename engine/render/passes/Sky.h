#pragma once

#include "engine/render/Environment.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Vertices.h"

namespace engine {

/// The dome with its stars, sun and clouds. All are meshes that are coloured at their vertices, so that a pixel of sky
/// costs next to nothing.
class Sky {
public:
    Sky();

    /// Fills what no surface has covered, and leaves blending on.
    void draw(const Environment& environment);

private:
    /// As numbered in "sky.vert".
    enum class Layer { Dome, Stars, Sun, Clouds };
    void drawLayer(Layer layer, Mesh::Part part);

    gl::Program program{"sky"};
    GLint layerLocation = program.uniform("layer");
    gl::Vertices vertices;
    Mesh::Part dome, stars, sun, clouds;
};

} // namespace engine
