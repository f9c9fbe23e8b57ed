#pragma once

#include <array>
#include <string_view>

#include "Common/Layout/SDialogBase.h"
#include "Net/Records/Galaxy.h"

class ApronPanel;
struct MSG_RESP_USERINFO;
struct MSG_RESP_VIEWJUMPSHIPTEAM;
struct MSG_SHIPTEAM_BODY;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// Shows one fleet under way, keeping the current dialog on the HUD's back stack.
void RadarUI_ViewJumpArmadaInfo(int fleetId, MovementKind kind, int remainingSeconds);

/// The full-screen view of a fleet under way: its commander, formation, owner and remaining time. It asks the
/// server for the fleet's details and only shows them.
class JumpFleetInfoViewer : public SDialogBase {
public:
    JumpFleetInfoViewer();
    ~JumpFleetInfoViewer() override;

    void onEnter() override;
    void onExit() override;

    /// Asks for the fleet's details; the time stays as given.
    void setFleetID(int fleetId, MovementKind kind, int remainingSeconds);
    void requestFleetInfo();

    int fleetId() const { return fleetId_; }
    int commanderId() const { return commanderId_; }

private:
    static constexpr int kNone = -1;

    void onCloseBtnClick();
    void onRespJumpFleetInfo(const MSG_RESP_VIEWJUMPSHIPTEAM& fleet);
    void onRevUserinfo(const MSG_RESP_USERINFO& profile);

    void setCommanderInfo(int commanderId, int level);
    void setupArmadaFleet(const MSG_SHIPTEAM_BODY* slots, int count);
    static void setImage(engine::Sprite* sprite, std::string_view picture);

    int commanderId_ = kNone;
    int fleetId_ = kNone;
    MovementKind kind_{kNone};
    int remainingSeconds_ = 0;
    /// The owner whose profile is awaited; none until the details arrive.
    int64_t ownerAccountId_ = kNone;

    engine::Ref<ApronPanel> formation_;
    std::array<engine::Ref<engine::Label>, 4> attributes_;
    engine::Ref<engine::Label> ownerName_, fleetName_, commanderName_, position_, remaining_, ships_, level_;
    engine::Ref<engine::Sprite> frame_, picture_, cardIcon_;
};
