/*
 * Runs a layout node from its draws: the first visit() loads the layout hidden, and a later one
 * shows it and calls updateData() while the node is dirty.
 */
#include "Common/Layout/SFileNode.h"

SFileNode::SFileNode(std::string_view name, int priority) : LayoutHost(*this, name), priority_(priority) {}

bool SFileNode::initLayout() {
    // Set before the outcome is known, so visit() does not try a failed load again.
    loaded_ = true;
    removeChild(layoutRoot());
    Node* root = loadLayout(priority_ - 1);
    if (!root) return false;
    root->setVisible(false);
    addChild(root);
    return true;
}

void SFileNode::setVisible(bool visible) {
    Node::setVisible(visible);
    visible&& loaded_ ? onShow() : onHide();
}

void SFileNode::onEnter() {
    Node::onEnter();
    if (dirtyOnEnter_) setDataDirty(true);
    if (layoutRoot() && layoutRoot()->isVisible()) onShow();
}

void SFileNode::onExit() {
    onHide();
    Node::onExit();
}

void SFileNode::visit() {
    if (!isVisible()) return;
    if (!std::exchange(loaded_, true)) {
        initLayout();
    } else if (dirty_ && layoutRoot()) {
        refresh();
    }
    Node::visit();
}

void SFileNode::refresh() {
    if (!layoutRoot()->isVisible()) {
        layoutRoot()->setVisible(true);
        onShow();
    }
    // Cleared before updateData(), so that an update may mark the node dirty again for the next
    // frame.
    dirty_ = false;
    updateData();
}
