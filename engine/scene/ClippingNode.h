#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil would draw, whatever the colour or opacity. The
/// stencil is placed like a child but is not one. Without a stencil nothing is clipped.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* stencil = nullptr) : stencil_(stencil) {}

    Node* stencil() const { return stencil_; }
    void setStencil(Node* stencil);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    void drawTree() override;

private:
    Ref<Node> stencil_;
};

}  // namespace engine
