#pragma once

namespace engine {

class Camera;

/// What `Graphics` calls to have the interface drawn, into the bound target at the screen's size.
/// Both calls set all the state that they need, and leave the scissor test off.
class UiDrawing {
public:
    /// The canvases of this camera; for none, those without a running camera.
    static void drawCanvases(const Camera* camera);
    static void drawImmediatePass();
    /// The graphics context is about to go.
    static void close();
};

} // namespace engine
