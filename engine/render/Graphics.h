#pragma once

#include <span>
#include <string_view>

namespace engine {

class Camera;
class Mesh;
struct Picture;

/// Draws frames into the graphics context that the window has made current.
class Graphics {
public:
    /// Called by the window, after making its context and before destroying it.
    static void open();
    static void close();
    static bool isOpen();

    /// Draws all running cameras and canvases in their order, then the immediate-mode pass, at the screen's size.
    static void drawFrame();
    /// The same frame, drawn off screen and read back.
    static Picture captureFrame();
    /// One camera's view alone, without canvases.
    static Picture captureView(const Camera& camera, int width, int height);
    /// Draws anew the pictures of cameras that `viewer` sees large enough, as a frame does for the screen's cameras:
    /// a view captured from somewhere the player has not stood then shows them as they are now.
    static void drawPicturesSeenBy(const Camera& viewer);
    /// Hands a mesh to the renderer now rather than in the first frame that draws it, where a window is open: a mesh
    /// that is only drawn then lets go of its triangles at once, instead of being held with all the others while the
    /// rest of the level is built.
    static void upload(const Mesh& mesh);
    /// Makes ready what the frames of a scene just loaded would otherwise have the renderer make as they are drawn.
    static void prepareScene();
    /// Waits until everything has been drawn.
    static void finish();

    /// From the plainest up. Opening chooses one to suit the hardware.
    static std::span<const std::string_view> qualityNames();
    static int quality();
    static void setQuality(int index);

    static bool supportsDepthTextures();
    static void setKeyword(std::string_view keyword, bool enabled);
    static bool hasKeyword(std::string_view keyword);
};

} // namespace engine
