/*
 * Supplies the frame that the upgrade boxes have in common: finding their controls, captioning a
 * level and closing. A derived afterInit() must call findFrame() before title_ or confirm_ is
 * used.
 */
#include "UI/Home/BuildUpgradeBox.h"

#include "Common/AudioPlayer.h"
#include "Common/LocalizedString.h"
#include "Common/Widgets/RichTextLabel.h"
#include "Common/Widgets/SScale9Button.h"

using namespace engine;

BuildUpgradeBox::BuildUpgradeBox(std::string_view layout, int priority, bool flag)
    : SDialogBase(layout, priority, flag) {}

BuildUpgradeBox::~BuildUpgradeBox() = default;

void BuildUpgradeBox::findFrame(std::string_view titlePath, std::string_view confirmPath) {
    title_ = control<Label>(titlePath);
    confirm_ = control<SScale9Button>(confirmPath);
    onTap("1/2/1", &BuildUpgradeBox::onUIClose);
    onTap(confirmPath, &BuildUpgradeBox::onUIConfirm);
}

Label* BuildUpgradeBox::findDescription(std::string_view path) const { return control<RichTextLabel>(path); }

std::string BuildUpgradeBox::levelCaption(int level) {
    // Level indices start at 0 but players count from 1, so index 3 is written as 4.
    return formatText(LocalizedString("BuildingText25"), level + 1);
}

void BuildUpgradeBox::onEnter() {
    SDialogBase::onEnter();
    AudioPlayer::getInstance()->play(Sound::Popup);
}

void BuildUpgradeBox::onUIConfirm(Node* sender, const TapData& data) {
    // Keeps the box alive if the callback drops the last other reference to it; removeFromParent()
    // still needs it.
    const Ref<Node> self = this;
    confirmTarget_(sender, data);
    removeFromParent();
}
