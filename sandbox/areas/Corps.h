#pragma once

#include "Net/Records/Corps.h"
#include "sandbox/Area.h"

namespace sandbox {

/// The corps of the galaxy and the player's place in one.
class Corps : public Area {
public:
    explicit Corps(World& owner);

    void populate(Profile profile) override;
    void tick() override;
    void sendStartUp();

    std::string nameOf(int corpsId) const;
    bool isMember() const;
    /// Takes the price if the corps' wealth covers it.
    bool spend(int price);

    MSG_RESP_CONSORTIAMYSELF own{};
    std::vector<MSG_RESP_CONSORTIAMEMBER_TEMP> members;

private:
    void describe(const MSG_REQUEST_CONSORTIAPROCLAIM& request);
    void found(const MSG_REQUEST_CREATECONSORTIA& request);
    void showOwn(const MSG_REQUEST_CONSORTIAMYSELF&) { sendStartUp(); }
    void donate(const MSG_REQUEST_CONSORTIATHROWVALUE& request);
    void expel(const MSG_REQUEST_CONSORTIADELMEMBER& request);
    void upgrade(const MSG_REQUEST_CONSORTIAUPGRADE& request);
    void cancelUpgrade(const MSG_REQUEST_CONSORTIAUPGRADECANCEL&);
    void watchAttacks(const MSG_REQUEST_CONSORTIAATTACK_NOTICE&) {}

    /// Makes a corps with the player as its leader and only member.
    void establish(int id, std::string_view name, uint8_t flag);
    /// Writes the levels, and what follows from them, into the corps' and the player's records.
    void applyLevels();
    int& levelOf(CorpsFacility facility) { return levels_[static_cast<size_t>(facility)]; }

    std::array<int, 4> levels_{};
    int64_t upgradeReadyAt_ = 0;  ///< 0 when none runs
};

}  // namespace sandbox
