/*
 * Copies the batch's shader and blend function onto its sprites before each draw, replacing their
 * own.
 */
#include "engine/scene/SpriteBatch.h"

#include "engine/scene/Sprite.h"

namespace engine {

void SpriteBatch::drawTree() {
    shareMaterial(*this);
    Node::drawTree();
}

void SpriteBatch::shareMaterial(const Node& parent) const {
    for (const auto& child : parent.children()) {
        auto* sprite = dynamic_cast<Sprite*>(child.get());
        // Sprites below a child of another kind are not reached.
        if (!sprite) continue;
        sprite->setShader(shader());
        sprite->setBlendFunc(blendFunc());
        shareMaterial(*sprite);
    }
}

}  // namespace engine
