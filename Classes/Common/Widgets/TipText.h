/*
 * Keeps one centred label that shows a value against its maximum, such as 30/100. The label is
 * created here but not added to a node; a deriving class does that through tipLabel().
 */
#pragma once

#include "engine/text/Label.h"

/// The "value/maximum" text of a bar or a slider.
class TipText {
public:
    void setShowTipText(bool shown) { label_->setVisible(shown); }
    void setTipTextColor(engine::Color color) { label_->setColor(color); }
    void setTextFontSize(int size) { label_->setFontSize(static_cast<float>(size)); }
    engine::Label& tipLabel() const { return *label_; }

protected:
    explicit TipText(float fontSize)
        : label_(engine::make<engine::Label>("", "MagistralC", fontSize, engine::Size(), engine::HAlign::Center,
                                             engine::VAlign::Center)) {}
    // Protected and not virtual, so outside code cannot delete a control through a TipText
    // pointer.
    ~TipText() = default;

    void writeTip(int value, int maximum) { label_->setText(std::to_string(value) + '/' + std::to_string(maximum)); }

private:
    engine::Ref<engine::Label> label_;
};
