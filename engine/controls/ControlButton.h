#pragma once

#include <map>

#include "engine/controls/Control.h"

namespace engine {

/// A label over a stretched background, anchored at its middle. It is as large as the label and a
/// margin; call layOut() after changing the label. A state without a look of its own has the normal one.
class ControlButton : public PressableControl {
public:
    enum class State { Normal, Highlighted, Selected, Disabled };

    /// A background fills whatever content size it is given, as a nine-slice sprite does.
    ControlButton(Node& label, Node& background);

    Node& label() const { return *label_; }
    State state() const;
    void setBackground(State state, Node& background);
    void setTitleColor(State state, Color color);

    void layOut() override;

private:
    Ref<Node> label_;
    std::map<State, Ref<Node>> backgrounds_;
    std::map<State, Color> titleColors_;
};

}  // namespace engine
