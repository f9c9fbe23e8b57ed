#pragma once

#include "UI/MainUI/MessageBox.h"

/// The message box that lies over everything, the loading screen included.
class SCommonMsgBox : public SharedBox<SCommonMsgBox, MessageBox> {
public:
    SCommonMsgBox();

    /// Replaces a message that is on show, whose handler is not called.
    static void showMsgBox(Style style, std::string_view title, std::string_view message, Handler handler = {},
                           std::string_view leftTitle = {}, std::string_view rightTitle = {},
                           TextLook look = TextLook::Short);
    static void showMsgBox(std::string_view title, std::string_view message, Handler handler = {}) {
        showMsgBox(Style::ConfirmOnLeft, title, message, std::move(handler));
    }

    /// What brings the message on show back after another has replaced it. Empty when there is none.
    static engine::Callback<> saveShowing();

    /// For the present showing.
    void setLiveSupportVisible(bool visible) { liveSupport_->setVisible(visible); }
    bool isLiveSupportVisible() const { return liveSupport_->isVisible(); }

private:
    void afterInit() override;
    void onClosed() override;
    void onSupportBtnClick();

    engine::Ref<engine::Node> liveSupport_;
};
