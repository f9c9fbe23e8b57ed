/*
 * Declares the state behind the instance and league screens, which its private handlers read or
 * change as the client's requests arrive.
 */
#pragma once

#include <map>

#include "Net/Records/Instances.h"
#include "sandbox/Area.h"

namespace sandbox {

/// Instances, the league and damaged ships.
class Instances : public Area {
public:
    explicit Instances(World& owner);

    void populate(Profile profile) override;
    void sendStartUp();

    std::vector<int32_t> passed;
    int stageId = 0;
    // Changed by enter and act, and sent whole each time.
    MSG_RESP_ECTYPESTATE running{};
    // These values serve a new player; populate replaces them for other profiles.
    MSG_RESP_MATCHINFO league{.nextFreeSeconds = -1, .matchesAvailable = 3};
    /// The number of damaged ships, by design.
    std::map<int, int> damaged;

private:
    void listDamaged(const MSG_REQUEST_BRUISESHIPINFO&);
    void enter(const MSG_REQUEST_ECTYPE& request);
    void act(const MSG_REQUEST_ECTYPEINFO& request);
    void showLeague(const MSG_REQUEST_MATCHINFO&);
    void setLeagueFleets(const MSG_REQUEST_SET_MATCHSHIPTEAM& request);
};

}  // namespace sandbox
