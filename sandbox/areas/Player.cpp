/*
 * Keeps the player's role, stocks, timed effects and sign-in awards, and answers the requests that
 * change them. Spending goes through pay(), which either takes the full price or changes nothing,
 * so handlers call it as their last check and then hand out what was bought. Neither pay() nor
 * extend() tells the client; that is left to the caller. Times are in seconds on the clock of
 * World::now().
 */
#include <chrono>

#include "Ctrl/Arithmetic.h"
#include "SourceCtrl/SourceCtrl.h"
#include "sandbox/World.h"

namespace sandbox {

namespace {

constexpr int kHour = 3600, kDay = 24 * kHour;
constexpr int kRenamePrice = 100;
constexpr int kPricePerMillionUnits = 83;
constexpr int kTutorialOver = 6;

}  // namespace

Player::Player(World& owner) : Area(owner) {
    answer(&Player::rename, &Player::listTimeQueues, &Player::saveTutorialStep, &Player::saveRating,
           &Player::noteBinding, &Player::listPortraits, &Player::setPortrait, &Player::describeSignIn, &Player::signIn,
           &Player::buyResources);
}

void Player::populate(Profile profile) {
    role = {.homeGalaxyId = kHomeGalaxy,
            .corpsId = MSG_ROLE_INFO::kNoCorps,
            .bagCapacity = 60,
            .cardPrice0 = 100,
            .cardPrice1 = 300,
            .cardPrice2 = 800,
            .mergeFee = 2000,
            .drawPrice = 5,
            .chipPrices = {35, 100, 300, 800, 2000}};
    resources = {.he3 = 20'000,
                 .metal = 20'000,
                 .funds = 20'000,
                 .mallPoints = 50,
                 .vouchers = 50,
                 .maxActionPoints = 20,
                 .actionPoints = 20};
    // A new player stops here with the starting stocks. The assignment to resources below replaces
    // the whole record, while the role keeps the prices and capacity set above.
    if (profile == Profile::NewPlayer) return;

    role.name = "NovaWarden";
    role.badges = 140;
    role.honor = 260;
    role.tutorialStep = kTutorialOver;
    role.portraitId = 2;
    role.chips = 420;
    resources = {.he3 = 1'840'000,
                 .metal = 2'360'000,
                 .funds = 3'120'000,
                 .mallPoints = 2500,
                 .level = 17,
                 .experience = 21'400,
                 .vouchers = 800,
                 .totalHe3 = 9000,
                 .totalMetal = 11'000,
                 .totalFunds = 14'000,
                 .maxActionPoints = 60,
                 .actionPoints = 42};
    hasChosenName = true;
    signInDays = 2;
    portraits = {8};
    extend(enPlayerTimeQueueType::MetalBoost, 9 * kHour);
}

// The client counts the queues of an effect for as long as it is listed.
void Player::tick() {
    // An effect is over in the very second of its end, matching the strict comparison in has().
    // The list is sent only when something was removed, not on every tick.
    if (std::erase_if(effectEnds_, [](const auto& each) { return each.second <= World::now(); })) sendTimeQueues();
}

void Player::sendRole() {
    using namespace std::chrono;
    // The clock is split into whole days since 1970 and the rest: 90'000 seconds is day 1, so 2
    // January 1970, and 3600 seconds past midnight.
    const year_month_day today{sys_days(days(World::now() / kDay))};
    role.year = static_cast<int16_t>(int{today.year()});
    role.month = static_cast<uint8_t>(unsigned{today.month()});
    role.day = static_cast<uint8_t>(unsigned{today.day()});
    role.secondsSinceMidnight = static_cast<int>(World::now() % kDay);
    world.send(role);
}

void Player::sendResources() { world.send(resources); }

void Player::sendNameFlag() { world.send(MSG_RESP_MODIFY_NAME_FLAG{.hasChosenName = hasChosenName}); }

void Player::sendDailyState() {
    world.send(MSG_RESP_LOTTERYSTATUS{.drawsUsed = role.drawsUsed});
    world.send(MSG_RESP_START_RATING{.ratingState = ratingState});
    world.send(signInInfo());
}

void Player::sendTimeQueues() {
    std::vector<MSG_RESP_TIMEQUEUE_TEMP> running;
    for (const auto& [effect, end] : effectEnds_) {
        // An effect may have ended since the last tick and still be in the map, so it is checked
        // again here. This also keeps the remaining time above zero.
        if (has(effect)) running.push_back({effect, saturated(end - World::now())});
    }
    world.send(MSG_RESP_TIMEQUEUE{}, running);
}

bool Player::pay(Resource resource, int64_t price) {
    if (stockOf(resources, resource) < price) return false;
    reduceStock(resources, resource, price);
    return true;
}

void Player::extend(enPlayerTimeQueueType effect, int seconds) {
    // A running effect is extended from its end, an ended or new one from now. At time 1000,
    // adding 300 seconds to an effect that ends at 1600 gives 1900, but to one that ended at 900
    // gives 1300. A new effect starts as 0 in the map, so the later time is now.
    effectEnds_[effect] = std::max(effectEnds_[effect], World::now()) + seconds;
}

bool Player::has(enPlayerTimeQueueType effect) const {
    return effectEnds_.contains(effect) && effectEnds_.at(effect) > World::now();
}

// An empty name is turned down before pay() is reached, so it costs nothing. The result is 0 on
// success, and the stocks are sent afterwards because the price may have lowered them.
void Player::rename(const MSG_REQUEST_UPDATEPLAYERNAME& request) {
    // The first name is free.
    const bool accepted = !request.name.view().empty() && pay(Resource::MallPoints, hasChosenName ? kRenamePrice : 0);
    world.send(MSG_RESP_UPDATEPLAYERNAME{.result = !accepted, .name = request.name});
    if (!accepted) return;
    role.name = request.name;
    hasChosenName = true;
    sendResources();
}

void Player::saveRating(const MSG_REQUEST_START_RATING& request) {
    ratingState = static_cast<int>(request.answer);
    world.send(MSG_RESP_START_RATING{.ratingState = ratingState});
}

void Player::listPortraits(const MSG_REQUEST_ACTIVATE_HEADPORTRAIT&) {
    world.send(MSG_RESP_ACTIVATE_HEADPORTRAIT{}, std::vector(portraits.begin(), portraits.end()));
}

void Player::setPortrait(const MSG_REQUEST_SET_HEADPORTRAIT& request) {
    const int id = request.portraitId;
    const PropertyMap& row = tables().FindPropertyMap(Table::HeadPortrait, id);
    // A portrait bought earlier costs nothing to choose again. An unknown id is refused before the
    // payment, and one that is free in the table is not added to the bought ones.
    const int price = portraits.contains(id) ? 0 : row.integer("Credit");
    if (row.empty() || !pay(Resource::MallPoints, price)) return world.send(MSG_RESP_SET_HEADPORTRAIT{.result = 1});
    if (price > 0) portraits.insert(id);
    role.portraitId = static_cast<uint8_t>(id);
    world.send(MSG_RESP_SET_HEADPORTRAIT{.portraitId = id, .price = price});
}

// Awards repeat once the table is used up. With 7 rows and 9 awards taken, award 2 is due and 1
// was the last; once signed in, with 10 taken, nothing is due and the last is 9 % 7 = 2. At the
// start of a round the last is -1. The minimum of 1 avoids a division by zero when the table is
// empty.
MSG_RESP_SIGNIN_INFO Player::signInInfo() const {
    const int days = std::max(tables().GetChildCount(Table::SignInAward), 1);
    const int next = signInDays % days;
    if (isSignInDue) return {.dueAwardId = next, .lastAwardId = next - 1};
    return {.dueAwardId = -1, .lastAwardId = (signInDays - 1) % days};
}

void Player::describeSignIn(const MSG_REQUEST_SIGNIN_INFO&) { world.send(signInInfo()); }

void Player::signIn(const MSG_REQUEST_SIGNIN&) {
    if (!isSignInDue) return world.send(MSG_RESP_SIGNIN{.result = MSG_RESP_SIGNIN::kRefused, .itemId = kNoItem});
    // This must be read before the flag and the counter change below, as both decide which award
    // is due.
    const int day = signInInfo().dueAwardId;
    const PropertyMap& row = tables().FindPropertyMap(Table::SignInAward, day);
    const MSG_RESP_SIGNIN award{.awardId = day,
                                .mallPoints = row.integer("credit"),
                                .vouchers = row.integer("coins"),
                                .itemId = row.integer("AwardItem"),
                                .bound = 1,
                                .itemCount = row.integer("ItemNum")};
    addStock(resources, Resource::MallPoints, award.mallPoints);
    addStock(resources, Resource::Vouchers, award.vouchers);
    world.items.give(award.itemId, award.itemCount, true);
    isSignInDue = false;
    ++signInDays;
    world.send(award);
}

void Player::buyResources(const MSG_REQUEST_BUY_RESOURCE& request) {
    const int64_t units = int64_t{request.he3} + request.metal + request.funds;
    // Rounds up, so a small purchase still costs a point: 1'500'000 units come to 124.5 and cost
    // 125. The sum above is made in 64 bits so that three large amounts cannot overflow it.
    const int price = saturated((units * kPricePerMillionUnits + 999'999) / 1'000'000);
    if (units <= 0 || !pay(Resource::MallPoints, price)) return world.send(MSG_RESP_BUY_RESOURCE{.result = 1});
    addStock(resources, Resource::He3, request.he3);
    addStock(resources, Resource::Metal, request.metal);
    addStock(resources, Resource::Funds, request.funds);
    // The answer carries only the price; the goods arrive with the new totals.
    world.send(MSG_RESP_BUY_RESOURCE{.price = price});
    sendResources();
}

}  // namespace sandbox
