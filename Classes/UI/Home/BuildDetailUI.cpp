/*
 * Holds what the pop-up is to show until updateData() copies it into the controls that
 * initLayout() looked up, so the setters may run before the layout exists. Visibility is switched
 * on the parent node, and closing also forgets the card.
 */
#include "UI/Home/BuildDetailUI.h"

#include "Common/Widgets/RichTextLabel.h"
#include "UI/Home/BuildInfoItemUI.h"
#include "UI/Home/BuildMenuLook.h"
#include "engine/scene/Sprite.h"

using namespace engine;

BuildDetailUI::BuildDetailUI() : SFileNode("BuildDetailUI.xml", kBoxPriority) {}

BuildDetailUI::~BuildDetailUI() = default;

void BuildDetailUI::setUIActive(bool active) {
    if (parent()) parent()->setVisible(active);
}

void BuildDetailUI::onUIClose() {
    card_ = nullptr;
    setUIActive(false);
}

void BuildDetailUI::setIconName(std::string file, Point offset) {
    pictureFile_ = std::move(file);
    pictureOffset_ = offset;
}

bool BuildDetailUI::initLayout() {
    if (!SFileNode::initLayout()) return false;
    titleLabel_ = control<Label>("2/4");
    picture_ = control<Sprite>("2/5");
    // Kept so that offsets do not add up: with place (100, 50) and offset (0, 10), each update
    // gives (100, 60).
    picturePlace_ = picture_->position();
    commentLabel_ = control<RichTextLabel>("2/6");
    onTap("1/2/1", &BuildDetailUI::onUIClose);
    return true;
}

void BuildDetailUI::updateData() {
    titleLabel_->setText(title_);
    commentLabel_->setText(comment_);
    showBuildingPicture(*picture_, pictureFile_);
    picture_->setPosition(picturePlace_ + pictureOffset_);
}
