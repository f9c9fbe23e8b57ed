/*
 * Shows a question with one or two buttons and reports which one was pressed. addText() sets the
 * style, texts and handler and opens the box; press() closes it and calls the handler.
 * saveMessage() packs all of that into a function that can show the same message again later.
 */
#include "UI/MainUI/MessageBox.h"

#include "Common/LocalizedString.h"
#include "Common/Widgets/SScale9Button.h"
#include "engine/text/Label.h"

namespace {

// Sets the frames for both the pressed and the released state. Only the 2 by 2 patch at (47, 27)
// stretches, so the corners keep their shape at any size.
void setMainAction(SScale9Button& button, bool main) {
    constexpr engine::Rect kStretch{{47, 27}, {2, 2}};
    button.setUpFrame(main ? "button_main_01.png" : "button_normal_01.png", kStretch);
    button.setDownFrame(main ? "button_main_02.png" : "button_normal_02.png", kStretch);
}

}  // namespace

void MessageBox::afterInit() {
    title_ = control<engine::Label>("2/4");
    titleBar_ = control("1/3");
    shortText_ = control<engine::Label>("2/5");
    longText_ = control<engine::Label>("2/6");
    left_ = control<SScale9Button>("2/20");
    right_ = control<SScale9Button>("2/21");
    // Remembered because addText() moves the left button when it stands alone.
    leftX_ = left_->position().x;
    _setDefaultBtnTitleStyle();

    // The style is looked up at the moment of the tap, so the same two handlers serve every
    // message.
    onTap("2/20", [this] { press(style_ == Style::ConfirmOnRight ? Button::Cancel : Button::Confirm); });
    onTap("2/21", [this] { press(style_ == Style::ConfirmOnRight ? Button::Confirm : Button::Cancel); });
    onTap("1/2/1", [this] { press(closeCode_); });
}

void MessageBox::addText(Style style, std::string_view title, std::string_view message, Handler handler,
                         std::string_view leftTitle, std::string_view rightTitle, TextLook look) {
    style_ = style;
    handler_ = std::move(handler);
    closeCode_ = Button::Cancel;
    // An empty title keeps the label the button already has, which may come from an earlier
    // message.
    if (!leftTitle.empty()) setLeftBtnTitle(leftTitle);
    if (!rightTitle.empty()) setRightBtnTitle(rightTitle);

    const bool single = style == Style::OneButton;
    right_->setVisible(!single);
    // A single button sits halfway between the two places: with 100 and 300 it goes to 200.
    // Starting from leftX_ keeps repeated calls from shifting it.
    left_->setPositionX(single ? (leftX_ + right_->position().x) / 2 : leftX_);
    // Must follow the setting of the titles, since it compares the right button's label with the
    // confirm text.
    const bool mainOnRight =
        !single && (style == Style::ConfirmOnRight || right_->getLabel() == LocalizedString("CommonMsgBox_Confirm"));
    setMainAction(*left_, !mainOnRight);
    setMainAction(*right_, mainOnRight);

    title_->setText(title);
    // Some questions come without a title, and an empty bar looks like a text that failed to load.
    titleBar_->setVisible(!title.empty());
    // Which of the two labels is visible also serves as the record of the look, read by message()
    // and saveMessage().
    shortText_->setVisible(look == TextLook::Short);
    longText_->setVisible(look == TextLook::Long);
    (look == TextLook::Short ? shortText_ : longText_)->setText(message);
    open();
}

// The texts are copied, but the box itself is held by a plain pointer and must outlive the
// function. The close code is set after addText(), which resets it to Cancel.
std::function<void()> MessageBox::saveMessage() {
    return [this, style = style_, title = title_->text(), text = message(), handler = handler_, code = closeCode_,
            left = std::string(left_->getLabel()), right = std::string(right_->getLabel()),
            look = shortText_->isVisible() ? TextLook::Short : TextLook::Long] {
        addText(style, title, text, handler, left, right, look);
        closeCode_ = code;
    };
}

const std::string& MessageBox::message() const { return (shortText_->isVisible() ? shortText_ : longText_)->text(); }

// The box closes and gives up its handler before calling it. A handler can therefore open the next
// message with addText() without having it closed or its new handler lost.
void MessageBox::press(Button button) {
    button == Button::Confirm ? close() : cancel();
    std::exchange(handler_, {})(button);
}

void MessageBox::setLeftBtnTitle(std::string_view title) { left_->setLabel(title); }

void MessageBox::setRightBtnTitle(std::string_view title) { right_->setLabel(title); }

// Changes the labels alone; what a tap reports still depends on the style.
void MessageBox::setRightConfirmStyle() {
    setLeftBtnTitle(LocalizedString("CommonMsgBox_Cancel"));
    setRightBtnTitle(LocalizedString("CommonMsgBox_Confirm"));
}

void MessageBox::_setDefaultBtnTitleStyle() {
    setLeftBtnTitle(LocalizedString("CommonMsgBox_Confirm"));
    setRightBtnTitle(LocalizedString("CommonMsgBox_Cancel"));
}
