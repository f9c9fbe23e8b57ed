/*
 * Holds the levels of learned technologies and at most one project in progress, and declares the
 * handlers through which client requests show, start, cancel or speed up that project.
 */
#pragma once

#include <map>

#include "Ctrl/BuildingRules.h"
#include "Net/Records/Research.h"
#include "sandbox/Area.h"

struct MSG_REQUEST_BUYBUILDQUEUE;

namespace sandbox {

/// Technologies and their research.
class Research : public Area {
public:
    struct Project {
        int techId;
        int64_t readyAt;
        int paid;
    };

    explicit Research(World& owner);

    void populate(Profile profile) override;
    void tick() override;
    void sendStartUp();
    void sendQueue();

    /// 0 when it is not learned.
    int levelOf(int techId) const;
    // The function captures this, so it reads the levels as they stand at each call and must not
    // outlive the area.
    TechLevels levels() const {
        return [this](int techId) { return levelOf(techId); };
    }

    std::map<int, int> learned;
    std::optional<Project> running;

private:
    void start(const MSG_REQUEST_CREATETECH& request);
    void showQueue(const MSG_REQUEST_TECHUPGRADEINFO&) { sendQueue(); }
    void cancel(const MSG_REQUEST_CANCELTECH& request);
    void speedUp(const MSG_REQUEST_SPEEDTECH& request);
    void buyBuildQueue(const MSG_REQUEST_BUYBUILDQUEUE&);

    int speedUpPercent() const;
};

}  // namespace sandbox
