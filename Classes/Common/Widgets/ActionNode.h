#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

/// A decorative effect over an icon or a frame.
class ActionNode : public engine::Node {
public:
    using Node::stopAction;

    virtual void startAction() {}
    virtual void stopAction() { stopAllActions(); }
    /// These two concern the direct children.
    virtual void resumAction();
    virtual void pauseAction();

    void onEnter() override;
    void onExit() override;
};

/// A lens of thin lines, down which a bright band sweeps once it has been started.
class ActionIconScan : public ActionNode {
public:
    ActionIconScan();

    void startAction() override;

private:
    static constexpr int kLines = 13;

    void updateScan(float seconds);

    std::array<engine::Ref<engine::Sprite>, kLines> lines_;
    int step_ = 0;
};

/// Two gleams that glide along the edges of a dialog. There is one pair, and the light that entered last has it.
class ActionDialogLight : public ActionNode {
public:
    ActionDialogLight() { getActionNode(); }

    static engine::Node* getActionNode();

    void onEnter() override;
    void onExit() override;
};

/// Makes the effects by the numbers that layouts give them.
class ActionFact {
public:
    enum Type { kIconScan = 0, kDialogLight = 1 };

    /// Null for an unknown type.
    static ActionNode* createAction(int type);
};
