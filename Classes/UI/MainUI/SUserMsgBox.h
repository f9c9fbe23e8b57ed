#pragma once

#include "UI/MainUI/MessageBox.h"

/// The message box that lies on the HUD, below the tutorial, which can therefore point at its buttons.
class SUserMsgBox : public SharedBox<SUserMsgBox, MessageBox> {
public:
    SUserMsgBox();

    static void showMsgBox(Style style, std::string_view title, std::string_view message, Handler handler = {},
                           std::string_view leftTitle = {}, std::string_view rightTitle = {},
                           TextLook look = TextLook::Short);
    static void showMsgBox(std::string_view title, std::string_view message, Handler handler = {}) {
        showMsgBox(Style::ConfirmOnLeft, title, message, std::move(handler));
    }

private:
    void afterInit() override;
};
