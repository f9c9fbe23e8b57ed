#pragma once

#include "Ctrl/CModuleBase.h"
#include "Net/Records/Social.h"

/// The mailbox's two lists.
enum class MailList { Mails = 0, Reports = 1 };

/// The player's mail and battle reports, friends, and the profiles that have been asked for.
class FriendInfoCtrl : public CModuleBase {
public:
    using Mail = MSG_RESP_EMAILINFO_TEMP;
    using Mails = std::map<int, Mail>;
    using Friends = std::map<int, FriendChatUserInfo>;

    void Init() override;
    /// Forgets the friends, the profiles and all paging, but not the mails themselves.
    void clear() override;

    /// Asks for the first page of the mail list, or for the next one that is missing.
    void RequestEmailPage(MailKind kind = MailKind::Any);
    void requestNextPage();
    /// Whether every page has arrived.
    bool bEmailGetData() const { return mailFetched_; }

    const Mails& GetAllEmailList() const { return mails_; }
    const Mails& GetAllReport() const { return reports_; }
    /// Those of the page that arrived last.
    const Mails& GetOneEmailList() const { return pageMails_; }
    const Mails& GetOneReport() const { return pageReports_; }
    /// Null when it is not held; its page is then asked for if `request` is set.
    const Mail* GetEmailByPageIndex(int page, int index, bool request) const;
    const Mail* GetBattleByPageIndex(int page, int index, bool request) const;

    void deleteEmail(int mailId, MailList list) { mailsOf(list).erase(mailId); }
    /// Both spare the mails that still carry attachments.
    void EmptyEmailList(MailList list);
    void DeleteReadEmail(MailList list);
    void UpdateEmailReadFlag(int mailId, MailList list, bool read);
    /// Forgets all mail, so that it is fetched anew.
    void ClearEmailData();
    /// Restarts the paging and keeps the mail.
    void ClearEmailDataEX();

    const Friends& GetFriendList() const { return friends_; }
    /// The friends held now. With `request`, asks for all pages unless they are held.
    const Friends& GetAllFriendList(bool request);
    int GetAllFriendCount() const { return friendTotal_; }
    void SetRequestFriendList(bool requested) { listRequested_ = requested; }
    void DelFriendByGuid(int playerId) { friends_.erase(playerId); }

    /// Null when no answer about that player is held.
    const MSG_RESP_FRIENDINFO* GetFriendInfo(int playerId) const;
    const MSG_RESP_USERINFO* GetUserInfo(int playerId) const;
    void ClearFriendUserInfo();

    void setFriendListInfo(const MSG_RESP_FRIENDLIST& list) { friendList_ = list; }
    void setFriendLevelInfo(const MSG_RESP_FRIENDLEVEL& levels) { friendLevels_ = levels; }

private:
    /// The progress of a request for the whole friend list.
    struct WholeList {
        int pagesExpected = 0;  ///< 0 until it is known
        int pagesReceived = 0;
    };

    void do_MSG_RESP_ADDFRIEND(const MSG_RESP_ADDFRIEND& answer);
    void do_MSG_RESP_FRIENDLIST(const MSG_RESP_FRIENDLIST& page);
    void do_MSG_RESP_FRIENDINFO(const MSG_RESP_FRIENDINFO& info);
    void do_MSG_RESP_FRIENDLEVEL(const MSG_RESP_FRIENDLEVEL& levels);
    void do_MSG_RESP_ADDFRIENDAUTH(const MSG_RESP_ADDFRIENDAUTH& request);
    void do_MSG_RESP_FRIENDPASSAUTH(const MSG_RESP_FRIENDPASSAUTH& answer);
    void do_MSG_RESP_USERINFO(const MSG_RESP_USERINFO& profile);
    void do_MSG_RESP_EMAILINFO(const MSG_RESP_EMAILINFO& page);
    void do_MSG_RESP_READEMAIL(const MSG_RESP_READEMAIL& content);
    void do_MSG_RESP_EMAILGOODS(const MSG_RESP_EMAILGOODS& collected);

    Mails& mailsOf(MailList list) { return list == MailList::Reports ? reports_ : mails_; }

    Mails mails_, reports_;
    Mails pageMails_, pageReports_;
    std::map<int, MSG_RESP_READEMAIL> readMails_;
    bool mailFetched_ = false;
    int mailPagesReceived_ = 0;
    int mailPageCount_ = -1;

    MSG_RESP_FRIENDLIST friendList_{};
    MSG_RESP_FRIENDLEVEL friendLevels_{};
    Friends friends_;
    std::map<int, MSG_RESP_FRIENDINFO> friendInfos_;
    std::map<int, MSG_RESP_USERINFO> profiles_;
    int friendTotal_ = 0;
    bool listRequested_ = false;
    std::optional<WholeList> wholeList_;
};
