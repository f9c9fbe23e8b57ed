/*
 * Builds the elements that show progress, draw off screen or run effects. Failures are reported
 * through the element's attributes, but they end differently: a render texture is returned even
 * without its shader, while a bad particle file or action type gives null. Compiled shaders live
 * in a shared table, so elements that name the same file use one shader.
 */
#include <cmath>

#include "Common/Layout/ElementKind.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/ActionNode.h"
#include "engine/core/Files.h"
#include "engine/render/View.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"

using namespace engine;

namespace {

Node* buildProgressTimer(Element& element) {
    const Attributes& attributes = element.attributes;
    auto* timer = create<ProgressTimer>(QylUtils::createSprite(*attributes.text("FrameName")));
    // An absent type or 0 keeps the timer's initial type; any other number means a bar.
    if (attributes.integer("Type").value_or(0) != 0) timer->setType(ProgressTimer::Type::Bar);
    if (const auto midpoint = attributes.point("Midpoint")) timer->setMidpoint(*midpoint);
    if (const auto rate = attributes.point("BarChangeRate")) timer->setBarChangeRate(*rate);
    // Two names for the same switch. When both are present, "ReverseDirection" is read last and
    // wins.
    for (const char* name : {"ReverseProgress", "ReverseDirection"}) {
        if (const auto reversed = attributes.flag(name)) timer->setReversed(*reversed);
    }
    if (const auto percentage = attributes.integer("Value")) timer->setPercentage(*percentage);
    return timer;
}

/// Compiled once, since that costs many frames. Null when the file is missing or wrong.
Shader* shaderFromFile(const std::string& path) {
    // This is a reference into the table, so the assignment below also stores the shader for later
    // calls. The full path is the key. A failure leaves the entry null, and the next call tries
    // again.
    Ref<Shader>& shader = shaders()[files().fullPath(path)];
    if (shader) return shader;
    if (const auto source = files().read(path)) shader = Shader::compile(*source);
    return shader;
}

Node* buildRenderTexture(Element& element) {
    const Attributes& attributes = element.attributes;
    const Size window = view().designSize();
    // Fractions of the design size are cut off: 1136.5 by 640 gives a texture of 1136 by 640.
    auto* texture = create<RenderTexture>(Size(std::trunc(window.width), std::trunc(window.height)));
    if (const auto file = attributes.text("ShaderFile")) {
        Shader* shader = shaderFromFile(concat("shaders/", *file));
        if (!shader) attributes.report(concat("cannot use the shader ", *file));
        texture->sprite().setShader(shader);
    }
    texture->setAutoDraw(attributes.flag("AutoDraw").value_or(true));
    texture->sprite().setAnchor({0, 1});
    texture->setAutoClear(true);
    return texture;
}

Node* buildParticles(Element& element) {
    using enum ParticleSystem::PositionType;
    const Attributes& attributes = element.attributes;
    ParticleSystem* particles = ParticleSystem::load(*attributes.text("FileName"));
    if (!particles) {
        attributes.report("cannot use the particle file");
    } else if (const auto type = attributes.integer("PositionType")) {
        // 1 is Relative, 2 is Grouped and any other number is Free. Without the attribute the type
        // set by loading stays.
        particles->setPositionType(*type == 1 ? Relative : *type == 2 ? Grouped : Free);
    }
    return particles;
}

Node* buildActionNode(Element& element) {
    Node* effect = ActionFact::createAction(*element.attributes.integer("ActionType"));
    if (!effect) element.attributes.report("no such \"ActionType\"");
    return effect;
}

constexpr ElementKind kElements[] = {
    {.name = "ProgressTimer", .build = buildProgressTimer, .required = "FrameName"},
    {.name = "RenderTexture", .build = buildRenderTexture},
    {.name = "ParticleSystemQuad", .build = buildParticles, .required = "FileName"},
    {.name = "ActionNode", .build = buildActionNode, .required = "ActionType"},
};

}  // namespace

std::span<const ElementKind> effectElements() { return kElements; }
