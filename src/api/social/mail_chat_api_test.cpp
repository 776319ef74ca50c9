/*
 * Runs the mail, friend, legion and chat calls against a scripted server and checks the callbacks,
 * the facade's caches and the request flags. A typical step makes a call, runs Frame(), looks at
 * the open request by its name, and answers it with server->Reply, which runs the callback before
 * it returns. Cached state carries over between steps of one test, and several expectations depend
 * on that. The values are chosen so that a leftover from an earlier step would differ from the
 * expected one.
 */
#include "api/api_testing.h"
#include "api/facade_fields.h"
#include "api/social/mail_chat_api.h"
#include "gamedata/state/event_caches.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/social.h"

namespace zev::testing
{
namespace
{
using MailDetail = ZevPlayerMailDetail;

// The defaults make a mail that is listed for any player: new and without a condition. The title
// comes from the id, so a later change of title can be told from the original.
Ref<MailDetail> MakeMail(bool personal, int64_t id, int32_t status = MailDetail::Status_New,
                         int32_t condType = MailDetail::MailCond_None, int32_t condValue = 0)
{
    auto mail = MakeRef<MailDetail>();
    mail->isPersonal = personal;
    mail->id = id;
    mail->status = status;
    mail->condType = condType;
    mail->condValue = condValue;
    mail->title = Text("t" + std::to_string(id));
    return mail;
}

// The cast is unchecked, so T must be the exact request type sent under that name. The reference
// is good only while the message it points into is alive.
template <class T> const T& SentMessage(const ScriptedServer::Sent& sent)
{
    return *static_cast<const T*>(sent.message.get());
}

// Fixture for these tests. Its ListMails adds to the mail cache on each call and never resets it,
// so ListMails({}) shows what earlier steps have left visible.
class MailChatApiTest : public FacadeTest
{
protected:
    // Lists the mails and answers the request with `mails`; returns the listed ids.
    std::vector<int64_t> ListMails(std::initializer_list<Ref<MailDetail>> mails)
    {
        std::vector<int64_t> ids;
        ZevgetMailList(
            *wrapper,
            [&](const Ref<ZevPlayerMailInfo>& info)
            {
                for (const auto& m : info->mails)
                    ids.push_back(m->id);
            },
            nullptr);
        // The request has to go out before it can be answered, so Frame() comes before Reply. The
        // callback fills `ids` by reference, so the reply must also come before the return.
        Frame();
        auto reply = MakeRef<ZevPlayerMailInfo>();
        for (const auto& m : mails)
            reply->mails.Add(m);
        server->Reply("RefreshMail", reply);
        return ids;
    }
};
} // namespace

TEST_F(MailChatApiTest, TheMailListMergesByKeyAndListsOnlyVisibleMailsInCacheOrder)
{
    // Level 29 is one short of the 30 that mail 2 asks for; VIP level 3 just meets mail 3 and is
    // one short for mail 4.
    FacadeState(*wrapper).playerInfo->Level = 29;
    FacadeState(*wrapper).playerInfo->VipLevel = 3;
    // Of seven mails three are listed: the two with id 1, which differ in isPersonal, and mail 3.
    // Mail 2 lacks a level, mail 4 a VIP level, mail 5 has condition type 9, which has no case,
    // and mail 6 is hidden.
    EXPECT_EQ(ListMails({MakeMail(true, 1), MakeMail(false, 1),
                         MakeMail(true, 2, MailDetail::Status_New, MailDetail::MailCond_PlayerLevel, 30),
                         MakeMail(true, 3, MailDetail::Status_New, MailDetail::MailCond_VipLevel, 3),
                         MakeMail(true, 4, MailDetail::Status_New, MailDetail::MailCond_VipLevel, 4),
                         MakeMail(true, 5, MailDetail::Status_New, 9), MakeMail(true, 6, MailDetail::Status_DontShow)}),
              (std::vector<int64_t>{1, 1, 3}));
    // Kept to show later that the merge writes into this same object, so references held elsewhere
    // see the new title.
    const Ref<MailDetail> held = FacadeState(*wrapper).mailCache->ZevFindMail(true, 1);
    ASSERT_TRUE(held);

    // A known mail is updated in place and listed once; the level condition is met at 30.
    FacadeState(*wrapper).playerInfo->Level = 30;
    auto again = MakeMail(true, 1, MailDetail::Status_Read);
    again->title = Text("new title");
    // The reply holds only mail 1; the others come from the cache. Mail 2 appears now without
    // being sent again, because visibility is worked out anew for each list.
    EXPECT_EQ(ListMails({again}), (std::vector<int64_t>{1, 1, 2, 3}));
    EXPECT_EQ(FacadeState(*wrapper).mailCache->ZevFindMail(true, 1), held);
    EXPECT_EQ(held->title, Text("new title"));
    EXPECT_EQ(FacadeState(*wrapper).mailCache->ZevFindMails(nullptr).Count(), 7u); // nothing ever leaves the cache
}

TEST_F(MailChatApiTest, ADeletedMailStaysCachedButIsNeverListedAgain)
{
    ListMails({MakeMail(true, 8), MakeMail(true, 9)});
    Ref<MailDetail> deleted;
    ZevdeleteOneMail(
        *wrapper, true, 8, [&](const Ref<MailDetail>& m) { deleted = m; }, nullptr);
    Frame();
    auto sent = server->Open("deleteMail");
    ASSERT_TRUE(sent);
    EXPECT_TRUE(SentMessage<ZevMailReq>(*sent).isPersonal);
    EXPECT_EQ(SentMessage<ZevMailReq>(*sent).mailId, 8);
    EXPECT_FALSE(sent->retry);
    // The status in this reply is what hides the mail; the merge stores it and later lists skip
    // it.
    server->Reply("deleteMail", MakeMail(true, 8, MailDetail::Status_DontShow));
    ASSERT_TRUE(deleted);
    EXPECT_EQ(FacadeState(*wrapper).mailCache->ZevFindMail(true, 8)->status, MailDetail::Status_DontShow);
    // The reply is empty, so the list is drawn from the cache alone: 8 is hidden and 9 remains.
    EXPECT_EQ(ListMails({}), (std::vector<int64_t>{9}));

    std::size_t listed = 0;
    ZevdeleteAllMail(
        *wrapper, MakeRef<ZevAllMailReq>(), [&](const zev::List<Ref<MailDetail>>& mails) { listed = mails.Count(); },
        nullptr);
    Frame();
    auto all = MakeRef<ZevListPlayerMail>();
    all->listMail.Add(MakeMail(true, 9, MailDetail::Status_DontShow));
    server->Reply("deleteAllMail", all);
    EXPECT_EQ(listed, 1u);
    EXPECT_EQ(ListMails({}), (std::vector<int64_t>{}));
    // Both mails are now hidden but still held: a null filter returns them all, visible or not.
    EXPECT_EQ(FacadeState(*wrapper).mailCache->ZevFindMails(nullptr).Count(), 2u);
}

TEST_F(MailChatApiTest, AttachmentRepliesMergePlayerItemsAndMailWhateverTheirStatus)
{
    ListMails({MakeMail(true, 4), MakeMail(false, 5)});
    // Runs the same claim with a success and a failure. The status is added to each value, so the
    // two passes expect different numbers and the second can't succeed on what the first left
    // behind.
    for (int32_t status : {ZevClickMailAttachementResp::Status_Success, ZevClickMailAttachementResp::Status_Fail})
    {
        SCOPED_TRACE(status);
        int32_t answered = -1;
        ZevclickMailAttachement(
            *wrapper, true, 4, [&](int32_t s) { answered = s; }, nullptr);
        Frame();
        auto reply = MakeRef<ZevClickMailAttachementResp>();
        reply->status = status;
        reply->playerInfo = MakeRef<ZevPlayerInfo>();
        reply->playerInfo->Level = 50 + status;
        auto stack = MakeRef<ZevPackageItemInfo>();
        stack->itemId = Text("gold_box");
        stack->count = 3 + status;
        reply->packageItems.Add(stack);
        reply->mail = MakeMail(true, 4, MailDetail::Status_Rewarded + status);
        server->Reply("clickMailAttachement", reply);
        EXPECT_EQ(answered, status);
        EXPECT_EQ(FacadeState(*wrapper).playerInfo->Level, 50 + status);
        // The count is replaced, not added up: after the second pass it is that reply's 3 + status
        // and not the sum of both.
        EXPECT_EQ(FacadeState(*wrapper).wuJCache->ZevFindPackageItem(Text("gold_box"))->count, 3 + status);
        EXPECT_EQ(FacadeState(*wrapper).mailCache->ZevFindMail(true, 4)->status, MailDetail::Status_Rewarded + status);
    }

    zev::List<Ref<ZevMailResult>> results;
    auto req = MakeRef<ZevAllMailReq>();
    ZevgetAllMailItem(
        *wrapper, req, [&](const zev::List<Ref<ZevMailResult>>& r) { results = r; }, nullptr);
    Frame();
    auto reply = MakeRef<ZevGetAllMailItemResp>();
    auto withMail = MakeRef<ZevMailResult>();
    withMail->mail = MakeMail(false, 5, MailDetail::Status_Rewarded);
    reply->result.Add(withMail);
    // Its mail is null, so the merge must skip it, yet the callback still receives both results.
    reply->result.Add(MakeRef<ZevMailResult>()); // a result without its mail
    server->Reply("getAllMailAttachement", reply);
    EXPECT_EQ(results.Count(), 2u);
    EXPECT_EQ(FacadeState(*wrapper).mailCache->ZevFindMail(false, 5)->status, MailDetail::Status_Rewarded);
}

TEST_F(MailChatApiTest, FriendsAreAnsweredFromTheCacheAfterAFirstLoadUntilTheReset)
{
    // The callback writes through the pointer, so the counter has to outlive the request.
    auto load = [&](std::size_t* got)
    { ZevGetFriends(*wrapper, [got](const zev::List<Ref<ZevFriendRecord>>& f) { *got = f.Count(); }); };
    // No reply here holds 99 friends, so a count of 0 proves that the callback ran.
    std::size_t got = 99;
    load(&got);
    Frame();
    server->Reply("CheckFriends", MakeRef<ZevInitFriendResp>()); // empty: the next call asks again
    EXPECT_EQ(got, 0u);
    load(&got);
    Frame();
    ASSERT_EQ(server->Count("CheckFriends"), 2);
    auto reply = MakeRef<ZevInitFriendResp>();
    reply->friends.Add(MakeRef<ZevFriendRecord>());
    server->Reply("CheckFriends", reply);
    EXPECT_EQ(got, 1u);

    // Set back to 99 so that the 1 expected next must come from this call and not from the reply
    // before.
    got = 99;
    load(&got);
    EXPECT_EQ(got, 1u); // inside the call
    Frame();
    EXPECT_EQ(server->Count("CheckFriends"), 2);
    // Compares identity, not contents: the facade holds the reply's own list and not a copy of it.
    EXPECT_TRUE(FacadeFields(*wrapper).friends.SameAs(reply->friends));

    // After the clear the held friends are gone, so the same call goes to the server a third time.
    wrapper->ZevClear();
    load(&got);
    Frame();
    EXPECT_EQ(server->Count("CheckFriends"), 3);
}

TEST_F(MailChatApiTest, LegionResearchFoldsPlayerStackAndTechValueAppendingANewType)
{
    // Puts "attack" in the cache beforehand, so that the first case updates an entry instead of
    // adding one.
    FacadeState(*wrapper).wuJCache->ZevupdateLegionTechInfo(Text("attack"), 2, 0.5);
    struct Case
    {
        const char* techType;
        int32_t level;
        bool ten;
        std::size_t techsAfter;
    };
    // Traced in order: attack at 3 updates the seeded entry and leaves one tech, defence at 1 is
    // appended and makes two, and defence at 4, through the ten-times call, updates that one and
    // leaves two. The order matters, since each case builds on the one before.
    const Case cases[] = {{"attack", 3, false, 1}, {"defence", 1, false, 2}, {"defence", 4, true, 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.techType) + (c.ten ? " ten" : " once"));
        auto tech = MakeRef<ZevLegionTech>();
        tech->techType = Text(c.techType);
        tech->level = c.level;
        tech->addVal = c.level * 0.25;
        auto stack = MakeRef<ZevPackageItemInfo>();
        stack->itemId = Text("legion_coin");
        stack->count = c.level;
        if (c.ten)
        {
            // Both callbacks are null, so this also checks that a reply is folded into the caches
            // when nobody waits for the answer.
            ZevLegionResearchten(*wrapper, 2, Text(c.techType), 10, nullptr, nullptr);
            Frame();
            auto sent = server->Open("LegionResearchten");
            ASSERT_TRUE(sent);
            const auto& req = SentMessage<ZevLegionResearchtenReq>(*sent);
            ASSERT_TRUE(req.req);
            EXPECT_EQ(req.req->researchType, 2);
            EXPECT_EQ(req.req->techType, Text(c.techType));
            EXPECT_EQ(req.techcount, 10);
            auto reply = MakeRef<ZevListLegionResearchResp>();
            reply->tech = tech;
            reply->packageItem = stack;
            server->Reply("LegionResearchten", reply);
        }
        else
        {
            wrapper->ZevLegionResearch(1, Text(c.techType), nullptr, nullptr);
            Frame();
            auto reply = MakeRef<ZevLegionResearchResp>();
            reply->tech = tech;
            reply->packageItem = stack;
            server->Reply("LegionResearch", reply);
        }
        const auto techs = ZevcheckLegionTechInfos(*wrapper);
        ASSERT_EQ(techs.size(), c.techsAfter);
        EXPECT_EQ(ZevcheckLegionTechInfoList(*wrapper).Count(), c.techsAfter);
        // Works because there are at most two techs: if the last is not the wanted type, the first
        // must be.
        const auto& entry = techs.back()->type == Text(c.techType) ? techs.back() : techs.front();
        EXPECT_EQ(entry->level, c.level);
        EXPECT_DOUBLE_EQ(entry->addVal, c.level * 0.25);
        // The expected counts run 3, 1, 4. The drop to 1 shows that the reply's stack replaces the
        // held one instead of adding to it.
        EXPECT_EQ(FacadeState(*wrapper).wuJCache->ZevFindPackageItem(Text("legion_coin"))->count, c.level);
    }
}

TEST_F(MailChatApiTest, ChatRequestsCarryTheirFlagsAndThePaidMessageSetsTheServerTime)
{
    struct Case
    {
        const char* url;
        std::function<void()> call;
        bool showLoading;
        bool retry;
    };
    zev::List<Ref<ZevMainChatDetail>> ticker;
    // The last two columns are the expected showLoading and retry. Of these requests only
    // syncChatInfo has retry on; those that send a message or change a block have it off, and the
    // ticker has both off.
    const Case cases[] = {
        {"syncChatInfo", [&] { ZevsyncChatInfo(*wrapper, MakeRef<ZevSysChatReq>(), nullptr, nullptr); }, true, true},
        {"doChat", [&] { ZevdoChat(*wrapper, MakeRef<ZevDoChatReq>(), nullptr, nullptr); }, true, false},
        {"DoNewChat", [&] { ZevdoNewChat(*wrapper, MakeRef<ZevDoChatReq>(), nullptr, nullptr); }, true, false},
        {"syncMainChatInfo",
         [&] { ZevsyncMainChatInfo(*wrapper, true, [&](const zev::List<Ref<ZevMainChatDetail>>& l) { ticker = l; }, nullptr); },
         false, false},
        {"BlockPlayer", [&] { ZevBlockPlayer(*wrapper, Text("p2"), Text("s1"), nullptr, nullptr); }, true, false},
        {"UnBlockPlayer", [&] { ZevUnBlockPlayer(*wrapper, Text("p2"), Text(""), nullptr, nullptr); }, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        // Each case ends by answering or failing its request, so none is left open when the next
        // one starts.
        auto sent = OpenAfter(c.call, c.url);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->showLoading, c.showLoading);
        EXPECT_EQ(sent->retry, c.retry);
        if (std::string(c.url) == "DoNewChat")
        {
            auto reply = MakeRef<ZevChatInfo>();
            // Larger than 32 bits can hold, so a time cut short on its way to the facade would
            // fail the comparison.
            reply->serverTime = 1234567890123;
            server->Reply(c.url, reply);
            EXPECT_EQ(wrapper->ZevServerTime(), 1234567890123);
        }
        else if (std::string(c.url) == "syncMainChatInfo")
        {
            EXPECT_TRUE(SentMessage<ZevMainChatReq>(*sent).requireOne);
            auto reply = MakeRef<ZevMainChatInfo>();
            reply->detailList.Add(MakeRef<ZevMainChatDetail>());
            server->Reply(c.url, reply);
            EXPECT_EQ(ticker.Count(), 1u);
        }
        else
            server->Fail(c.url, "930");
    }
}
} // namespace zev::testing
