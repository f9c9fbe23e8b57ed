/*
 * Shows part of a sprite by clipping its quad with straight lines on each draw. A Cutout holds the
 * convex polygon that is left, and a cut returns a new one, so one uncut picture can serve both
 * halves of a sweep. The sprite supplies the quad and the material, colour included, so the timer
 * passes its own colour and opacity on to it.
 */
#include "engine/scene/ProgressTimer.h"

#include <array>
#include <numbers>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

/// Not-a-number, as from 0 out of 0, gives 0.
float clampUpTo(float value, float limit) { return value > 0 ? std::min(value, limit) : 0; }

/// What is left of a quad after straight cuts.
class Cutout {
public:
    explicit Cutout(const Quad& quad) : corners_{quad.bottomLeft, quad.bottomRight, quad.topRight, quad.topLeft} {}

    /// Keeps the side of the line through `origin` that `inwards` points to.
    Cutout cut(Point origin, Point inwards) const {
        const auto depth = [&](const Vertex& v) { return (v.x - origin.x) * inwards.x + (v.y - origin.y) * inwards.y; };
        Cutout rest = *this;
        rest.count_ = 0;
        for (size_t i = 0; i < count_; ++i) {
            const Vertex &from = corners_[i], &to = corners_[(i + 1) % count_];
            if (depth(from) >= 0) rest.add(from);
            // Depths of 3 and -1 put the new corner 0.75 of the way along the edge. A corner right
            // on the line has depth 0 and is kept once, without a second point here.
            if (depth(from) * depth(to) < 0) rest.add(between(from, to, depth(from) / (depth(from) - depth(to))));
        }
        return rest;
    }

    void draw(const Material& material) const {
        // A fan is enough for a convex shape; fewer than three corners draw nothing.
        for (size_t i = 2; i < count_; ++i) {
            renderer().drawTriangles(material, std::array{corners_[0], corners_[i - 1], corners_[i]});
        }
    }

private:
    static Vertex between(const Vertex& a, const Vertex& b, float t) {
        return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t), 0, a.color,
                std::lerp(a.u, b.u, t), std::lerp(a.v, b.v, t)};
    }

    void add(const Vertex& corner) {
        if (count_ < corners_.size()) corners_[count_++] = corner;
    }

    // A cut adds at most one corner to a convex shape, so a bar's four cuts need 4 + 4.
    std::array<Vertex, 8> corners_;
    size_t count_ = 4;
};

}  // namespace

ProgressTimer::ProgressTimer(Sprite* sprite) {
    setAnchor({0.5, 0.5});
    setSprite(sprite);
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    setContentSize(sprite ? sprite->contentSize() : Size());
    if (!sprite) return;
    // The qualified calls take over the sprite's values without writing them back to it.
    Tintable::setColor(sprite->color());
    Tintable::setOpacity(sprite->opacity());
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = clampUpTo(percentage, 100); }

void ProgressTimer::setMidpoint(Point midpoint) { midpoint_ = {clampUpTo(midpoint.x, 1), clampUpTo(midpoint.y, 1)}; }

void ProgressTimer::setColor(Color color) {
    Tintable::setColor(color);
    if (sprite_) sprite_->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Tintable::setOpacity(opacity);
    if (sprite_) sprite_->setOpacity(opacity);
}

void ProgressTimer::draw() {
    if (!sprite_ || !sprite_->frame()) return;
    Material material = sprite_->material();
    if (shader()) material.shader = shader();
    const Cutout picture(sprite_->quad());
    // Progress is measured over the untrimmed picture, so trimmed edges use up their share of it
    // too.
    const Size size = sprite_->frame()->untrimmedSize();
    const float done = percentage_ / 100;

    if (done == 1) {
        picture.draw(material);
    } else if (type_ == Type::Bar) {
        const Point root = reversed_ ? Point(1, 1) - midpoint_ : midpoint_;
        // At 25% of a 100-point width with rate 1, 75 is hidden; a midpoint of 0.5 then keeps 37.5
        // to 62.5.
        const Point hidden = Point(size.width * barChangeRate_.x, size.height * barChangeRate_.y) * (1 - done);
        const Point low(hidden.x * root.x, hidden.y * root.y);
        const Point high = low + Point(size.width, size.height) - hidden;
        picture.cut(low, {1, 0}).cut(low, {0, 1}).cut(high, {-1, 0}).cut(high, {0, -1}).draw(material);
    } else if (done > 0) {
        // Each half of the dial is convex, which the whole sweep is not.
        const Point centre(size.width * midpoint_.x, size.height * midpoint_.y);
        const float side = reversed_ ? -1 : 1, angle = done * 2 * kHalfTurn;
        // At 25% clockwise this is (0, 1), which keeps what is above the centre: the upper right
        // quarter, once cut to the right half.
        const Point behindHand(-side * std::cos(angle), std::sin(angle));
        const Cutout firstHalf = picture.cut(centre, {side, 0});
        if (done < 0.5f) return firstHalf.cut(centre, behindHand).draw(material);
        firstHalf.draw(material);
        picture.cut(centre, {-side, 0}).cut(centre, behindHand).draw(material);
    }
}

}  // namespace engine
