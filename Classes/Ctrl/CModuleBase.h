#pragma once

#include <map>

#include "Net/Messages.h"
#include "SourceCtrl/BuildingKind.h"

/// What a price can be asked in. The codes are not those of `Resource`.
enum class PriceKind { Funds = 1, He3 = 2, Metal = 3, Vouchers = 4, MallPoints = 5, Badges = 6, Honor = 7 };

/// The base of every controller: it keeps a handler for each of its message ids, and subscribes them.
class CModuleBase : public engine::Object {
public:
    CModuleBase() = default;
    CModuleBase(const CModuleBase&) = delete;

    /// Subscribes. Running it again leaves one subscription for each id.
    virtual void Init() {}
    /// Forgets the records that are kept.
    virtual void clear() {}

    /// Passes a message to the handler of its id, if there is one.
    virtual void DealMsg(const SMessage& message);
    /// Unsubscribes and forgets every id.
    void ClearMsg();
    std::vector<int> messageIds() const;

    /// Whether the player has that much.
    static bool CheckResource(PriceKind kind, int amount);
    /// Whether a building of that kind has reached the level.
    static bool CheckBulidingDepend(BuildingKind kind, int level);
    /// Whether the bag, and the warehouse, is full.
    static bool CheckBagPropsPack();
    static bool CheckCropsBagPropsPack();

protected:
    /// Adds an id. Without a handler its messages are received and passed over.
    void AddMsg(int id, MessageHandler handler = {}) { handlers_[id] = std::move(handler); }
    /// Subscribes every id that has been added.
    void InitMsgFun(const MessageHandler& receiver);

    /// Adds the ids of the records that the member functions take.
    void addRecords(auto* self, auto... methods) {
        for (const RecordHandler& each : {RecordHandler(self, methods)...}) AddMsg(each.id, each.handler);
    }
    /// Adds them, then subscribes all ids to DealMsg().
    void subscribe(auto* self, auto... methods) {
        addRecords(self, methods...);
        InitMsgFun({this, &CModuleBase::DealMsg});
    }

private:
    std::map<int, MessageHandler> handlers_;
};
