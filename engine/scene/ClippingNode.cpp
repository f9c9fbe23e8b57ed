/*
 * Passes entering, leaving and cleanup on to a stencil that is no child, and draws the node's tree
 * clipped to it.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClippingNode::setStencil(Node* stencil) {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    if (stencil_) stencil_->onEnter();
    Node::onEnter();
}

void ClippingNode::onExit() {
    Node::onExit();
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
}

void ClippingNode::cleanup() {
    Node::cleanup();
    if (stencil_) stencil_->cleanup();
}

void ClippingNode::drawTree() {
    // A reference of its own keeps the stencil alive should drawing replace it.
    const Ref<Node> stencil = stencil_;
    if (!stencil) return Node::drawTree();
    renderer().drawClipped([&] { stencil->visit(); }, [this] { Node::drawTree(); });
}

}  // namespace engine
