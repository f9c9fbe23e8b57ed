/*
 * Runs the one message box on the main view. showMsgBox() fills it anew for each message, and
 * saveShowing() lets a caller bring a replaced one back. Live support is hidden again at each
 * close, so a caller turns it on after showing.
 */
#include "UI/MainUI/SCommonMsgBox.h"

#include "App/ApplicationInfo.h"
#include "App/PlatformImpl.h"
#include "Common/Widgets/ZOrder.h"

SCommonMsgBox::SCommonMsgBox()
    : SharedBox("SCommonMsgBox.xml",
                {.priority = kMessageBoxPriority, .zOrder = kMessageBoxZOrder, .host = Host::MainView}) {}

void SCommonMsgBox::afterInit() {
    MessageBox::afterInit();
    liveSupport_ = control("2/3");
    setLiveSupportVisible(false);
    onTap("2/3/1", &SCommonMsgBox::onSupportBtnClick);
}

void SCommonMsgBox::showMsgBox(Style style, std::string_view title, std::string_view message, Handler handler,
                               std::string_view leftTitle, std::string_view rightTitle, TextLook look) {
    SCommonMsgBox& box = *getSingleton();
    // Closing an open box runs onClosed(), which resets the button titles and live support, so
    // neither carries over from the old message.
    box.close();
    box.addText(style, title, message, std::move(handler), leftTitle, rightTitle, look);
}

engine::Callback<> SCommonMsgBox::saveShowing() {
    SCommonMsgBox* box = existing();
    if (!box || !box->isOpen()) return {};
    return {box, [box, showMessage = box->saveMessage(), support = box->isLiveSupportVisible()] {
                showMessage();
                // Comes last, because a close of the open box on the way would hide live support.
                box->setLiveSupportVisible(support);
            }};
}

void SCommonMsgBox::onClosed() {
    MessageBox::onClosed();
    setLiveSupportVisible(false);
}

void SCommonMsgBox::onSupportBtnClick() {
    PlatformImpl::getInstance()->requestUrl(UrlKind::Support, ApplicationInfo::getInstance()->getLiveSupportUrl());
}
