#pragma once

#include "engine/io/Picture.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// An off-screen surface with depth. With `samples` above zero its edges are smooth.
class Target {
public:
    Target(int width, int height, int samples);

    bool fits(int wantedWidth, int wantedHeight, int wantedSamples) const {
        return width == wantedWidth && height == wantedHeight && samples == wantedSamples;
    }
    GLuint framebuffer() { return drawn.name(); }

    Picture read();
    void copyToWindow();

private:
    /// Binds the finished pixels for reading.
    void resolve();
    void copyTo(GLuint destination) const;

    int width, height, samples;
    Framebuffer drawn, resolved;
    Renderbuffer color, depth, resolvedColor;
};

} // namespace engine::gl
