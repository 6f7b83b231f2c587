#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Program.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

/// Collects the interface's quads, and draws all neighbours of one kind in one call.
class QuadBatch {
public:
    /// Each has a shader of its own: drawn in software, a pixel costs what its shader does.
    enum class Kind { Plain, Shape, Sprite, Glyph };

    /// A rounded rectangle, in pixels.
    struct Shape {
        Vec2 innerSize; ///< Half its size, less the corners.
        float cornerRadius = 0, rim = 0, softness = 0;
    };

    struct Quad {
        Kind kind = Kind::Plain;
        Rect area;
        Color color;
        Rect source; ///< In the texture, or in pixels from the shape's centre.
        const Texture* texture = nullptr;
        Shape shape;
    };

    static constexpr GLenum SpriteUnit = GL_TEXTURE0, GlyphUnit = GL_TEXTURE1;

    QuadBatch();

    /// Sets the state for drawing, with the glyphs in this texture.
    void begin(GLuint glyphTexture);
    void add(const Quad& quad, const Affine& toScreen);
    /// In pixels; none for the whole screen.
    void clipTo(std::optional<Rect> rect);
    void flush();
    void end();

private:
    struct Vertex {
        Vec2 position, point;
        Color32 color;
        Shape shape;
    };

    struct Shader {
        Shader(std::string_view defines, GLenum textureUnit);

        gl::Program program;
        GLint screenSize;
    };

    std::array<Shader, 4> shaders;
    gl::VertexArray vertexArray;
    gl::Buffer vertexBuffer;
    std::vector<Vertex> vertices;
    Kind kind = Kind::Plain;
    const Texture* texture = nullptr;
};

} // namespace engine
