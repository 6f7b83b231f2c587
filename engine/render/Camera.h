#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <memory>

#include <span>

namespace engine {

struct Picture;
class Texture;

/// Looks along its object's z axis. Screen points are pixels and viewport points run from 0 to 1, both from the lower
/// left corner; the z of a projected point is its depth before the camera, negative behind it.
class Camera : public Component {
public:
    enum class Background { Sky, Color, Keep }; ///< `Keep` draws over what is there, with a fresh depth buffer.

    /// The running camera whose object is tagged "MainCamera", or none.
    static Camera* main();
    /// All running cameras.
    static std::span<Camera* const> all();

    float aspect() const;
    /// Half the width and height of a view of this aspect, at a depth of 1.
    Vec2 spread(float aspect) const;
    /// Starts on the near plane.
    Ray screenPointToRay(Vec2 point) const;
    Vec3 worldToScreenPoint(Vec3 point) const;
    Vec3 worldToViewportPoint(Vec3 point) const;
    Vec2 screenToViewportPoint(Vec2 point) const;
    Vec2 viewportToScreenPoint(Vec2 point) const;
    bool sees(const Bounds& bounds) const;

    /// Draws its view off screen at this size and reads it back. Where nothing can be drawn, it is a plain sky.
    Picture capture(int width, int height) const;

    void onEnable() override;
    void onDisable() override;

    float fieldOfView = 60; ///< Vertical, in degrees.
    float nearPlane = 0.3f, farPlane = 3000;
    LayerMask layers = AllLayers;
    Rect viewport{0, 0, 1, 1};
    int order = 0; ///< Cameras and canvases are drawn from the lowest order up.
    Background background = Background::Sky;
    Color backgroundColor = Color::black;
    bool wantsDepthTexture = false;
    /// With a picture here the camera draws into it instead of on the screen, and only in frames in which a
    /// renderer on screen shows that picture; its aspect is the picture's.
    std::shared_ptr<const Texture> targetTexture;
};

} // namespace engine
