#pragma once

#include <string>

#include "engine/scene/Layer.h"

/// The shared message box: a title, a message and one or two buttons.
class SCommonMsgBox : public engine::Layer {
public:
    enum class Style { OneButton = 0, ConfirmOnLeft = 1, ConfirmOnRight = 2 };
    enum class Button { Confirm = 0, Cancel = 1 };
    using Handler = engine::Callback<Button>;

    struct Content {
        Style style = Style::ConfirmOnLeft;
        std::string title, message, leftButton, rightButton;
        bool hasLiveSupport = false;
    };

    static SCommonMsgBox* getSingleton();

    /// A button that is given no title keeps the one it has.
    void showMsgBox(Style style, std::string title, std::string message, Handler handler = {},
                    std::string leftButton = {}, std::string rightButton = {});
    void setLiveSupportVisible(bool visible) { content_.hasLiveSupport = visible; }

    /// Closes the box, then tells its handler.
    void press(Button button);
    /// Closes it without an answer.
    void close();

    bool isOpen() const { return open_; }
    const Content& content() const { return content_; }

private:
    Content content_;
    Handler handler_;
    bool open_ = false;
};
