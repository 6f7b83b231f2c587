/*
 * Draws off screen into renderbuffers and hands the result on as a `Picture` or to the window.
 * With samples, drawing goes to `drawn` and is resolved into `resolved` before it is read, since
 * GL does not read pixels from multisampled storage. Both ways out leave the window's framebuffer
 * bound.
 */
#include "engine/render/gl/Target.h"

#include <algorithm>

namespace engine::gl {

Target::Target(int width, int height, int samples) : width(width), height(height), samples(samples) {
    const auto attach = [&](Framebuffer& owner, GLenum place, Renderbuffer& buffer, GLenum format, int count) {
        glBindFramebuffer(GL_FRAMEBUFFER, owner.name());
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer.name());
    };
    attach(drawn, GL_COLOR_ATTACHMENT0, color, GL_RGBA8, samples);
    attach(drawn, GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, samples);
    // Without samples `drawn` is read directly, and these two are never made.
    if (samples > 0) attach(resolved, GL_COLOR_ATTACHMENT0, resolvedColor, GL_RGBA8, 0);
}

// Copies from whatever is bound for reading, so the caller binds the source first.
void Target::copyTo(GLuint destination) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Target::resolve() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn.name());
    if (samples == 0) return;
    copyTo(resolved.name());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.name());
}

Picture Target::read() {
    resolve();
    Picture picture = Picture::filled(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL gives the bottom row first. Of 5 rows, 0 and 4 then 1 and 3 change places, and row 2
    // stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&picture.at(0, y), &picture.at(0, y) + width, &picture.at(0, height - 1 - y));
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

// Samples resolve only into their own format, which the window's need not be.
void Target::copyToWindow() {
    resolve();
    copyTo(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace engine::gl
