#pragma once

#include "Common/Widgets/TapCallback.h"
#include "Common/Widgets/TouchPriority.h"
#include "engine/input/Touch.h"
#include "engine/text/Label.h"

/// An underlined line of text that can be tapped. Its box is only a limit: a wider text ends in "...".
class LinkLabel : public engine::Label, public engine::TouchListener {
public:
    explicit LinkLabel(std::string_view text = "", std::string_view fontName = "MagistralC",
                       float fontSize = kDefaultFontSize, engine::Size box = {},
                       engine::HAlign hAlign = engine::HAlign::Left, engine::VAlign vAlign = engine::VAlign::Bottom);
    static LinkLabel* create() { return engine::create<LinkLabel>(); }
    static LinkLabel* create(std::string_view text, std::string_view fontName, float fontSize, engine::Size box = {},
                             engine::HAlign hAlign = engine::HAlign::Left,
                             engine::VAlign vAlign = engine::VAlign::Bottom);

    void setText(std::string_view text) override;
    void setString(std::string_view text) { setText(text); }
    /// What is left of text() after shortening.
    std::string_view shownText() const override { return shown_; }
    void setDimensions(engine::Size limit);

    bool isShownSubline() const { return underlined_; }
    void setShowSubline(bool shown) { underlined_ = shown; }
    /// The underline has the text's colour until it is given its own.
    engine::Color getSublineColor() const { return underlineColor_.value_or(color()); }
    void setSublineColor(engine::Color color) { underlineColor_ = color; }

    const std::string& getHref() const { return href_; }
    void setHref(std::string_view href) { href_ = href; }
    /// Gets the href as its text.
    void setLinkCallback(TapCallback callback) { linkCallback_ = std::move(callback); }

    /// A size is centred on the label. In both forms a negative side is the label's own, and 0 by 0 undoes it.
    void setCustomTouchSize(engine::Size size);
    void setCustomTouchRect(const engine::Rect& rect);
    engine::Rect touchRect() const;

    int getriority() const { return priority_; }
    void setPriority(int priority);
    bool isTouchable() const { return touchable_; }
    void setTouchable(bool touchable);

    void onEnter() override;
    void onExit() override;
    void draw() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

private:
    void show(std::string_view text);

    std::string shown_, href_;
    engine::Size limit_;
    bool underlined_ = true;
    std::optional<engine::Color> underlineColor_;

    bool touchable_ = true;
    int priority_ = kNineSliceButtonPriority;
    engine::Rect customRect_;
    bool centersCustomRect_ = false;
    TapCallback linkCallback_;
};
