#pragma once

#include <string>

#include "engine/scene/Abilities.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// A text in a TrueType font, anchored at its middle. The content size is the box or, along a side
/// where that is 0, the text's own, blanks included; it is right straight after every setter.
class Label : public Node, public Tintable, public Textured {
public:
    static constexpr float kDefaultFontSize = 20;

    /// An empty font name means the default font.
    explicit Label(std::string_view text = "", std::string_view fontName = "", float fontSize = kDefaultFontSize,
                   Size box = {}, HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);

    /// Does what the constructor does, but through setText(), which a subclass may have replaced.
    virtual bool initWithText(std::string_view text, std::string_view fontName, float fontSize, Size box = {},
                              HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);

    virtual const std::string& text() const { return text_; }
    virtual void setText(std::string_view text);

    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string_view name);
    float fontSize() const { return style_.fontSize; }
    void setFontSize(float size);

    /// The text wraps at the box's width. Lines that its height cannot hold are left out, except the first.
    Size box() const { return style_.box; }
    void setBox(Size box);

    HAlign hAlign() const { return style_.hAlign; }
    VAlign vAlign() const { return style_.vAlign; }
    void setHAlign(HAlign alignment);
    void setVAlign(VAlign alignment);

    /// The size of the lines that are shown; 0 by 0 for an empty text.
    Size textSize() const { return layout_.textSize; }
    /// Whether lines were left out, or the box is smaller than a single character.
    bool isClipped() const { return layout_.clipped; }

    void draw() override;

protected:
    /// What is drawn, and in which premultiplied colour. Call layOut() when the former changes.
    virtual std::string_view shownText() const { return text_; }
    virtual Rgba shownColor() const { return vertexColor(); }
    void layOut();

private:
    void updateQuads();

    std::string text_, fontName_;
    TextStyle style_;
    TextLayout layout_;

    // Made when first drawn, so that a label that is only measured costs no glyphs.
    std::vector<Quad> quads_;
    Weak<Texture> quadTexture_;
    float quadScale_ = 0;
};

}  // namespace engine
