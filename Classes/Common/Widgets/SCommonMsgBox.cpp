/*
 * Holds the content and handler of the one message box, which showMsgBox() fills and press()
 * answers.
 */
#include "Common/Widgets/SCommonMsgBox.h"

#include "Common/Diagnostics.h"

SCommonMsgBox* SCommonMsgBox::getSingleton() { return &engine::service<SCommonMsgBox>(); }

void SCommonMsgBox::showMsgBox(Style style, std::string title, std::string message, Handler handler,
                               std::string leftButton, std::string rightButton) {
    notBuilt("SCommonMsgBox's picture");
    content_.style = style;
    content_.title = std::move(title);
    content_.message = std::move(message);
    // An empty label leaves the one from before in place.
    if (!leftButton.empty()) content_.leftButton = std::move(leftButton);
    if (!rightButton.empty()) content_.rightButton = std::move(rightButton);
    content_.hasLiveSupport = false;
    handler_ = std::move(handler);
    open_ = true;
}

void SCommonMsgBox::press(Button button) {
    // Copied first, since close() clears handler_, and closing after the call would shut a box
    // that the handler opened.
    const Handler handler = handler_;
    close();
    handler(button);
}

void SCommonMsgBox::close() {
    open_ = false;
    handler_ = {};
}
