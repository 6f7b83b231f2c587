#include "engine/render/gl/Program.h"

#include "engine/io/Resources.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace engine::gl {
namespace {

constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr std::string_view IncludeStart = "#include \"";

using InfoLog = std::array<char, 2048>;

/// Whether the renderer's compiler has been used since it was last let go of.
bool compilerInUse = false;

std::string readSource(std::string_view file) {
    std::optional<std::string> source = Resources::text(fmt::format("shaders/{}", file));
    if (!source) throw std::runtime_error(fmt::format("The shader {} is missing from {}", file, Resources::folder()));
    for (std::size_t start; (start = source->find(IncludeStart)) != std::string::npos;) {
        const std::size_t nameStart = start + IncludeStart.size();
        const std::size_t nameEnd = source->find('"', nameStart);
        source->replace(start, nameEnd + 1 - start, readSource(source->substr(nameStart, nameEnd - nameStart)));
    }
    return *source;
}

void attachShader(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
    const std::string source = fmt::format("{}{}\n{}", Preamble, defines, readSource(file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lives on for as long as the program does.

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    InfoLog log{};
    glGetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
    throw std::runtime_error(fmt::format("The shader {} does not compile: {}", file, log.data()));
}

} // namespace

void Program::releaseCompiler() {
    // Otherwise the compiler keeps what it made when it was first used, some 6 MB in the software renderer, for as long
    // as the context lives, though no program is made in most frames and loads.
    if (std::exchange(compilerInUse, false)) glReleaseShaderCompiler();
}

Program::Program(std::string_view name, std::string_view defines) {
    compilerInUse = true;
    attachShader(program.name(), GL_VERTEX_SHADER, fmt::format("{}.vert", name), defines);
    attachShader(program.name(), GL_FRAGMENT_SHADER, fmt::format("{}.frag", name), defines);
    glLinkProgram(program.name());

    GLint linked = 0;
    glGetProgramiv(program.name(), GL_LINK_STATUS, &linked);
    if (linked) return;
    InfoLog log{};
    glGetProgramInfoLog(program.name(), GLsizei(log.size()), nullptr, log.data());
    throw std::runtime_error(fmt::format("The shaders {} do not link: {}", name, log.data()));
}

} // namespace engine::gl
