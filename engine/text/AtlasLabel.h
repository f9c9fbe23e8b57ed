#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Abilities.h"
#include "engine/scene/Node.h"

namespace engine {

/// One line of characters cut from a picture of equal cells, which run in rows from its top-left
/// corner and in the order of their codes. It is anchored at its lower-left corner. A character
/// that has no cell leaves a gap, and without a texture nothing is shown.
class AtlasLabel : public Node, public Tintable, public Textured {
public:
    AtlasLabel(std::string_view text, Texture* texture, Size glyphSize, char firstCharacter);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    void draw() override;

private:
    std::string text_;
    Ref<Texture> texture_;
    Size glyphSize_;
    uint8_t firstCharacter_;
};

}  // namespace engine
