#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

#include <string>
#include <string_view>

namespace engine {

enum class Shader {
    Lit,      ///< Opaque, in the light of the sun and the sky.
    Unlit,    ///< Opaque, in its own colour: what shines.
    Glass,    ///< Lit, and blended by its alpha.
    Blended,  ///< Unlit, and blended by its alpha: smoke, soft shadows, decals.
    Additive, ///< Adds its light: beams and glows. Seen from both sides.
    Water,    ///< Blended, with moving ripples and the sky's sheen.
    Sky,
};

/// How a surface looks. Its colour is `color` times `tint` times the vertex colour times the texture.
struct Material {
    std::string name;
    Shader shader = Shader::Lit;
    Color color;                ///< "_Color"
    Color tint;                 ///< "_TintColor", also "_Tint"
    float highlight = 0;        ///< "_Highlight": darkens below 0 and glows above, fully at about 4.
    Color glow{1, 0.93f, 0.7f}; ///< "_GlowColor": the light that a highlight adds.
    float rotation = 0;         ///< "_Rotation": the sky's turn in degrees.
    float fog = 1;              ///< How much of the fog it takes on; 0 for what hangs in the sky.
    TexturePtr texture;
    Vec2 textureOffset;

    /// The fields by the names above. An unknown name reads as zero or white, and cannot be set.
    float getFloat(std::string_view property) const;
    void setFloat(std::string_view property, float value);
    Color getColor(std::string_view property) const;
    void setColor(std::string_view property, Color value);
};

using MaterialPtr = std::shared_ptr<const Material>;

} // namespace engine
