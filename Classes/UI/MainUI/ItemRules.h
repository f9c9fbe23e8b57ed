#pragma once

#include "Net/Records/Items.h"

class PropertyMap;

/// What may be bought and used, and how much of it.
struct ItemRules {
    /// No purchase takes the unbound copies of an item beyond this.
    static constexpr int kStackLimit = 9999;

    /// The currency that an item is offered for, and whether vouchers may stand in for it.
    struct Offer {
        MallCurrency currency;
        bool takesVouchers = false;
    };

    static const PropertyMap& itemRow(int itemId);
    static bool isBlueprint(int itemId);
    /// The bag's stack of the item, which is empty when there is none.
    static Props held(int itemId);

    /// Whether the item can be used without going to the screen that it belongs to.
    static bool CheckCanUse(int itemId);
    /// Whether several can be used at once.
    static bool CanUseMore(int itemId);

    /// With `prefersAwards`, a price in honor or else in badges comes before one in mall points.
    static Offer offerOf(int itemId, bool prefersAwards);
    static int unitPrice(int itemId, MallCurrency currency);
    static bool canPay(int itemId, int count, MallCurrency currency);
    static bool fitsStack(int itemId, int count);
    /// Whether the purchase may be sent. A toast says why not.
    static bool CheckBuy(int itemId, int count, MallCurrency currency);
    /// The most that money and stack allow, but at least 1.
    static int GetCanBuyNum(int itemId, MallCurrency currency);

    /// Sends a purchase and, without waiting for its answer, the use of what it brings and of `alsoUsed`.
    static void buyAndUse(int itemId, int count, MallCurrency currency, Props alsoUsed = {});

    static void toastPurchase(int itemId);
    /// Tells of a use or of its refusal, and returns whether the item was used.
    static bool toastUse(const MSG_RESP_USEPROPS& answer);
    /// The one refusal that has a reason to show.
    static constexpr int kUseRefused = 1;
};
