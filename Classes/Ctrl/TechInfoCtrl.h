#pragma once

#include <vector>

#include "Ctrl/BuildingRules.h"
#include "Ctrl/CModuleBase.h"
#include "engine/core/Clock.h"

struct MSG_RESP_BUYBUILDQUEUE;
struct MSG_RESP_CANCELTECH;
struct MSG_RESP_CREATETECH;
struct MSG_RESP_CREATETECHCOMPLETE;
struct MSG_RESP_SPEEDTECH;
struct MSG_RESP_TECHINFO;
struct MSG_RESP_TECHUPGRADEINFO;

/// What the player has learned and is researching.
struct CLIENT_TECHINFO {
    struct Learned {
        int16_t techId;
        int16_t level;  ///< from 1
    };
    struct Research {
        int32_t remainingSeconds;  ///< at `timeBase`
        int32_t techId;
        int16_t extra;
        engine::clock::TimePoint timeBase;

        int secondsLeft() const;
    };
    static constexpr size_t kMostLearned = 150, kMostResearches = 20;

    std::vector<Learned> learned;
    int speedUpPercent = 0;
    std::vector<Research> researches;
};

/// What technologies add to a kind of ship part.
struct PartTechEffect {
    float hit = 0;
    float cubageReduction = 0;
    float he3Factor = 1;
    float headOff = 0;  ///< a reduction, so 0 or less
    float turn = 0;     ///< likewise
    int32_t carry = 0;
};

/// What technologies add to every hull.
struct BodyTechEffect {
    float shield = 0;
    float structure = 0;
};

/// The technologies that are learned and those under research.
class TechInfoCtrl : public CModuleBase {
public:
    void Init() override;
    void clear() override { info_ = {}; }

    CLIENT_TECHINFO& getTechInfo() { return info_; }
    void setTechInfo(const CLIENT_TECHINFO& info) { info_ = info; }

    /// 0 when it is not learned.
    int getLevelFromID(int techId) const;
    TechLevels levels() const {
        return [this](int techId) { return getLevelFromID(techId); };
    }
    /// Null when it is not under research.
    const CLIENT_TECHINFO::Research* getUpgradeInfoFromID(int techId) const;
    int getIncTechPercent() const { return info_.speedUpPercent; }

    int getCurBuildQueue() const;
    int getMaxBuildQueue() const;

    PartTechEffect GetShipPartEffect(int partKind) const;
    BodyTechEffect GetShipBodyEffect() const;

private:
    void do_MSG_RESP_TECHINFO(const MSG_RESP_TECHINFO& state);
    void do_MSG_RESP_TECHUPGRADEINFO(const MSG_RESP_TECHUPGRADEINFO& queue);
    void do_MSG_RESP_CREATETECH(const MSG_RESP_CREATETECH& answer);
    void do_MSG_RESP_CANCELTECH(const MSG_RESP_CANCELTECH& answer);
    void do_MSG_RESP_CREATETECHCOMPLETE(const MSG_RESP_CREATETECHCOMPLETE& notice);
    void do_MSG_RESP_SPEEDTECH(const MSG_RESP_SPEEDTECH& answer);
    void do_MSG_RESP_BUYBUILDQUEUE(const MSG_RESP_BUYBUILDQUEUE& answer);

    void endResearch(int techId);
    double sumOf(std::string_view effect, const std::vector<int>& techIds) const;

    CLIENT_TECHINFO info_;
};
