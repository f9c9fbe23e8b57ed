#pragma once

#include "Common/Widgets/CursorTextField.h"

class SButtonList;

/// A text field of several lines, which wrap at its width and scroll. Return starts a new line.
class MultilineTextField : public CursorTextField {
public:
    explicit MultilineTextField(engine::Size size = {}, std::string_view placeholder = "",
                                std::string_view fontName = kDefaultFont, float fontSize = kDefaultFontSize);
    static MultilineTextField* textFieldWithPlaceHolder(int width, int height, std::string_view placeholder,
                                                        std::string_view fontName, float fontSize);

    /// The text as it is shown, from the top. There is always a line, and the cursor is on the last.
    const std::vector<std::string>& lines() const { return lines_; }
    SButtonList* lineList() const { return list_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

protected:
    void applyNewText() override;
    void applyInsertText(std::string_view added) override;
    void applyDeleteBackward() override;
    void refresh() override;
    void restyle() override;

private:
    /// Lays a text without line breaks out from the last line on, in place of what that holds.
    void wrap(std::string_view piece);
    float widthOf(std::string_view text) const;
    void updateScrollStatus();

    std::vector<std::string> lines_{""};
    std::vector<engine::Ref<engine::Label>> labels_;
    engine::Ref<SButtonList> list_;
    engine::Ref<engine::Label> ruler_;
};
