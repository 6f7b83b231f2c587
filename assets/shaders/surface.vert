#include "vertex.glsl"
#include "view.glsl"

uniform mat4x3 placement; // To the world, relative to the eye.
uniform mat4x3 normalTurn;
uniform vec4 materialColor;
uniform vec4 glow; // Its alpha is how fully the surface glows.
uniform float lit; // 0 for what shows its own colour.
uniform vec2 textureOffset;

out vec4 shade;      // The colour out of the sun.
out vec3 sunShare;   // What the sun adds to it.
out vec3 sunPoint;   // In sun space, relative to the eye.
out float eyeHeight; // Above the surface's plane; 0 for what takes no light.
#if TEXTURED
out vec2 texturePoint;
#endif
#if RIPPLED
out vec2 waterPoint;
#endif

// Lifts a surface out of its own shadow.
const float ShadowLift = 0.03;
// Light that has bounced between surfaces of one colour, which keeps the shade from going grey.
const float Bounce = 0.3;
// Lower for blue, so that the shade on warm stone still looks cool.
const vec3 BouncePivot = vec3(0.66, 0.62, 0.3);

// Opens the shade and eases the brightest light, as the eye does; 1 stays 1.
vec3 eased(vec3 light) {
    light = min(light, 1.5);
    return mix(vec3(1.0), light * (1.2 - 0.2 * light), lit);
}

void main() {
    vec3 point = placement * vec4(position, 1.0);
    vec3 facing = mat3(normalTurn) * normal;
    facing *= inversesqrt(dot(facing, facing) + 1e-20);
    gl_Position = toClip * vec4(point, 1.0);
    sunPoint = toSun * (point + facing * ShadowLift);
    eyeHeight = abs(dot(point, facing)) * lit;

    vec4 own = color * materialColor;
    vec3 fill = mix(groundLight.rgb, skyLight.rgb, 0.5 + 0.5 * dot(facing, up.xyz));
    fill *= 1.0 + dot(facing, fillSide.xyz);
    vec3 sun = sunColor.rgb * max(dot(facing, sunDirection.xyz), 0.0);
    vec3 inShade = eased(fill * (1.0 + Bounce * (own.rgb - BouncePivot)));
    vec3 inSun = max(eased(fill + sun), inShade);

    // A glowing surface keeps a little of its shading and its pattern, so that its shape still reads.
    vec3 reflecting = own.rgb * (1.0 - 0.7 * glow.a);
    vec3 shining = glow.rgb * (0.42 + 0.6 * own.rgb) * glow.a;
    shade = vec4(reflecting * inShade + shining, own.a);
    sunShare = reflecting * (inSun - inShade);

#if TEXTURED
    texturePoint = uv + textureOffset;
#endif
#if RIPPLED
    vec3 world = point + eye.xyz;
    waterPoint = world.xz + world.y * vec2(0.4, 0.7);
#endif
}
