/*
 * Fills a fleet's card in two steps. First initLayout binds the controls and requests the fleet's
 * details, then updateData copies them from the player's state once they are there. The tag is the
 * key of the request and of both look-ups, so it must be set before the layout is built. Until
 * filled_ is set, the He3 figures read as 0.
 */
#include "UI/Battle/SEctypeMapFleetItem.h"

#include "Common/QylUtils.h"
#include "Common/Widgets/Scale9ProgressBar.h"
#include "Ctrl/Arithmetic.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr Color kNameColor{195, 252, 255}, kChosenNameColor{244, 190, 95};

std::string portraitOf(int cardId) {
    // A negative id gets the default picture without a look into the table.
    if (cardId < 0) return "SmallCommandDefault.png";
    return tables().FindPropertyMap(Table::Commander, 0, cardId).text("ImageFileName") + ".png";
}

}  // namespace

SEctypeMapFleetItem::SEctypeMapFleetItem() : SScale9ButtonItemBase("SEctypeMapFleetItem.xml") { setContentSize(kSize); }

SEctypeMapFleetItem::~SEctypeMapFleetItem() = default;

bool SEctypeMapFleetItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    name_ = control<Label>("1");
    shade_ = control("2");
    hull_ = control<Sprite>("4");
    portrait_ = control<Sprite>("3");
    ships_ = formatLabel("5");
    he3_ = control<Scale9ProgressBar>("6");
    badge_ = control("11");
    cardLevel_ = control<Label>("11/1");
    commanderLevel_ = formatLabel("12");
    showChosen();
    const MSG_ROLE_INFO& role = playerState().getPlayerRoleInfo();
    net().get_MSG_REQUEST_SHIPTEAMINFO(int{role.homeMapBlock}, int{role.homeGalaxyId}, tag());
    // Hidden until details arrive that have a card level of 0 or more.
    badge_->setVisible(false);
    return true;
}

void SEctypeMapFleetItem::updateData() {
    ShipInfoCtrl& ships = playerState().GetShipInfoCtrl();
    const MSG_RESP_SHIPTEAMINFO* details = ships.GetShipTeamInfo(tag());
    // Without details or layout the card stays as it is and unfilled, so an update that comes too
    // early does no harm and can be repeated.
    if (!details || !layoutRoot()) return;
    if (details->cardLevel >= 0) {
        badge_->setVisible(true);
        // Levels are stored from 0 and shown from 1, so a stored 0 reads as 1.
        cardLevel_->setText(formatText("%d", details->cardLevel + 1));
    }
    UpdateLabelFormat(commanderLevel_, details->commanderLevel + 1);
    portrait_->setFrame(QylUtils::createIconSprite(portraitOf(details->skillId)));
    name_->setText(details->name.view());

    // This record is separate from the details and may be missing. The ship count and hull picture
    // then stay as they were, while the rest is still filled in.
    const MSG_RESP_GALAXYSHIP_TEMP* fleet = ships.GetOwnerTeamInfo(tag());
    if (fleet) UpdateLabelFormat(ships_, int{fleet->ships});

    int64_t capacity = 0;
    // Reset on each update, or the maximum below would keep the time of a design that has left the
    // fleet.
    largestTransitionTime_ = 0;
    for (const MSG_SHIPTEAM_BODY& slot : details->slots) {
        if (slot.designId == kNoDesign || slot.count <= 0) continue;
        const ShipModelInfoEx* design = ships.GetShipModelInfo(slot.designId, true);
        if (!design) continue;
        // Sums what all ships can store: 500 ships at 20 and 300 at 10 make 13000. The sum is kept
        // in 64 bits and limited to the range of int only when the bar gets it. A design that is
        // not known adds neither storage nor time.
        capacity += int64_t{design->storage} * slot.count;
        largestTransitionTime_ = std::max(largestTransitionTime_, design->transitionTime);
    }
    he3_->setMaxValue(saturated<int>(capacity));
    he3_->setValue(details->he3);
    he3_->UpdateBar(true);

    if (fleet) {
        const PropertyMap& hull = tables().FindPropertyMapBySecond(Table::ShipBody, fleet->hullId);
        hull_->setFrame(QylUtils::createIconSprite(hull.text("ImageFile1") + ".png"));
    }
    filled_ = true;
    layoutRoot()->setVisible(true);
    showChosen();
}

void SEctypeMapFleetItem::showChosen() {
    QylUtils::setNodeGrayMode(shade_, !chosen_);
    name_->setColor(chosen_ ? kChosenNameColor : kNameColor);
}

void SEctypeMapFleetItem::setSelected(bool chosen) {
    chosen_ = chosen;
    // Letting go of a card only notes the choice. A card chosen before it was built is laid out
    // now, and updateData fills it at once only if its details are already there.
    if (!chosen || getIsInit()) return;
    initLayout();
    updateData();
}

void SEctypeMapFleetItem::buttonClick() {
    if (!layoutRoot()) return;
    chosen_ = !chosen_;
    showChosen();
    // The base is called last, so whatever it sets off already sees the new choice.
    SScale9ButtonItemBase::buttonClick();
}

// A fleet that carries more than it holds needs nothing, and makes up for no other. Before its details have
// arrived the bar holds no figures of the fleet's.
int SEctypeMapFleetItem::NeedHe3() const { return filled_ ? std::max(0, he3_->getMaxValue() - he3_->getValue()) : 0; }

int SEctypeMapFleetItem::He3() const { return filled_ ? he3_->getValue() : 0; }
