#pragma once

#include "Ctrl/PlayerInfo.h"
#include "sandbox/Area.h"

namespace sandbox {

/// The player's role, stocks and timed effects.
class Player : public Area {
public:
    explicit Player(World& owner);

    void sendRole();
    void sendResources();
    void sendNameFlag();
    void sendDailyState();

    /// Takes the price if the stock covers it.
    bool pay(Resource resource, int64_t price);

    static constexpr int kId = 1001;
    static constexpr int kHomeGalaxy = 105 * kGalaxySide + 215;

    MSG_ROLE_INFO role{};
    MSG_RESP_PLAYERRESOURCE resources{};
};

}  // namespace sandbox
