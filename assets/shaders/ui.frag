// One of PLAIN, SHAPE, SPRITE and GLYPH is defined.

uniform sampler2D uTexture;

in vec2 vPoint; // In the texture, or in pixels from a shape's centre.
flat in vec4 vColor;
flat in vec2 vInnerSize; // Half a shape's size, less its corners.
flat in vec3 vEdge;      // Corner radius, rim width and softness.

out vec4 fragment;

void main() {
    fragment = vColor;
#if defined(SHAPE)
    vec2 beyond = abs(vPoint) - vInnerSize;
    float depth = vEdge.x - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    float coverage = clamp((min(depth, vEdge.y - depth) + 0.5) / vEdge.z, 0.0, 1.0);
    fragment.a *= coverage * coverage * (3.0 - 2.0 * coverage);
#elif defined(SPRITE)
    fragment *= texture(uTexture, vPoint);
#elif defined(GLYPH)
    fragment.a *= texture(uTexture, vPoint).r;
#endif
}
