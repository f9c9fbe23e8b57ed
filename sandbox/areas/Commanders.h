#pragma once

#include <map>

#include "Net/Records/Commanders.h"
#include "sandbox/Area.h"

namespace sandbox {

/// The player's commanders.
class Commanders : public Area {
public:
    static constexpr int kRecruitSeconds = 3 * 3600;

    explicit Commanders(World& owner);

    void populate(Profile profile) override;
    void sendStartUp();

    /// Adds the commander of a skill's card, or a common one who looks like it.
    MSG_RESP_COMMANDERINFO& enlist(int skillId, bool common);
    /// Null for an unknown commander.
    MSG_RESP_COMMANDERINFO* find(int commanderId);

    /// By id, counted from 1.
    std::map<int, MSG_RESP_COMMANDERINFO> all;

private:
    void recruit(const MSG_REQUEST_CREATECOMMANDER& request);
    void dismiss(const MSG_REQUEST_DELETECOMMANDER& request);
    void describe(const MSG_REQUEST_COMMANDERINFO& request);
    void describeAttributes(const MSG_REQUEST_COMMANDERSTONEINFO& request);
    void drawCard();
    int recruitWait() const;

    int nextId_ = 1;
    int cardsDrawn_ = 0;
    int64_t nextFreeRecruitAt_ = 0;
};

}  // namespace sandbox
