/*
 * Loads the formation's layout and gives access to its slots by tag. initLayout comes first: it
 * binds the button list, and initArponButtons indexes the ApronButtons in slots_, through which
 * the setters and getters then work. editType_ decides whether the slots take touches.
 */
#include "UI/Fleet/ApronPanel.h"

#include "Common/Diagnostics.h"
#include "Common/Widgets/SButtonList.h"
#include "UI/Fleet/ApronButton.h"
#include "UI/Task/STaskGuideUI.h"

using namespace engine;

namespace {

constexpr int kFirstSlotGuide = 91;
constexpr std::string_view kSlotFrame = "apron_01.png", kChosenSlotFrame = "apron_02.png";

}  // namespace

int ApronPanel::s_nDeftShipNum = -1;

ApronPanel::ApronPanel(int priority) : SFileNode("ApronPanel.xml", priority) {}

ApronPanel* ApronPanel::create(int priority) {
    auto* panel = engine::create<ApronPanel>(priority);
    return panel->initLayout() ? panel : nullptr;
}

bool ApronPanel::initLayout() {
    if (!SFileNode::initLayout()) return false;
    slotList_ = control<SButtonList>("1");
    slotList_->setEnableMask(false);
    if (!slotList_->buttons().empty()) {
        STaskGuideUI::getInstance()->setGuideButton(kFirstSlotGuide, slotList_->buttons().front());
    }
    initArponButtons();
    return true;
}

void ApronPanel::initArponButtons() {
    slots_.clear();
    const bool touchable = editType_ != EShipTeamEditType::View;
    for (const auto& button : slotList_->buttons()) {
        // Other kinds of button in the list are passed over. If two slots had the same tag, only
        // the later one could be reached.
        auto* apron = dynamic_cast<ApronButton*>(button.get());
        if (!apron) continue;
        slots_[apron->tag()] = apron;
        apron->setTapFunc({this, &ApronPanel::onClickApronButton});
        apron->setTouchEnabled(touchable);
        apron->setCheckable(true);
        apron->setExclusiveChecked(true);
    }
}

void ApronPanel::setShipTeamEidtType(EShipTeamEditType type) {
    editType_ = type;
    // Before initLayout the map is empty, so only the type is kept; initArponButtons then applies
    // the touch setting, but not these frames.
    for (const auto& [tag, apron] : slots_) {
        apron->setTouchEnabled(type != EShipTeamEditType::View);
        apron->setUpFrame(kSlotFrame);
        apron->setDownFrame(kChosenSlotFrame);
    }
}

ApronButton* ApronPanel::slot(int tag) const {
    // Looked up with find, because operator[] would insert a null slot for an unknown tag, and the
    // loop in setShipTeamEidtType would then call through it.
    const auto found = slots_.find(tag);
    return found != slots_.end() ? found->second.get() : nullptr;
}

void ApronPanel::setApronData(int tag, int designId, int hullId, int count) {
    if (ApronButton* apron = slot(tag)) apron->setShip(designId, hullId, count);
}

bool ApronPanel::getApronData(int tag, int& designId, int& hullId, int& count) const {
    const ApronButton* apron = slot(tag);
    if (!apron) return false;
    apron->getShip(designId, hullId, count);
    return true;
}

void ApronPanel::dumpApron(int) { notBuilt("ApronPanel::dumpApron"); }

void ApronPanel::onClickApronButton(Node*) { notBuilt("ApronPanel's editing"); }

Node* ApronPanelFactory::createControl(int priority, const Attributes&) { return ApronPanel::create(priority); }
