/*
 * Keeps the player's commanders in one map by id and answers requests to recruit, dismiss and
 * inspect them. Recruiting either adds a common commander through enlist or, for a card draw,
 * hands out a card item and leaves the map alone. Ids come from a counter that only rises, so a
 * dismissed commander's id is not given out again. A fleet id in a record marks its commander as
 * posted, which bars dismissal. The free recruit is held as an absolute time and sent to the
 * client as seconds left.
 */
#include "SourceCtrl/SourceCtrl.h"
#include "sandbox/World.h"

namespace sandbox {

namespace {

constexpr int kSkillRows = 0;
constexpr int kLevelRows = 1;
// Item ids of neighbouring cards lie this far apart, so card 17 has item id 153.
constexpr int kIdsPerCard = 9;
constexpr int kCardsOnOffer = 50;

MSG_RESP_COMMANDERBASEINFO_TEMP summaryOf(const MSG_RESP_COMMANDERINFO& commander) {
    return {.commanderId = commander.commanderId,
            .fleetId = commander.fleetId,
            .state = commander.state,
            .skillId = commander.skillId,
            .level = commander.level,
            .kind = commander.kind,
            .cardLevel = static_cast<int8_t>(commander.cardLevel)};
}

}  // namespace

Commanders::Commanders(World& owner) : Area(owner) {
    answer(&Commanders::recruit, &Commanders::dismiss, &Commanders::describe, &Commanders::describeAttributes);
}

void Commanders::populate(Profile profile) {
    if (profile == Profile::NewPlayer) return;
    const struct {
        int8_t skillId, level;
        int16_t cardLevel;
        CommanderState state = kCommanderReady;
    } veterans[] = {{60, 24, 3},
                    {41, 18, 2},
                    {25, 15, 1},
                    {3, 11, 4},
                    {30, 7, 0},
                    {8, 9, 1, kCommanderWounded},
                    {14, 5, 0, kCommanderDead}};
    // Ids follow the order of the array from 1. The starting fleets take commanders 1, 2 and 3, so
    // the wounded and the dead stand at the end.
    for (const auto& veteran : veterans) {
        MSG_RESP_COMMANDERINFO& commander = enlist(veteran.skillId, false);
        const PropertyMap& level = tables().FindPropertyMap(Table::Commander, kLevelRows, veteran.level);
        commander.level = veteran.level;
        commander.cardLevel = veteran.cardLevel;
        commander.experience = level.integer("Exp") / 3;
        commander.openGemSlots = level.integer("Gem");
        commander.state = veteran.state;
        if (veteran.state == kCommanderWounded) commander.woundedSeconds = 3600;
    }
    enlist(1, true);
    // A quarter of 10800 seconds puts the first free recruit 45 minutes away. A new player returns
    // before this line, keeps the time at 0 and can recruit at once.
    nextFreeRecruitAt_ = World::now() + kRecruitSeconds / 4;
}

void Commanders::sendStartUp() {
    std::vector<MSG_RESP_COMMANDERBASEINFO_TEMP> summaries;
    for (const auto& [id, commander] : all) summaries.push_back(summaryOf(commander));
    world.send(MSG_RESP_COMMANDERBASEINFO{.nextRecruitSeconds = recruitWait()}, summaries);
}

MSG_RESP_COMMANDERINFO& Commanders::enlist(int skillId, bool common) {
    const PropertyMap& row = tables().FindPropertyMap(Table::Commander, kSkillRows, skillId);
    const int id = nextId_++;
    // References into a std::map survive later insertions, so a caller may go on filling in the
    // record it gets back.
    MSG_RESP_COMMANDERINFO& commander =
        all[id] = {.commanderId = id,
                   .fleetId = kNoFleet,
                   .attributes = {row.real("Aim"), row.real("Blench"), row.real("Priority"), row.real("Electron")},
                   .skillId = static_cast<int16_t>(skillId),
                   .kind = static_cast<int8_t>(common ? kCommonCommander : row.integer("Type")),
                   .openGemSlots = 1};
    std::fill_n(commander.gems, kGemSlots, -1);
    return commander;
}

MSG_RESP_COMMANDERINFO* Commanders::find(int commanderId) {
    const auto found = all.find(commanderId);
    return found == all.end() ? nullptr : &found->second;
}

int Commanders::recruitWait() const {
    // A time already past gives 0, which recruit takes to mean that the free one is due.
    return static_cast<int>(std::max<int64_t>(nextFreeRecruitAt_ - World::now(), 0));
}

void Commanders::recruit(const MSG_REQUEST_CREATECOMMANDER& request) {
    const int capacity = tables().FindPropertyMap(Table::Levels, world.player.resources.level).integer("commandernum");
    const bool free = request.kind == RecruitKind::Free;
    const bool drawn = request.kind == RecruitKind::CardDraw;
    // A draw yields an item and no commander, so it is allowed even when the player's level leaves
    // no room for another.
    const bool allowed = (drawn || std::ssize(all) < capacity) && (!free || recruitWait() == 0);

    MSG_RESP_CREATECOMMANDER reply{.commander = {.commanderId = -1}};
    // The payment is tried last, so a recruit that is not allowed never reaches it. A refusal
    // still gets the reply below, with commander id -1.
    if (!allowed || !world.player.pay(Resource::MallPoints, recruitPrice(request.kind))) {
        world.player.sendResources();  // the client has charged itself already
    } else if (drawn) {
        return drawCard();
    } else {
        // The skill comes from the id about to be given: id 9 gets skill 9, and id 50 wraps round
        // to skill 0.
        reply.commander = summaryOf(enlist(nextId_ % kCardsOnOffer, true));
        if (free) nextFreeRecruitAt_ = World::now() + kRecruitSeconds;
    }
    reply.nextRecruitSeconds = recruitWait();
    world.send(reply);
}

void Commanders::drawCard() {
    // A stride that visits every card, so that draws vary and yet repeat from run to run.
    const auto nextCard = [this] { return ++cardsDrawn_ * 17 % kCardsOnOffer * kIdsPerCard; };
    // Braced initialisers run in order, so the first draw uses counts 1, 2 and 3 and gets ids 153,
    // 306 and 9. The stride must share no factor with kCardsOnOffer, or some cards would never
    // come up.
    const MSG_RESP_COMMANDERCARD draw{.cardId = nextCard(),
                                      .accountId = world.accountId,
                                      .playerName = world.player.role.name,
                                      .secondCardId = nextCard(),
                                      .thirdCardId = nextCard(),
                                      .playerId = Player::kId};
    // Only the first card becomes an item; the other two are merely named in the message.
    world.items.give(draw.cardId, 1, false);
    world.send(draw);
}

void Commanders::dismiss(const MSG_REQUEST_DELETECOMMANDER& request) {
    const MSG_RESP_COMMANDERINFO* commander = find(request.commanderId);
    // Erasing a posted commander would leave the fleet with an id that find no longer knows.
    if (!commander || commander->fleetId != kNoFleet) return;
    all.erase(int{request.commanderId});
    world.send(MSG_RESP_DELETECOMMANDER{.commanderId = request.commanderId});
}

void Commanders::describe(const MSG_REQUEST_COMMANDERINFO& request) {
    const MSG_RESP_COMMANDERINFO* commander = find(request.commanderId);
    if (!commander) return;
    // The states are added to a copy, so the stored record does not collect them.
    MSG_RESP_COMMANDERINFO reply = *commander;
    for (const auto& [id, each] : all) {
        if (reply.stateCount < std::ssize(reply.states)) reply.states[reply.stateCount++] = {id, each.state};
    }
    world.send(reply);
}

void Commanders::describeAttributes(const MSG_REQUEST_COMMANDERSTONEINFO& request) {
    const MSG_RESP_COMMANDERINFO* commander = find(request.commanderId);
    if (!commander) return;
    MSG_RESP_COMMANDERSTONEINFO reply{.cardLevel = commander->cardLevel, .attributes = commander->attributes};
    // Skill 3 gives indexes 3, 1 and 4 for the first three gifts, which are C, A and D.
    for (int i = 0; i < std::ssize(reply.giftGrades); ++i)
        reply.giftGrades[i] = "SABCD"[(commander->skillId + i * 3) % 5];
    std::fill_n(reply.growth, std::size(reply.growth), 10 * commander->kind + 5 * commander->cardLevel);
    world.send(reply);
}

}  // namespace sandbox
