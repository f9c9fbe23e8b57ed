#include "UI/MainUI/PopupBox.h"

#include <algorithm>

#include "App/MainViewCtrl.h"
#include "Common/AudioPlayer.h"
#include "UI/MainUI/MainUICtrl.h"

using namespace engine;

namespace {

Node& hostNode(PopupBox::Host host) {
    if (host == PopupBox::Host::Hud) return *MainUICtrl::shareMainUICtrl();
    return *MainViewCtrl::shareMainViewCtrl();
}

void collectListeners(const Node& node, std::vector<const TouchListener*>& listeners) {
    const auto* listener = dynamic_cast<const TouchListener*>(&node);
    if (listener && touches().priorityOf(listener)) listeners.push_back(listener);
    for (const auto& child : node.children()) collectListeners(*child, listeners);
}

/// A box's controls come before its mask, and so before the mask of an equal that covers it. This puts
/// them all just behind that mask, in their old order, until the box next enters the stage.
void stepBack(const SDialogBase& box) {
    std::vector<const TouchListener*> listeners;
    collectListeners(box, listeners);
    std::ranges::stable_sort(listeners, std::greater(), [](auto* each) { return *touches().priorityOf(each); });
    for (const TouchListener* listener : listeners) touches().setPriority(listener, box.getPriority() + 1);
}

void stepBackEquals(const Node& host, int priority) {
    for (const auto& child : host.children()) {
        const auto* box = dynamic_cast<const SDialogBase*>(child.get());
        if (box && box->isVisible() && box->getPriority() == priority) stepBack(*box);
    }
}

}  // namespace

PopupBox::PopupBox(std::string_view layout) : PopupBox(layout, {}) {}

PopupBox::PopupBox(std::string_view layout, Traits traits) : SDialogBase(layout, traits.priority), traits_(traits) {
    SDialogBase::setVisible(false);
}

bool PopupBox::init() {
    if (!SDialogBase::init()) afterInit();
    hostNode(traits_.host).addChild(this, traits_.zOrder);
    return true;
}

void PopupBox::open(TapCallback callback) {
    Node& host = hostNode(traits_.host);
    stepBackEquals(host, getPriority());
    // A box on the main view also covers all that lies on the HUD.
    if (traits_.host == Host::MainView) stepBackEquals(hostNode(Host::Hud), getPriority());
    host.addChild(this, traits_.zOrder);
    setCallback(std::move(callback));
    setVisible(true);
    AudioPlayer::getInstance()->play(traits_.sound);
}

void PopupBox::cancel() {
    AudioPlayer::getInstance()->play(Sound::Close);
    close();
}

void PopupBox::setVisible(bool visible) {
    const bool closes = isOpen() && !visible;
    SDialogBase::setVisible(visible);
    if (closes) onClosed();
}
