/*
 * Lets the player choose a number of ships of a design and turns it into a build order, a scrap
 * order or a plain number for the caller. show() opens the shared box, then setInfo() applies the
 * mode to the texts, the share of the cost, the confirm button and the range. The chooser calls
 * back into UpdateLayerInfo(), which prices the count. On confirming, sendOrder() may refuse and
 * leave the box open; otherwise the callback gets the count and the box closes.
 */
#include "UI/MainUI/SShipEnterNumberBox.h"

#include "Common/AudioPlayer.h"
#include "Common/LocalizedString.h"
#include "Common/Widgets/Alert.h"
#include "Common/Widgets/CursorTextField.h"
#include "Common/Widgets/SScale9Button.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/MainUI/QuantityChooser.h"
#include "UI/MainUI/ShipBoxRules.h"
#include "UI/Task/STaskGuideUI.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr int kConfirmGuideSlot = 73;
constexpr double kFullCost = 100;

/// The order that a guide has the player place.
constexpr struct { int guide, ships; } kGuidedOrders[] = {{2, 1}, {1001, 50}, {2001, 50}};

/// By mode.
constexpr std::string_view kTitles[] = {"ShipNumberBox_Build", "ShipNumberBox_Scrap", "ShipNumberBox_Number"};

ShipInfoCtrl& ships() { return playerState().GetShipInfoCtrl(); }

// The share of the cost that scrapping gives back, read from the recycling plant's row for its
// present level.
double refundPercent() {
    constexpr BuildingKind kPlant = BuildingKind::RecyclingPlant;
    const int level = playerState().GetBulidInfoCtrl().getBuildingLevelByID(kPlant);
    return tables().FindPropertyMap(Table::Building, static_cast<int>(kPlant), level).real("ResourceRecycle");
}

}  // namespace

SShipEnterNumberBox::SShipEnterNumberBox() : SharedBox("SShipEnterNumberBox.xml") {}

SShipEnterNumberBox::~SShipEnterNumberBox() = default;

void SShipEnterNumberBox::afterInit() {
    title_ = control<engine::Label>("7/11");
    name_ = control<engine::Label>("7/12");
    picture_ = control<engine::Sprite>("7/9");
    costGroup_ = control("7/6");
    costHeading_ = control<engine::Label>("7/6/4");
    costs_.bind(*this, "7/6");
    highest_ = formatLabel("7/8/1");
    infoButton_ = control("7/10");
    confirm_ = control<SScale9Button>("7/7/1");
    count_ = engine::make<QuantityChooser>();
    count_->bind(*this, {"7/5", "7/2/1", "7/2/2", "7/2/3"}, QuantityChooser::Typing::Uncorrected,
                 {this, &SShipEnterNumberBox::UpdateLayerInfo});
    onTap("7/7/1", &SShipEnterNumberBox::onConfirm);
    onTap("7/10", [this] { onInfo_(this, {}); });
    onTap("1/2/1", &SShipEnterNumberBox::onCloseTapped);

    STaskGuideUI& guide = *STaskGuideUI::getInstance();
    guide.setGuideScale9Button(kConfirmGuideSlot, confirm_);
    // During guide 1001 the last build amount becomes 50, which setInfo() then takes as the
    // starting count in Build mode.
    for (const auto& order : kGuidedOrders) {
        if (order.guide == guide.getTaskID()) ships().setLastBuildAmount(order.ships);
    }
}

void SShipEnterNumberBox::show(Mode mode, int designId, TapCallback callback) {
    SShipEnterNumberBox& box = *getSingleton();
    TextInput_CloseIME();
    // A caller has to set its close handler after show(), for one set earlier is dropped here.
    box.onClose_ = {};
    box.open(std::move(callback));
    box.setInfo(mode, designId);
    STaskGuideUI::getInstance()->showNext();
}

void SShipEnterNumberBox::setShipEditRange(int minimum, int maximum) {
    // Read before the range changes, as that may alter the count; the choice is then set again
    // under the new limits.
    const int chosen = count_->value();
    count_->setRange(minimum, maximum);
    count_->setValue(chosen);
}

void SShipEnterNumberBox::setCurrentValue(int value) { count_->setValue(value); }

const ShipModelInfoEx* SShipEnterNumberBox::design() const { return ships().GetShipModelInfo(designId_, false); }

void SShipEnterNumberBox::setInfo(Mode mode, int designId) {
    // These three fields come first, because setting the range or the value below can run
    // UpdateLayerInfo(), which prices with them.
    mode_ = mode;
    designId_ = designId;
    costPercent_ = mode == Mode::Scrap ? refundPercent() : kFullCost;

    // Null when the id has no design. Name and costs then stay out of sight, and neither building
    // nor scrapping can be confirmed.
    const ShipModelInfoEx* shown = design();
    title_->setText(LocalizedString(kTitles[static_cast<int>(mode)]));
    name_->setText(shown ? shown->name.str() : "");
    showShipPicture(*picture_, shown ? tables().FindPropertyMapBySecond(Table::ShipBody, shown->hullId) : NULL_MAP);
    costHeading_->setText(LocalizedString(mode == Mode::Scrap ? "ShipBox_Refund" : "ShipBox_Cost"));
    costGroup_->setVisible(shown && mode != Mode::Number);
    infoButton_->setVisible(mode == Mode::Number);

    const int held = ships().getShipNum(designId);
    // Building needs only a design, scrapping also at least one ship held, and a plain number
    // neither.
    confirm_->Enabled(mode == Mode::Number || (shown && (mode == Mode::Build || held > 0)));
    if (mode == Mode::Number) return;
    if (!shown) return count_->setRange(0, 0);
    if (mode == Mode::Scrap) return count_->setRange(1, held);
    count_->setRange(1, largestShipOrder(*shown, playerState().getPlayerResourceInfo(), ships().getMaxCreateShipNum()));
    count_->setValue(ships().getLastBuildAmount());
}

void SShipEnterNumberBox::UpdateLayerInfo() {
    // The maximum is shown even without a design; only the costs need one.
    UpdateLabelFormat(highest_, count_->maximum());
    const ShipModelInfoEx* shown = design();
    if (!shown) return;
    const auto total = [this](double each) {
        // Scrapping 4 ships of 250 metal at 30 percent gives 250 * 4 * 30 / 100 = 300. The cast
        // cuts off any fraction.
        return static_cast<int64_t>(each * count_->value() * costPercent_ / kFullCost);
    };
    costs_.show(total(shown->metal), total(shown->he3), total(shown->funds));
}

bool SShipEnterNumberBox::sendOrder(int count) {
    const ShipModelInfoEx* ordered = design();
    if (!ordered) return false;
    if (mode_ == Mode::Scrap) {
        const MSG_SHIPTEAM_NUM scrapped[] = {{designId_, count}};
        net().get_MSG_REQUEST_DESTROYSHIP(scrapped);
        return true;
    }
    // Queue and resources may have changed since the box opened, so both are looked at again on
    // the tap. A full queue is the one reported when both stand in the way.
    const bool queueFull = ships().CheckBuildShipQueueFull();
    if (queueFull || affordableShips(*ordered, playerState().getPlayerResourceInfo()) == 0) {
        toast(queueFull ? "ShipText1" : "ShipText0");
        return false;
    }
    // Remembered only after the checks, as the next Build showing starts from this amount.
    ships().setLastBuildAmount(count);
    AudioPlayer::getInstance()->play(Sound::ProductionStarted);
    net().get_MSG_REQUEST_CREATESHIP(designId_, count, 0);
    return true;
}

void SShipEnterNumberBox::onConfirm(engine::Node* button) {
    const int count = count_->value();
    // Number mode sends nothing itself. A refused order keeps the box open and the callback
    // silent.
    if (mode_ != Mode::Number && !sendOrder(count)) return;
    callback(button, {.number = count});
    close();
}

void SShipEnterNumberBox::onCloseTapped() {
    // Closing comes first, so whatever the handler opens comes up after this box has gone.
    close();
    onClose_(this, {});
}

void SShipEnterNumberBox::onClosed() { count_->closeKeyboard(); }
