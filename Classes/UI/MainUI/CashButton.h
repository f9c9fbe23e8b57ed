#pragma once

#include "Common/Widgets/SButton.h"

class Attributes;

/// A plate with an icon or a title, a value that can count to a new one, and a plus sign while it can be tapped.
class CashButton : public SButton {
public:
    CashButton();

    /// Null when the frame cannot be used.
    static CashButton* createWithIcon(std::string_view frameName, int priority, std::string_view iconName);
    static CashButton* createWithTitle(std::string_view frameName, int priority, std::string_view title);
    /// The layout element "CashButton", which needs an icon or a title.
    static engine::Node* createControl(int priority, const Attributes& attributes);

    void setLabel(std::string_view text);
    /// Counts from one number to the other, fast at first. An abbreviated count reads "1.2K".
    void setLabel(float seconds, int64_t from, int64_t to, bool abbreviated);
    void setLabelColor(engine::Color color);

    /// The icon's pulse.
    void beginAction();
    void stopAction();
    using SButton::stopAction;

    void setTouchEnabled(bool enabled) override;

private:
    bool initBkg(std::string_view frameName);
    bool initWithIcon(std::string_view frameName, std::string_view iconName);
    bool initWithTitle(std::string_view frameName, std::string_view title);

    engine::Ref<engine::Label> value_;
    engine::Ref<engine::Sprite> icon_, plus_;
};
