#pragma once

#include "engine/text/Label.h"

/// A label with a one-point outline and a drop shadow, which keep it legible over a picture.
class CustomLabelTTF : public engine::Label {
public:
    using Label::Label;

    static CustomLabelTTF* create() { return engine::create<CustomLabelTTF>(); }
    static CustomLabelTTF* create(std::string_view text, std::string_view fontName, float fontSize,
                                  engine::Size box = {}, engine::HAlign hAlign = engine::HAlign::Center,
                                  engine::VAlign vAlign = engine::VAlign::Top);

    void setBorderColor(engine::Color color) { borderColor_ = color; }

    void visit() override;

protected:
    engine::Rgba shownColor() const override;

private:
    engine::Color borderColor_{0, 0, 0};
    bool drawingBorder_ = false;
};
