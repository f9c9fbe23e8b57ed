#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Abilities.h"
#include "engine/scene/Node.h"

namespace engine {

/// A group of sprites of one texture. They are all drawn with the batch's shader and blend
/// function, and so in one call.
class SpriteBatch : public Node, public Textured {
public:
    explicit SpriteBatch(Texture* texture = nullptr) : texture_(texture) {}

    /// The texture to make the sprites from.
    Texture* texture() const { return texture_; }
    void setTexture(Texture* texture) { texture_ = texture; }

protected:
    void drawTree() override;

private:
    void shareMaterial(const Node& parent) const;

    Ref<Texture> texture_;
};

}  // namespace engine
