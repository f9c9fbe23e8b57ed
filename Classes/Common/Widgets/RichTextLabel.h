#pragma once

#include <map>

#include "Common/Widgets/TapCallback.h"
#include "engine/text/Label.h"

class SScrollView;

/// Lays out <font size color name text>, <br/>, <img src id align width height> and <tag id> in its
/// box, scrolls what is too tall for it, and can reveal the words one by one. The text is mark-up:
/// pass a player's words through escapeMarkup(). The label's own font, colour and box, and the
/// settings below, count from the next text on.
class RichTextLabel : public engine::Label {
public:
    explicit RichTextLabel(std::string_view text = "", std::string_view fontName = "",
                           float fontSize = kDefaultFontSize, engine::Size box = {},
                           engine::HAlign hAlign = engine::HAlign::Left, engine::VAlign vAlign = engine::VAlign::Top);
    static RichTextLabel* create(std::string_view text, std::string_view fontName, float fontSize,
                                 engine::Size box = {}, engine::HAlign hAlign = engine::HAlign::Left,
                                 engine::VAlign vAlign = engine::VAlign::Top);

    /// The text as it was given, mark-up included.
    const std::string& text() const override { return isHtmlText_ ? markup_ : Label::text(); }
    void setText(std::string_view text) override;
    const std::string& getString() const { return text(); }
    void setString(std::string_view text) { setText(text); }

    /// Without mark-up it is a plain label.
    bool getIsHtmlText() const { return isHtmlText_; }
    void setIsHtmlText(bool isHtmlText) { isHtmlText_ = isHtmlText; }
    float getLineMargin() const { return lineMargin_; }
    void setLineMargin(float margin) { lineMargin_ = margin; }
    /// Whether a text taller than the box can be dragged.
    void setAutoScrollEnabled(bool enabled) { autoScroll_ = enabled; }
    /// Centres a text of one line.
    bool isHorizontalAlign() const { return centersLine_; }
    void setHorizontalAlign(bool centered) { centersLine_ = centered; }
    /// Centres a text that fits the box.
    bool isVerticalAlign() const { return centersVertically_; }
    void setVerticalAlign(bool centered) { centersVertically_ = centered; }

    int getLineAmount() const { return lineCount_; }
    float getTextHeight() const { return textHeight_; }
    /// The image with that id, or null.
    engine::Node* getElementByTag(int id) const;

    /// Never null.
    SScrollView* getScrollView() const;
    /// Scrolls to a <tag>, or to the top when there never was one with that id.
    void scrollToTag(int id);
    void setPriority(int priority);
    /// Called for a tap on a text that scrolls.
    void setTapFunc(TapCallback callback);

    /// Sets the text and shows one more word or image in each frame.
    void TalkText(std::string_view text);
    bool isTalkEnd() const { return talkEnded_; }
    void setTalkEndCallback(TapCallback callback) { talkEnd_ = std::move(callback); }

    /// That of the words and images now laid out.
    void setOpacity(uint8_t opacity) override;
    void visit() override;

private:
    class Typesetter;
    class View;

    void clearPage();
    void parseMarkup();
    void placeLines(float textWidth);
    void revealNext();

    std::string markup_;
    bool isHtmlText_ = true;
    float lineMargin_ = 5;
    bool autoScroll_ = true;
    bool centersLine_ = false, centersVertically_ = false;

    engine::Ref<View> scrollView_;
    engine::Ref<engine::Node> page_;                   ///< holds lines and images, below its origin
    std::vector<engine::Ref<engine::Node>> elements_;  ///< words and images, in reading order
    std::map<int, int> tagPositions_;
    int lineCount_ = 1;
    float textHeight_ = 0;

    size_t revealed_ = 0;
    bool talkEnded_ = true;
    TapCallback talkEnd_;
};
