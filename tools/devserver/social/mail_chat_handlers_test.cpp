/*
 * Drives the mail and chat handlers by request name through a handler table and checks both the
 * replies and what a later request finds stored. The fixture registers the handlers with one seed
 * line and logs in one account; its helpers store a mail directly and ask for it by key. The tests
 * set the fixture's clock where exact times matter and switch accounts where lines must reach
 * another player.
 */
#include "devserver/social/mail_chat_handlers.h"

#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/zone.h"

#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
using Mail = ZevPlayerMailDetail;

// Starts each test with the account "liubei" logged in and the seed line "welcome" in the chat.
// The helpers work on personal mails of that account in "zone1".
class MailChatHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        RegisterMailChatHandlers(table, {{"npc", "welcome", "000000000000001"}});
        // The plain line that "doChat" keeps after taking its price (the polled chat handlers' part).
        table.Register("plainChat", PlainChat({{"npc", "welcome", "000000000000001"}}));
        // Read after Open, which must have given the session an account. The id is kept because
        // StoreMail takes it directly and LogIn can change the session later.
        liubei = *session.accountId;
    }
    // Stores a mail without going through a request and returns its id. A failure is reported and
    // gives 0, which is no valid id, since StoreMail counts from 1. An empty `item` makes a mail
    // without an attachment.
    int64_t Send(const char* item = "item_gift", int32_t count = 3, bool expired = false)
    {
        MailToSend mail;
        mail.title = "gift";
        mail.itemId = item;
        mail.itemCount = count;
        mail.expired = expired;
        auto id = StoreMail(*database, liubei, "zone1", mail, now);
        EXPECT_TRUE(id);
        return id ? *id : 0;
    }
    // isPersonal must agree with the default of MailToSend, which Send leaves at true; the same id
    // under the other kind would name a different mail.
    static ZevMailReq Key(int64_t id)
    {
        ZevMailReq req;
        req.isPersonal = true;
        req.mailId = id;
        return req;
    }
    // Reads the status back from the stored list rather than from the reply of the action under
    // test. -1 means that the mail is not listed at all.
    int32_t StatusOf(int64_t id)
    {
        for (const auto& m : Ask<ZevPlayerMailInfo>("RefreshMail", ServerAccept{}).mails)
            if (m->id == id)
                return m->status;
        return -1;
    }
    int64_t liubei = 0;
};
} // namespace

TEST_F(MailChatHandlersTest, AMailIsReadCollectedOnceAndDeletedWithoutLeavingTheStore)
{
    const int64_t id = Send();
    EXPECT_EQ(StatusOf(id), Mail::Status_New);
    EXPECT_EQ(Ask<Mail>("readMail", Key(id)).status, Mail::Status_Read);

    const auto first = Ask<ZevClickMailAttachementResp>("clickMailAttachement", Key(id));
    EXPECT_EQ(first.status, ZevClickMailAttachementResp::Status_Success);
    ASSERT_EQ(first.packageItems.Count(), 1u);
    EXPECT_EQ(first.packageItems[0]->itemId, Text("item_gift"));
    const int32_t held = first.packageItems[0]->count;
    // At least 3 rather than exactly 3: the count is the total of the stack, and the player may
    // have held some of the item before.
    EXPECT_GE(held, 3);
    EXPECT_EQ(first.mail->status, Mail::Status_Rewarded);
    // A refused second collect is still answered normally. It has Status_Fail and no stack, so the
    // item cannot be counted twice.
    const auto again = Ask<ZevClickMailAttachementResp>("clickMailAttachement", Key(id));
    EXPECT_EQ(again.status, ZevClickMailAttachementResp::Status_Fail);
    EXPECT_EQ(again.packageItems.Count(), 0u);

    EXPECT_EQ(Ask<Mail>("deleteMail", Key(id)).status, Mail::Status_DontShow);
    EXPECT_EQ(StatusOf(id), Mail::Status_DontShow); // kept, for the client to hide
    // No mail has been stored under this id, so the request itself is refused instead of being
    // answered with a status.
    EXPECT_EQ(Refused("readMail", Key(id + 7)), 908);
}

TEST_F(MailChatHandlersTest, TheMainDataListsOnlyTheMailsTheServerCanRead)
{
    // The sample's main data carries a mail of its own, which no store holds.
    const auto listed = [this]
    {
        ZevMainPBRespExt ext;
        ext.mails = MakeRef<ZevPlayerMailInfo>();
        auto sample = MakeRef<Mail>();
        sample->id = 1;
        ext.mails->mails.Add(sample);
        EXPECT_TRUE(AddMailMainData(*database, liubei, "zone1", PlayerState{}, ext));
        return ext.mails->mails;
    };
    // Nothing is stored yet, so a count of 0 shows that the sample mail was taken out and not
    // merely added to.
    EXPECT_EQ(listed().Count(), 0u);
    const int64_t id = Send();
    const auto mails = listed();
    ASSERT_EQ(mails.Count(), 1u);
    EXPECT_EQ(mails[0]->id, id);
    EXPECT_EQ(mails[0]->mailType, static_cast<int32_t>(ZevEmailType::JIANGLI)) << "a mail with an attachment";
    // Reading each listed mail proves the purpose of the replacement: what the main data lists can
    // also be opened.
    for (const auto& mail : mails)
        EXPECT_EQ(Ask<Mail>("readMail", Key(mail->id)).status, Mail::Status_Read);
}

TEST_F(MailChatHandlersTest, GoldMailRaisesTheGoldOnceAndAnExpiredMailGrantsNothing)
{
    const int64_t gold = Send("gold", 50);
    const int64_t expired = Send("item_gift", 3, true);
    const auto paid = Ask<ZevClickMailAttachementResp>("clickMailAttachement", Key(gold));
    EXPECT_EQ(paid.status, ZevClickMailAttachementResp::Status_Success);
    ASSERT_TRUE(paid.playerInfo);
    // Taken as the reference after the payout. The later checks compare with it to show that
    // neither a repeated, an expired nor a batch collect moves the gold again.
    const int32_t after = paid.playerInfo->gold;
    EXPECT_EQ(paid.packageItems.Count(), 0u); // gold is no inventory stack
    EXPECT_EQ(paid.mail->status, Mail::Status_Rewarded);
    const auto again = Ask<ZevClickMailAttachementResp>("clickMailAttachement", Key(gold));
    EXPECT_EQ(again.status, ZevClickMailAttachementResp::Status_Fail);
    EXPECT_EQ(again.playerInfo->gold, after);

    const auto late = Ask<ZevClickMailAttachementResp>("clickMailAttachement", Key(expired));
    EXPECT_EQ(late.status, ZevClickMailAttachementResp::Status_expired);
    EXPECT_EQ(late.packageItems.Count(), 0u);
    EXPECT_EQ(late.playerInfo->gold, after);
    // Expiry must not mark the mail as collected.
    EXPECT_NE(late.mail->status, Mail::Status_Rewarded);

    ZevAllMailReq all;
    for (int64_t id : {expired, gold})
        all.listReq.Add(MakeRef<ZevMailReq>(Key(id)));
    // Results follow the order of the request, so index 0 is the expired mail. The gold mail comes
    // second and was already paid, which is why the gold stays as it was.
    const auto collected = Ask<ZevGetAllMailItemResp>("getAllMailAttachement", all);
    ASSERT_EQ(collected.result.Count(), 2u);
    // Compared with the constant of the batch reply, although Collect sets the one of the single
    // reply. This also holds the two sets of codes to the same values.
    EXPECT_EQ(collected.result[0]->status, ZevGetAllMailItemResp::Status_expired);
    EXPECT_EQ(collected.playerInfo->gold, after);
}

TEST_F(MailChatHandlersTest, CollectingAndDeletingAllAnswerEveryNamedMail)
{
    const int64_t a = Send("item_a", 1);
    const int64_t b = Send("", 0); // no attachment
    ZevAllMailReq all;
    for (int64_t id : {a, b})
        all.listReq.Add(MakeRef<ZevMailReq>(Key(id)));
    const auto collected = Ask<ZevGetAllMailItemResp>("getAllMailAttachement", all);
    ASSERT_EQ(collected.result.Count(), 2u);
    EXPECT_EQ(collected.result[0]->status, ZevGetAllMailItemResp::Status_Success);
    // The mail without an attachment fails by itself and does not stop the other one from paying
    // out.
    EXPECT_EQ(collected.result[1]->status, ZevGetAllMailItemResp::Status_Fail);
    EXPECT_EQ(collected.packageItems.Count(), 1u);
    // Deleting works for a collected mail and for one that never had an attachment.
    const auto deleted = Ask<ZevListPlayerMail>("deleteAllMail", all);
    ASSERT_EQ(deleted.listMail.Count(), 2u);
    for (const auto& m : deleted.listMail)
        EXPECT_EQ(m->status, Mail::Status_DontShow);
}

TEST_F(MailChatHandlersTest, ChatLinesOfTwoAccountsReachBothAndTheTickerHandsEachOutOnce)
{
    ZevDoChatReq line;
    line.content = Text("hello");
    line.chatType = 1;
    const auto mine = Ask<ZevChatInfo>("plainChat", line);
    // One line and not two: the seed line is not part of a chat of a single type.
    ASSERT_EQ(mine.detailList.Count(), 1u);
    EXPECT_TRUE(mine.detailList[0]->isMy);

    LogIn("guanyu");
    line.content = Text("brother");
    const auto second = Ask<ZevChatInfo>("plainChat", line);
    EXPECT_GT(second.serverTime, 0);
    ZevSysChatReq sync;
    sync.chatType = 1;
    const auto seen = Ask<ZevChatInfo>("syncChatInfo", sync);
    ASSERT_EQ(seen.detailList.Count(), 2u);
    EXPECT_EQ(seen.detailList[0]->context, Text("hello"));
    EXPECT_EQ(seen.detailList[1]->context, Text("brother"));
    // The reply's time is that of its newest line, and only strictly later lines are sent, so
    // asking again with it gives nothing.
    sync.time = seen.time; // nothing new after the newest line
    EXPECT_EQ(Ask<ZevChatInfo>("syncChatInfo", sync).detailList.Count(), 0u);
    // The time is cleared as well, so the empty reply can only come from the chat type and not
    // from the time filter.
    sync.chatType = 2;
    sync.time = Text();
    EXPECT_EQ(Ask<ZevChatInfo>("syncChatInfo", sync).detailList.Count(), 0u);

    ZevMainChatReq ticker;
    // Sends just the newest line but counts all three, the seed, "hello" and "brother", as handed
    // out. The next request without requireOne is therefore empty, although "hello" was never sent
    // by the ticker.
    ticker.requireOne = true;
    const auto newest = Ask<ZevMainChatInfo>("syncMainChatInfo", ticker);
    ASSERT_EQ(newest.detailList.Count(), 1u);
    EXPECT_EQ(newest.detailList[0]->context, Text("brother"));
    ticker.requireOne = false;
    EXPECT_EQ(Ask<ZevMainChatInfo>("syncMainChatInfo", ticker).detailList.Count(), 0u);
    line.content = Text("");
    EXPECT_EQ(Refused("plainChat", line), 908);
}

TEST_F(MailChatHandlersTest, AChatLineAndAMailAreStampedWithTheServersClock)
{
    // A 13-digit time shows the padding: the stored text has two leading zeros, while serverTime
    // stays a plain number.
    now = 1'700'000'000'123;
    ZevDoChatReq line;
    line.content = Text("hello");
    line.chatType = 1;
    const auto said = Ask<ZevChatInfo>("plainChat", line);
    EXPECT_EQ(said.serverTime, now);
    ASSERT_EQ(said.detailList.Count(), 1u);
    EXPECT_EQ(said.detailList[0]->time, Text("001700000000123"));

    // The clock is moved on before the mail is stored, so its time must come from the moment of
    // sending and not from the chat line's.
    now = 1'700'000'005'000;
    const int64_t id = Send();
    const auto mails = Ask<ZevPlayerMailInfo>("RefreshMail", ServerAccept{}).mails;
    ASSERT_EQ(mails.Count(), 1u);
    EXPECT_EQ(mails[0]->id, id);
    EXPECT_EQ(mails[0]->sendTime, Text("001700000005000"));
}

TEST_F(MailChatHandlersTest, BlocksAreKeptPerPlayer)
{
    ZevBlockPlayerReq block;
    block.playerId = Text("p42");
    block.serverId = Text("s1");
    ASSERT_EQ(Ask<ZevBlockPlayerResp>("BlockPlayer", block).blockPlayers.Count(), 1u);
    // Naming no player reads the list, changing nothing: the chat window asks so when it opens.
    for (const char* name : {"BlockPlayer", "UnBlockPlayer"})
    {
        SCOPED_TRACE(name);
        // Asked through both names with an empty request. The entry must survive "UnBlockPlayer"
        // too, which shows that naming no player removes nobody.
        const auto listed = Ask<ZevBlockPlayerResp>(name, ZevBlockPlayerReq{});
        ASSERT_EQ(listed.blockPlayers.Count(), 1u);
    }
    EXPECT_EQ(Ask<ZevBlockPlayerResp>("UnBlockPlayer", block).blockPlayers.Count(), 0u);
}
} // namespace zev::devserver
