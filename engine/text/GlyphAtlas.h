#pragma once

#include <map>
#include <tuple>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// The one texture that all labels draw from, filled with glyphs as they are first needed. When it
/// is full, a new one takes its place, larger up to a limit, and fills with what is still in use.
class GlyphAtlas {
public:
    /// Replaces `quads` with those of the layout, made for `scale` pixels to a point. They hold for
    /// as long as texture() stays the same.
    void makeQuads(const TextLayout& layout, float fontSize, float scale, std::vector<Quad>& quads);
    Texture* texture() const { return texture_; }

private:
    struct Cell {
        Rect area;  ///< in pixels from the pen
        Rect uv;
    };
    /// A glyph at evenly spaced fractions of a pixel, which keeps the spacing of small text even.
    using Phases = std::vector<Cell>;

    /// Null when there is no room.
    const Phases* find(const TextLayout::Glyph& glyph, float pixelSize);
    std::optional<Cell> store(const Font& font, unsigned glyph, float pixelSize, float shift);
    void startOver();

    Ref<Texture> texture_;
    std::map<std::tuple<const Font*, unsigned, float>, Phases> glyphs_;
    int side_ = 0;
    int rowX_ = 0, rowY_ = 0, rowHeight_ = 0;
};

inline GlyphAtlas& glyphAtlas() { return service<GlyphAtlas>(); }

}  // namespace engine
