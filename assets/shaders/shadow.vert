layout(location = 0) in vec3 position;

uniform mat4x3 toClip;

void main() {
    gl_Position = vec4(toClip * vec4(position, 1.0), 1.0);
}
