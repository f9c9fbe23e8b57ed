#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr int kFirstSide = 1024, kLargestSide = 2048;
/// Larger text is magnified.
constexpr float kLargestPixelSize = 200;
constexpr int kPhases = 3;
constexpr float kLargestPhasedSize = 32;
/// Clear texels around each glyph, so that a scaled one has soft edges and none of its neighbour's.
constexpr int kMargin = 1;

}  // namespace

void GlyphAtlas::makeQuads(const TextLayout& layout, float fontSize, float scale, std::vector<Quad>& quads) {
    const float pixelSize = std::min(fontSize * scale, kLargestPixelSize);
    const float pixelsPerPoint = pixelSize / fontSize;
    const auto fill = [&] {
        quads.clear();
        bool complete = true;
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            const Phases* phases = find(glyph, pixelSize);
            complete &= phases != nullptr;
            if (!phases) continue;
            const float count = float(phases->size());
            const float steps = std::round(glyph.pen.x * pixelsPerPoint * count);
            const Cell& cell = (*phases)[size_t(std::fmod(steps, count))];
            const Point pen(std::floor(steps / count), std::round(glyph.pen.y * pixelsPerPoint));
            const Rect area((pen + cell.area.origin) / pixelsPerPoint, cell.area.size * (1 / pixelsPerPoint));
            quads.push_back(Quad::over(area, {}, cell.uv));
        }
        return complete;
    };
    if (!texture_) startOver();
    if (fill()) return;
    // A text that overfills even a new texture goes without its last glyphs.
    startOver();
    fill();
}

const GlyphAtlas::Phases* GlyphAtlas::find(const TextLayout::Glyph& glyph, float pixelSize) {
    const std::tuple key(glyph.font, glyph.index, pixelSize);
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return &known->second;

    // Ideographs are a whole font size wide, and too many to keep several of each.
    const int count = pixelSize <= kLargestPhasedSize && glyph.font->advance(glyph.index) < 1 ? kPhases : 1;
    Phases phases;
    for (int phase = 0; phase < count; ++phase) {
        const auto cell = store(*glyph.font, glyph.index, pixelSize, float(phase) / count);
        if (!cell) return nullptr;
        phases.push_back(*cell);
    }
    return &(glyphs_[key] = std::move(phases));
}

std::optional<GlyphAtlas::Cell> GlyphAtlas::store(const Font& font, unsigned glyph, float pixelSize, float shift) {
    const Font::Bitmap bitmap = font.rasterise(glyph, pixelSize, shift);
    const int width = bitmap.image.width + 2 * kMargin, height = bitmap.image.height + 2 * kMargin;
    if (rowX_ + width > side_) {
        rowX_ = 0;
        rowY_ += std::exchange(rowHeight_, 0);
    }
    if (rowY_ + height > side_) return {};

    if (!bitmap.image.pixels.empty()) texture_->update(rowX_ + kMargin, rowY_ + kMargin, bitmap.image);
    const float side = float(side_);
    const Cell cell{{bitmap.left - kMargin, bitmap.top + kMargin - height, width, height},
                    {rowX_ / side, rowY_ / side, width / side, height / side}};
    rowX_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return cell;
}

void GlyphAtlas::startOver() {
    // A new texture rather than a wiped one: the renderer may still hold quads of the old.
    side_ = std::clamp(side_ * 2, kFirstSide, kLargestSide);
    texture_ = make<Texture>(Image(side_, side_), TexelDepth::GreyAlpha);
    glyphs_.clear();
    rowX_ = rowY_ = rowHeight_ = 0;
}

}  // namespace engine
