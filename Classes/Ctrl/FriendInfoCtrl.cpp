/*
 * Holds the player's mail, friends and profiles in maps keyed by id, which the handlers subscribed
 * in Init() fill from the server's answers. Mail comes page by page: mailPagesReceived_ is both
 * the progress and the number of the next page. A fetch of the whole friend list sends its
 * requests at once and counts the answers in wholeList_. Attachments can be credited only once the
 * mail's content has arrived, since their goods are looked up there.
 */
#include "Ctrl/FriendInfoCtrl.h"

#include "Common/Format.h"
#include "Common/LocalizedString.h"
#include "Common/Widgets/Alert.h"
#include "Ctrl/Lookup.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "UI/Social/FriendPassAuth.h"

namespace {

constexpr int kMaxFriendPages = kMaxFriends / kFriendsPerPage;

// Rounds up, so that a partly filled last page counts: 21 entries at 10 a page give (21 + 9) / 10
// = 3. A total of 0 or less gives 0 pages.
int pagesFor(int total, int perPage) { return (std::max(total, 0) + perPage - 1) / perPage; }

void requestMailPage(int page, MailKind kind) {
    net().get_MSG_REQUEST_EMAILINFO(page, kind, MSG_REQUEST_EMAILINFO::kNoFilter);
}

// The position counts through the map by ascending mail id, so later mails shift when an earlier
// one is erased. It is worked out in 64 bits because the product could overflow an int. The
// pointer leads into the map and holds until that mail is erased.
const FriendInfoCtrl::Mail* mailAt(const FriendInfoCtrl::Mails& mails, int page, int index, bool request,
                                   MailKind kind) {
    const int64_t position = int64_t{page} * kMailsPerPage + index;
    if (position >= 0 && position < std::ssize(mails)) return &std::next(mails.begin(), position)->second;
    if (request) requestMailPage(page, kind);
    return nullptr;
}

// Adds one attachment to the local stock by the mail's kind; other kinds add nothing. Resources
// are added without a notification, because the caller sends a single one after its loop.
void credit(MailKind kind, const MSG_RESP_READEMAIL_TEMP& goods) {
    PlayerInfoCtrl& player = playerState();
    if (kind == MailKind::Items) {
        player.GetPropsInfoCtrl().AddPropsCount(goods.id, goods.count, false);
        player.GetPropsInfoCtrl().AddPropsCount(goods.id, goods.boundCount, true);
    } else if (kind == MailKind::Ships) {
        player.GetShipInfoCtrl().AddShipNum(goods.id, goods.count);
    } else if (kind == MailKind::Resources) {
        player.addCommonResource(static_cast<Resource>(goods.id), goods.count, Notify::No);
    }
}

}  // namespace

void FriendInfoCtrl::Init() {
    AddMsg(MSG_RESP_NEWEMAILNOTICE::kId);  // the HUD acts on it
    subscribe(this, &FriendInfoCtrl::do_MSG_RESP_FRIENDINFO, &FriendInfoCtrl::do_MSG_RESP_FRIENDLEVEL,
              &FriendInfoCtrl::do_MSG_RESP_FRIENDLIST, &FriendInfoCtrl::do_MSG_RESP_ADDFRIEND,
              &FriendInfoCtrl::do_MSG_RESP_ADDFRIENDAUTH, &FriendInfoCtrl::do_MSG_RESP_FRIENDPASSAUTH,
              &FriendInfoCtrl::do_MSG_RESP_EMAILGOODS, &FriendInfoCtrl::do_MSG_RESP_READEMAIL,
              &FriendInfoCtrl::do_MSG_RESP_EMAILINFO, &FriendInfoCtrl::do_MSG_RESP_USERINFO);
}

void FriendInfoCtrl::clear() {
    friendList_ = {};
    friendLevels_ = {};
    friends_.clear();
    profiles_.clear();
    friendTotal_ = 0;
    listRequested_ = false;
    wholeList_.reset();
    ClearEmailDataEX();
    // With -1, requestNextPage() asks for nothing until a first page has told the real number.
    mailPageCount_ = -1;
    mailFetched_ = false;
}

// Mail

void FriendInfoCtrl::RequestEmailPage(MailKind kind) {
    if (mailPagesReceived_ > 0) return requestNextPage();
    mailFetched_ = false;
    requestMailPage(0, kind);
}

void FriendInfoCtrl::requestNextPage() {
    // Pages are numbered from 0, so the count received is the next page's number: with 2 of 3
    // received it asks for page 2, with 3 of 3 for nothing.
    if (mailPagesReceived_ < mailPageCount_) requestMailPage(mailPagesReceived_, MailKind::Any);
}

const FriendInfoCtrl::Mail* FriendInfoCtrl::GetEmailByPageIndex(int page, int index, bool request) const {
    return mailAt(mails_, page, index, request, MailKind::Any);
}

const FriendInfoCtrl::Mail* FriendInfoCtrl::GetBattleByPageIndex(int page, int index, bool request) const {
    return mailAt(reports_, page, index, request, MailKind::Report);
}

void FriendInfoCtrl::EmptyEmailList(MailList list) {
    std::erase_if(mailsOf(list), [](const auto& each) { return each.second.attachmentCount <= 0; });
}

void FriendInfoCtrl::DeleteReadEmail(MailList list) {
    std::erase_if(mailsOf(list),
                  [](const auto& each) { return each.second.isRead() && each.second.attachmentCount <= 0; });
}

void FriendInfoCtrl::UpdateEmailReadFlag(int mailId, MailList list, bool read) {
    Mails& mails = mailsOf(list);
    // A mail that is not held is passed over; operator[] would create an empty one here.
    if (const auto found = mails.find(mailId); found != mails.end()) found->second.readFlag = read;
}

void FriendInfoCtrl::ClearEmailData() {
    mails_.clear();
    reports_.clear();
    readMails_.clear();
    ClearEmailDataEX();
    mailFetched_ = false;
}

void FriendInfoCtrl::ClearEmailDataEX() {
    pageMails_.clear();
    pageReports_.clear();
    mailPagesReceived_ = 0;
}

// An answer whose status is not valid still empties the page lists and is announced, but it does
// not count as a received page.
void FriendInfoCtrl::do_MSG_RESP_EMAILINFO(const MSG_RESP_EMAILINFO& page) {
    if (mailPagesReceived_ == 0) mailPageCount_ = pagesFor(page.total, kMailsPerPage);
    pageMails_.clear();
    pageReports_.clear();
    if (page.status == MSG_RESP_EMAILINFO::kValid) {
        for (const Mail& mail : entriesOf(page)) {
            const int id = mail.id;
            const bool report = isBattleReport(mail.kind);
            (report ? reports_ : mails_)[id] = mail;
            (report ? pageReports_ : pageMails_)[id] = mail;
        }
        // An empty mailbox has no pages, yet is answered with one.
        if (++mailPagesReceived_ >= mailPageCount_) mailFetched_ = true;
    }
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_EMAIL_CHANGED);
}

void FriendInfoCtrl::do_MSG_RESP_READEMAIL(const MSG_RESP_READEMAIL& content) {
    readMails_[int{content.mailId}] = content;
}

void FriendInfoCtrl::do_MSG_RESP_EMAILGOODS(const MSG_RESP_EMAILGOODS& collected) {
    const auto mail = mails_.find(int{collected.mailId});
    if (mail == mails_.end()) return;
    mail->second.attachmentCount = 0;
    // Copied for the same reason as the content below: the iterator may be dead once crediting has
    // begun.
    const MailKind kind = mail->second.kind;

    const MSG_RESP_READEMAIL* stored = findById(readMails_, collected.mailId);
    if (!stored) return;
    // Crediting posts notifications, whose observers may clear the mail.
    const MSG_RESP_READEMAIL content = *stored;
    const bool all = collected.key == kAllAttachments;
    for (const MSG_RESP_READEMAIL_TEMP& goods : entriesOf(content)) {
        if (!all && goods.key != collected.key) continue;
        credit(kind, goods);
        if (!all) break;
    }
    if (kind == MailKind::Resources) PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_RESOURCE_CHANGED);
}

// Friends and profiles

const FriendInfoCtrl::Friends& FriendInfoCtrl::GetAllFriendList(bool request) {
    if (!request) return friends_;
    int pages = kMaxFriendPages;
    // With no friends held or no total known, pages are requested up to the cap, and pagesExpected
    // stays 0 until an answer brings the total.
    if (friendTotal_ <= 0 || friends_.empty()) {
        wholeList_ = WholeList{};
    } else if (std::ssize(friends_) == friendTotal_) {
        return friends_;
    } else {
        // Only part of the list is held, so it starts over. The page count must be taken before
        // clear(), which zeroes friendTotal_, and wholeList_ must be set after it, because clear()
        // resets that too. With 25 friends at 10 a page, 25 / 10 + 1 = 3 pages are requested and
        // expected.
        pages = std::min(friendTotal_ / kFriendsPerPage + 1, kMaxFriendPages);
        clear();
        wholeList_ = WholeList{.pagesExpected = pages};
    }
    for (int page = 0; page < pages; ++page) net().get_MSG_REQUEST_FRIENDLIST(page, FriendListKind::Friends);
    return friends_;
}

const MSG_RESP_FRIENDINFO* FriendInfoCtrl::GetFriendInfo(int playerId) const {
    return findById(friendInfos_, playerId);
}

const MSG_RESP_USERINFO* FriendInfoCtrl::GetUserInfo(int playerId) const { return findById(profiles_, playerId); }

void FriendInfoCtrl::ClearFriendUserInfo() {
    friendInfos_.clear();
    profiles_.clear();
}

void FriendInfoCtrl::do_MSG_RESP_ADDFRIEND(const MSG_RESP_ADDFRIEND& answer) {
    using Result = MSG_RESP_ADDFRIEND::Result;
    switch (answer.result) {
        case Result::Asked:
            return toast("FriendText18");
        case Result::Unknown:
        case Result::Unavailable:
            return toast("FriendText17");
        case Result::AlreadyFriends:
            return toast("FriendText19");
    }
}

void FriendInfoCtrl::do_MSG_RESP_FRIENDLIST(const MSG_RESP_FRIENDLIST& page) {
    friendTotal_ = page.total;
    for (const FriendChatUserInfo& entry : entriesOf(page)) friends_[int{entry.playerId}] = entry;
    // Outside a whole-list fetch each page is announced by itself. During one, pages are only
    // counted, and a single message follows the last.
    if (!wholeList_) {
        const bool changed = page.kind == FriendListKind::Changed;
        return PlayerInfoCtrl::SendClientMessage(changed ? MSG_LOCAL_FRIENDLIST_KIND10 : MSG_LOCAL_FRIENDLIST);
    }

    // Refers into wholeList_, so it must not be used after the reset() below.
    int& expected = wholeList_->pagesExpected;
    // If 10 friends fit a page, a total of 25 makes 3, so the third answer completes the list even
    // when more pages were requested.
    if (expected == 0) expected = std::min(pagesFor(friendTotal_, kFriendsPerPage), kMaxFriendPages);
    if (++wholeList_->pagesReceived < expected || expected == 0) return;
    wholeList_.reset();
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_FRIENDLIST_ALL);
}

void FriendInfoCtrl::do_MSG_RESP_FRIENDINFO(const MSG_RESP_FRIENDINFO& info) {
    friendInfos_[int{info.playerId}] = info;
}

void FriendInfoCtrl::do_MSG_RESP_FRIENDLEVEL(const MSG_RESP_FRIENDLEVEL& levels) { setFriendLevelInfo(levels); }

void FriendInfoCtrl::do_MSG_RESP_ADDFRIENDAUTH(const MSG_RESP_ADDFRIENDAUTH& request) {
    FriendPassAuth::open(request.playerId, request.name.view());
}

void FriendInfoCtrl::do_MSG_RESP_FRIENDPASSAUTH(const MSG_RESP_FRIENDPASSAUTH& answer) {
    // The name is an argument, not part of the format, so a percent sign in it stays plain text.
    Alert::getInstance()->show(formatText("%s %s", answer.name.view(), LocalizedString("FriendText13")));
}

void FriendInfoCtrl::do_MSG_RESP_USERINFO(const MSG_RESP_USERINFO& profile) {
    profiles_[int{profile.playerId}] = profile;
}
