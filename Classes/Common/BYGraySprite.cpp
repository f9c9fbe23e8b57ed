#include "Common/BYGraySprite.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/FrameCache.h"

namespace {

constexpr std::string_view kOpaqueGraySource = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
void main() {
    float gray = dot(texture2D(u_texture, v_texCoord).rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(gray, gray, gray, 1.0);
})";

}  // namespace

BYGraySprite* BYGraySprite::create(std::string_view file) {
    engine::Texture* texture = engine::textures().load(file);
    return texture ? engine::create<BYGraySprite>(engine::make<engine::SpriteFrame>(*texture)) : nullptr;
}

BYGraySprite* BYGraySprite::createWithSpriteFrameName(std::string_view name) {
    engine::SpriteFrame* frame = engine::spriteFrames().find(name);
    return frame ? engine::create<BYGraySprite>(frame) : nullptr;
}

BYGraySprite::BYGraySprite(engine::SpriteFrame* frame) : Sprite(frame) {
    setShader(engine::Shader::compile(kOpaqueGraySource));
}
