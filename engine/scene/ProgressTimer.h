#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Reveals a percentage of a sprite, as a clock's hand would or as a bar. It has the sprite's size,
/// colour and opacity, and is anchored at its middle.
class ProgressTimer : public Node, public Tintable {
public:
    enum class Type { Radial, Bar };

    explicit ProgressTimer(Sprite* sprite = nullptr);

    /// Lends its picture only: it is no child, and its placement is ignored.
    Sprite* sprite() const { return sprite_; }
    void setSprite(Sprite* sprite);

    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }

    /// Kept between 0 and 100.
    float percentage() const { return percentage_; }
    void setPercentage(float percentage);

    /// The centre of the sweep, or the point from which a bar grows, in fractions of the size.
    Point midpoint() const { return midpoint_; }
    void setMidpoint(Point midpoint);

    /// For each axis, 1 lets a bar grow along it and 0 keeps it full.
    Point barChangeRate() const { return barChangeRate_; }
    void setBarChangeRate(Point rate) { barChangeRate_ = rate; }

    /// A sweep starts at the top and goes clockwise, or the other way when reversed. A reversed bar
    /// grows from the opposite side.
    bool isReversed() const { return reversed_; }
    void setReversed(bool reversed) { reversed_ = reversed; }

    void setColor(Color color) override;
    void setOpacity(uint8_t opacity) override;

    void draw() override;

private:
    Ref<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Point midpoint_{0.5, 0.5}, barChangeRate_{1, 0};
    bool reversed_ = false;
};

}  // namespace engine
