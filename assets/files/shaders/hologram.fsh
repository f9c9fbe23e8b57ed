// Shows the picture as a cyan projection with drifting scan lines.
precision highp float;

uniform sampler2D u_texture;
uniform float u_time;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

const vec3 kTint = vec3(0.31, 0.85, 1.0);
const vec3 kLuminance = vec3(0.3, 0.59, 0.11);

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord) * v_fragmentColor;
    float lines = 0.8 + 0.2 * sin(v_texCoord.y * 900.0 - u_time * 6.0);
    gl_FragColor = vec4(kTint * 1.5 * dot(texel.rgb, kLuminance), texel.a * 0.85) * lines;
}
