/*
 * Draws lists of surfaces with shader variants chosen by three feature bits, each built on first
 * use and then kept. `draw` walks a list in its order and sets only the state in which a surface
 * differs from the one before it, so lists that keep like surfaces together cost fewer changes.
 * Positions are handed over relative to the eye, as the view's projection expects them. The
 * counting methods switch off colour and depth writes around draws whose passing samples are
 * queried.
 */
#include "engine/render/passes/Surfaces.h"

#include "engine/math/Functions.h"
#include "engine/render/gl/Uniforms.h"
#include "engine/render/passes/ViewUniforms.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

/// How much of its colour a surface loses at a highlight of -1.
constexpr float Darkening = 0.8f;
/// A glow rises quickly at first, and is nine tenths full at a highlight of 4.
constexpr float GlowRate = 0.58f;

constexpr bool takesLight(Shader shader) {
    return shader == Shader::Lit || shader == Shader::Glass || shader == Shader::Water;
}

/// How much it hides of what is behind it. Light alone would leave a red beam or a flame white on a sunlit wall.
constexpr float coverOf(const Draw& draw) {
    constexpr float SpriteCover = 0.55f;
    if (draw.shader != Shader::Additive) return 1;
    return draw.isSprite ? SpriteCover : 0;
}

// Must compare whatever `setMaterial` reads from a draw, or a surface would keep the look of the
// one before it. Materials are compared by identity, not by value.
bool looksAlike(const Draw& a, const Draw& b) {
    return a.material == b.material && a.shader == b.shader && a.isSprite == b.isSprite;
}

/// Keeps normals upright under any scale, also a mirrored or a collapsed one, but not their length.
Affine normalTransform(const Affine& m) {
    // The cofactors are the inverse transpose times the determinant, found without dividing by it.
    // A scale of (2, 1, 1) gives (1, 2, 2), and over its largest length (0.5, 1, 1). The sign
    // undoes the flip of a mirrored transform, and the tiny floor avoids a division by zero when
    // all collapses.
    const Affine cofactors{cross(m.y, m.z), cross(m.z, m.x), cross(m.x, m.y)};
    const float size = std::max({length(cofactors.x), length(cofactors.y), length(cofactors.z), 1e-30f});
    return cofactors * Affine::from({}, {}, Vec3::one * (sign(m.determinant()) / size));
}

} // namespace

// The bits go into the defines as they are, so TEXTURED is 0 or 2 and RIPPLED 0 or 4: the shader
// can test them for nonzero, not for 1.
Surfaces::Variant::Variant(unsigned features)
    : program("surface", fmt::format("#define SHADOWED {}\n#define TEXTURED {}\n#define RIPPLED {}",
                                     features & Shadowed, features & Textured, features & Rippled)),
      placement(program.uniform("placement")), normalTurn(program.uniform("normalTurn")),
      color(program.uniform("materialColor")), glow(program.uniform("glow")), lit(program.uniform("lit")),
      blending(program.uniform("blending")), textureOffset(program.uniform("textureOffset")) {
    ViewUniforms::attach(program);
    program.use();
    glUniform1i(program.uniform("shadowMap"), ShadowUnit);
}

void Surfaces::Variant::setPlacement(const Affine& toWorld, Vec3 eye) const {
    gl::setUniform(placement, {toWorld.x, toWorld.y, toWorld.z, toWorld.origin - eye});
    gl::setUniform(normalTurn, normalTransform(toWorld));
    // A mirrored transform reverses the winding of its triangles, so the front face is swapped to
    // match.
    glFrontFace(toWorld.determinant() < 0 ? GL_CCW : GL_CW);
}

void Surfaces::Variant::setMaterial(const Draw& draw) const {
    const Material& material = *draw.material;
    // A highlight of -1 leaves a brightness of 0.2 and no glow; one of 4 leaves full brightness
    // and a glow of 1 - exp(-2.32), about 0.9.
    const float brightness = clamp01(1 + material.highlight * Darkening);
    const float glowing = 1 - maths::exp(-GlowRate * std::max(material.highlight, 0.0f));
    gl::setUniform(color, (material.color * material.tint).shaded(brightness));
    gl::setUniform(glow, material.glow.withAlpha(glowing));
    glUniform1f(lit, takesLight(draw.shader));
    glUniform3f(blending, material.fog, isOpaque(draw.shader), coverOf(draw));
    glUniform2f(textureOffset, material.textureOffset.x, material.textureOffset.y);
}

// A variant stays at its place in the array once made, so `draw` can tell variants apart by
// address.
Surfaces::Variant& Surfaces::variant(unsigned features) {
    return variants[features] ? *variants[features] : variants[features].emplace(features);
}

void Surfaces::beginCounting() {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
}

// Sets the masks to fully on rather than to what they were before.
void Surfaces::endCounting() {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
}

void Surfaces::prepareCounting(std::span<const Texture* const> pictures) {
    if (!speck) {
        const std::array<Vertex, 3> corners{};
        speck.emplace().upload(corners, std::array<std::uint32_t, 3>{0, 1, 2});
    }
    GLuint query = 0;
    glGenQueries(1, &query);
    const auto count = [&](unsigned features, const Texture* picture) {
        variant(features).program.use();
        if (picture) picture->bind();
        glBeginQuery(GL_ANY_SAMPLES_PASSED, query);
        speck->draw({0, 3});
        glEndQuery(GL_ANY_SAMPLES_PASSED);
    };
    beginCounting();
    // Covers each picture with and without shadows: three pictures make eight draws.
    for (const unsigned shadowed : {0u, unsigned(Shadowed)}) {
        count(shadowed, nullptr);
        for (const Texture* picture : pictures) count(shadowed | Textured, picture);
    }
    endCounting();
    GLuint passed = 0;
    // Asking for the result waits until the draws are done, so the work happens here and not in a
    // later frame. The count itself does not matter.
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &passed);
    glDeleteQueries(1, &query);
}

void Surfaces::draw(std::span<const Draw> draws, Vec3 eye, bool withShadows) {
    const Variant* inUse = nullptr;
    const Draw* last = nullptr;
    for (const Draw& draw : draws) {
        unsigned features = 0;
        if (withShadows && takesLight(draw.shader) && draw.material->fog > 0) features |= Shadowed;
        if (draw.texture) features |= Textured;
        if (draw.shader == Shader::Water) features |= Rippled;
        Variant& variant = this->variant(features);
        const bool switched = std::exchange(inUse, &variant) != &variant;
        if (switched) variant.program.use();

        // Uniforms belong to a program, so a switch sets them all again. The first draw always
        // counts as a switch, which keeps `last` from being read while it is null.
        if (switched || *draw.toWorld != *last->toWorld) variant.setPlacement(*draw.toWorld, eye);
        if (switched || !looksAlike(draw, *last)) variant.setMaterial(draw);
        last = &draw;
        if (draw.texture) draw.texture->bind();
        gl::setEnabled(GL_CULL_FACE, !draw.isSprite && draw.shader != Shader::Additive);
        draw.vertices->draw(draw.triangles);
    }
}

} // namespace engine
