/*
 * Turns plain arguments into the corps requests and queues the three that also change what the
 * client has cached. Each CorpsBuilders method fills the fields of one message type by name, hands
 * them to stamp and returns the buffer, without checking an argument or touching the corps cache
 * itself. The three CorpsRequests functions at the end update the cache behind
 * GetConsortiaInfoCtrl first and then pass the matching builder's buffer to queueRequest. Calling
 * one of those three builders directly therefore gives a buffer but leaves the cache as it was.
 */
#include "Net/Requests/CorpsRequests.h"

#include "Ctrl/PlayerInfoCtrl.h"

// A braced list has no type of its own, so the message has to be named in the angle brackets. The
// designators must follow the order in which the message declares its fields.
RequestBuffer CorpsBuilders::get_MSG_REQUEST_CONSORTIAINFO(int corpsId) {
    return stamp<MSG_REQUEST_CONSORTIAINFO>({.corpsId = corpsId});
}

RequestBuffer CorpsBuilders::get_MSG_REQUEST_CONSORTIAPROCLAIM(int corpsId) {
    return stamp<MSG_REQUEST_CONSORTIAPROCLAIM>({.corpsId = corpsId});
}

// Both texts arrive as views, so the characters behind them must stay alive until the call
// returns.
RequestBuffer CorpsBuilders::get_MSG_REQUEST_CREATECONSORTIA(std::string_view name, std::string_view description,
                                                             uint8_t flag) {
    return stamp<MSG_REQUEST_CREATECONSORTIA>({.name = name, .description = description, .flag = flag});
}

RequestBuffer CorpsBuilders::get_MSG_REQUEST_CONSORTIAMYSELF() { return stamp<MSG_REQUEST_CONSORTIAMYSELF>(); }

RequestBuffer CorpsBuilders::get_MSG_REQUEST_EDITCONSORTIA(std::string_view notice, std::string_view proclamation,
                                                           uint8_t flag) {
    return stamp<MSG_REQUEST_EDITCONSORTIA>({.notice = notice, .proclamation = proclamation, .flag = flag});
}

// The amount goes out as given: zero or a negative number is not rejected here.
RequestBuffer CorpsBuilders::get_MSG_REQUEST_CONSORTIATHROWVALUE(int amount, Donation kind) {
    return stamp<MSG_REQUEST_CONSORTIATHROWVALUE>({.amount = amount, .kind = kind});
}

RequestBuffer CorpsBuilders::get_MSG_REQUEST_CONSORTIADELMEMBER(int playerId) {
    return stamp<MSG_REQUEST_CONSORTIADELMEMBER>({.playerId = playerId});
}

RequestBuffer CorpsBuilders::get_MSG_REQUEST_JOINCONSORTIA(int corpsId) {
    return stamp<MSG_REQUEST_JOINCONSORTIA>({.corpsId = corpsId});
}

// An int passed for job or dismissed is cut to eight bits on the way in, so 256 would arrive as 0.
RequestBuffer CorpsBuilders::get_MSG_REQUEST_CONSORTIASETOFFICIAL(int playerId, uint8_t job, uint8_t dismissed) {
    return stamp<MSG_REQUEST_CONSORTIASETOFFICIAL>({.playerId = playerId, .job = job, .dismissed = dismissed});
}

RequestBuffer CorpsBuilders::get_MSG_REQUEST_CONSORTIAGIVEN(int playerId) {
    return stamp<MSG_REQUEST_CONSORTIAGIVEN>({.playerId = playerId});
}

RequestBuffer CorpsBuilders::get_MSG_REQUEST_CONSORTIAAUTHUSER(int page) {
    return stamp<MSG_REQUEST_CONSORTIAAUTHUSER>({.page = page});
}

RequestBuffer CorpsBuilders::get_MSG_REQUEST_DEALCONSORTIAAUTHUSER(int playerId, int accepted) {
    return stamp<MSG_REQUEST_DEALCONSORTIAAUTHUSER>({.playerId = playerId, .accepted = accepted});
}

RequestBuffer CorpsBuilders::get_MSG_REQUEST_CONSORTIATHROWRANK(int page, int fresh) {
    return stamp<MSG_REQUEST_CONSORTIATHROWRANK>({.page = page, .fresh = fresh});
}

RequestBuffer CorpsBuilders::get_MSG_REQUEST_CONSORTIAFIELD() { return stamp<MSG_REQUEST_CONSORTIAFIELD>(); }

RequestBuffer CorpsBuilders::get_MSG_REQUEST_CONSORTIAUPGRADE(CorpsFacility facility) {
    return stamp<MSG_REQUEST_CONSORTIAUPGRADE>({.facility = facility});
}

RequestBuffer CorpsBuilders::get_MSG_REQUEST_CONSORTIARANK(int page) {
    return stamp<MSG_REQUEST_CONSORTIARANK>({.page = page});
}

RequestBuffer CorpsBuilders::get_MSG_REQUEST_CONSORTIAATTACKINFO(int page) {
    return stamp<MSG_REQUEST_CONSORTIAATTACKINFO>({.page = page});
}

// The names are taken by reference and read during the call, so a caller may build them as a
// temporary in the argument list.
RequestBuffer CorpsBuilders::get_MSG_REQUEST_CONSORTIAUPDATEJOBNAME(const ConsortiaJobName& jobNames) {
    return stamp<MSG_REQUEST_CONSORTIAUPDATEJOBNAME>({.jobNames = jobNames});
}

RequestBuffer CorpsBuilders::get_MSG_REQUEST_CONSORTIAUPDATAVALUE(int mergingBonus, int shopBonus) {
    return stamp<MSG_REQUEST_CONSORTIAUPDATAVALUE>({.mergingBonus = mergingBonus, .shopBonus = shopBonus});
}

RequestBuffer CorpsBuilders::get_MSG_REQUEST_CONSORTIABUYGOODS(int goodsId, int pieces) {
    return stamp<MSG_REQUEST_CONSORTIABUYGOODS>({.goodsId = goodsId, .pieces = pieces});
}

RequestBuffer CorpsBuilders::get_MSG_REQUEST_CONSORTIAUPGRADECANCEL(CorpsFacility facility) {
    return stamp<MSG_REQUEST_CONSORTIAUPGRADECANCEL>({.facility = facility});
}

RequestBuffer CorpsBuilders::get_MSG_REQUEST_CONSORTIAEVENT(int page, int category) {
    return stamp<MSG_REQUEST_CONSORTIAEVENT>({.page = page, .category = category});
}

RequestBuffer CorpsBuilders::get_MSG_REQUEST_INSERTFLAGCONSORTIAIMEMBER(int corpsId, int page) {
    return stamp<MSG_REQUEST_INSERTFLAGCONSORTIAIMEMBER>({.corpsId = corpsId, .page = page});
}

RequestBuffer CorpsBuilders::get_MSG_REQUEST_CONSORTIAPIRATE(int defenderId, int pirateLevel) {
    return stamp<MSG_REQUEST_CONSORTIAPIRATE>({.defenderId = defenderId, .pirateLevel = pirateLevel});
}

RequestBuffer CorpsBuilders::get_MSG_REQUEST_CONSORTIAPIRATECHOOSE(int defenderId) {
    return stamp<MSG_REQUEST_CONSORTIAPIRATECHOOSE>({.defenderId = defenderId});
}

RequestBuffer CorpsBuilders::get_MSG_REQUEST_CONSORTIAATTACK_NOTICE() {
    return stamp<MSG_REQUEST_CONSORTIAATTACK_NOTICE>();
}

// The cache is emptied before the request is queued, so code that reads it in between finds it
// cleared. The CorpsBuilders qualifier is needed, because the bare name would mean this function.
void CorpsRequests::get_MSG_REQUEST_CONSORTIAMYSELF() {
    playerState().GetConsortiaInfoCtrl().ClearCache();
    queueRequest(CorpsBuilders::get_MSG_REQUEST_CONSORTIAMYSELF());
}

// The same playerId goes to DealMember and into the request, so the cache and the server are told
// about the same member.
void CorpsRequests::get_MSG_REQUEST_CONSORTIADELMEMBER(int playerId) {
    playerState().GetConsortiaInfoCtrl().DealMember(playerId);
    queueRequest(CorpsBuilders::get_MSG_REQUEST_CONSORTIADELMEMBER(playerId));
}

// The applicant leaves the cached list whatever accepted holds; the value matters only to the
// request.
void CorpsRequests::get_MSG_REQUEST_DEALCONSORTIAAUTHUSER(int playerId, int accepted) {
    playerState().GetConsortiaInfoCtrl().RemoveAuthUser(playerId);
    queueRequest(CorpsBuilders::get_MSG_REQUEST_DEALCONSORTIAAUTHUSER(playerId, accepted));
}
