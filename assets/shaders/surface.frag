#include "dither.glsl"
#include "view.glsl"

// How much of the fog it takes on; 1 when it ignores its alpha; 0 when it adds its light and hides nothing.
uniform vec3 blending;

in vec4 shade;
in vec3 sunPoint;

out vec4 pixel;

#if SHADOWED
#include "shadows.glsl"
in vec3 sunShare;
#endif
#if TEXTURED
uniform sampler2D picture;
in vec2 texturePoint;
#endif
#if RIPPLED
#include "water.glsl"
#endif

void main() {
    float range = length(sunPoint);
    float noise = pixelNoise();
    vec4 surface = shade;
#if SHADOWED
    surface.rgb -= sunShare * shadowAt(sunPoint, range, noise);
#endif
#if TEXTURED
    surface *= texture(picture, texturePoint);
#endif
#if RIPPLED
    surface = water(surface, range);
#endif

    float fogged = (1.0 - exp2(-fog.w * range)) * blending.x;
    vec3 seen = mix(min(surface.rgb, 1.0), fog.rgb * blending.z, fogged) + noise * Dither;
    pixel = vec4(seen, blending.z) * clamp(surface.a, blending.y, 1.0);
}
