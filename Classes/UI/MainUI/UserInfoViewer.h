#pragma once

#include "Common/Layout/SDialogBase.h"

class SScale9Button;
struct MSG_RESP_CONSORTIAPROCLAIM;
struct MSG_RESP_USERINFO;

namespace engine {
class Sprite;
}

/// Opens the profile of a player or, for a negative id, of a galaxy's owner. Nothing happens while one is open.
void UserInfoViewer_Show(int playerId, int galaxyId);

/// The box with a player's public profile. It is made for each opening, and removed when closed.
class UserInfoViewer : public SDialogBase {
public:
    UserInfoViewer();

    /// Null when none is open.
    static UserInfoViewer* current();

    /// Either one replaces the other, and asks for the profile.
    void setGuid(int playerId);
    void setGalaxyID(int galaxyId);
    int getGuid() const { return playerId_; }
    void requestUserinfo();

    void clearCacheData() override { playerId_ = galaxyId_ = corpsId_ = kNone; }
    void onDialogClose() override { removeFromParent(); }
    void onEnter() override;
    void onExit() override;

private:
    static constexpr int kNone = -1;

    void afterInit() override;

    void onRevUserinfo(const MSG_RESP_USERINFO& profile);
    void onHeadPortraitChanged();
    void onRespCopsInfo(const MSG_RESP_CONSORTIAPROCLAIM& corps);
    void showEmblem(const MSG_RESP_USERINFO& profile);
    /// The empty name hides it.
    void showPicture(std::string_view image);

    void onGRSBtnClicked();
    void onViewCorpClicked();

    void startCountDownPeaceTime(int seconds);
    void stopCountDownPeaceTime();
    void updatePeaceTimeDisp(float = 0);
    void startCountDownFlagTime(int seconds);
    void stopCountDownFlagTime();
    void updateFlagTimeDisp(float = 0);

    int playerId_ = kNone, galaxyId_ = kNone, corpsId_ = kNone;
    int galaxyX_ = kNone, galaxyY_ = kNone;
    bool showsSelf_ = false;
    int64_t peaceSeconds_ = 0, flagSeconds_ = 0;

    engine::Ref<engine::Label> name_, level_, id_, corps_, position_, ranking_, peaceTime_, flagTime_, offlineTime_;
    engine::Ref<engine::Label> stationLevel_, cityLevel_, stagesPassed_, rank_;
    engine::Ref<engine::Sprite> picture_, status_, flag_, stagesIcon_, rankIcon_;
    engine::Ref<SScale9Button> corpsButton_;
};
