#pragma once

#include "engine/render/gl/Program.h"
#include "engine/render/passes/DrawList.h"

#include <optional>

namespace engine {

/// Draws lists of surfaces, each with the least shader that its material needs.
class Surfaces {
public:
    /// Where the shadow map is expected. A material's texture is on the first unit.
    static constexpr int ShadowUnit = 1;

    void draw(std::span<const Draw> draws, Vec3 eye, bool withShadows);
    /// Has the renderer make, in the state that it is in, the programs with which it counts what comes through of
    /// opaque surfaces, plain, shadowed or with one of these pictures; so that no frame has to make them as a view
    /// first finds what it hides. The shadow map is expected in its unit.
    void prepareCounting(std::span<const Texture* const> pictures);
    /// What is drawn between these only counts the samples that pass the depth: it writes neither colour nor depth.
    static void beginCounting();
    static void endCounting();

private:
    enum Feature : unsigned { Shadowed = 1, Textured = 2, Rippled = 4, AllFeatures = 7 };

    struct Variant {
        explicit Variant(unsigned features);
        void setPlacement(const Affine& toWorld, Vec3 eye) const;
        void setMaterial(const Draw& draw) const;

        gl::Program program;
        GLint placement, normalTurn, color, glow, lit, blending, textureOffset;
    };

    Variant& variant(unsigned features);

    /// Each is compiled when it is first needed.
    std::array<std::optional<Variant>, AllFeatures + 1> variants;
    /// A triangle of no size, which reaches no pixel, laid out as most meshes are.
    std::optional<gl::Vertices> speck;
};

} // namespace engine
