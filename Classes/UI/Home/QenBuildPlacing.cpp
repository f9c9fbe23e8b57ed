/*
 * Gives a building that is being placed its confirm and cancel buttons, and a selected one its
 * four arrows. A tap that is accepted takes both buttons away and then posts a notification with
 * the building's address as its payload, which isSubjectOf() matches against a given building.
 * Cancelling is always possible, whereas a covered building ignores the confirm button and keeps
 * the pair.
 */
#include <cstring>

#include "Common/QylUtils.h"
#include "Common/Widgets/SButton.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Net/Messages.h"
#include "UI/Home/QenBuild.h"
#include "UI/Task/STaskGuideUI.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"

using namespace engine;

namespace {

constexpr int kConfirmTag = 11, kCancelTag = 12;
constexpr float kLeastButtonOffset = 40, kButtonLift = 70;
constexpr int kPlacingGuide = 2001, kConfirmGuideSlot = 25;

/// The guide, while it is teaching how to place a building.
STaskGuideUI* placingGuide() {
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    return guide->getTaskID() == kPlacingGuide ? guide : nullptr;
}

// The payload is only ever compared, since a server could send a message with the same id.
void announce(ClientNotification id, const QenBuild* building) {
    const auto address = reinterpret_cast<uintptr_t>(building);
    notifications().post(std::to_string(id), SMessage::createWithData(id, &address, sizeof address));
}

}  // namespace

bool QenBuild::isSubjectOf(const SMessage& message) const {
    const auto address = reinterpret_cast<uintptr_t>(this);
    // The length is tested first, so that a shorter payload isn't read past its end.
    return message.GetMsgLength() == sizeof address && std::memcmp(message.getMsgData(), &address, sizeof address) == 0;
}

void QenBuild::AddConfirmButton() {
    // A second call replaces the pair instead of laying another over it.
    removeButtons();
    cancel_ = addPlacingButton("build_cancel_icon.png", "build_cancel.png", kCancelTag);
    confirm_ = addPlacingButton("build_confirm_icon.png", "build_confirm.png", kConfirmTag);
    placeButtons();
    if (STaskGuideUI* guide = placingGuide()) guide->setGuideButton(kConfirmGuideSlot, confirm_);
}

SButton* QenBuild::addPlacingButton(std::string_view icon, std::string_view ringPicture, int tag) {
    SButton* button = SButton::createWithFrameName(icon);
    button->setDownScale(0.8f);
    button->setTapFunc({this, &QenBuild::buttonTapped});
    button->setPriority(kTouchPriority);
    addChild(button, kPictureOrder, tag);

    Sprite* ring = QylUtils::createSprite(ringPicture);
    ring->setPosition(button->contentSize().center());
    ring->runAction(actions::repeatForever(actions::rotateBy(2, 360)));
    button->addChild(ring, -1, kRingTag);
    // A tap on the turning ring counts as one on the button.
    button->setCustomTouchSize(ring->contentSize());
    return button;
}

void QenBuild::placeButtons() {
    if (!confirm_) return;
    // Half the picture's drawn width, but at least 40, which keeps the two buttons apart over a
    // narrow picture: a width of 60 gives 40, one of 130 gives 65.
    const float x = std::max(std::trunc(picture_->contentSize().width * picture_->scale() / 2), kLeastButtonOffset);
    const float y = std::trunc(pictureTop() + kButtonLift);
    cancel_->setPosition({-x, y});
    confirm_->setPosition({x, y});
}

void QenBuild::removeButtons() {
    removeChild(confirm_);
    removeChild(cancel_);
    confirm_ = cancel_ = nullptr;
}

void QenBuild::buttonTapped(Node* sender) {
    if (sender->tag() == kCancelTag) {
        removeButtons();
        announce(MSG_LOCAL_BUILD_CANCEL, this);
    } else if (!covered_) {
        // The buttons go first, so that whoever refuses the building can give it new ones.
        removeButtons();
        announce(MSG_LOCAL_BUILD_CONFIRM, this);
        if (STaskGuideUI* guide = placingGuide()) {
            guide->setGuideButton(kConfirmGuideSlot, nullptr);
            guide->showDelay(0);
        }
    }
}

void QenBuild::showBgArrow() {
    using namespace actions;
    // A second run would overwrite arrows_ while the old arrows were still children of the
    // building.
    if (std::exchange(selected_, true)) return;
    // These get no marks, yet they count as selected from here on.
    if (galaxyMap().visit.visiting || kind_ == BuildingKind::SpaceStation) return;
    // The covered look takes precedence over the selected one, here and in hideBgArrow().
    if (!covered_) drawFootprint(Footprint::Selected);
    updateBubbleVisibility();

    for (size_t i = 0; i < arrows_.size(); ++i) {
        // Clockwise from the top right. With a half width of 32, arrow 1 stands at (16, -8), which
        // is the middle of a square footprint's lower right edge.
        const bool right = i < 2, below = i == 1 || i == 2;
        Sprite* arrow = arrows_[i] = QylUtils::createSprite("build_arrow1.png");
        arrow->setFlippedX(right);
        arrow->setFlippedY(below);
        // The anchor is the arrow's inner corner, so that the pulsing grows away from the
        // building.
        arrow->setAnchor({right ? 0 : 1, below ? 1 : 0});
        arrow->setPosition({halfWidth() / (right ? 2 : -2), halfWidth() / (below ? -4 : 4)});
        arrow->runAction(repeatForever(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1))));
        addChild(arrow, kGroundOrder);
    }
}

void QenBuild::hideBgArrow() {
    selected_ = false;
    updateBubbleVisibility();
    for (Sprite* arrow : std::exchange(arrows_, {})) removeChild(arrow);
    if (!covered_) drawFootprint(Footprint::Normal);
}
