/*
 * Overloads that set a uniform of whichever program is in use.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/gl/Gl.h"

#include <array>
#include <bit>

namespace engine::gl {

inline void setUniform(GLint location, Color color) {
    glUniform4f(location, color.r, color.g, color.b, color.a);
}

/// For a `mat4x3`.
inline void setUniform(GLint location, const Affine& transform) {
    // The cast compiles only while `Affine` is exactly as large as twelve floats, which are sent
    // column by column.
    glUniformMatrix4x3fv(location, 1, GL_FALSE, std::bit_cast<std::array<float, 12>>(transform).data());
}

} // namespace engine::gl
