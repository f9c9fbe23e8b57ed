/*
 * Turns a text into quads in two stages. Setters that change something run layOut(), which
 * measures at once and marks the quads stale. draw() then has updateQuads() rebuild them if the
 * layout, the atlas texture or the view's scale has changed, and recolour them if the colour has.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/LabelWatch.h"

namespace engine {
namespace {

/// The small move that puts the origin on a whole pixel; none for a scaled or turned node, which would only jitter.
Point snapOffset(const Matrix& toWorld) {
    const PixelRect viewport = view().viewport();
    if (toWorld[0][0] != 1 || toWorld[1][1] != 1 || viewport.width <= 0 || viewport.height <= 0) return {};
    // Rounds to the nearest pixel and returns the difference: at 10.3 with 2 pixels to a unit,
    // floor(21.1) / 2 - 10.3 = 0.2.
    const auto offset = [](float at, float scale) { return std::floor(at * scale + 0.5f) / scale - at; };
    return {offset(toWorld[3].x, viewport.width / view().designSize().width),
            offset(toWorld[3].y, viewport.height / view().designSize().height)};
}

}  // namespace

decltype(onLabelDrawn) onLabelDrawn;

// During construction layOut() reaches Label's own shownText(), so a subclass that shows something
// else must lay out again in its constructor.
Label::Label(std::string_view text, std::string_view fontName, float fontSize, Size box, HAlign hAlign, VAlign vAlign)
    : text_(text), fontName_(fontName), style_{fonts().find(fontName), fontSize, box, hAlign, vAlign} {
    setAnchor({0.5, 0.5});
    layOut();
}

bool Label::initWithText(std::string_view text, std::string_view fontName, float fontSize, Size box, HAlign hAlign,
                         VAlign vAlign) {
    style_ = {nullptr, fontSize, box, hAlign, vAlign};
    // This call is what applies the new style, since setText() returns early when the text is
    // unchanged.
    setFontName(fontName);
    setText(text);
    return true;
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setFontName(std::string_view name) {
    fontName_ = name;
    style_.font = fonts().find(fontName_);
    layOut();
}

void Label::setFontSize(float size) {
    style_.fontSize = size;
    layOut();
}

void Label::setBox(Size box) {
    style_.box = box;
    layOut();
}

void Label::setHAlign(HAlign alignment) {
    style_.hAlign = alignment;
    layOut();
}

void Label::setVAlign(VAlign alignment) {
    style_.vAlign = alignment;
    layOut();
}

void Label::layOut() {
    layout_ = TextLayout::of(shownText(), style_);
    // Forces updateQuads() to rebuild, even if atlas and scale stay the same.
    quadTexture_ = nullptr;
    setContentSize(layout_.size);
}

void Label::updateQuads() {
    if (!quadTexture_ || quadTexture_ != glyphAtlas().texture() || quadScale_ != view().scale()) {
        quadScale_ = view().scale();
        glyphAtlas().makeQuads(layout_, style_.fontSize, quadScale_, quads_);
        // Read after makeQuads(), which may have replaced the atlas texture.
        quadTexture_ = glyphAtlas().texture();
    }
    const Rgba color = shownColor();
    // All quads share one colour, so the first corner speaks for the rest.
    if (quads_.empty() || quads_.front().topLeft.color == color) return;
    for (Quad& quad : quads_) {
        quad.bottomLeft.color = quad.bottomRight.color = quad.topLeft.color = quad.topRight.color = color;
    }
}

void Label::draw() {
    // The scale becomes a divisor in makeQuads(); the negation also stops a NaN.
    if (layout_.glyphs.empty() || !(view().scale() > 0)) return;
    updateQuads();
    // Confines the snapping move to this label. The watcher below is still called inside it and
    // sees the matrix the quads were drawn with.
    const MatrixScope scope;
    renderer().translate(snapOffset(renderer().matrix()));
    renderer().drawQuads({quadTexture_, shader(), blendFunc()}, quads_);
    if (onLabelDrawn) onLabelDrawn(*this, shownText(), quads_);
}

}  // namespace engine
