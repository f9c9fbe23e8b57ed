#pragma once

#include <vector>

#include "Common/Layout/SDialogBase.h"
#include "Net/Records/Fleets.h"
#include "UI/MainUI/MessageBox.h"

class SEctypeMapFleetItem;
class SScale9Button;
class SScale9ButtonList;
class SSpaceportMapView;
struct MSG_RESP_CONSORTIAPROCLAIM;
struct MSG_RESP_USERINFO;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// How many of item 927 cover the action points that a dispatch lacks: each gives ten.
constexpr int actionPointItemsFor(int cost, int held) { return cost <= held ? 0 : (cost - held + 9) / 10; }

/// Sends some of the fleets at home to another galaxy. It shows who holds the target, the fleets at home as
/// cards to choose, the chosen ones on the target's port, and what the dispatch costs. Sending tops up the
/// chosen fleets' He3 first, and then opens the radar on them.
class SDispatchFleetUI : public SDialogBase {
public:
    /// The most fleets that one dispatch carries.
    static constexpr int kLimit = 60;
    static constexpr int kActionPointItem = 927;

    /// `kind` is 1 for a corps' resource field, and otherwise 0.
    static void show(int galaxyId, int kind);

    SDispatchFleetUI();
    ~SDispatchFleetUI() override;

    void onEnter() override;
    void onExit() override;

    /// Asks about the target and lists the fleets at home anew.
    void setInfo(int galaxyId, int kind);
    void UpdateData();
    /// Tops up the chosen fleets' He3 from the player's, card by card, for as long as it lasts.
    void SupplyFull();
    void Fight();

    int targetGalaxy() const { return targetGalaxy_; }
    const std::vector<int>& chosenFleets() const { return chosen_; }
    int synchronisedSeconds() const { return synchronisedSeconds_; }
    bool isSynchronised() const { return synchronised_; }
    bool isSpedUp() const { return spedUp_; }
    const MSG_RESP_JUMPGALAXYSHIP& target() const { return target_; }

private:
    using Button = MessageBox::Button;

    void afterInit() override;

    void onFleetClick(engine::Node* sender);
    void onGoClick(engine::Node* sender);
    void onSyncronizeClick();
    void onBackClick();

    void onMsgBoxAccept2(Button button);
    void onMsgBoxAccept(Button button);
    void onMakeSureFight1(Button button);
    void onMakeSureFight2(Button button);
    void onMakeSureInsufficientMallPoints(Button button);

    void onRespJumpGalaxyShip(const MSG_RESP_JUMPGALAXYSHIP& answer);
    void onRequestShipTeamInfo(const MSG_RESP_SHIPTEAMINFO& details);
    void onRevUserinfo(const MSG_RESP_USERINFO& profile);
    void onRespCopsInfo(const MSG_RESP_CONSORTIAPROCLAIM& corps);

    void showSynchronisedTime();
    void setDispatchEnabled(bool enabled);
    std::vector<SEctypeMapFleetItem*> cards() const;
    int fleetCount() const { return static_cast<int>(chosen_.size()); }
    bool isResourceStar() const { return target_.target == MSG_RESP_JUMPGALAXYSHIP::Target::ResourceStar; }

    int targetGalaxy_ = -1;
    int ownerId_ = 0;
    int limit_ = kLimit;
    int chosenCount_ = 0;
    std::vector<int> chosen_;
    bool synchronised_ = true;
    int synchronisedSeconds_ = 0;
    bool spedUp_ = false;
    bool attack_ = false;
    int corpsId_ = -1;
    MSG_RESP_JUMPGALAXYSHIP target_{};

    engine::Ref<SScale9ButtonList> fleets_;
    engine::Ref<engine::Label> count_, cost_, position_, ownerName_, ownerCorps_;
    engine::Ref<SSpaceportMapView> map_;
    engine::Ref<SScale9Button> attackButton_, sendButton_, synchronise_;
    engine::Ref<engine::Node> back_, heading_, owner_;
    engine::Ref<engine::Sprite> picture_;
};
