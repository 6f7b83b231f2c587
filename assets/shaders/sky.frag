#include "dither.glsl"

in vec4 shade;

out vec4 pixel;

void main() {
    pixel = vec4(shade.rgb + pixelNoise() * Dither, 1.0) * min(shade.a, 1.0);
}
