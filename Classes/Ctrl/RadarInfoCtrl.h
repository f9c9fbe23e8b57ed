#pragma once

#include "Ctrl/CModuleBase.h"
#include "Net/Records/Galaxy.h"
#include "engine/core/Clock.h"

/// A fleet under way, and the time from which its seconds count down.
struct MSG_RESP_JUMPSHIPTEAMINFO_TEMP_EX : MSG_RESP_JUMPSHIPTEAMINFO_TEMP {
    engine::clock::TimePoint storedAt;
};

/// The payload of the radar's notifications. A list that shows it starts afresh at index 0.
struct CLIENT_UPDATE_RADAR_INFO {
    int32_t firstNewIndex;
};

/// The fleets under way and the galaxies that a scan found. It collects them only while it is enabled.
class RadarInfoCtrl : public CModuleBase {
public:
    static RadarInfoCtrl& shareRadarInfoCtrl();
    /// Unsubscribes it and lets it go at the end of the frame. The next use makes a new one.
    static void releaseRadarInfoCtrl();

    void Init() override;
    void clear() override;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnable() const { return enabled_; }
    int getTotalBlockCount() const { return blockCount_; }

    const std::vector<MSG_RESP_MAPZONE_TMP>& getMapAreaInfoVector() const { return zones_; }
    bool isMapAreaInfoVectorEmpty() const { return zones_.empty(); }
    void clearMapAreaInfoVector() { zones_.clear(); }

    const std::vector<MSG_RESP_JUMPSHIPTEAMINFO_TEMP_EX>& getJumpShipTeamInfoVector() const { return movements_; }
    /// Whether that list is empty.
    bool isJumpShipTeamInfoVector() const { return movements_.empty(); }
    void clearJumpShipTeamInfoVector() { movements_.clear(); }

    /// Empties the movements and asks for them again, if it is enabled.
    void reRequestJumpShipTeamInfoDatas();

private:
    static void notifyRadarInfoUpdateMessage(ClientNotification id, size_t firstNewIndex);

    void do_MSG_RESP_MAPZONE_BY_RADAR(const MSG_RESP_MAPZONE_BY_RADAR& scan,
                                      std::span<const MSG_RESP_MAPZONE_TMP> zones);
    void do_MSG_RESP_JUMPSHIPTEAMINFO(const MSG_RESP_JUMPSHIPTEAMINFO&,
                                      std::span<const MSG_RESP_JUMPSHIPTEAMINFO_TEMP> movements);
    void do_MSG_RESP_CANCELJUMPSHIPTEAM(const MSG_RESP_CANCELJUMPSHIPTEAM& recall);
    /// It opens the start-up of every login. An open radar asks again, since its answer may have been lost with the
    /// connection before.
    void do_MSG_RESP_MAPBLOCK(const MSG_RESP_MAPBLOCK& map) {
        blockCount_ = map.blockCount;
        reRequestJumpShipTeamInfoDatas();
    }
    void do_MSG_FIGHTGALAXYBEGIN(const MSG_FIGHTGALAXYBEGIN&) { reRequestJumpShipTeamInfoDatas(); }
    void do_MSG_FIGHTGALAXYOVER(const MSG_FIGHTGALAXYOVER&) { reRequestJumpShipTeamInfoDatas(); }
    void do_MSG_RESP_JUMPSHIPTEAMNOTICE(const MSG_RESP_JUMPSHIPTEAMNOTICE&) { reRequestJumpShipTeamInfoDatas(); }

    std::vector<MSG_RESP_MAPZONE_TMP> zones_;
    std::vector<MSG_RESP_JUMPSHIPTEAMINFO_TEMP_EX> movements_;
    bool enabled_ = false;
    int blockCount_ = 0;
};

inline RadarInfoCtrl& radar() { return RadarInfoCtrl::shareRadarInfoCtrl(); }
