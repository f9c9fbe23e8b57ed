/*
 * Declares the state that other areas charge and reward. They reach the stocks directly or through
 * pay(), and the client learns of a change when one of the send methods runs or a handler's own
 * answer carries it. Timed effects are private, so they are changed through extend() and queried
 * through has().
 */
#pragma once

#include <set>

#include <map>

#include "Ctrl/PlayerInfo.h"
#include "Net/Records/Account.h"
#include "Net/Records/Buildings.h"
#include "sandbox/Area.h"

namespace sandbox {

/// The player's role, stocks and timed effects.
class Player : public Area {
public:
    explicit Player(World& owner);
    void populate(Profile profile) override;
    void tick() override;

    void sendRole();
    void sendResources();
    void sendNameFlag();
    void sendDailyState();
    void sendTimeQueues();

    /// Takes the price if the stock covers it.
    bool pay(Resource resource, int64_t price);
    /// Starts an effect, or makes it last longer.
    void extend(enPlayerTimeQueueType effect, int seconds);
    // False for an effect never started, and from the second it ends, even if tick() has not
    // removed it yet.
    bool has(enPlayerTimeQueueType effect) const;

    static constexpr int kId = 1001;
    static constexpr int kHomeGalaxy = 105 * kGalaxySide + 215;

    MSG_ROLE_INFO role{};
    MSG_RESP_PLAYERRESOURCE resources{};
    // Decides whether rename() charges: the first accepted name is free and sets this.
    bool hasChosenName = false;
    int ratingState = static_cast<int>(RatingAnswer::Later);
    int signInDays = 0;  ///< awards taken so far
    bool isSignInDue = true;
    std::set<int> portraits;  ///< those that were bought

private:
    MSG_RESP_SIGNIN_INFO signInInfo() const;

    void rename(const MSG_REQUEST_UPDATEPLAYERNAME& request);
    void listTimeQueues(const MSG_REQUEST_TIMEQUEUE&) { sendTimeQueues(); }
    void saveTutorialStep(const MSG_REQUEST_SETLEADNUM& request) { role.tutorialStep = request.tutorialStep; }
    void saveRating(const MSG_REQUEST_START_RATING& request);
    void noteBinding(const MSG_REQUEST_BINDING_ACCOUNT&) {}
    void listPortraits(const MSG_REQUEST_ACTIVATE_HEADPORTRAIT&);
    void setPortrait(const MSG_REQUEST_SET_HEADPORTRAIT& request);
    void describeSignIn(const MSG_REQUEST_SIGNIN_INFO&);
    void signIn(const MSG_REQUEST_SIGNIN&);
    void buyResources(const MSG_REQUEST_BUY_RESOURCE& request);

    // When each effect ends, on the clock of World::now(), not how long it has left.
    std::map<enPlayerTimeQueueType, int64_t> effectEnds_;
};

}  // namespace sandbox
