#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

namespace engine {
class Label;
}

/// An icon with a number or a text to its right: an amount, a cost. It has no label until it is given a frame name.
class SIconNumber : public engine::Sprite {
public:
    /// Null when not even the fallback picture is there.
    static SIconNumber* createWithFrameName(std::string_view frameName);
    virtual bool initWithFrameName(std::string_view frameName);

    void setNumber(int number, std::string_view suffix = "");
    void setNumber(std::string_view text) { setString(text); }
    void setString(std::string_view text);
    void setNumberColor(engine::Color color);
    void setIcon(std::string_view frameName);

    /// From the icon's position, as high as the icon and as wide as icon and text together.
    engine::Rect getRect() const;

private:
    engine::Ref<engine::Label> label_;
};
