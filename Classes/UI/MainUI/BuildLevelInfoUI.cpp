/*
 * Shows a building's title, picture, comment and level in a dialog, and removes the former one
 * when a new one is created. The setters just store values, and updateDisplay copies them to the
 * controls that afterInit has looked up. Entering the stage makes that copy, so values changed
 * later need another call.
 */
#include "UI/MainUI/BuildLevelInfoUI.h"

#include <algorithm>

#include "Common/QylUtils.h"
#include "Common/Widgets/RichTextLabel.h"
#include "engine/scene/Sprite.h"

using namespace engine;

Weak<BuildLevelInfoUI> BuildLevelInfoUI::s_pDialog;

BuildLevelInfoUI::BuildLevelInfoUI() : SDialogBase("BuildLevelInfoUI.xml", kBuyBoxPriority) {}

BuildLevelInfoUI::~BuildLevelInfoUI() = default;

BuildLevelInfoUI* BuildLevelInfoUI::create() {
    destroyUI();
    s_pDialog = createAndInit<BuildLevelInfoUI>();
    return s_pDialog;
}

void BuildLevelInfoUI::destroyUI() {
    if (s_pDialog) s_pDialog->removeFromParent();
    s_pDialog = nullptr;
}

void BuildLevelInfoUI::afterInit() {
    titleLabel_ = control<Label>("2/4");
    picture_ = control<Sprite>("2/5");
    auto* comment = control<RichTextLabel>("2/6");
    commentLabel_ = comment;
    levelLabel_ = control<Label>("2/7");
    onTap("1/2/1", &BuildLevelInfoUI::onUIClose);
}

void BuildLevelInfoUI::onEnter() {
    SDialogBase::onEnter();
    updateDisplay();
}

void BuildLevelInfoUI::updateDisplay() {
    constexpr Size kPictureRoom{212, 142};
    titleLabel_->setText(title_);
    commentLabel_->setText(comment_);
    levelLabel_->setText(formatText("Lv %d", level_));
    picture_->setFrame(QylUtils::createIconSprite(iconName_));
    const Size size = picture_->contentSize();
    // Shrinks but never enlarges: a picture of 424 x 142 gets min(1, 0.5, 1) = 0.5, and one
    // smaller than the room keeps 1.
    picture_->setScale(std::min({1.0f, kPictureRoom.width / size.width, kPictureRoom.height / size.height}));
}
