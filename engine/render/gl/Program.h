#pragma once

#include "engine/render/gl/Gl.h"

#include <string_view>

namespace engine::gl {

/// The shaders "shaders/<name>.vert" and "shaders/<name>.frag" of the resources, linked. Their version line and
/// precisions are supplied, and a line `#include "file"` stands for that file of the same folder.
class Program {
public:
    /// `defines` goes before both sources. Throws `std::runtime_error` when a file is missing or does not compile.
    explicit Program(std::string_view name, std::string_view defines = {});

    /// Lets the renderer free what its compiler keeps from one program to the next, if a program was made since it
    /// last did: the next program to be made has it made anew. Called once a frame is drawn or a level is prepared,
    /// so that the programs made together share it.
    static void releaseCompiler();

    void use() { glUseProgram(program.name()); }
    /// A uniform's location, to be kept: looking it up is slow.
    GLint uniform(const char* name) { return glGetUniformLocation(program.name(), name); }
    GLuint name() { return program.name(); }

private:
    Object<Kind::Program> program;
};

} // namespace engine::gl
