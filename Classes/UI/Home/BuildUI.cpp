/*
 * Binds the five category buttons once in afterInit(), then keeps their badges current from
 * onEnter() to onExit(). Each new local building triggers a recount for every category. A tap goes
 * the other way: the button's tag is read back as the category and passed on with its caption to
 * BuildInfoUI.
 */
#include "UI/Home/BuildUI.h"

#include "Common/Widgets/UIButton.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/Messages.h"
#include "UI/Home/BuildInfoUI.h"
#include "UI/Home/BuildMenuRules.h"
#include "UI/Task/STaskGuideUI.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

// One entry for each place in buttons_, so both must keep the same length and order; kNone leaves
// that button unregistered with the guide.
constexpr int kGuideSlots[] = {28, 26, STaskGuideUI::kNone, 20, 18};

// Places count from 0 and categories from 1: place 0 is category 1, found in the layout as "3/1".
BuildCategory categoryAt(size_t place) { return static_cast<BuildCategory>(place + 1); }

}  // namespace

BuildUI::BuildUI() : SDialogBase("BuildUI.xml", kDialogPriority, true) {}

BuildUI::~BuildUI() = default;

void BuildUI::afterInit() {
    for (size_t place = 0; place < buttons_.size(); ++place) {
        UIButton* button = control<UIButton>(concat("3/", static_cast<int>(categoryAt(place))));
        button->setTapFunc({this, &BuildUI::onItemClick});
        buttons_[place] = button;
        const int slot = kGuideSlots[place];
        if (slot != STaskGuideUI::kNone) STaskGuideUI::getInstance()->setGuideButton(slot, button);
    }
}

void BuildUI::onEnter() {
    SDialogBase::onEnter();
    observeMessage(MSG_LOCAL_BUILD_CREATED, this, &BuildUI::updateNoBuildNumTip);
    updateNoBuildNumTip();
}

void BuildUI::onExit() {
    ignoreAllMessages(this);
    SDialogBase::onExit();
}

void BuildUI::onShowActionEnd() { STaskGuideUI::getInstance()->showNext(); }

void BuildUI::updateNoBuildNumTip() {
    for (size_t place = 0; place < buttons_.size(); ++place) {
        buttons_[place]->setTip(startableKinds(categoryAt(place), playerState().GetBulidInfoCtrl()));
    }
}

void BuildUI::onItemClick(Node* button) {
    BuildInfoUI::show(static_cast<BuildCategory>(button->tag()), control<Label>("1", button)->text());
}
