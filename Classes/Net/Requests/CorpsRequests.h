/*
 * Declares the corps requests in two layers that share their names. CorpsBuilders turns arguments
 * into a RequestBuffer and queues nothing; CorpsRequests offers an operation for each builder.
 * Where building and queueing is all there is to do, the operation is a Queued constant that
 * carries the builder as its template argument. The three requests that also change the client's
 * cached corps data are ordinary functions instead, and their builders have no Queued constant. A
 * new request needs its builder declared first, since the constants below name the builders.
 */
#pragma once

#include "Net/Records/Corps.h"
#include "Net/Requests/Request.h"

/// SendMsg's builders for the corps.
struct CorpsBuilders {
    static RequestBuffer get_MSG_REQUEST_CONSORTIAINFO(int corpsId);
    static RequestBuffer get_MSG_REQUEST_CONSORTIAPROCLAIM(int corpsId);
    // Name comes before description, and both have the same type, so swapped arguments would still
    // compile.
    static RequestBuffer get_MSG_REQUEST_CREATECONSORTIA(std::string_view name, std::string_view description,
                                                         uint8_t flag);
    // Only builds the buffer; the operation of the same name in CorpsRequests is the one that also
    // clears the cache.
    static RequestBuffer get_MSG_REQUEST_CONSORTIAMYSELF();
    // The notice comes first and the proclamation second; the compiler cannot tell the two apart.
    static RequestBuffer get_MSG_REQUEST_EDITCONSORTIA(std::string_view notice, std::string_view proclamation,
                                                       uint8_t flag);
    static RequestBuffer get_MSG_REQUEST_CONSORTIATHROWVALUE(int amount, Donation kind);
    static RequestBuffer get_MSG_REQUEST_CONSORTIADELMEMBER(int playerId);
    static RequestBuffer get_MSG_REQUEST_JOINCONSORTIA(int corpsId);
    // The last two parameters are both uint8_t, so the order job, dismissed has to be kept by the
    // caller.
    static RequestBuffer get_MSG_REQUEST_CONSORTIASETOFFICIAL(int playerId, uint8_t job, uint8_t dismissed);
    static RequestBuffer get_MSG_REQUEST_CONSORTIAGIVEN(int playerId);
    static RequestBuffer get_MSG_REQUEST_CONSORTIAAUTHUSER(int page);
    // Accepted is an int and not a bool, and it reaches the message unchanged.
    static RequestBuffer get_MSG_REQUEST_DEALCONSORTIAAUTHUSER(int playerId, int accepted);
    static RequestBuffer get_MSG_REQUEST_CONSORTIATHROWRANK(int page, int fresh);
    static RequestBuffer get_MSG_REQUEST_CONSORTIAFIELD();
    static RequestBuffer get_MSG_REQUEST_CONSORTIAUPGRADE(CorpsFacility facility);
    static RequestBuffer get_MSG_REQUEST_CONSORTIARANK(int page);
    static RequestBuffer get_MSG_REQUEST_CONSORTIAATTACKINFO(int page);
    static RequestBuffer get_MSG_REQUEST_CONSORTIAUPDATEJOBNAME(const ConsortiaJobName& jobNames);
    // Merging bonus first, shop bonus second: both are plain ints, and both are sent in each
    // request, so a caller that changes one must still supply the other.
    static RequestBuffer get_MSG_REQUEST_CONSORTIAUPDATAVALUE(int mergingBonus, int shopBonus);
    static RequestBuffer get_MSG_REQUEST_CONSORTIABUYGOODS(int goodsId, int pieces);
    static RequestBuffer get_MSG_REQUEST_CONSORTIAUPGRADECANCEL(CorpsFacility facility);
    static RequestBuffer get_MSG_REQUEST_CONSORTIAEVENT(int page, int category);
    // Here the page comes last, after the corps id, while get_MSG_REQUEST_CONSORTIAEVENT takes its
    // page first.
    static RequestBuffer get_MSG_REQUEST_INSERTFLAGCONSORTIAIMEMBER(int corpsId, int page);
    static RequestBuffer get_MSG_REQUEST_CONSORTIAPIRATE(int defenderId, int pirateLevel);
    static RequestBuffer get_MSG_REQUEST_CONSORTIAPIRATECHOOSE(int defenderId);
    static RequestBuffer get_MSG_REQUEST_CONSORTIAATTACK_NOTICE();
};

/// NetCtrl's operations that send them.
struct CorpsRequests {
    // A constant object and not a function: the builder is fixed at compile time as a template
    // argument. Static constexpr members are implicitly inline, so none of these needs a
    // definition in the source file. Because the template argument must name one function, giving
    // a builder an overload would make its line here ambiguous.
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_CONSORTIAINFO> get_MSG_REQUEST_CONSORTIAINFO{};
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_CONSORTIAPROCLAIM> get_MSG_REQUEST_CONSORTIAPROCLAIM{};
    // Default arguments are not part of a function's type, so one added to a builder would not
    // carry over to the constant that wraps it.
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_CREATECONSORTIA> get_MSG_REQUEST_CREATECONSORTIA{};
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_EDITCONSORTIA> get_MSG_REQUEST_EDITCONSORTIA{};
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_CONSORTIATHROWVALUE> get_MSG_REQUEST_CONSORTIATHROWVALUE{};
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_JOINCONSORTIA> get_MSG_REQUEST_JOINCONSORTIA{};
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_CONSORTIASETOFFICIAL> get_MSG_REQUEST_CONSORTIASETOFFICIAL{};
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_CONSORTIAGIVEN> get_MSG_REQUEST_CONSORTIAGIVEN{};
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_CONSORTIAAUTHUSER> get_MSG_REQUEST_CONSORTIAAUTHUSER{};
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_CONSORTIATHROWRANK> get_MSG_REQUEST_CONSORTIATHROWRANK{};
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_CONSORTIAFIELD> get_MSG_REQUEST_CONSORTIAFIELD{};
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_CONSORTIAUPGRADE> get_MSG_REQUEST_CONSORTIAUPGRADE{};
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_CONSORTIARANK> get_MSG_REQUEST_CONSORTIARANK{};
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_CONSORTIAATTACKINFO> get_MSG_REQUEST_CONSORTIAATTACKINFO{};
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_CONSORTIAUPDATEJOBNAME>
        get_MSG_REQUEST_CONSORTIAUPDATEJOBNAME{};
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_CONSORTIAUPDATAVALUE> get_MSG_REQUEST_CONSORTIAUPDATAVALUE{};
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_CONSORTIABUYGOODS> get_MSG_REQUEST_CONSORTIABUYGOODS{};
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_CONSORTIAUPGRADECANCEL>
        get_MSG_REQUEST_CONSORTIAUPGRADECANCEL{};
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_CONSORTIAEVENT> get_MSG_REQUEST_CONSORTIAEVENT{};
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_INSERTFLAGCONSORTIAIMEMBER>
        get_MSG_REQUEST_INSERTFLAGCONSORTIAIMEMBER{};
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_CONSORTIAPIRATE> get_MSG_REQUEST_CONSORTIAPIRATE{};
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_CONSORTIAPIRATECHOOSE>
        get_MSG_REQUEST_CONSORTIAPIRATECHOOSE{};
    static constexpr Queued<CorpsBuilders::get_MSG_REQUEST_CONSORTIAATTACK_NOTICE>
        get_MSG_REQUEST_CONSORTIAATTACK_NOTICE{};

    /// These first drop from the cache what they make stale, whatever the server will answer.
    static void get_MSG_REQUEST_CONSORTIAMYSELF();
    // Calls DealMember on the cached corps data before queueing, which is why no Queued constant
    // stands in for it.
    static void get_MSG_REQUEST_CONSORTIADELMEMBER(int playerId);
    // Removes the applicant from the cache for an acceptance and a refusal alike.
    static void get_MSG_REQUEST_DEALCONSORTIAAUTHUSER(int playerId, int accepted);
};
