/*
 * Builds a small textured shader program and sets the OpenGL state for drawing with it. The wanted
 * array buffer has to be bound before use is called, as the attribute pointer is tied to it there.
 */
#include "bench/PictureProgram.h"

PictureProgram::PictureProgram() {
    attach(GL_VERTEX_SHADER, R"(
        attribute vec4 corner;
        varying vec2 uv;
        void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; })");
    attach(GL_FRAGMENT_SHADER, R"(
        precision highp float;
        uniform sampler2D picture;
        varying vec2 uv;
        void main() { gl_FragColor = texture2D(picture, uv); })");
    // An attribute's index takes effect at linking, so it is set before.
    glBindAttribLocation(program_, 0, "corner");
    glLinkProgram(program_);
}

PictureProgram::~PictureProgram() { glDeleteProgram(program_); }

void PictureProgram::use() const {
    glUseProgram(program_);
    glEnableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
    glDisableVertexAttribArray(2);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void PictureProgram::attach(GLenum stage, const char* source) const {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program_, shader);
    // Only marks the shader: OpenGL keeps it while it is attached.
    glDeleteShader(shader);
}
