/*
 * Shows a message in the shared box and ties it to the tutorial. afterInit hands both buttons to
 * the guide, and showMsgBox moves the guide on if it is at the one task that awaits this box.
 */
#include "UI/MainUI/SUserMsgBox.h"

#include "Common/Widgets/SScale9Button.h"
#include "UI/Task/STaskGuideUI.h"

namespace {

constexpr int kLeftButtonSlot = 109, kRightButtonSlot = 110;
constexpr int kGuideThatAwaitsTheBox = 196;

}  // namespace

SUserMsgBox::SUserMsgBox() : SharedBox("SUserMsgBox.xml") {}

void SUserMsgBox::afterInit() {
    MessageBox::afterInit();
    STaskGuideUI::getInstance()->setGuideScale9Button(kLeftButtonSlot, left_);
    STaskGuideUI::getInstance()->setGuideScale9Button(kRightButtonSlot, right_);
}

void SUserMsgBox::showMsgBox(Style style, std::string_view title, std::string_view message, Handler handler,
                             std::string_view leftTitle, std::string_view rightTitle, TextLook look) {
    // The message goes in before the guide moves on to its next step.
    getSingleton()->addText(style, title, message, std::move(handler), leftTitle, rightTitle, look);
    STaskGuideUI& guide = *STaskGuideUI::getInstance();
    if (guide.getTaskID() == kGuideThatAwaitsTheBox) guide.showNext();
}
