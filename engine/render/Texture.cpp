#include "engine/render/Texture.h"

#include "engine/io/Picture.h"
#include "engine/render/Held.h"
#include "engine/render/gl/Gl.h"

#include <algorithm>

namespace engine {
namespace {

/// Making the first mipmaps stalls a software renderer for several frames, and so small a picture gains little by them.
constexpr int MaxSideWithoutMipmaps = 32;

/// Gives the bytes that the renderer then holds, its mipmaps a third more.
long long upload(const Picture& picture, Texture::Wrap wrap) {
    std::vector<Color32> bottomFirst;
    bottomFirst.reserve(picture.pixels.size());
    for (auto rowEnd = picture.pixels.end(); rowEnd != picture.pixels.begin(); rowEnd -= picture.width)
        bottomFirst.insert(bottomFirst.end(), rowEnd - picture.width, rowEnd);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bottomFirst.data());
    const bool mipmapped = std::max(picture.width, picture.height) > MaxSideWithoutMipmaps;
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);

    const GLint wrapMode = wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    const long long bytes = (long long)picture.pixels.size() * 4;
    return mipmapped ? bytes + bytes / 3 : bytes;
}

} // namespace

struct Texture::Data {
    Picture picture;
    Wrap wrap;
    gl::Texture texture;
    // What a camera draws into: the picture's size, its surface with depth, and how often it was drawn.
    bool drawnInto = false;
    int width = 0, height = 0;
    gl::Framebuffer framebuffer;
    gl::Renderbuffer depth;
    int timesDrawn = 0;
    held::Share kept{held::pictureBytes}, inRenderer{held::textureBytes};
};

Texture::Texture(Picture picture, Wrap wrap) : data(new Data{std::move(picture), wrap}) {
    data->width = data->picture.width;
    data->height = data->picture.height;
    data->kept.set((long long)data->picture.pixels.capacity() * 4);
}

std::shared_ptr<Texture> Texture::drawnInto(int width, int height) {
    auto texture = std::make_shared<Texture>(Picture{});
    texture->data->drawnInto = true;
    texture->data->width = std::max(width, 1);
    texture->data->height = std::max(height, 1);
    return texture;
}

bool Texture::isDrawnInto() const {
    return data->drawnInto;
}

int Texture::timesDrawn() const {
    return data->timesDrawn;
}

void Texture::release() const {
    data->texture = {};
    data->framebuffer = {};
    data->depth = {};
    data->inRenderer.set(0);
}

// Its colour is a texture that can be drawn from, which needs no mipmaps: a lens shows it near its own size.
unsigned Texture::beginDrawing() const {
    const bool made = data->framebuffer.exists();
    glBindFramebuffer(GL_FRAMEBUFFER, data->framebuffer.name());
    if (!made) {
        glBindTexture(GL_TEXTURE_2D, data->texture.name());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, data->width, data->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, data->texture.name(), 0);
        glBindRenderbuffer(GL_RENDERBUFFER, data->depth.name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, data->width, data->height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, data->depth.name());
        data->inRenderer.set((long long)data->width * data->height * 8);
    }
    ++data->timesDrawn;
    return data->framebuffer.name();
}

Texture::~Texture() = default;

int Texture::width() const {
    return data->width;
}

int Texture::height() const {
    return data->height;
}

const Picture& Texture::picture() const {
    return data->picture;
}

void Texture::bind() const {
    const bool uploaded = data->texture.exists();
    if (data->drawnInto && !uploaded) {
        // Not drawn yet in this context: black, until its camera has drawn it.
        const Picture black = Picture::filled(1, 1, {0, 0, 0, 255});
        glBindTexture(GL_TEXTURE_2D, data->texture.name());
        data->inRenderer.set(upload(black, Wrap::Clamp));
        return;
    }
    glBindTexture(GL_TEXTURE_2D, data->texture.name());
    if (uploaded) return;
    data->inRenderer.set(upload(data->picture, data->wrap));
    if (!dropUploadedPictures) return;
    data->picture = {};
    data->kept.set(0);
}

} // namespace engine
