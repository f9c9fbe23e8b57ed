/*
 * Draws a text as one quad per byte, with the byte's code choosing a cell of the texture's grid.
 * The grid is worked out from the texture's size at every draw.
 */
#include "engine/text/AtlasLabel.h"

#include "engine/render/Renderer.h"

namespace engine {

AtlasLabel::AtlasLabel(std::string_view text, Texture* texture, Size glyphSize, char firstCharacter)
    : texture_(texture), glyphSize_(glyphSize), firstCharacter_(uint8_t(firstCharacter)) {
    setText(text);
}

void AtlasLabel::setText(std::string_view text) {
    text_ = text;
    setContentSize({glyphSize_.width * text_.size(), glyphSize_.height});
}

void AtlasLabel::draw() {
    // Written as a negation so that a NaN size is refused too.
    if (!texture_ || !(glyphSize_.width >= 1 && glyphSize_.height >= 1)) return;
    const Size sheet = texture_->size();
    const int columns = int(sheet.width / glyphSize_.width), rows = int(sheet.height / glyphSize_.height);
    const Size uvSize(glyphSize_.width / sheet.width, glyphSize_.height / sheet.height);
    for (size_t i = 0; i < text_.size(); ++i) {
        // The casts keep codes above 127 positive. With first character 32 and 16 columns, 'A'
        // (65) is cell 33: column 1, row 2.
        const int cell = uint8_t(text_[i]) - firstCharacter_;
        // Also skips everything when no cell fits, before the division by columns.
        if (cell < 0 || cell >= columns * rows) continue;
        const int column = cell % columns, row = cell / columns;
        const Rect uv({column * uvSize.width, row * uvSize.height}, uvSize);
        renderer().drawQuad({texture_, shader(), blendFunc()},
                            Quad::over({{i * glyphSize_.width, 0}, glyphSize_}, vertexColor(), uv));
    }
}

}  // namespace engine
