#pragma once

#include "Ctrl/CModuleBase.h"
#include "Ctrl/ItemStacks.h"

/// Only so many of these three items may be bought, all told.
constexpr bool isCappedItem(int itemId) { return itemId >= 918 && itemId <= 920; }
inline constexpr int kCappedItemLimit = 100;

/// The items in the bag and in the warehouse.
class PropsInfoCtrl : public CModuleBase {
public:
    void Init() override;
    void clear() override;

    const ItemStacks& GetBagProps() const { return bag_; }
    const ItemStacks& GetStoreProps() const { return store_; }
    /// Null when there is no such stack.
    const Props* GetBagPropsById(int itemId) const { return bag_.find(itemId); }
    const Props* GetStorePropsById(int itemId) const { return store_.find(itemId); }

    /// Announces only a stack that is new to the bag.
    void AddPropsCount(int itemId, int count, bool bound);
    void DelPropsCount(int itemId, int count, bool bound);

    /// These three count slots.
    int getBagPropsNum() const { return bag_.slotsUsed(); }
    int GetStorePropsNum() const { return store_.slotsUsed(); }
    int getBagRemainingSpace() const;

    /// Whether the bag holds an item of that "PackID".
    bool hasPropsItem(int packId) const;

    /// Levels count from 1; an item of another sort gives 0.
    static int GetCommandCardLevel(int itemId);
    static int GetBoxLevel(int itemId);
    static int GetGemLevel(int itemId);
    static constexpr int kUnknownCommander = -1, kNotACard = -3;
    /// The class of a card's commander. With a base id, cards are counted from it, beginning at 1.
    static int getCardType(int itemId, int baseId = kNoItem);
    static std::string getPropsImage(int itemId);

private:
    void do_MSG_RESP_PROPSINFO(const MSG_RESP_PROPSINFO&, std::span<const Props> stacks);
    void do_MSG_RESP_USEPROPS(const MSG_RESP_USEPROPS& use);
    void do_MSG_RESP_DELETEPROPS(const MSG_RESP_DELETEPROPS& discard);
    void do_MSG_RESP_PROPSMOVE(const MSG_RESP_PROPSMOVE& move);
    void do_MSG_RESP_ADDPACK(const MSG_RESP_ADDPACK& answer);
    void do_MSG_RESP_BUYGOODS(const MSG_RESP_BUYGOODS& purchase);
    void openPack(const MSG_RESP_USEPROPS& pack);

    ItemStacks bag_, store_;
};
