/*
 * Shows one slot of ships as a picture and a number on a button, and builds such a slot from a
 * layout element. The factory makes it empty; setShip later stores the design, hull and count and
 * calls updateData, which redraws both children. While the slot flickers, a timer toggles the
 * picture, and updateData leaves the timer's phase alone.
 */
#include "UI/Fleet/ApronButton.h"

#include "Common/Format.h"
#include "Common/Layout/Attributes.h"
#include "Common/Layout/ElementKind.h"
#include "Common/QylUtils.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr float kFlickerSeconds = 0.18f;

}  // namespace

ApronButton::ApronButton() : SButtonItemBase("ApronButton.xml") {}

ApronButton* ApronButton::create(std::string_view frameName, std::optional<std::string_view> downFrameName,
                                 int designId, int hullId, int count) {
    if (frameName.empty()) return nullptr;
    auto* button = engine::create<ApronButton>();
    return button->initApronButton(frameName, downFrameName, designId, hullId, count) ? button : nullptr;
}

bool ApronButton::initApronButton(std::string_view frameName, std::optional<std::string_view> downFrameName,
                                  int designId, int hullId, int count) {
    const bool framed =
        downFrameName ? initWithFrameNameAndDownFrameName(frameName, *downFrameName) : initWithFrameName(frameName);
    if (!framed) return false;
    setShip(designId, hullId, count);
    return true;
}

bool ApronButton::init() {
    if (!SButtonItemBase::init()) return false;
    icon_ = control<Sprite>("1");
    icon_->setScale(1);
    countLabel_ = control<Label>("2");
    countLabel_->setVisible(true);
    return true;
}

void ApronButton::setShip(int designId, int hullId, int count) {
    designId_ = designId;
    hullId_ = hullId;
    count_ = designId < 0 || hullId < 0 ? 0 : count;
    updateData();
}

void ApronButton::getShip(int& designId, int& hullId, int& count) const {
    designId = designId_;
    hullId = hullId_;
    count = count_;
}

void ApronButton::updateData() {
    // Until init has bound the children there is nothing to draw, but setShip has already stored
    // its values.
    if (!icon_ || !countLabel_) return;
    // An empty slot may go on flickering: the timer keeps running, but its ticks do nothing while
    // the count is below 1.
    if (count_ <= 0 || designId_ < 0 || hullId_ < 0) {
        countLabel_->setText("");
        icon_->setVisible(false);
        return;
    }
    countLabel_->setText(formatText("%d", count_));
    // A hull that the tables do not know shows no picture rather than the one that the slot showed before.
    const std::string& picture = tables().FindAttributeBySecond(Table::ShipBody, hullId_, "ImageFile1");
    if (picture.empty()) return icon_->setVisible(false);
    // Without flicker the picture is shown. With it the current phase is kept, so a slot filled
    // while its picture is hidden shows it at the next tick.
    icon_->setVisible(!flickering_ || icon_->isVisible());
    icon_->setFrame(QylUtils::createIconSprite(concat(picture, ".png")));
}

void ApronButton::setFlickerShip(bool on) {
    // Asking again for the present state does nothing, so the timer is not scheduled twice.
    if (!icon_ || on == flickering_) return;
    flickering_ = on;
    if (on) return schedule(&ApronButton::updateFlickerShip, kFlickerSeconds);
    unschedule(&ApronButton::updateFlickerShip);
    // The last tick may have left the picture hidden.
    if (count_ >= 1) icon_->setVisible(true);
}

void ApronButton::updateFlickerShip(float) {
    if (count_ >= 1) icon_->setVisible(!icon_->isVisible());
}

Node* ApronButtonFactory::createControl(int priority, const Attributes& attributes) {
    const auto frameName = attributes.text("FrameName");
    if (!attributes.require("FrameName")) return nullptr;
    // frameName may be dereferenced only after the check above. Without "DownFrameName" the
    // pressed slot looks like the idle one.
    const std::string_view downFrameName = attributes.text("DownFrameName").value_or(*frameName);
    ApronButton* button = ApronButton::create(*frameName, downFrameName, ApronButton::kEmpty, ApronButton::kEmpty, 0);
    if (!button) return nullptr;
    readButtonAttributes(*button, {attributes, priority, Size()}, true);
    return button;
}
