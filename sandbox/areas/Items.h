#pragma once

#include "Ctrl/ItemStacks.h"
#include "Net/Records/Player.h"
#include "sandbox/Area.h"

class PropertyMap;

namespace sandbox {

/// The bag, the warehouse, the mall and the lucky draw.
class Items : public Area {
public:
    explicit Items(World& owner);
    void populate(Profile profile) override;

    void sendStartUp();

    /// These two change the bag and send nothing. Taking fails when there are too few.
    void give(int itemId, int count, bool bound) { bag.add(itemId, count, bound); }
    bool take(int itemId, int count, bool bound);

    /// A pack of ten different items.
    static constexpr int kColonistGift = 935;

    ItemStacks bag, warehouse;

private:
    void use(const MSG_REQUEST_USEPROPS& request);
    void fillPack(const PropertyMap& item, MSG_RESP_USEPROPS& pack);
    void buy(const MSG_REQUEST_BUYGOODS& request);
    void discard(const MSG_REQUEST_DELETEPROPS& request);
    void move(const MSG_REQUEST_PROPSMOVE& request);
    void enlargeBag(const MSG_REQUEST_ADDPACK&);
    void draw(const MSG_REQUEST_GAINLOTTERY& request);

    int draws_ = 0;
};

}  // namespace sandbox
