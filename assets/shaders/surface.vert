#include "vertex.glsl"
#include "view.glsl"

uniform mat4x3 placement; // To the world, relative to the eye.
uniform mat4x3 normalTurn;
uniform vec4 materialColor;
uniform vec4 glow; // Its alpha is how fully the surface glows.
uniform float lit; // 0 for what shows its own colour.
uniform vec2 textureOffset;

out vec4 shade;    // The colour in the sun.
out vec3 sunPoint; // In sun space, relative to the eye.
#if SHADOWED
out vec3 sunShare; // What a shadow takes away.
#endif
#if TEXTURED
out vec2 texturePoint;
#endif
#if RIPPLED
out vec2 waterPoint;
out float eyeHeight; // Above the surface's plane.
#endif

// Lifts a surface out of its own shadow.
const float ShadowLift = 0.025;

// Opens the shade and eases the brightest light, as the eye does; 1 stays 1.
vec3 eased(vec3 light) {
    light = min(light, 1.7);
    return mix(vec3(1.0), light * (1.4 - 0.4 * light), lit);
}

void main() {
    vec3 point = placement * vec4(position, 1.0);
    vec3 facing = mat3(normalTurn) * normal;
    facing *= inversesqrt(dot(facing, facing) + 1e-20);
    gl_Position = toClip * vec4(point, 1.0);

    vec3 fill = mix(groundLight.rgb, skyLight.rgb, 0.5 + 0.5 * dot(facing, up.xyz)) * (1.0 + dot(facing, fillSide.xyz));
    vec3 sun = sunColor.rgb * max(dot(facing, sunDirection.xyz), 0.0);
    vec3 inSun = eased(fill + sun);

    // A glowing surface keeps a little of its shading and its pattern, so that its shape still reads.
    vec4 own = color * materialColor;
    vec3 reflecting = own.rgb * (1.0 - 0.75 * glow.a);
    vec3 shining = glow.rgb * (0.42 + 0.6 * own.rgb) * glow.a;
    shade = vec4(reflecting * inSun + shining, own.a);
    sunPoint = toSun * (point + facing * ShadowLift);

#if SHADOWED
    sunShare = reflecting * (inSun - eased(fill)) * sunColor.w;
#endif
#if TEXTURED
    texturePoint = uv + textureOffset;
#endif
#if RIPPLED
    vec3 world = point + eye.xyz;
    waterPoint = world.xz + world.y * vec2(0.4, 0.7);
    eyeHeight = abs(dot(point, facing));
#endif
}
