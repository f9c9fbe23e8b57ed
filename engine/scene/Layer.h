#pragma once

#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Abilities.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that can take touches and keys while it is on stage. It starts as large as the design area,
/// positioned by its lower-left corner and scaled about its middle.
class Layer : public Node, public TouchListener, public KeyListener {
public:
    Layer();

    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchEnabled(bool enabled);
    TouchMode touchMode() const { return touchMode_; }
    void setTouchMode(TouchMode mode);
    int touchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority);

    /// Whether onBackKey() and onMenuKey() are called.
    bool areKeysEnabled() const { return keysEnabled_; }
    void setKeysEnabled(bool enabled);

    void onEnter() override;
    void onExit() override;

protected:
    /// Runs whenever the layer is on stage with its touches on and was not before, or changes its
    /// mode or priority. It registers in that mode, swallowing if targeted.
    virtual void registerForTouches();

private:
    void renewRegistration();

    bool touchEnabled_ = false;
    bool keysEnabled_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
};

/// A layer that fills its content size with its colour.
class ColorLayer : public Layer, public Tintable, public Blendable {
public:
    explicit ColorLayer(Rgba fill);
    ColorLayer(Rgba fill, Size size);

    void setFill(Rgba fill);

    void draw() override;
};

}  // namespace engine
