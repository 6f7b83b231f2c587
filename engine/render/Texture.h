#pragma once

#include <memory>

namespace engine {

struct Picture;

/// A picture that can be drawn. It needs no graphics context until then. Its lower left corner is at (0, 0).
class Texture {
public:
    enum class Wrap { Clamp, Repeat };

    explicit Texture(Picture picture, Wrap wrap = Wrap::Clamp);
    /// Whether a picture lets go of its pixels once the renderer holds them. The game does, having one window for its
    /// whole run; tests that open a window after another keep them, to upload them again.
    static inline bool dropUploadedPictures = false;
    ~Texture();

    /// A picture that a camera draws, frame by frame (`Camera::targetTexture`). Its pixels live on the graphics side
    /// alone: `picture` is empty, and it shows black until it is first drawn.
    static std::shared_ptr<Texture> drawnInto(int width, int height);
    bool isDrawnInto() const;
    /// How many times a camera has drawn it.
    int timesDrawn() const;
    /// Gives back what it holds on the graphics side. A camera that draws it again makes it anew.
    void release() const;

    int width() const;
    int height() const;
    /// Empty once uploaded, where `dropUploadedPictures` has it let go.
    const Picture& picture() const;

    /// For the back ends: binds it to the active texture unit.
    void bind() const;
    /// For the back ends: the framebuffer that draws into a drawn-into picture, made with its depth buffer when first
    /// needed, and counts the drawing.
    unsigned beginDrawing() const;

private:
    struct Data;
    std::unique_ptr<Data> data;
};

using TexturePtr = std::shared_ptr<const Texture>;

} // namespace engine
