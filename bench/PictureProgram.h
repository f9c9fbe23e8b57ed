#pragma once

#include <GLES2/gl2.h>

/// The yardsticks' shader: one attribute, "corner", holding a clip-space position and a texture coordinate, and a
/// fragment that is the picture's texel. Owns the program.
class PictureProgram {
public:
    PictureProgram();
    ~PictureProgram();
    PictureProgram(const PictureProgram&) = delete;
    PictureProgram& operator=(const PictureProgram&) = delete;

    /// Uses the program, with the bound array buffer as its only attribute and premultiplied blending.
    void use() const;

private:
    void attach(GLenum stage, const char* source) const;

    GLuint program_ = glCreateProgram();
};
