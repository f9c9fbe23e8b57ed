#pragma once

#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

/// One line of text, clipped to a box. A text that is too wide runs leftwards without end, with a
/// copy of itself following.
class AnimateWrapLabel : public engine::Layer {
public:
    explicit AnimateWrapLabel(int width = 0, int height = 0);
    static AnimateWrapLabel* create(int width, int height, std::string_view text, std::string_view fontName,
                                    float fontSize, engine::HAlign hAlign = engine::HAlign::Left,
                                    engine::VAlign vAlign = engine::VAlign::Center);
    void initWidthString(std::string_view text, std::string_view fontName, float fontSize, engine::HAlign hAlign,
                         engine::VAlign vAlign);

    const std::string& getString() const { return label_->text(); }
    void setString(std::string_view text);

    engine::HAlign getHorizontalAlignment() const { return hAlign_; }
    void setHorizontalAlignment(engine::HAlign alignment);
    engine::VAlign getVerticalAlignment() const { return vAlign_; }
    void setVerticalAlignment(engine::VAlign alignment);
    /// A new box moves nothing until the next text.
    engine::Size getDimensions() const { return box_; }
    void setDimensions(engine::Size box) { box_ = box; }

    engine::Color getFontColor() const { return label_->color(); }
    void setFontColor(engine::Color color);
    float getFontSize() const { return label_->fontSize(); }
    void setFontSize(float size);
    const std::string& getFontName() const { return label_->fontName(); }
    void setFontName(std::string_view name);

    bool isWrapAnimateEnabled() const { return wraps_; }
    void setWrapAnimateEnabled(bool enabled);
    /// Starts from the box's left edge. False when the text does not run.
    bool startAnimation();
    void stopAnimation();

    void onEnter() override;
    void onExit() override;

protected:
    void drawTree() override;

private:
    bool shouldRun() const;
    /// Shows the text alone, running or else in its place.
    void restart();
    void tick(float seconds);

    engine::Size box_;
    engine::HAlign hAlign_ = engine::HAlign::Left;
    engine::VAlign vAlign_ = engine::VAlign::Center;
    bool wraps_ = true;
    engine::Ref<engine::Label> label_;
    engine::Ref<engine::Label> copy_;  ///< made for the first text that is too wide
    engine::Ref<engine::Label> moving_, following_;
};
