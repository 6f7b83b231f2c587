#include "dither.glsl"
#include "view.glsl"

// How much of the fog it takes on; 1 when it ignores its alpha; how much it hides of what is behind it.
uniform vec3 blending;

in vec4 shade;
in vec3 sunShare;
in vec3 sunPoint;
in float eyeHeight;

out vec4 pixel;

#if SHADOWED
#include "shadows.glsl"
#endif
#if TEXTURED
uniform sampler2D picture;
in vec2 texturePoint;
#endif
#if RIPPLED
#include "water.glsl"
#endif

// A faint light from the eye rounds off flat walls, and lifts a puzzle that stands in the shade.
float lantern(float range, float steepness) {
    return 0.2 * steepness * steepness / (1.0 + range * range / 1600.0);
}

void main() {
    float range = length(sunPoint);
    float noise = pixelNoise();
    float steepness = min(eyeHeight / range, 1.0);
    float sunlight = 1.0;
#if SHADOWED
    sunlight -= sunColor.w * shadowAt(sunPoint, range, noise);
#endif
    float lift = lantern(range, steepness);
    vec4 surface = vec4(shade.rgb * (1.0 + lift) + sunShare * sunlight * (1.0 - lift), shade.a);
#if TEXTURED
    surface *= texture(picture, texturePoint);
#endif
#if RIPPLED
    surface = water(surface, range, steepness, sunlight);
#endif

    float fogged = (1.0 - exp2(-fog.w * range)) * blending.x;
    vec3 seen = mix(min(surface.rgb, 1.0), fog.rgb * blending.z, fogged) + noise * Dither;
    pixel = vec4(seen, blending.z) * clamp(surface.a, blending.y, 1.0);
}
