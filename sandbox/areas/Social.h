#pragma once

#include <map>
#include <set>

#include "Net/Records/Social.h"
#include "sandbox/Area.h"
#include "sandbox/Neighbours.h"

namespace sandbox {

struct Mail {
    MailKind kind = MailKind::Plain;
    std::string sender{}, title{}, text{};  ///< all empty in a system mail
    std::vector<MSG_RESP_READEMAIL_TEMP> attachments{};
    int module = -1;
    int parameter = 0;
    int galaxyId = -1;
    bool read = false;
    int64_t sentAt = 0;
};

/// Profiles, friends, mail and chat.
class Social : public Area {
public:
    explicit Social(World& owner);

    void populate(Profile profile) override;
    void sendStartUp();

    /// 0 while that player is online.
    static int offlineSeconds(const Neighbour& player);

    /// Puts a mail into the mailbox, tells the client, and gives its id.
    int deliver(Mail mail);
    /// A neighbour's line in a channel, or whisper to the player.
    void say(const Neighbour& speaker, ChatChannel channel, std::string_view text);
    void askToBeFriends(const Neighbour& asker);

    std::set<int> friends;
    std::map<int, Mail> mailbox;

private:
    void fillMailbox();
    int file(Mail mail);
    void befriend(const Neighbour& other);
    void sendFriends(int page, FriendListKind kind);
    MSG_RESP_USERINFO profileOf(const Neighbour& player) const;
    /// The player or neighbour that the first key in use names.
    std::optional<Neighbour> find(int playerId, int galaxyId, int64_t accountId = -1, std::string_view name = {}) const;

    void onChat(const MSG_CHAT_MESSAGE& line);
    void onAddFriend(const MSG_REQUEST_ADDFRIEND& request);
    void onDeleteFriend(const MSG_REQUEST_DELFRIEND& request);
    void onFriendList(const MSG_REQUEST_FRIENDLIST& request);
    void onFriendAnswer(const MSG_REQUEST_FRIENDPASSAUTH& request);
    void onMailPage(const MSG_REQUEST_EMAILINFO& request);
    void onReadMail(const MSG_REQUEST_READEMAIL& request);
    void onDeleteMail(const MSG_REQUEST_DELETEEMAIL& request);
    void onCollect(const MSG_REQUEST_EMAILGOODS& request);
    void onSendMail(const MSG_REQUEST_SENDEMAILBYNAME& request);
    void onProfile(const MSG_REQUEST_USERINFO& request);
    void onLookUp(const MSG_REQUEST_LOOKUPUSERINFO& request);

    int nextMailId_ = 1;
    bool chatty_ = false;
};

}  // namespace sandbox
