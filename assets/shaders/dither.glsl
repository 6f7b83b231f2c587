// Even noise from -0.5 to 0.5 that stands still on the screen.
float pixelNoise() {
    return fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
}

// Less than one step of the screen's colours, which is enough to hide the bands of a slow gradient.
const float Dither = 0.95 / 255.0;
