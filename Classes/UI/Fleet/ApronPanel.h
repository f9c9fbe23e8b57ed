#pragma once

#include <map>

#include "Common/Layout/SFileNode.h"
#include "UI/Fleet/ForceUIOpeners.h"

class ApronButton;
class Attributes;
class SButtonList;

/// What the formation panel tells its owner about a slot. Each callback fills only the fields that it names.
struct ApronSlotNotice {
    int tag;
    int designId;
    int hullId;
    int count;
    int operation;
};

/// A fleet's formation of three by three slots. Every slot is addressed by its index in the fleet's records, 0 to 8,
/// which is its tag in the layout. In view-only mode no slot reacts to touches; the editing modes let the player fill
/// the slots from the ships waiting in the port, move ships between slots and empty them.
class ApronPanel : public SFileNode {
public:
    using EShipTeamEditType = ::EShipTeamEditType;
    using Callback = engine::Callback<engine::Node*, const ApronSlotNotice&>;

    static constexpr int kNoSlot = -1;
    /// What the edit callback asks of the owner.
    static constexpr int kDumpOperation = 3;

    explicit ApronPanel(int priority = kDialogPriority);
    /// Null when the layout cannot be loaded.
    static ApronPanel* create(int priority);

    bool initLayout() override;

    /// Also makes the slots touchable in the editing modes only.
    void setShipTeamEidtType(EShipTeamEditType type);
    EShipTeamEditType getShipTeamEditType() const { return editType_; }

    /// A tag that no slot has is ignored, and getApronData() then leaves the outputs as they were.
    void setApronData(int tag, int designId, int hullId, int count);
    bool getApronData(int tag, int& designId, int& hullId, int& count) const;
    /// Empties the slot into the port's ships.
    void dumpApron(int tag);

    /// The title of the slot's menu. Null clears it.
    void setFleetName(const char* name) { fleetName_ = name ? name : ""; }
    void setDoCheckCallback(Callback callback) { checked_ = std::move(callback); }
    void setDoJoinCallback(Callback callback) { joined_ = std::move(callback); }
    void setEditApronCallback(Callback callback) { edited_ = std::move(callback); }

    int apronCount() const { return kSide * kSide; }
    int getCurrentEditApronIdx() const { return currentSlot_; }
    /// Null for a tag that no slot has.
    ApronButton* slot(int tag) const;

    /// The number of ships last confirmed in the number box, offered again; -1 before the first.
    static int s_nDeftShipNum;

private:
    static constexpr int kSide = 3;

    void initArponButtons();
    void onClickApronButton(engine::Node* button);

    // The editing modes, which come with the fleet editor. The slot's menu is made when it is first shown.
    void onShowPopMenu(ApronButton* slot);
    void onEditApronButton(engine::Node* item, const TapData& data);
    void showShipList(ApronButton* slot);
    void loadShipArrageArry();
    void onJoinShip(int designId, int hullId, int count);
    void showFleetNumEditDlg(int maximum, bool moving);
    void onFleetNumOkBtnClick(int count);
    void onFleetNumCloseBtnClick();
    void onViewShipInfo(int designId, int hullId, int count);
    void onViewShipInfo2();

    engine::Ref<SButtonList> slotList_;
    std::map<int, engine::Ref<ApronButton>> slots_;
    std::string fleetName_;
    Callback checked_, joined_, edited_;
    EShipTeamEditType editType_ = EShipTeamEditType::View;
    int currentSlot_ = kNoSlot;
};

struct ApronPanelFactory {
    static engine::Node* createControl(int priority, const Attributes& attributes);
};
