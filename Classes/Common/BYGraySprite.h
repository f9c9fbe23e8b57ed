#pragma once

#include "engine/scene/Sprite.h"

/// A sprite that is always grey and opaque. To grey a node for a while, see QylUtils::setSpriteGrayMode().
class BYGraySprite : public engine::Sprite {
public:
    /// Both are null when there is no such picture.
    static BYGraySprite* create(std::string_view file);
    static BYGraySprite* createWithSpriteFrameName(std::string_view name);

    explicit BYGraySprite(engine::SpriteFrame* frame);
};
