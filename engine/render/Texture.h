#pragma once

#include <memory>

namespace engine {

struct Picture;

/// A picture that can be drawn. It needs no graphics context until then. Its lower left corner is at (0, 0).
class Texture {
public:
    enum class Wrap { Clamp, Repeat };

    explicit Texture(Picture picture, Wrap wrap = Wrap::Clamp);
    ~Texture();

    int width() const;
    int height() const;
    const Picture& picture() const;

    /// For the back ends: binds it to the active texture unit.
    void bind() const;

private:
    struct Data;
    std::unique_ptr<Data> data;
};

using TexturePtr = std::shared_ptr<const Texture>;

} // namespace engine
