#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

struct Sprite {
    TexturePtr texture;
    /// Pixels along each edge that keep their size, one canvas unit each, when the sprite is stretched.
    float border = 0;

    static SpritePtr from(Picture picture, float border = 0);

    /// Sprites by resource name, painted when they are first asked for. An unknown name gives none.
    static void define(std::string_view name, SpritePtr (*painter)());
    static SpritePtr named(std::string_view name);
};

/// What shows in an interface object's rectangle, and what the pointer can hit there.
class Graphic : public Component {
public:
    void onEnable() override;
    void onDisable() override;

    Color color;
    bool blocksPointer = true;
};

/// A sprite or, without one, a plain shape, in the graphic's colour.
class Image : public Graphic {
public:
    explicit Image(Color tint = Color::white, SpritePtr sprite = {}) : sprite(std::move(sprite)) { color = tint; }

    const SpritePtr& shownSprite() const { return overrideSprite ? overrideSprite : sprite; }

    SpritePtr sprite;
    SpritePtr overrideSprite; ///< Shown instead while it is set.
    bool keepAspect = false;

    /// The plain shape has smooth edges at any scale. A radius of half its size or more makes it round.
    float cornerRadius = 0;
    float outline = 0;  ///< Above zero, only a rim of this width is drawn.
    float softness = 0; ///< The edge fades over this width: shadows and glows.
};

} // namespace engine
