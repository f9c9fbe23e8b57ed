#pragma once

#include "Ctrl/CModuleBase.h"
#include "Net/Records/Fights.h"
#include "Net/Records/Galaxy.h"
#include "engine/core/Clock.h"

struct MSG_RESP_BUILDINFO;

/// A recalled fleet, and the time from which its way back counts down.
struct CANCEJUMPSHIPTEAM : MSG_RESP_CANCELJUMPSHIPTEAM {
    engine::clock::TimePoint cancelledAt;
};

/// What fights leave behind: damaged ships and their repair, recalled fleets, the commanders'
/// experience, and the count that leads to the prompt to rate the game.
class FrightInfoCtrl : public CModuleBase {
public:
    /// The repair that is running. Its screen counts it down, and zeroes `ships` at the end.
    struct Repair {
        int64_t startedAt = 0;  ///< in the clock's seconds
        int designId = 0;
        int ships = 0;
        int seconds = 0;  ///< that were left at `startedAt`
        float secondsPerShip = 0;
    };

    void Init() override;
    void clear() override;

    Repair& getNowBruiseShipInfo() { return repair_; }
    /// The number of damaged ships by design.
    const std::map<int, int>& GetBruiseShipInfo() const { return damaged_; }

    const std::map<int, CANCEJUMPSHIPTEAM>& GetCancleJumpShipTeam() const { return recalled_; }
    void RemoveCancelJumpInfo(int fleetId) { recalled_.erase(fleetId); }

    /// Whether a fight is running at the planet that is shown.
    bool isSpaceFighting() const { return spaceFighting_; }

    /// Asks for a commander's details a second from now.
    void delayRequestCommanderInfo(int commanderId);

    /// Whether the battle report is to ask the player to rate the game.
    bool isRatingPromptDue() const { return ratingPromptDue_; }
    /// Withdraws the prompt and counts the fights from 0 again.
    void resetShowAppraiseBoxFlag();

private:
    void do_MSG_RESP_BRUISESHIPINFO(const MSG_RESP_BRUISESHIPINFO& answer,
                                    std::span<const MSG_RESP_BRUISESHIPINFO_TEMP> damaged);
    void do_MSG_RESP_SPEEDBRUISESHIP(const MSG_RESP_SPEEDBRUISESHIP& answer);
    void do_MSG_RESP_BRUISESHIPRELIVE(const MSG_RESP_BRUISESHIPRELIVE& answer);
    void do_MSG_RESP_BRUISESHIPDELETE(const MSG_RESP_BRUISESHIPDELETE& answer) { damaged_.erase(int{answer.designId}); }
    void do_MSG_RESP_CANCELJUMPSHIPTEAM(const MSG_RESP_CANCELJUMPSHIPTEAM& answer);
    void do_MSG_RESP_BUILDINFO(const MSG_RESP_BUILDINFO& planet);
    void do_MSG_RESP_FIGHTINIT_SHIPTEAM(const MSG_RESP_FIGHTINIT_SHIPTEAM& fight);
    void do_MSG_RESP_FIGHTRESULT(const MSG_RESP_FIGHTRESULT& result);

    // The radar, the ships controller and the battle view read these.
    void do_MSG_RESP_JUMPSHIPTEAMINFO(const MSG_RESP_JUMPSHIPTEAMINFO&) {}
    void do_MSG_RESP_JUMPSHIPTEAMCOMPLETE(const MSG_RESP_JUMPSHIPTEAMCOMPLETE&) {}
    void do_MSG_RESP_VIEWJUMPSHIPTEAM(const MSG_RESP_VIEWJUMPSHIPTEAM&) {}
    void do_MSG_RESP_JUMPSHIPTEAMNOTICE(const MSG_RESP_JUMPSHIPTEAMNOTICE&) {}
    void do_MSG_RESP_FLIGHTSHIPTEAM(const MSG_RESP_FLIGHTSHIPTEAM&) {}
    void do_MSG_RESP_FLIGHTSHIPTEAMOVER(const MSG_RESP_FLIGHTSHIPTEAMOVER&) {}
    void do_MSG_RESP_FIGHTINIT_BUILD(const MSG_RESP_FIGHTINIT_BUILD&) {}
    void do_MSG_RESP_FIGHTBOUTBEG(const MSG_RESP_FIGHTBOUTBEG&) {}
    void do_MSG_RESP_FIGHTBOUTEND(const MSG_RESP_FIGHTBOUTEND&) {}
    void do_MSG_RESP_FIGHTSECTION(const MSG_RESP_FIGHTSECTION&) {}
    void do_MSG_RESP_FORTRESSSECTION(const MSG_RESP_FORTRESSSECTION&) {}

    static void onDelayRequestCommanderInfo(int commanderId);
    void countTowardsRatingPrompt();
    void creditCommanders(const MSG_RESP_FIGHTRESULT& result);

    Repair repair_;
    std::map<int, int> damaged_;
    std::map<int, CANCEJUMPSHIPTEAM> recalled_;
    bool ratingPromptDue_ = false;
    bool spaceFighting_ = false;
};
