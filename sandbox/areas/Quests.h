#pragma once

#include "Net/Records/Quests.h"
#include "sandbox/Area.h"

namespace sandbox {

/// Quests, daily tasks and the awards for time online.
class Quests : public Area {
public:
    explicit Quests(World& owner);
    void populate(Profile profile) override;

    void sendStartUp();
    /// Marks a listed quest's goal as reached, and tells the client. Nothing watches the goals themselves.
    void reach(QuestClass questClass, int questId);

    MSG_RESP_TASKINFO record{};

private:
    MSG_RESP_TASKINFO_TEMP* find(QuestClass questClass, int questId);
    int activityPoints() const;

    void list(const MSG_REQUEST_TASKINFO&) { sendStartUp(); }
    void claim(const MSG_REQUEST_TASKGAIN& request);
    void openChest(const MSG_REQUEST_GAINDAILYAWARD& request);
    void describeOnlineAward(const MSG_REQUEST_ONLINEAWARD&);
    void takeOnlineAward(const MSG_REQUEST_GETONLINEAWARD&);

    int onlineAwardsTaken_ = 0;
    int64_t onlineAwardDue_ = 0;
};

}  // namespace sandbox
