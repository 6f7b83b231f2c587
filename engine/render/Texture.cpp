#include "engine/render/Texture.h"

#include "engine/io/Picture.h"
#include "engine/render/gl/Gl.h"

namespace engine {
namespace {

/// Making the first mipmaps stalls a software renderer for several frames, and so small a picture gains little by them.
constexpr int MaxSideWithoutMipmaps = 32;

void upload(const Picture& picture, Texture::Wrap wrap) {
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
}

} // namespace

struct Texture::Data {
    Picture picture;
    Wrap wrap;
    gl::Texture texture;
};

Texture::Texture(Picture picture, Wrap wrap) : data(new Data{std::move(picture), wrap}) {}

Texture::~Texture() = default;

int Texture::width() const {
    return data->picture.width;
}

int Texture::height() const {
    return data->picture.height;
}

const Picture& Texture::picture() const {
    return data->picture;
}

void Texture::bind() const {
    const bool uploaded = data->texture.exists();
    glBindTexture(GL_TEXTURE_2D, data->texture.name());
    if (!uploaded) upload(data->picture, data->wrap);
}

} // namespace engine
