/*
 * Shows short messages in a strip at the bottom of the screen, one at a time. toast() fetches the
 * single Alert, which is made on demand, and show() runs it through sliding in, waiting and
 * sliding out. The last action calls hide(), which removes the Alert from its parent. The last
 * message is kept outside the object and so outlives it.
 */
#include "Common/Widgets/Alert.h"

#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/RootLayer.h"
#include "Common/Widgets/ZOrder.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr float kHeight = 100, kFontSize = 30;
constexpr float kSlideSeconds = 0.25f, kHoldSeconds = 3.5f;
constexpr Rect kCapInsets(0, 5, 1, 1);
constexpr Point kBelowScreen(0, -kHeight);

Weak<Alert> instance;  // its parent holds it
std::string lastText;

/// The root layer, or the bare scene while that is not on stage. Null when there is neither.
Node* home() {
    Node* root = rootLayer();
    Node* scene = director().runningScene();
    return root && (root->isRunning() || !scene) ? root : scene;
}

}  // namespace

Alert* Alert::getInstance() {
    // An Alert left under a node that is no longer home would not be seen, so it is replaced.
    if (!instance || instance->parent() != home()) {
        releaseInstance();
        instance = createAndInit<Alert>();
        if (Node* place = home()) place->addChild(instance, kToastZOrder);
    }
    return instance;
}

void Alert::releaseInstance() {
    if (instance) instance->removeFromParent();
    instance = nullptr;
}

bool Alert::init() {
    const Size strip(director().windowSize().width, kHeight);
    banner_ = create<NineSliceSprite>(QylUtils::createIconSprite("alert_bg.png"), kCapInsets);
    banner_->setAnchor({0, 0});
    banner_->setContentSize(strip);
    banner_->setPosition(kBelowScreen);
    addChild(banner_);

    label_ = create<Label>("", "DroidSans", kFontSize, strip, HAlign::Center, VAlign::Center);
    label_->setPosition(strip.center());
    // As a child of the banner the label slides along with it.
    banner_->addChild(label_);
    return true;
}

void Alert::show(std::string_view text) {
    using namespace actions;
    lastText = text;
    label_->setText(text);
    // The old sequence ends in hide() and would take the new message away too early. A full run
    // lasts 0.25 + 3.5 + 0.25 = 4 seconds.
    banner_->stopAllActions();
    banner_->setPosition(kBelowScreen);
    banner_->runAction(sequence(moveTo(kSlideSeconds, {}), delay(kHoldSeconds), moveTo(kSlideSeconds, kBelowScreen),
                                call(this, &Alert::hide)));
}

void Alert::hide() {
    // An Alert that has already been replaced must not remove its successor.
    if (instance == this) releaseInstance();
}

const std::string& Alert::text() { return lastText; }

void toast(std::string_view key) { Alert::getInstance()->show(LocalizedString(key)); }
