#pragma once

#include "engine/render/Held.h"
#include "engine/render/gl/Program.h"
#include "engine/render/passes/GpuMesh.h"
#include "engine/scene/Layers.h"

#include <array>

namespace engine {

/// The scene's depth as the sun sees it, in three squares of growing reach around the eye, side by side in one
/// texture. They are kept from frame to frame: looking around redraws nothing, walking redraws a square now and then,
/// and a caster that moves redraws only the patches that it left and entered.
///
/// Sun space is the world turned so that the light travels along z.
class ShadowMap {
public:
    static constexpr int CascadeCount = 3;
    /// Each cascade serves what is nearer to the eye than this.
    static constexpr std::array<float, CascadeCount> Reach{25, 78, 260};

    /// Takes a point of sun space, relative to the eye, to the texture: `point * scale + offset`.
    struct Lookup {
        Vec3 scale, offset;
    };

    /// `side` is that of one square, in texels.
    explicit ShadowMap(int side);

    /// Gives the lists of casters their room for a level of these many parts that may cast, so that its frames
    /// need not grow them.
    void makeRoom(std::size_t parts);
    /// May bind another framebuffer.
    void update(Vec3 eye, const Affine& worldToSun, LayerMask layers);
    Lookup lookup(int cascade, Vec3 eye) const;
    void bind() { glBindTexture(GL_TEXTURE_2D, texture.name()); }

    const int side;

private:
    /// An opaque part of a mesh where it stands. Once it has gone, only `key` and `bounds` may be read.
    struct Caster {
        std::uint64_t key = 0; ///< Differs when the shadow does.
        Bounds bounds;         ///< In sun space.
        GpuMesh* mesh = nullptr;
        int part = 0;
        Affine toSun;
    };

    void findCasters(Vec3 eyeInSunSpace, LayerMask layers);
    void findChanges();
    void refresh(int cascade, Vec3 eyeInSunSpace);
    void redrawPatches(int cascade);
    void drawCaster(const Caster& caster, const Affine& sunToClip);
    void scissor(int cascade, const Bounds& patch) const;
    float texelSize(int cascade) const;

    gl::Program program{"shadow"};
    GLint toClipLocation = program.uniform("toClip");
    gl::Texture texture;
    gl::Framebuffer framebuffer;
    held::Share share{held::shadowBytes};

    Affine toSun;
    std::array<Bounds, CascadeCount> boxes; ///< What each cascade holds, in sun space.
    std::vector<Caster> casters, earlierCasters, changed;
    std::vector<Bounds> patches;
};

} // namespace engine
