/*
 * Builds the requests on ship designs, ship building and blueprints, and keeps the local ship data
 * in step for two of them. get_MSG_REQUEST_DESTROYSHIP() changes that data while it builds, and
 * the operation that deletes a design does so just before it queues. The remaining builders only
 * fill a record and stamp it.
 */
#include "Net/Requests/ShipRequests.h"

#include "Ctrl/PlayerInfoCtrl.h"

RequestBuffer ShipBuilders::get_MSG_REQUEST_CREATESHIPMODEL(std::string_view name, int hullId,
                                                            std::span<const int> partIds) {
    MSG_REQUEST_CREATESHIPMODEL request{.name = NameText::unterminated(name), .hullId = static_cast<int16_t>(hullId)};
    // The size is limited before it is narrowed, as 65537 cast straight to int16_t would become 1.
    // Parts past kMaxDesignParts are left out without notice, and the count sent matches the ids
    // that are copied.
    request.partCount = static_cast<int16_t>(std::min<size_t>(partIds.size(), kMaxDesignParts));
    // partCount exceeds neither the span's size nor kMaxDesignParts, so this one bound serves both
    // arrays.
    for (int i = 0; i < request.partCount; ++i) request.partIds[i] = static_cast<int16_t>(partIds[i]);
    return stamp(request);
}

RequestBuffer ShipBuilders::get_MSG_REQUEST_SHIPMODELINFO(int designId) {
    return stamp<MSG_REQUEST_SHIPMODELINFO>({.designId = designId});
}

RequestBuffer ShipBuilders::get_MSG_REQUEST_DELETESHIPMODEL(int designId) {
    return stamp<MSG_REQUEST_DELETESHIPMODEL>({.designId = designId});
}

RequestBuffer ShipBuilders::get_MSG_REQUEST_CREATESHIP(int designId, int ships, int option) {
    return stamp<MSG_REQUEST_CREATESHIP>({.designId = designId, .ships = ships, .option = option});
}

RequestBuffer ShipBuilders::get_MSG_REQUEST_CANCELSHIP(int queueIndex) {
    return stamp<MSG_REQUEST_CANCELSHIP>({.queueIndex = queueIndex});
}

RequestBuffer ShipBuilders::get_MSG_REQUEST_CREATESHIPINFO() { return stamp<MSG_REQUEST_CREATESHIPINFO>(); }

// This record takes the payment as a byte, hence the cast, while get_MSG_REQUEST_SPEEDSHIP() hands
// the enum to its record as it is.
RequestBuffer ShipBuilders::get_MSG_REQUEST_SPEEDSHIPBODYUPGRADE(int blueprintId, int speedUpKind, BlueprintKind kind,
                                                                 Payment payment) {
    return stamp<MSG_REQUEST_SPEEDSHIPBODYUPGRADE>({.blueprintId = blueprintId,
                                                    .speedUpKind = speedUpKind,
                                                    .kind = kind,
                                                    .payment = static_cast<uint8_t>(payment)});
}

RequestBuffer ShipBuilders::get_MSG_REQUEST_SHIPBODYUPGRADE(int blueprintId, BlueprintKind kind,
                                                            BlueprintAction action) {
    return stamp<MSG_REQUEST_SHIPBODYUPGRADE>({.blueprintId = blueprintId, .kind = kind, .action = action});
}

// Building has a side effect: the ships leave the local count at once, so call this once per
// message that is really sent. An empty list deducts nothing but still gives a request.
RequestBuffer ShipBuilders::get_MSG_REQUEST_DESTROYSHIP(std::span<const MSG_SHIPTEAM_NUM> ships) {
    MSG_REQUEST_DESTROYSHIP request{};
    for (const MSG_SHIPTEAM_NUM& entry : ships) appendEntry(request, entry);
    // The answer brings only the refund. The recycling screen never sends more than one entry.
    if (!ships.empty()) playerState().GetShipInfoCtrl().DelShipNum(ships[0].designId, ships[0].count);
    return stamp(request);
}

RequestBuffer ShipBuilders::get_MSG_REQUEST_SPEEDSHIP(int queueIndex, Payment payment) {
    return stamp<MSG_REQUEST_SPEEDSHIP>({.queueIndex = queueIndex, .payment = payment});
}

RequestBuffer ShipBuilders::get_MSG_REQUEST_SHIPBODYUPGRADEINFO() { return stamp<MSG_REQUEST_SHIPBODYUPGRADEINFO>(); }

RequestBuffer ShipBuilders::get_MSG_REQUEST_ADDSHIPMODELDEL(int value) {
    return stamp<MSG_REQUEST_ADDSHIPMODELDEL>({.value = value});
}

RequestBuffer ShipBuilders::get_MSG_REQUEST_UNIONFLAGSHIP(int value) {
    return stamp<MSG_REQUEST_UNIONFLAGSHIP>({.value = value});
}

RequestBuffer ShipBuilders::get_MSG_REQUEST_UPGRADEFLAGSHIP(int value) {
    return stamp<MSG_REQUEST_UPGRADEFLAGSHIP>({.value = value});
}

// Only this operation touches the local designs; a caller that uses the builder of the same name
// has to do that itself.
void ShipRequests::get_MSG_REQUEST_DELETESHIPMODEL(int designId) {
    playerState().GetShipInfoCtrl().DelShipModel(designId);
    queueRequest(ShipBuilders::get_MSG_REQUEST_DELETESHIPMODEL(designId));
}
