#pragma once

#include "Ctrl/CModuleBase.h"
#include "Net/Records/Market.h"

/// What the client has seen of the market.
struct CLEINT_TRADEINFO {
    std::vector<MSG_RESP_TRADEINFO_TEMP> ownOffers;
    std::vector<MSG_RESP_TRADEINFO_TEMP> marketPage;  ///< the one that came last
};

/// Keeps the market's offers, and applies listings, purchases and exchanges to the player's stocks.
class CTradeInfoCtrl : public CModuleBase {
public:
    void Init() override;
    void clear() override { trade_ = {}; }

    const CLEINT_TRADEINFO& tradeInfo() const { return trade_; }

private:
    using Offers = std::span<const MSG_RESP_TRADEINFO_TEMP>;

    void do_MSG_RESP_TRADEGOODS(const MSG_RESP_TRADEGOODS& listing);
    void do_MSG_RESP_TRADEINFO(const MSG_RESP_TRADEINFO&, Offers offers);
    void do_MSG_RESP_MYTRADEINFO(const MSG_RESP_MYTRADEINFO&, Offers offers);
    void do_MSG_RESP_BUYTRADEGOODS(const MSG_RESP_BUYTRADEGOODS& purchase);
    void do_MSG_RESP_EXCHANGERES(const MSG_RESP_EXCHANGERES& exchange);

    CLEINT_TRADEINFO trade_;
};
