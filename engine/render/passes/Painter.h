#pragma once

#include "engine/render/Camera.h"
#include "engine/render/passes/Sightlines.h"
#include "engine/render/passes/Sky.h"
#include "engine/render/passes/Surfaces.h"
#include "engine/render/passes/ViewUniforms.h"

namespace engine {

/// Draws the views of cameras, and keeps what that needs for as long as the graphics context lasts.
class Painter {
public:
    /// Pixels of a framebuffer.
    struct Area {
        GLuint framebuffer = 0;
        int x = 0, y = 0, width = 0, height = 0;

        void bind() const;
        void clear(GLbitfield buffers, Color color = Color::black) const;
    };

    /// `shadowSide` is the detail of shadows, in texels.
    void paint(const Camera& camera, const Area& area, int shadowSide);
    /// Makes ready, for a level just loaded, what the renderer would otherwise make in its first frames.
    void prepare(const Area& area, int shadowSide);

private:
    void updateShadows(std::optional<ShadowMap>& map, const Frustum& view, LayerMask layers, int side);
    /// Without `withOpaque`, the opaque surfaces are already in the buffers.
    void drawPasses(const Camera& camera, const Frustum& view, bool withShadows, bool withOpaque);

    DrawList list;
    ViewUniforms uniforms;
    Surfaces surfaces;
    Sightlines sightlines;
    std::optional<Sky> sky;
    /// The screen's, and those of the cameras that draw pictures, which keep theirs around their own eye; that one is
    /// only made once a picture is drawn with shadows.
    std::optional<ShadowMap> shadows, pictureShadows;
    /// How many parts the level has that may cast a shadow.
    std::size_t shadowCasters = 0;
};

} // namespace engine
