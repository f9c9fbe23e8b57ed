/*
 * Draws a frame as up to nine quads, so that a panel can grow without distorting its corners. Each
 * axis is cut by itself into three slices, which pair a part of the untrimmed frame with a place
 * in the content area, and cutPieces() crosses columns with rows to make the quads. These carry
 * finished positions, colours and texture coordinates, so a change of frame, insets, size, colour
 * or opacity cuts them anew. Drawing is left to the child that holds them.
 */
#include "engine/scene/NineSliceSprite.h"

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"
#include "engine/scene/SpriteBatch.h"

namespace engine {
namespace {

/// A stretch of one axis.
struct Span {
    float start = 0, end = 0;

    float length() const { return end - start; }
};

/// A column or a row: which part of the untrimmed frame it shows, and where.
struct Slice {
    Span source, place;

    // Written as a negation so that a length that is not a number counts as empty too.
    bool isEmpty() const { return !(place.length() > 0); }
};

/// Leaves of a slice what the sheet has texels for.
Slice trimmed(const Slice& slice, Span texels) {
    const Span source{std::max(slice.source.start, texels.start), std::min(slice.source.end, texels.end)};
    // A source of no length has no stretch to compute. It is kept if it lies within the texels,
    // where one line of the picture fills the whole place.
    if (slice.source.length() == 0) return source.length() == 0 ? slice : Slice();
    const float stretch = slice.place.length() / slice.source.length();
    return {source,
            {slice.place.start + (source.start - slice.source.start) * stretch,
             slice.place.end - (slice.source.end - source.end) * stretch}};
}

/// Samples a stretched slice between the centres of its outer texels, or filtering would smear its neighbours into it.
Slice withoutBleeding(Slice slice, Span texels) {
    if (slice.place.length() <= slice.source.length()) return slice;
    // A source of 10 to 20 is sampled from 10.5 to 19.5. One narrower than a texel shrinks to its
    // middle, as a larger margin would turn it round.
    const float margin = std::min(0.5f, slice.source.length() / 2);
    const auto inside = [&](float at) { return std::max(texels.start + 0.5f, std::min(at, texels.end - 0.5f)); };
    slice.source = {inside(slice.source.start + margin), inside(slice.source.end - margin)};
    return slice;
}

// Cuts one axis into cap, centre and cap. With a frame of 30, a centre of 10 to 20 and a length of
// 100, the caps keep 10 each and the centre is placed at 10 to 90.
std::array<Slice, 3> sliceAxis(float frameLength, Span centre, Span texels, float length) {
    const bool meetsFrame = centre.length() >= 0 && centre.start < frameLength && centre.end > 0;
    centre = meetsFrame ? Span{std::max(centre.start, 0.f), std::min(centre.end, frameLength)} : Span{0, frameLength};
    length = std::max(length, 0.f);

    const float caps = frameLength - centre.length();
    Span middle{centre.start, length - (frameLength - centre.end)};
    // The caps share a short length in proportion: caps of 10 and 10 in a length of 10 meet at 5,
    // and the centre vanishes. The length is never negative, so caps is above zero whenever it
    // divides.
    if (length < caps) middle.start = middle.end = centre.start * length / caps;

    std::array<Slice, 3> slices{
        {{{0, centre.start}, {0, middle.start}}, {centre, middle}, {{centre.end, frameLength}, {middle.end, length}}}};
    for (Slice& slice : slices) slice = withoutBleeding(trimmed(slice, texels), texels);
    return slices;
}

}  // namespace

/// Plain quads, since nine sprite nodes each would be too heavy for hundreds of panels.
class NineSliceSprite::Pieces : public SpriteBatch {
public:
    void draw() override { renderer().drawQuads({texture(), shader(), blendFunc()}, quads); }

    std::vector<Quad> quads;
};

NineSliceSprite::NineSliceSprite(SpriteFrame* frame, const Rect& capInsets)
    : capInsets_(capInsets), pieces_(make<Pieces>()) {
    setAnchor({0.5, 0.5});
    addChild(pieces_);
    setFrame(frame);
}

void NineSliceSprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    pieces_->setTexture(frame ? &frame->texture() : nullptr);
    // Called even when the size stays the same, since this is what cuts the pieces from the new
    // frame.
    setContentSize(contentSize() == Size() ? untrimmedSize() : contentSize());
}

void NineSliceSprite::setCapInsets(const Rect& capInsets) {
    capInsets_ = capInsets;
    cutPieces();
}

void NineSliceSprite::setContentSize(Size size) {
    Node::setContentSize(size);
    cutPieces();
}

void NineSliceSprite::setColor(Color color) {
    // The colour is part of each vertex, so the quads have to be made again; the blend function is
    // read at drawing and needs only passing on.
    Tintable::setColor(color);
    cutPieces();
}

void NineSliceSprite::setOpacity(uint8_t opacity) {
    Tintable::setOpacity(opacity);
    cutPieces();
}

void NineSliceSprite::setBlendFunc(BlendFunc blendFunc) {
    Blendable::setBlendFunc(blendFunc);
    pieces_->setBlendFunc(blendFunc);
}

void NineSliceSprite::cutPieces() {
    pieces_->quads.clear();
    if (!frame_) return;

    // Rows are counted from the top, like the insets and the texture.
    const Size whole = untrimmedSize(), size = contentSize(), sheet = frame_->texture().size();
    const Size third(whole.width / 3, whole.height / 3);
    const Rect centre = capInsets_ == Rect() ? Rect({third.width, third.height}, third) : capInsets_;
    const Rect area = frame_->trimmedArea();
    // The trimmed area has y upwards and is turned over here: in a frame 40 high, 10 to 38 from
    // the bottom becomes 2 to 30 from the top.
    const Span across{area.minX(), area.maxX()}, down{whole.height - area.maxY(), whole.height - area.minY()};
    // Leads from the untrimmed frame to the sheet. With the rect at {100,50} and 4 and 2 trimmed
    // from left and top, it is {96,48}, so the point {4,2} falls on the rect's origin.
    const Point toSheet = frame_->rect().origin - Point(across.start, down.start);

    const auto columns = sliceAxis(whole.width, {centre.minX(), centre.maxX()}, across, size.width);
    for (const Slice& row : sliceAxis(whole.height, {centre.minY(), centre.maxY()}, down, size.height)) {
        for (const Slice& column : columns) {
            if (row.isEmpty() || column.isEmpty()) continue;
            // Neighbours get the very same corners, so no crack can open between them.
            const auto corner = [&](float Span::*x, float Span::*y) {
                const Point texel = toSheet + Point(column.source.*x, row.source.*y);
                return Vertex{column.place.*x, size.height - row.place.*y, 0,
                              vertexColor(),   texel.x / sheet.width,      texel.y / sheet.height};
            };
            // Bottom left, bottom right, top left, top right; a row's end is its lower edge,
            // because rows run downwards.
            pieces_->quads.push_back({corner(&Span::start, &Span::end), corner(&Span::end, &Span::end),
                                      corner(&Span::start, &Span::start), corner(&Span::end, &Span::start)});
        }
    }
}

}  // namespace engine
