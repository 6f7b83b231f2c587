in vec2 waterPoint;

// Much like a sine of period 1, and far cheaper.
vec2 wave(vec2 phase) {
    vec2 saw = 2.0 * fract(phase) - 1.0;
    return 4.0 * saw * (1.0 - abs(saw));
}

// From -1 to 1: crossing swells, bent by a slower one so that no grid shows.
float ripples(vec2 point, float time) {
    vec2 bent = point + 1.3 * wave(point.yx * vec2(0.071, 0.053) + time * vec2(0.04, -0.03));
    vec2 wide = wave(bent * mat2(0.05, 0.17, -0.11, 0.13) + time * vec2(0.11, -0.08));
    vec2 fine = wave(bent * mat2(0.31, 0.43, -0.19, 0.61) + 0.2 * wide.yx + time * vec2(-0.17, 0.21));
    return dot(wide, vec2(0.3)) + dot(fine, vec2(0.2));
}

// Clear when seen from above, and a mirror of the sky towards the horizon.
vec4 water(vec4 body, float range, float steepness, float sunlight) {
    // Ripples calm down where they would be finer than pixels.
    float height = ripples(waterPoint, eye.w) * min(40.0 * steepness / (1.0 + 0.12 * range), 1.0);
    float grazing = clamp(1.0 - steepness + 0.07 * height, 0.0, 1.0);
    float squared = grazing * grazing;
    float sheen = 0.06 + 0.62 * squared * squared * grazing;
    vec3 sky = mix(zenith.rgb, horizon.rgb, 0.25 + 0.7 * squared) * skyTint.rgb;

    // Crests crowd and brighten into a glittering path where the sun is mirrored.
    float mirrored = clamp(2.0 * steepness * sunDirection.y - sunPoint.z / range, 0.0, 1.0);
    float path = sunlight / (1.0 + 90.0 * (1.0 - mirrored));
    float crest = (0.17 + 0.55 * path) * smoothstep(0.5, 0.62, height + 0.45 * path) + 0.25 * path;

    vec3 surface = mix(body.rgb * (1.0 + 0.06 * height), sky, sheen);
    surface = mix(surface, skyLight.rgb + 0.7 * sunColor.rgb, crest);
    return vec4(surface, body.a + min(2.0 * body.a, 1.0 - body.a) * min(1.4 * sheen + crest, 1.0));
}
