#pragma once

#include <map>
#include <optional>

#include "Net/Records/Commanders.h"
#include "Net/Records/Fleets.h"
#include "sandbox/Area.h"

namespace sandbox {

/// The player's fleets and formation templates.
class Fleets : public Area {
public:
    struct Fleet {
        static constexpr int kUnderWay = -1;
        int id = kNoFleet;
        int galaxyId = kUnderWay;
        NameText name;
        TeamModel formation;
        int commanderId = -1;
        uint8_t attackTarget = 0, attackRange = 0;
        int he3 = 0;
        Facing facing = Facing::Right;
        int8_t x = 0, y = 0;
    };

    explicit Fleets(World& owner);

    void populate(Profile profile) override;
    void sendStartUp();
    /// Lists the fleets that stand in a galaxy.
    void sendFleetsAt(int galaxyId);
    /// The fleets stationed in a galaxy's space port, for the client that is about to send fleets there: the
    /// player's own, and the holder's guard where somebody holds it.
    void sendPortFleetsAt(int galaxyId);

    /// Null for an unknown fleet.
    Fleet* find(int fleetId);
    MSG_RESP_GALAXYSHIP_TEMP summaryOf(const Fleet& fleet) const;
    MSG_RESP_SHIPTEAMINFO detailsOf(const Fleet& fleet) const;
    int tankSize(const Fleet& fleet) const;
    /// Takes a fleet off the grid where it stands, and puts it in a galaxy or under way.
    void relocate(Fleet& fleet, int galaxyId);

    /// By id, counted from 1.
    std::map<int, Fleet> all;

private:
    void create(const MSG_REQUEST_CREATESHIPTEAM& request);
    void edit(const MSG_REQUEST_EDITSHIPTEAM& request);
    void rearrange(const MSG_REQUEST_COMMANDEREDITSHIPTEAM& request);
    void disband(const MSG_REQUEST_DISBANDSHIPTEAM& request);
    void listFreeShips(const MSG_REQUEST_ARRANGESHIPTEAM&);
    void describe(const MSG_REQUEST_SHIPTEAMINFO& request);
    void move(const MSG_REQUEST_MOVESHIPTEAM& request);
    void turn(const MSG_REQUEST_DIRECTIONSHIPTEAM& request);
    void load(const MSG_REQUEST_LOADSHIPTEAM& request);
    void unload(const MSG_REQUEST_UNLOADSHIPTEAM& request);
    void listTanks(const MSG_REQUEST_LOADSHIPTEAMALL&);
    void describeTarget(const MSG_REQUEST_JUMPGALAXYSHIP& request);
    void goToResourceStar(const MSG_REQUEST_GOTORESOURCESTAR& request);
    void goHome(const MSG_REQUEST_SHIPTEAMGOHOME& request);
    void saveTemplate(const MSG_REQUEST_CREATETEAMMODEL& request);

    Fleet& add(const NameText& name, const TeamModel& formation, int commanderId);
    /// Trades one formation's ships for another's. False, with nothing changed, when the free ships fall short.
    bool exchange(const TeamModel& returned, const TeamModel& taken);
    /// Makes a commander the fleet's only one; an unknown id leaves it with none.
    void appoint(Fleet& fleet, int commanderId);

    int nextId_ = 1;
    std::optional<int> visited_;  ///< the galaxy listed last, unless that was home
    std::vector<TeamModel> templates_{3};
};

}  // namespace sandbox
