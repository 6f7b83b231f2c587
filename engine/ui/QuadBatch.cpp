/*
 * Collects quads as screen-space triangles and draws neighbours of the same kind and texture in
 * one call. Use runs from begin through add and clipTo to end, which draws what is still waiting.
 * A change of kind, texture or clip flushes first, so quads appear in the order in which they were
 * added. Corners are transformed on the processor, so quads of different objects can share a draw.
 */
#include "engine/ui/QuadBatch.h"

#include "engine/platform/Screen.h"

#include <cstddef>

namespace engine {

QuadBatch::Shader::Shader(std::string_view defines, GLenum textureUnit)
    : program("ui", defines), screenSize(program.uniform("uScreenSize")) {
    program.use();
    // A sampler takes the unit's index, not its enum, and glUniform1i acts on the program in use.
    glUniform1i(program.uniform("uTexture"), GLint(textureUnit - GL_TEXTURE0));
}

// The shaders must stand in the order of the quad kinds, since flush picks one by the kind's
// number.
QuadBatch::QuadBatch()
    : shaders{Shader("#define PLAIN\n", SpriteUnit), Shader("#define SHAPE\n", SpriteUnit),
              Shader("#define SPRITE\n", SpriteUnit), Shader("#define GLYPH\n", GlyphUnit)} {
    glBindVertexArray(vertexArray.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.name());
    // The calls below take locations 0 to 4 in turn, so moving one renumbers others.
    GLuint location = 0;
    const auto attribute = [&](GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalized: a colour byte of 255 reaches the shader as 1.
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(2, GL_FLOAT, offsetof(Vertex, position));
    attribute(2, GL_FLOAT, offsetof(Vertex, point));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    attribute(2, GL_FLOAT, offsetof(Vertex, shape.innerSize));
    // Three floats are read from cornerRadius on, so the two members after it must stay next to
    // it.
    attribute(3, GL_FLOAT, offsetof(Vertex, shape.cornerRadius));
}

void QuadBatch::begin(GLuint glyphTexture) {
    glViewport(0, 0, Screen::width(), Screen::height());
    for (GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(capability);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5
    // = 1, where the colour's factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GlyphUnit);
    glBindTexture(GL_TEXTURE_2D, glyphTexture);
    // The sprite unit stays active, so binding a sprite's texture there leaves the glyph texture
    // in place.
    glActiveTexture(SpriteUnit);
    glBindVertexArray(vertexArray.name());
    // A vertex array does not restore this binding, which glBufferData in flush relies on.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.name());
}

void QuadBatch::add(const Quad& quad, const Affine& toScreen) {
    if (quad.area.width <= 0 || quad.area.height <= 0) return;
    // The waiting quads need the old kind and texture, so they are drawn before the two change.
    if (quad.kind != kind || quad.texture != texture) flush();
    kind = quad.kind;
    texture = quad.texture;

    const auto cornerOf = [](Rect rect, int i) {
        return Vec2{i & 1 ? rect.max().x : rect.x, i & 2 ? rect.max().y : rect.y};
    };
    const Color32 color = Color32::from(quad.color);
    // Bit 0 of a corner picks right and bit 1 picks top; the two triangles share the edge from 1
    // to 2.
    for (int corner : {0, 1, 2, 2, 1, 3}) {
        const Vec2 local = cornerOf(quad.area, corner);
        vertices.push_back(
            {toScreen.point({local.x, local.y, 0}).xy(), cornerOf(quad.source, corner), color, quad.shape});
    }
}

void QuadBatch::clipTo(std::optional<Rect> rect) {
    // Quads already waiting belong under the previous clip.
    flush();
    gl::setEnabled(GL_SCISSOR_TEST, rect.has_value());
    if (!rect) return;
    const auto pixel = [](float coordinate) { return GLint(std::lround(coordinate)); };
    const GLint left = pixel(rect->x), bottom = pixel(rect->y);
    // The edges are rounded, not the size: from 10.4 to 15.6 gives 10 to 16, so 6 pixels, where
    // rounding the width of 5.2 would give 5.
    glScissor(left, bottom, pixel(rect->max().x) - left, pixel(rect->max().y) - bottom);
}

void QuadBatch::flush() {
    if (vertices.empty()) return;
    Shader& shader = shaders[std::size_t(kind)];
    shader.program.use();
    glUniform2f(shader.screenSize, Screen::size().x, Screen::size().y);
    if (texture) texture->bind();
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    vertices.clear();
}

void QuadBatch::end() {
    clipTo({});
    glBindVertexArray(0);
}

} // namespace engine
