#pragma once

#include "Common/Widgets/SButton.h"

/// A sprite button with a text on it.
class LabelButton : public SButton {
public:
    LabelButton();

    static LabelButton* createWithFrameNameAndLabel(std::string_view name, std::string_view text);
    static LabelButton* createWithFrameNameAndDownFrameNameAndLabel(std::string_view name, std::string_view downName,
                                                                    std::string_view text);
    virtual bool initWithLabel(std::string_view text);
    virtual bool initWithFrameNameAndLabel(std::string_view name, std::string_view text);
    virtual bool initWithFrameNameAndDownFrameNameAndLabel(std::string_view name, std::string_view downName,
                                                           std::string_view text);

    engine::Label* label() const { return label_; }
    virtual void setLabel(std::string_view text);
    void setLabelColor(engine::Color color);
    void setLabelFontName(std::string_view name);
    void setLabelFontSize(int size);
    /// The label's place as a fraction of the content size.
    void setLabelAnchor(engine::Point fraction);

    /// True keeps the label's size on screen. Otherwise it takes the button's scale on top of inheriting it.
    void ignoreScaleLabel(bool ignores);
    void setScale(float scale) override;

private:
    engine::Ref<engine::Label> label_;
    bool ignoresScale_ = false;
};
