#pragma once

#include "Net/Records/Market.h"
#include "sandbox/Area.h"

namespace sandbox {

/// The market. It deals in items only, and refuses ships.
class Market : public Area {
public:
    using Offer = MSG_RESP_TRADEINFO_TEMP;

    explicit Market(World& owner);

    void populate(Profile profile) override;

    /// Everyone's, the player's included.
    std::vector<Offer> offers;

private:
    void sell(const MSG_REQUEST_TRADEGOODS& request);
    void listOwn(const MSG_REQUEST_MYTRADEINFO&);
    void withdraw(const MSG_REQUEST_DELETETRADEGOODS& request);
    void listPage(const MSG_REQUEST_TRADEINFO& request);
    void buy(const MSG_REQUEST_BUYTRADEGOODS& request);

    void add(Offer offer);
    std::vector<Offer>::iterator find(int sellerId, int offerId);
    /// Takes an offer off the market and puts its goods into the player's bag.
    void deliver(std::vector<Offer>::iterator offer);

    int nextOfferId_ = 1;
};

}  // namespace sandbox
