/*
 * Links fragment shaders to one shared vertex shader and sets their uniforms for drawing.
 * Shader::compile() attaches both stages and links them, and only a program that links becomes a
 * Shader, which then owns it and deletes it at its end. The constructor looks up the uniforms
 * once, and use() fills in those that the program has. All of it needs a current OpenGL context.
 */
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr std::string_view kVertexSource = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
})";

constexpr std::string_view kStandardFragmentSource = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_fragmentColor;
})";

constexpr std::string_view kUntintedFragmentSource = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
})";

constexpr std::string_view kUntexturedFragmentSource = R"(
precision highp float;
varying vec4 v_fragmentColor;
void main() {
    gl_FragColor = v_fragmentColor;
})";

bool attach(GLuint program, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    // A view need not end in a zero, so its length goes along; an empty one may hold a null
    // pointer, which is replaced.
    const char* text = source.empty() ? "" : source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        char message[1024] = "";
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        log::error("A shader does not compile: ", message);
    }
    // While attached, the shader is only marked for deletion and goes with the program; one that
    // failed goes at once.
    glDeleteShader(shader);
    return compiled;
}

bool link(GLuint program) {
    // Locations take effect at linking, so they are bound before it. Every program then shares the
    // layout of VertexAttribute.
    glBindAttribLocation(program, kPositionAttribute, "a_position");
    glBindAttribLocation(program, kColorAttribute, "a_color");
    glBindAttribLocation(program, kTexCoordAttribute, "a_texCoord");
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[1024] = "";
        glGetProgramInfoLog(program, sizeof message, nullptr, message);
        log::error("A shader does not link: ", message);
    }
    return linked;
}

// Each built-in shader is wrapped in a type of its own because service() is asked by type.
struct StandardShader {
    Ref<Shader> shader = Shader::compile(kStandardFragmentSource);
};

struct UntintedShader {
    Ref<Shader> shader = Shader::compile(kUntintedFragmentSource);
};

struct UntexturedShader {
    Ref<Shader> shader = Shader::compile(kUntexturedFragmentSource);
};

}  // namespace

Ref<Shader> Shader::compile(std::string_view fragmentSource) {
    const GLuint program = glCreateProgram();
    // The first failure skips the remaining steps, and the program is deleted below with whatever
    // was attached.
    if (attach(program, GL_VERTEX_SHADER, kVertexSource) && attach(program, GL_FRAGMENT_SHADER, fragmentSource) &&
        link(program)) {
        return make<Shader>(program);
    }
    glDeleteProgram(program);
    return nullptr;
}

Shader& Shader::standard() { return *service<StandardShader>().shader; }

Shader& Shader::untinted() { return *service<UntintedShader>().shader; }

Shader& Shader::untextured() { return *service<UntexturedShader>().shader; }

// A uniform that the program does not declare, or that the linker dropped as unused, gets the
// location -1.
Shader::Shader(unsigned program)
    : program_(program),
      projection_(glGetUniformLocation(program, "u_projection")),
      time_(glGetUniformLocation(program, "u_time")),
      sinTime_(glGetUniformLocation(program, "u_sinTime")),
      cosTime_(glGetUniformLocation(program, "u_cosTime")),
      random_(glGetUniformLocation(program, "u_random")) {}

Shader::~Shader() { glDeleteProgram(program_); }

void Shader::use(const Matrix& projection, float time) const {
    // Uniforms go to the program in use, so it is selected first.
    glUseProgram(program_);
    glUniformMatrix4fv(projection_, 1, GL_FALSE, &projection[0][0]);
    // The tests spare the sine, the cosine and the random number for programs without them.
    if (time_ >= 0) glUniform1f(time_, time);
    if (sinTime_ >= 0) glUniform1f(sinTime_, std::sin(time));
    if (cosTime_ >= 0) glUniform1f(cosTime_, std::cos(time));
    if (random_ >= 0) glUniform1f(random_, random::fraction());
}

}  // namespace engine
