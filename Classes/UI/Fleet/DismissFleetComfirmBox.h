#pragma once

#include <array>

#include "Net/Records/Fleets.h"
#include "UI/MainUI/PopupBox.h"

struct ShipModelInfoEx;

/// Opens the box, unless one is open. The callback's `number` is a DismissFleetComfirmBox::Result.
void DismissFleetComfirmBox_Show(int fleetId, TapCallback callback = {});

/// Shows a fleet's commander and strength, and asks whether to disband it.
class DismissFleetComfirmBox : public PopupBox {
public:
    enum Result { kConfirmed = 0, kCancelled = 1 };

    DismissFleetComfirmBox();

    /// Always asks the server for the details.
    void setShipTeamID(int fleetId);
    void setAttribs(const ShipModelInfoEx& summary);
    void setAttackType(int range, int target);

    void onExit() override;

private:
    friend void DismissFleetComfirmBox_Show(int fleetId, TapCallback callback);

    void afterInit() override;
    void onClosed() override { closeDislog(); }
    void onRecvShipTeamInfo(const MSG_RESP_SHIPTEAMINFO& fleet);
    void showCommander(const MSG_RESP_SHIPTEAMINFO& fleet);
    void onOkBtnClicked();
    void onCancelBntClicked();
    void invokeCallback(Result result) { callback(this, {.number = result}); }
    void closeDislog();

    int fleetId_ = kNoFleet;
    engine::Ref<engine::Sprite> frame_, portrait_;
    engine::Ref<engine::Label> name_, commander_, level_, range_, target_;
    std::array<engine::Ref<engine::Label>, 6> figures_;
};
