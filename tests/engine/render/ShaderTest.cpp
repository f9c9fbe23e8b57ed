/*
 * Draws sprites with custom fragment shaders and compares pixels with values worked out from the
 * shader's formula. Further checks cover taking a shader off, the time uniforms and sources that
 * must fail with a logged error.
 */
#include "engine/scene/Sprite.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

using ShaderTest = StageTest;

constexpr std::string_view kGrey = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
void main() {
    vec4 color = texture2D(u_texture, v_texCoord);
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, color.a);
})";

TEST_F(ShaderTest, AShaderChangesOnlyItsOwnNodeAndCanBeTakenOff) {
    const auto frame = solidFrame({100, 100}, kGreen);
    auto* grey = add<Sprite>(frame);
    add<Sprite>(frame)->setPosition({200, 0});
    grey->setShader(Shader::compile(kGrey));
    // Pure green gives 0.587 * 255, about 150, in each colour channel.
    EXPECT_THAT(look().at(10, 10), LooksLike({150, 150, 150}));
    EXPECT_EQ(look().at(200, 10), kGreen);

    grey->setShader(nullptr);
    EXPECT_EQ(look().at(10, 10), kGreen);
}

TEST_F(ShaderTest, AShaderIsToldTheTime) {
    add<Sprite>(solidFrame({100, 100}))->setShader(Shader::compile(R"(
        precision mediump float;
        uniform float u_time, u_sinTime, u_cosTime;
        void main() { gl_FragColor = vec4(u_time, u_sinTime, u_cosTime, 1.0); })"));
    pass(0.8f);
    // At 0.8 seconds the channels are 0.8, sin 0.8 and cos 0.8, the last two about 0.717 and
    // 0.697, each times 255.
    EXPECT_THAT(look().at(10, 10), LooksLike({204, 183, 178}));
}

TEST_F(ShaderTest, AWrongSourceIsLoggedAndGivesNoShader) {
    // These cover an empty source, an undeclared name and a varying with nothing to feed it.
    for (const char* source :
         {"", "void main() { nonsense }", "varying lowp vec4 v_unknown; void main() { gl_FragColor = v_unknown; }"}) {
        EXPECT_FALSE(Shader::compile(source)) << source;
        EXPECT_THAT(log.takeErrors(), testing::HasSubstr("A shader does not")) << source;
    }
}

}  // namespace
}  // namespace engine
