uniform highp sampler2DShadow shadowMap;

// From 0 in the sun to 1 in full shadow.
float shadowAt(vec3 point, float range, float noise) {
    // The noise frays the seam between two cascades.
    float frayed = range * (1.02 + 0.04 * noise);
    bool near = frayed < shadowScale[0].w, middle = frayed < shadowScale[1].w;
    vec3 scale = near ? shadowScale[0].xyz : middle ? shadowScale[1].xyz : shadowScale[2].xyz;
    vec3 offset = near ? shadowOffset[0].xyz : middle ? shadowOffset[1].xyz : shadowOffset[2].xyz;
    vec3 place = point * scale + offset;

    vec3 texel = vec3(1.0 / 3.0, 1.0, 0.0) * shadowOffset[0].w;
    vec3 a = texel * vec3(1.0, 0.42, 0.0), b = texel * vec3(-0.42, 1.0, 0.0);
    float light = texture(shadowMap, place + a) + texture(shadowMap, place - a) + texture(shadowMap, place + b) +
                  texture(shadowMap, place - b);

    float fade = clamp(4.0 - 4.0 * range / shadowScale[2].w, 0.0, 1.0);
    return (1.0 - light / 4.0) * fade;
}
