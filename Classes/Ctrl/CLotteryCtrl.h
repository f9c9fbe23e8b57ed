#pragma once

#include "Ctrl/CModuleBase.h"

struct MSG_RESP_GAINLOTTERY;

/// Charges the player's lucky draws and credits their prizes.
class CLotteryCtrl : public CModuleBase {
public:
    void Init() override;

private:
    void do_MSG_RESP_GAINLOTTERY(const MSG_RESP_GAINLOTTERY& draw);
};
