#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace engine::gl {

/// Which graphics context is open: a new number for each, and zero while there is none.
inline unsigned openContext = 0;

/// Whether that context draws without a GPU.
inline bool inSoftware = false;

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

GLuint create(Kind kind);
void destroy(Kind kind, GLuint name);

/// Owns a GL object, which is made when its name is first asked for. It may outlive its context: it then counts as
/// not made, and is made anew in the next.
template <Kind kind>
class Object {
public:
    Object() = default;
    Object(Object&& other) noexcept { swap(other); }
    Object& operator=(Object other) noexcept {
        swap(other);
        return *this;
    }
    ~Object() {
        if (exists()) destroy(kind, id);
    }

    bool exists() const { return context != 0 && context == openContext; }
    GLuint name() {
        if (!exists()) {
            id = create(kind);
            context = openContext;
        }
        return id;
    }

private:
    void swap(Object& other) {
        std::swap(id, other.id);
        std::swap(context, other.context);
    }

    GLuint id = 0;
    unsigned context = 0;
};

using Buffer = Object<Kind::Buffer>;
using VertexArray = Object<Kind::VertexArray>;
using Texture = Object<Kind::Texture>;
using Framebuffer = Object<Kind::Framebuffer>;
using Renderbuffer = Object<Kind::Renderbuffer>;

inline void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

} // namespace engine::gl
