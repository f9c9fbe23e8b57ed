/*
 * Declares the module that owns the quest record and lends it out by const reference. The handlers
 * are private because Init subscribes them, so it has to run before messages can arrive here.
 */
#pragma once

#include "Ctrl/CModuleBase.h"
#include "Net/Records/Quests.h"

/// The player's quests and daily tasks.
class TaskInfoCtrl : public CModuleBase {
public:
    void Init() override;
    void clear() override;

    const MSG_RESP_TASKINFO& taskInfo() const { return quests_; }
    void setTaskInfo(const MSG_RESP_TASKINFO& quests);
    bool isMainLineFinished() const { return mainLineFinished_; }

private:
    void do_MSG_RESP_TASKGAIN(const MSG_RESP_TASKGAIN& reward);
    void do_MSG_RESP_GAINDAILYAWARD(const MSG_RESP_GAINDAILYAWARD& chest);
    /// The screens read this one themselves.
    void do_MSG_RESP_ONLINEAWARD(const MSG_RESP_ONLINEAWARD&) {}
    void do_MSG_RESP_GETONLINEAWARD(const MSG_RESP_GETONLINEAWARD& award);
    void do_MSG_RESP_ACCEPTTASK(const MSG_RESP_ACCEPTTASK& answer);

    MSG_RESP_TASKINFO quests_{};
    // Once set, it stays true until Init or clear.
    bool mainLineFinished_ = false;
};
