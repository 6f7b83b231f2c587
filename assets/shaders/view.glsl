// Points are relative to the eye. Each comment names what a member's w holds.
layout(std140) uniform View {
    mat4 toClip;
    mat3 toSun;
    vec4 eye; // The time in seconds.
    vec4 sunDirection;
    vec4 sunColor; // The strength of shadows.
    vec4 up;
    vec4 fillSide;
    vec4 skyLight;
    vec4 groundLight;
    vec4 zenith;          // The amount of stars.
    vec4 horizon;         // The amount of clouds.
    vec4 skyTint;         // The sky's turn in radians.
    vec4 fog;             // Halvings of a colour in one unit of distance.
    vec4 shadowScale[3];  // The cascade's reach.
    vec4 shadowOffset[3]; // A texel's height.
};
