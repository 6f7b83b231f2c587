uniform vec2 uScreenSize;

layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aPoint;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aInnerSize;
layout(location = 4) in vec3 aEdge;

out vec2 vPoint;
flat out vec4 vColor;
flat out vec2 vInnerSize;
flat out vec3 vEdge;

void main() {
    vPoint = aPoint;
    vColor = aColor;
    vInnerSize = aInnerSize;
    vEdge = aEdge;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
