#pragma once

#include "UI/MainUI/PopupBox.h"

class SScale9Button;

/// A title, a message and one or two buttons: what the two message boxes share.
class MessageBox : public PopupBox {
public:
    /// The buttons' titles do not follow the style.
    enum class Style { OneButton = 0, ConfirmOnLeft = 1, ConfirmOnRight = 2 };
    /// The close button answers with the close code, which is Cancel unless one is set.
    enum class Button { Confirm = 0, Cancel = 1 };
    using Handler = engine::Callback<Button>;
    /// A short message is centred; a long one is smaller and starts at the top left.
    enum class TextLook { Short, Long };

    /// Titles last until the box closes.
    void setLeftBtnTitle(std::string_view title);
    void setRightBtnTitle(std::string_view title);
    /// Swaps the default titles, and not what the buttons answer.
    void setRightConfirmStyle();
    /// For the present showing.
    void setCloseCode(int code) { closeCode_ = Button{code}; }

    /// Closes the box, then tells its handler.
    void press(Button button);
    const std::string& message() const;

protected:
    using PopupBox::PopupBox;

    void afterInit() override;
    void onClosed() override { _setDefaultBtnTitleStyle(); }
    /// A button that is given no title keeps the one it has.
    void addText(Style style, std::string_view title, std::string_view message, Handler handler,
                 std::string_view leftTitle, std::string_view rightTitle, TextLook look);
    /// What shows the present message again, with its buttons and its handler.
    std::function<void()> saveMessage();

    engine::Ref<SScale9Button> left_, right_;

private:
    void _setDefaultBtnTitleStyle();

    engine::Ref<engine::Label> title_, shortText_, longText_;
    engine::Ref<engine::Node> titleBar_;
    float leftX_ = 0;
    Style style_ = Style::OneButton;
    Button closeCode_ = Button::Cancel;
    Handler handler_;
};

using enCommonMsgBoxStyle = MessageBox::Style;
