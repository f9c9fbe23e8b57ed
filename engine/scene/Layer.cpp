/*
 * Connects a node's time on stage with the touch and key dispatchers, and adds a variant that
 * paints itself in one colour. The setters store what is wanted and reach the dispatchers at once
 * only while the layer is running. Otherwise onEnter() registers from the stored values, and
 * onExit() withdraws everything but leaves those values alone, so a layer that returns to the
 * stage listens as before.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/render/View.h"

namespace engine {

Layer::Layer() {
    setContentSize(view().designSize());
    setAnchor({0.5, 0.5});
    setIgnoresAnchor(true);
}

void Layer::setTouchEnabled(bool enabled) {
    // The exchange yields the old value, so setting the same state twice does not register twice.
    if (std::exchange(touchEnabled_, enabled) == enabled) return;
    if (!enabled) touches().remove(this);
    renewRegistration();
}

void Layer::setTouchMode(TouchMode mode) {
    if (std::exchange(touchMode_, mode) != mode) renewRegistration();
}

void Layer::setTouchPriority(int priority) {
    if (std::exchange(touchPriority_, priority) != priority) renewRegistration();
}

void Layer::renewRegistration() {
    // Off stage nothing is registered, as onEnter() will do it with the mode and priority set by
    // then.
    if (touchEnabled_ && isRunning()) registerForTouches();
}

void Layer::registerForTouches() {
    if (touchMode_ == TouchMode::Targeted) {
        touches().addTargeted(this, touchPriority_);
    } else {
        touches().addAllAtOnce(this, touchPriority_);
    }
}

void Layer::setKeysEnabled(bool enabled) {
    keysEnabled_ = enabled;
    if (!enabled) keys().remove(this);
    if (enabled && isRunning()) keys().add(this);
}

void Layer::onEnter() {
    // Before the children, so that they win a tie with their layer.
    if (touchEnabled_) registerForTouches();
    if (keysEnabled_) keys().add(this);
    Node::onEnter();
}

void Layer::onExit() {
    // Removed whatever the flags say, so that no dispatcher goes on calling a layer that is off
    // stage.
    touches().remove(this);
    keys().remove(this);
    Node::onExit();
}

ColorLayer::ColorLayer(Rgba fill) { setFill(fill); }

ColorLayer::ColorLayer(Rgba fill, Size size) : ColorLayer(fill) { setContentSize(size); }

void ColorLayer::setFill(Rgba fill) {
    setColor(fill.rgb());
    setOpacity(fill.a);
}

void ColorLayer::draw() {
    if (opacity() == 0) return;
    renderer().drawQuad({nullptr, shader(), blendFunc()}, Quad::over({{}, contentSize()}, vertexColor()));
}

}  // namespace engine
