/*
 * Answers the client's requests about profiles, friends, mail and chat, using the player's
 * neighbours and two stores, the friend ids and the mailbox. Handlers look a player or a mail up,
 * then send a record or change a store; friends and mails are listed one page at a time. Mail
 * enters through file, which numbers it, either directly while the area is populated or by way of
 * deliver, which also tells the client. Attachments stay in a mail until onCollect hands them to
 * the item, ship or resource stocks.
 */
#include "sandbox/World.h"

namespace sandbox {

namespace {

constexpr int kHour = 3600;

/// The templates of system mail.
constexpr int kBattleReportModule = 4, kRewardModule = 5;

// The first three are item ids. The last is a ship design id, below those that the player's own
// designs get.
constexpr int kBuilderContract = 900, kTruceAccord = 902, kMetalCrate = 912, kStarterDesign = 0;

MSG_RESP_EMAILINFO_TEMP entryOf(int id, const Mail& mail) {
    MSG_RESP_EMAILINFO_TEMP entry{};
    entry.title = mail.title;
    entry.sender = mail.sender;
    entry.sentAt = mail.sentAt;
    entry.parameter = mail.parameter;
    entry.id = id;
    entry.galaxyId = mail.galaxyId;
    entry.kind = mail.kind;
    entry.readFlag = mail.read;
    entry.module = static_cast<int8_t>(mail.module);
    entry.attachmentCount = static_cast<int>(mail.attachments.size());
    std::copy_n(mail.attachments.begin(), firstOf(entry.attachments, entry.attachmentCount).size(), entry.attachments);
    return entry;
}

// The resource number takes the place of an item id, and onCollect turns it back into a Resource.
MSG_RESP_READEMAIL_TEMP stockAttachment(Resource resource, int amount, int16_t key) {
    return {static_cast<int>(resource), amount, 0, key};
}

/// The length of a record whose list is sent only as far as it is filled.
template <HasList Record>
size_t filledLength(const Record& record) {
    return kListOffset<Record> + entriesOf(record).size_bytes();
}

}  // namespace

Social::Social(World& owner) : Area(owner) {
    answer(&Social::onChat, &Social::onAddFriend, &Social::onDeleteFriend, &Social::onFriendList,
           &Social::onFriendAnswer, &Social::onMailPage, &Social::onReadMail, &Social::onDeleteMail, &Social::onCollect,
           &Social::onSendMail, &Social::onProfile, &Social::onLookUp);
}

void Social::populate(Profile profile) {
    if (profile == Profile::NewPlayer) {
        file({.kind = MailKind::Items,
              .title = "Welcome",
              .text = "Your colony is ready. Here is a little to get it started.",
              .attachments = {{kMetalCrate, 0, 2, 0}},
              .sentAt = World::now()});
        return;
    }
    constexpr int kFriends = 7;
    for (int i = 0; i < kFriends; ++i) friends.insert(nearestNeighbour(i).playerId);
    fillMailbox();
    chatty_ = true;
}

// Files 12 letters, 4 reports and 3 mails with attachments, and dates them all at the end. The
// letters come from neighbours 0 to 11 and the reports from 12 to 15.
void Social::fillMailbox() {
    constexpr std::pair<const char*, const char*> letters[] = {
        {"Hello", "We seem to be neighbours. Shall we keep the peace?"},
        {"Pirates", "A pirate fleet passed my colony an hour ago, heading your way."},
        {"Trade", "I have more He3 than I can store. Do you have metal to spare?"},
        {"Thanks", "Your fleet came just in time. I owe you one."},
        {"Blueprints", "Where did you find that cruiser hull? I have looked everywhere."},
        {"Tonight", "We attack at nine. Bring everything that flies."},
        {"Advice", "Upgrade your storage before your mines, or the ore goes to waste."},
        {"Truce", "That raid was a mistake, and it will not happen again."},
        {"Recruiting", "Our corps has room for one more. Interested?"},
        {"Scouting", "The galaxies east of you are empty, and rich."},
        {"Rematch", "Well fought. Same time tomorrow?"},
        {"Moving", "I am moving my colony closer to yours next week."},
    };
    constexpr int kReports = 4, kReadLetters = 8;
    for (size_t i = 0; i < std::size(letters); ++i) {
        file({.sender = nearestNeighbour(i).name,
              .title = letters[i].first,
              .text = letters[i].second,
              .read = i < kReadLetters});
    }
    for (int i = 0; i < kReports; ++i) {
        const Neighbour enemy = nearestNeighbour(std::size(letters) + i);
        file({.kind = i == 0 ? MailKind::OtherReport : MailKind::Report,
              .sender = enemy.name,
              .module = kBattleReportModule,
              .parameter = i % 2,
              .galaxyId = enemy.galaxyId,
              .read = i < 2});
    }
    file({.kind = MailKind::Items,
          .attachments = {{kBuilderContract, 1, 0, 0}, {kTruceAccord, 2, 1, 1}},
          .module = kRewardModule});
    file({.kind = MailKind::Ships,
          .title = "Reinforcements",
          .text = "These ships are yours to command.",
          .attachments = {{kStarterDesign, 25, 0, 0}}});
    file({.kind = MailKind::Resources,
          .title = "Salvage",
          .text = "Our crews recovered this from the wrecks.",
          .attachments = {stockAttachment(Resource::Metal, 12000, 0), stockAttachment(Resource::He3, 8000, 1),
                          stockAttachment(Resource::Funds, 5000, 2)}});
    // This must follow the last file call, as it counts back from the next id. In a mailbox that
    // was empty before, 19 mails leave nextMailId_ at 20, so the newest is 5 hours old and the
    // first 95.
    for (auto& [id, mail] : mailbox) mail.sentAt = World::now() - (nextMailId_ - id) * 5 * kHour;
}

void Social::sendStartUp() {
    // exchange clears the flag as it reads it, so the two lines are spoken once after populate and
    // not at every start-up.
    if (!std::exchange(chatty_, false)) return;
    say(nearestNeighbour(1), ChatChannel::World, "Has anyone beaten the pirates at the rim yet?");
    say(nearestNeighbour(5), ChatChannel::World, "Twice. Bring missiles.");
}

int Social::offlineSeconds(const Neighbour& player) {
    // The player is always online. For others the level alone decides, so the result stays the
    // same between calls: level 7 is online, while level 8 leaves remainder 2 and has been away
    // for 8 hours. That remainder needs a level of at least 2, so someone offline never gets 0
    // seconds.
    const bool online = player.playerId == Player::kId || player.level % 3 != 2;
    return online ? 0 : player.level * kHour;
}

// Chat

void Social::say(const Neighbour& speaker, ChatChannel channel, std::string_view text) {
    MSG_CHAT_MESSAGE line{.senderAccountId = speaker.accountId,
                          .senderId = speaker.playerId,
                          .channel = channel,
                          .senderName = speaker.name,
                          .text = text};
    if (channel == ChatChannel::Whisper) {
        line.addresseeId = Player::kId;
        line.addresseeName = world.player.role.name.view();
    }
    world.send(line);
}

void Social::onChat(const MSG_CHAT_MESSAGE& line) {
    // Lines for other channels just go back to the client. A whisper needs a known neighbour who
    // is online, or it is refused.
    if (line.channel != ChatChannel::Whisper) return world.send(line);
    const auto addressee = neighbourWithPlayerId(line.addresseeId);
    if (!addressee || offlineSeconds(*addressee) > 0) {
        return world.send(MSG_RESP_CHATRESULT{.result = MSG_RESP_CHATRESULT::kRefused});
    }
    // The player's own line goes back first, so that the neighbour's answer follows it.
    world.send(line);
    say(*addressee, ChatChannel::Whisper, "Good to hear from you, commander.");
}

// Friends

void Social::askToBeFriends(const Neighbour& asker) {
    // Nothing is stored here: the client's answer comes back with a player id, and onFriendAnswer
    // acts on it.
    world.send(MSG_RESP_ADDFRIENDAUTH{.playerId = asker.playerId, .name = asker.name});
}

void Social::befriend(const Neighbour& other) {
    // The set holds an id once, and the id must be in before sendFriends builds the new first
    // page.
    friends.insert(other.playerId);
    world.send(MSG_RESP_FRIENDPASSAUTH{.name = other.name});
    sendFriends(0, FriendListKind::Changed);
}

void Social::sendFriends(int page, FriendListKind kind) {
    MSG_RESP_FRIENDLIST list{.kind = kind, .page = page, .total = static_cast<int16_t>(friends.size())};
    int position = 0;
    for (int id : friends) {
        const auto other = neighbourWithPlayerId(id);
        // The position is counted before either test can skip the entry, so a friend who is not
        // found still takes up a place and the page limits do not shift. If a page held 10,
        // positions 10 to 19 would be page 1. A page past the end is sent empty, with the full
        // total.
        if (position++ / kFriendsPerPage != page || !other) continue;
        appendEntry(list, FriendChatUserInfo{.name = other->name,
                                             .accountId = other->accountId,
                                             .playerId = id,
                                             .online = offlineSeconds(*other) == 0,
                                             .portraitId = static_cast<uint8_t>(other->portraitId),
                                             .mapBlock = world.player.role.homeMapBlock,
                                             .galaxyId = other->galaxyId});
    }
    world.send(list);
}

void Social::onAddFriend(const MSG_REQUEST_ADDFRIEND& request) {
    using Result = MSG_RESP_ADDFRIEND::Result;
    const auto reply = [&](Result result) { world.send(MSG_RESP_ADDFRIEND{.result = result}); };
    const auto other = neighbourWithPlayerId(request.playerId);
    // The first check that fails gives the only answer, and the friend list stays as it was.
    if (!other) return reply(Result::Unknown);
    if (friends.contains(other->playerId)) return reply(Result::AlreadyFriends);
    if (offlineSeconds(*other) > 0) return reply(Result::Unavailable);
    reply(Result::Asked);
    // A neighbour who can be asked accepts at once, so the friendship follows directly on the
    // Asked answer.
    befriend(*other);
}

// An unknown id changes nothing, and no answer is sent in either case.
void Social::onDeleteFriend(const MSG_REQUEST_DELFRIEND& request) { friends.erase(int{request.playerId}); }

void Social::onFriendList(const MSG_REQUEST_FRIENDLIST& request) {
    sendFriends(request.page, static_cast<FriendListKind>(request.kind));
}

void Social::onFriendAnswer(const MSG_REQUEST_FRIENDPASSAUTH& request) {
    const auto asker = neighbourWithPlayerId(request.playerId);
    if (asker && request.answer == FriendAnswer::Accept) befriend(*asker);
}

// Mail

int Social::file(Mail mail) {
    // Ids rise and are not reused, so the mailbox map, sorted by id, holds the mails in the order
    // they were filed.
    mailbox[nextMailId_] = std::move(mail);
    return nextMailId_++;
}

int Social::deliver(Mail mail) {
    mail.sentAt = World::now();
    world.send(MSG_RESP_NEWEMAILNOTICE{});
    return file(std::move(mail));
}

void Social::onMailPage(const MSG_REQUEST_EMAILINFO& request) {
    MSG_RESP_EMAILINFO page{.status = MSG_RESP_EMAILINFO::kValid};
    for (const auto& [id, mail] : mailbox) {
        if (request.kind != MailKind::Any && request.kind != mail.kind) continue;
        // total counts every mail that passes the filter, on this page or not, and its old value
        // is this mail's position. Pages start at 0 and run from the lowest id.
        if (page.total++ / kMailsPerPage == request.page) appendEntry(page, entryOf(id, mail));
    }
    world.send(page, filledLength(page));
}

void Social::onReadMail(const MSG_REQUEST_READEMAIL& request) {
    MSG_RESP_READEMAIL content{.mailId = request.mailId};
    // An unknown id still gets an answer, with the mail id but no text or attachments.
    if (const auto found = mailbox.find(int{request.mailId}); found != mailbox.end()) {
        Mail& mail = found->second;
        mail.read = true;
        content.text = mail.text;
        for (const auto& attachment : mail.attachments) appendEntry(content, attachment);
    }
    world.send(content, filledLength(content));
}

void Social::onDeleteMail(const MSG_REQUEST_DELETEEMAIL& request) { mailbox.erase(int{request.mailId}); }

void Social::onCollect(const MSG_REQUEST_EMAILGOODS& request) {
    const auto found = mailbox.find(int{request.mailId});
    if (found == mailbox.end()) return;
    const MailKind kind = found->second.kind;
    // The predicate hands the goods over and returns true, so a collected attachment leaves the
    // mail in the same step and cannot be collected twice. erase_if calls it once per attachment.
    const size_t taken = std::erase_if(found->second.attachments, [&](const MSG_RESP_READEMAIL_TEMP& goods) {
        if (request.key != kAllAttachments && request.key != goods.key) return false;
        if (kind == MailKind::Items) {
            world.items.give(goods.id, goods.count, false);
            world.items.give(goods.id, goods.boundCount, true);
        } else if (kind == MailKind::Ships) {
            world.ships.stock[int{goods.id}] += goods.count;
        } else if (kind == MailKind::Resources) {
            addStock(world.player.resources, static_cast<Resource>(goods.id), goods.count);
        }
        return true;
    });
    // A repeated request finds nothing left to take and gets no answer.
    if (taken > 0) world.send(MSG_RESP_EMAILGOODS{.mailId = request.mailId, .key = request.key});
}

void Social::onSendMail(const MSG_REQUEST_SENDEMAILBYNAME& request) {
    using Result = MSG_RESP_SENDEMAILRESULT::Result;
    // Negative ids switch off the other keys, so the name alone decides. The player's own name
    // counts as known, and an empty one does not.
    const bool known = find(-1, -1, -1, request.recipient.view()).has_value();
    world.send(MSG_RESP_SENDEMAILRESULT{.result = known ? Result::Sent : Result::Refused});
}

// Profiles

MSG_RESP_USERINFO Social::profileOf(const Neighbour& player) const {
    // Several figures are fractions of the level, rounded down: level 22 gives station 4, city 5
    // and rank 3.
    const auto share = [&](int divisor) { return static_cast<uint8_t>(player.level / divisor); };
    const std::string corps =
        player.playerId == Player::kId ? world.corps.own.name.str() : world.corps.nameOf(player.corpsId);
    const bool underTruce =
        player.playerId != Player::kId && world.galaxy.cellAt(player.galaxyId).fightFlag == FightFlag::Truce;
    // ranking falls by 11 a level and stops at 1: level 20 gives 280, while level 46 would give -6
    // and becomes 1. galaxyId is x * kGalaxySide + y, which the division and remainder undo.
    return {.playerId = player.playerId,
            .accountId = player.accountId,
            .name = player.name,
            .corpsName = player.corpsId == Neighbour::kNoCorps ? "" : corps,
            .ranking = std::max(1, 500 - 11 * player.level),
            .x = player.galaxyId / kGalaxySide,
            .y = player.galaxyId % kGalaxySide,
            .peaceSeconds = underTruce ? 40 * kHour : 0,
            .galaxyId = player.galaxyId,
            .spaceStationLevel = share(5),
            .cityLevel = share(4),
            .level = share(1),
            .rank = share(6),
            .stagesPassed = player.level / 2,
            .corpsId = player.corpsId,
            .portraitId = static_cast<uint8_t>(player.portraitId),
            .offlineSeconds = offlineSeconds(player)};
}

std::optional<Neighbour> Social::find(int playerId, int galaxyId, int64_t accountId, std::string_view name) const {
    const MSG_ROLE_INFO& role = world.player.role;
    // The player is put into the form of a neighbour, so that callers such as profileOf can treat
    // both alike.
    const Neighbour self{.galaxyId = role.homeGalaxyId,
                         .playerId = Player::kId,
                         .accountId = Player::kId,
                         .name = role.name.str(),
                         .level = world.player.resources.level,
                         .portraitId = role.portraitId,
                         .corpsId = role.corpsId};
    // The first key that is not negative decides alone: if it matches nobody, the later ones are
    // not tried. 0 counts as a key in use. Each key is compared with the player's own before the
    // neighbours are searched.
    if (playerId >= 0) return playerId == self.playerId ? self : neighbourWithPlayerId(playerId);
    if (galaxyId >= 0) return galaxyId == self.galaxyId ? self : neighbourAt(galaxyId);
    if (accountId >= 0) return accountId == self.accountId ? self : neighbourWithAccountId(accountId);
    if (name.empty()) return std::nullopt;
    return name == self.name ? self : neighbourNamed(name);
}

void Social::onProfile(const MSG_REQUEST_USERINFO& request) {
    const int galaxyId = request.galaxyId;
    if (const auto found = find(request.playerId, galaxyId, request.accountId, request.name.view()))
        return world.send(profileOf(*found));
    using Kind = MSG_RESP_USERINFO::Kind;
    // With nobody found, the answer describes the place itself, and playerId and accountId are -1.
    // A galaxy that is neither a resource planet nor a star gate is reported as Kind::Player.
    const GalaxyKind place = kindOfGalaxy(galaxyId);
    const Kind kind = place == GalaxyKind::ResourcePlanet ? Kind::Instance
                      : place == GalaxyKind::StarGate     ? Kind::Boss
                                                          : Kind::Player;
    // A resource planet names the corps that holds it.
    const int holder = world.galaxy.holderOf(galaxyId);
    world.send(MSG_RESP_USERINFO{.playerId = -1,
                                 .accountId = -1,
                                 .corpsName = world.corps.nameOf(holder),
                                 .x = galaxyId / kGalaxySide,
                                 .y = galaxyId % kGalaxySide,
                                 .peaceSeconds = world.galaxy.truceSecondsOf(galaxyId),
                                 .galaxyId = galaxyId,
                                 .corpsId = holder,
                                 .kind = kind});
}

void Social::onLookUp(const MSG_REQUEST_LOOKUPUSERINFO& request) {
    // Only the player id and the galaxy are used here; the defaults leave the other keys out. A
    // playerId of -1 in the answer means that nobody was found.
    const auto found = find(request.playerId, request.galaxyId);
    if (!found) return world.send(MSG_RESP_LOOKUPUSERINFO{.playerId = -1});
    world.send(MSG_RESP_LOOKUPUSERINFO{
        .playerId = found->playerId, .x = found->galaxyId / kGalaxySide, .y = found->galaxyId % kGalaxySide});
}

}  // namespace sandbox
