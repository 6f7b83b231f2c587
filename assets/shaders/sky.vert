#include "vertex.glsl"
#include "view.glsl"

const int Dome = 0, Stars = 1, Sun = 2, Clouds = 3;
const float Tau = 6.2831853;
const float CloudDrift = Tau / 1200.0;

uniform int layer;

out vec4 shade;

vec3 turned(vec3 v, float angle) {
    float c = cos(angle), s = sin(angle);
    return vec3(c * v.x + s * v.z, v.y, c * v.z - s * v.x);
}

// The sun's colour at full brightness.
vec3 sunHue() {
    return sunColor.rgb / max(max(sunColor.r, sunColor.g), max(sunColor.b, 0.01));
}

vec3 air(vec3 towards) {
    float low = 1.0 - max(towards.y, 0.0);
    vec3 gradient = mix(zenith.rgb, horizon.rgb, low * low * low);
    float sunward = max(dot(towards, sunDirection.xyz), 0.0);
    float glow = 0.2 * pow(sunward, 3.0) + 0.4 * pow(sunward, 18.0);
    return gradient + (1.0 - gradient) * sunColor.rgb * glow;
}

// Clouds take their light from the horizon and the sun, so they blush at dusk and dim at night.
vec3 cloud(vec3 towards, float brightness) {
    float daylight = smoothstep(0.1, 0.75, dot(horizon.rgb, vec3(0.35, 0.5, 0.15)));
    vec3 top = mix(horizon.rgb, mix(sunHue(), vec3(1.0), 0.7), 0.08 + 0.84 * daylight);
    return mix(mix(air(towards), horizon.rgb, 0.65), top, brightness);
}

void main() {
    float opacity = 2.0 * uv.x, brightness = uv.y;
    vec3 towards = position;
    if (layer == Stars) towards = turned(position, skyTint.w);
    if (layer == Clouds) towards = turned(position, skyTint.w + eye.w * CloudDrift);
    if (layer == Sun) towards = -position * toSun;

    shade = vec4(air(towards), opacity);
    if (layer == Stars) shade = vec4(0.95, 0.96, 1.0, opacity * zenith.w * smoothstep(0.03, 0.35, towards.y));
    if (layer == Sun) shade = vec4(mix(sunHue(), vec3(1.0), 0.35 + 0.55 * opacity), opacity * mix(1.0, opacity, zenith.w));
    if (layer == Clouds) shade = vec4(cloud(towards, brightness), 0.92 * opacity);

    // At the horizon the sky is all fog, like the far ground that it meets.
    float clearness = smoothstep(0.0, 0.16, towards.y);
    shade.rgb = mix(fog.rgb, shade.rgb * skyTint.rgb, clearness);
    if (layer != Dome) shade.a *= clearness;

    // Just short of the far plane, where rounding cannot clip it.
    vec4 clip = toClip * vec4(towards, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.9999995, clip.w);
}
