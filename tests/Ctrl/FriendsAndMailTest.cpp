/*
 * Feeds hand-built mail and friend records to the player's state and checks the lists, notices,
 * requests and toasts that come of them. Small builders lay out the records byte by byte, a test
 * passes them to receive(), and the controller behind social() is then asked what it kept.
 * posted() and sent() hand over what has gathered since their last call, so their place between
 * the receives matters. Mails and reports arrive in the same pages but are kept in two lists,
 * which the deletion test relies on.
 */
#include "tests/support/game/StateTest.h"

namespace {

using testing::ElementsAre;
using testing::Key;

// The kind decides the list: below, 0, 2 and 5 come out among the mails, 1 and 6 among the
// reports.
struct Listed {
    int id, kind = 0, read = 0, attachments = 0;
};

// A head of 12 bytes is followed by 136 bytes for each mail, so the length fits the mails given,
// whatever count a test plants at offset 4 afterwards. The controller accepts the default status
// of -1, while a page with status 5 is dropped.
Wire mailPage(int total, const std::vector<Listed>& mails, int status = -1) {
    Wire page = Wire(1609, 12 + 136 * mails.size()).i16(4, mails.size()).i16(6, total).i32(8, status);
    size_t at = 12;
    for (const Listed& mail : mails) {
        page.text(at, "Title").text(at + 32, "Sender").i64(at + 64, 1234).i32(at + 84, mail.id);
        page.i8(at + 92, mail.kind).i8(at + 93, mail.read).i32(at + 96, mail.attachments);
        at += 136;
    }
    return page;
}

/// Two attachments, with the keys 7 and 8.
Wire content(int mailId, int first, int second) {
    // The length is exactly 524 + 2 * 12 = 548. An attachment is an id, an unbound amount, a bound
    // amount and its key, so the second one is 20 unbound and 2 bound.
    Wire answer = Wire(1612, 548).i32(4, mailId).i32(8, 2);
    answer.i32(524, first).i32(528, 10).i16(532, 1).i16(534, 7);
    return answer.i32(536, second).i32(540, 20).i16(544, 2).i16(546, 8);
}

// A key of 7 or 8 names one attachment of content(), while -1 collects without naming one.
Wire collected(int mailId, int key) { return Wire(1614, 12).i32(4, mailId).i32(8, key); }

// Nine friends are written whatever the count says, so a reader that ignored the count would pick
// up strays: friendPage(12, 110, 2) also carries the ids 112 to 118.
Wire friendPage(int total, int firstId, int count, int kind = 0) {
    Wire page = Wire(1606, 534).i8(4, count).i8(5, kind).i16(10, total);
    for (int i = 0; i < 9; ++i) page.text(12 + 58 * i, "Wren").i32(52 + 58 * i, firstId + i).i32(64 + 58 * i, 777);
    return page;
}

class FriendsAndMailTest : public StateTest {
protected:
    static FriendInfoCtrl& social() { return playerState().GetFriendInfoCtrl(); }
};

TEST_F(FriendsAndMailTest, FilesPagesUntilAllHaveArrived) {
    receive(mailPage(10, {{1}}, 5));
    EXPECT_THAT(posted(), ElementsAre(MSG_LOCAL_EMAIL_CHANGED));
    EXPECT_THAT(social().GetAllEmailList(), ElementsAre()) << "a page with another status is dropped";

    // The record claims 3000 mails but has room for three, and just those three are filed.
    receive(mailPage(10, {{4}, {2, 6}, {3, 1}}).i16(4, 3000));
    EXPECT_FALSE(social().bEmailGetData());
    social().RequestEmailPage();
    EXPECT_THAT(sent(), ElementsAre(Wire(1608, 18).i32(8, kPlayerId).i32(12, 1).i16(16, -1)));

    // This page completes the fetch although 4 mails of the 10 announced are there, so the flag
    // does not wait for the number of mails filed.
    receive(mailPage(10, {{1, 5}}));
    EXPECT_TRUE(social().bEmailGetData());
    social().requestNextPage();
    EXPECT_THAT(social().GetAllEmailList(), ElementsAre(Key(1), Key(4)));
    EXPECT_THAT(social().GetAllReport(), ElementsAre(Key(2), Key(3)));
    // These two lists hold the latest page alone, which brought mail 1 and no report.
    EXPECT_THAT(social().GetOneEmailList(), ElementsAre(Key(1)));
    EXPECT_THAT(social().GetOneReport(), ElementsAre());

    const FriendInfoCtrl::Mail* second = social().GetEmailByPageIndex(0, 1, true);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->title.view(), "Title");
    EXPECT_EQ(second->sender.view(), "Sender");
    EXPECT_EQ(int64_t{second->sentAt}, 1234);
    EXPECT_FALSE(social().GetEmailByPageIndex(0, -1, false));
    EXPECT_FALSE(social().GetBattleByPageIndex(2, 0, true));
    EXPECT_THAT(sent(), ElementsAre(Wire(1608, 18).i32(4, 1).i32(8, kPlayerId).i32(12, 2).i8(16, 1).i8(17, 255)));
}

TEST_F(FriendsAndMailTest, AnEmptyMailboxCountsAsFetched) {
    receive(mailPage(0, {}));
    EXPECT_TRUE(social().bEmailGetData());
    social().ClearEmailData();
    EXPECT_FALSE(social().bEmailGetData());
}

TEST_F(FriendsAndMailTest, BulkDeletionSparesAttachments) {
    // Mail 2 is read and bare, mail 3 is read but has two attachments, and 5 is a report. Once 4
    // is marked as read, 2 and 4 go; 1 is unread and 3 is spared. Emptying the list then takes 1
    // as well, but still not 3.
    receive(mailPage(5, {{1}, {2, 0, 1}, {3, 2, 1, 2}, {4}, {5, 1, 1}}));
    social().UpdateEmailReadFlag(4, MailList::Mails, true);
    social().UpdateEmailReadFlag(99, MailList::Mails, false);
    social().DeleteReadEmail(MailList::Mails);
    EXPECT_THAT(social().GetAllEmailList(), ElementsAre(Key(1), Key(3)));
    social().EmptyEmailList(MailList::Mails);
    EXPECT_THAT(social().GetAllEmailList(), ElementsAre(Key(3)));
    EXPECT_THAT(social().GetAllReport(), ElementsAre(Key(5)));

    // One at a time, from the list that the flag names, attachments or not.
    social().deleteEmail(5, MailList::Mails);
    social().deleteEmail(99, MailList::Reports);
    EXPECT_THAT(social().GetAllReport(), ElementsAre(Key(5)));
    social().deleteEmail(5, MailList::Reports);
    social().deleteEmail(3, MailList::Mails);
    EXPECT_THAT(social().GetAllReport(), ElementsAre());
    EXPECT_THAT(social().GetAllEmailList(), ElementsAre());
}

TEST_F(FriendsAndMailTest, CreditsAttachmentsByTheMailsKind) {
    // Kind 2 pays out items, 3 ships and 4 resources.
    receive(mailPage(4, {{1, 2, 0, 2}, {2, 3, 0, 2}, {3, 4, 0, 2}, {4, 4, 0, 2}}));
    receive(content(1, 900, 902));
    receive(content(2, 0, 1));
    // The claim of 5000 attachments must not lead past the two that fit. Of these, id 2 is
    // credited as 10 metal, and 77 names no resource.
    receive(content(3, 2, 77).i32(8, 5000));
    receive(content(9, 0, 0));

    receive(collected(1, 8));
    const ItemStacks& bag = playerState().GetPropsInfoCtrl().GetBagProps();
    EXPECT_EQ(bag.size(), 1u);
    EXPECT_EQ(bag.count(902, false), 20);
    EXPECT_EQ(bag.count(902, true), 2);
    EXPECT_EQ(int{social().GetAllEmailList().at(1).attachmentCount}, 0);

    receive(collected(2, -1));
    EXPECT_EQ(playerState().GetShipInfoCtrl().getShipNum(1), 20);

    // Drops the notices so far, so that the one expected below comes from the last three answers.
    posted();
    receive(collected(3, -1));
    receive(collected(4, -1));  // never read
    receive(collected(9, -1));  // not in the list
    EXPECT_THAT(posted(), ElementsAre(MSG_LOCAL_RESOURCE_CHANGED));
    EXPECT_EQ(playerState().stock(Resource::Metal), 10);
    EXPECT_EQ(playerState().stock(Resource::Funds), 0);
}

TEST_F(FriendsAndMailTest, GathersTheWholeFriendList) {
    social().GetAllFriendList(true);
    EXPECT_EQ(sentIds(), std::vector(20, 1605));
    receive(friendPage(12, 100, 5));
    receive(friendPage(12, 105, 5));
    EXPECT_THAT(posted(), ElementsAre());
    // 5 + 5 + 2 reaches the total of 12. The later pages with counts of 0 and -3 are announced
    // too, but add nobody.
    receive(friendPage(12, 110, 2));
    receive(friendPage(12, 200, 0));
    receive(friendPage(12, 200, -3, 10));
    EXPECT_THAT(posted(), ElementsAre(MSG_LOCAL_FRIENDLIST_ALL, MSG_LOCAL_FRIENDLIST, MSG_LOCAL_FRIENDLIST_KIND10));

    EXPECT_EQ(social().GetAllFriendList(true).size(), 12u);
    EXPECT_EQ(social().GetAllFriendCount(), 12);
    EXPECT_EQ(int{social().GetFriendList().at(111).galaxyId}, 777);
    EXPECT_THAT(sentIds(), ElementsAre());

    // Deleting a friend discards the gathered list, so the next call returns nothing and asks
    // again, with three requests instead of twenty.
    social().DelFriendByGuid(100);
    EXPECT_THAT(social().GetAllFriendList(true), ElementsAre());
    EXPECT_THAT(sentIds(), ElementsAre(1605, 1605, 1605));
}

TEST_F(FriendsAndMailTest, KeepsProfilesAndToastsAnswers) {
    receive(Wire(1624, 162).i32(4, 7).text(48, "Corps").i32(96, 4321).i8(102, 9).i32(108, 3).i8(156, 5).i32(158, 60));
    receive(Wire(1616, 40).i32(4, 7).i32(32, 1));
    const MSG_RESP_USERINFO* profile = social().GetUserInfo(7);
    ASSERT_TRUE(profile && social().GetFriendInfo(7));
    EXPECT_EQ(profile->corpsName.view(), "Corps");
    EXPECT_THAT((std::vector<int>{profile->galaxyId, profile->level, profile->corpsId, profile->portraitId,
                                  profile->offlineSeconds, social().GetFriendInfo(7)->fighting}),
                ElementsAre(4321, 9, 3, 5, 60, 1));
    social().ClearFriendUserInfo();
    EXPECT_FALSE(social().GetUserInfo(7) || social().GetFriendInfo(7));

    receive(Wire(1602, 8).i32(4, 3));
    receive(Wire(1602, 8).i32(4, 4));
    EXPECT_EQ(lastToast(), "That player is already your friend.");
    // The name consists of printf conversions and has to come out literally. Used as a format, it
    // would make %n write through an argument that was never passed.
    receive(Wire(1621, 20).text(16, "%s%n"));
    EXPECT_EQ(lastToast(), "%s%n is now your friend.");
}

}  // namespace
