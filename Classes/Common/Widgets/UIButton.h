#pragma once

#include "Common/Widgets/SButton.h"

/// A sprite button with an optional icon, a caption along its foot and a bubble that shows a count.
class UIButton : public SButton {
public:
    /// An empty icon or pressed picture means none. Null without a picture.
    static UIButton* createWithIconName(std::string_view iconName, std::string_view name,
                                        std::string_view downName = "");
    bool initWithIconName(std::string_view iconName, std::string_view name, std::string_view downName = "");

    /// Nothing hides the caption. Until there is one, the label operations do nothing.
    void setButtonString(std::optional<std::string_view> text);
    void setLabelColor(engine::Color color);
    void setLabelFontName(std::string_view name);
    void setLabelFontSize(int size);
    /// Places, as fractions of the content size.
    void setLabelAnchor(engine::Point fraction);
    void setIconAnchor(engine::Point fraction);

    /// A count below 1 hides the bubble.
    void setTip(int count);

    /// The icon and the caption follow; the bubble does not.
    void setOpacity(uint8_t opacity) override;

private:
    void addTip();

    engine::Ref<engine::Sprite> icon_, tipBackground_;
    engine::Ref<engine::Label> caption_, tipLabel_;
};
