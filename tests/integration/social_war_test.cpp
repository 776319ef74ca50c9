// Mail, chat and the escort through the facade against the development server.
#include "api/nationwar/conquest_escort_api.h"
#include "api/social/mail_chat_api.h"
#include "api/zev_http_wrapper.h"
#include "devserver/nationwar/escort_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/social/mail_chat_handlers.h"
#include "devserver/store/player_store.h"
#include "gamedata/state/event_caches.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "loopback_testing.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/player_info.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace zev
{
namespace
{
using Mail = ZevPlayerMailDetail;

// Sends requests through the client's facade and checks the replies together with the client's
// caches. The facade answers by callback, so the helpers and tests store the reply in an empty
// optional or null reference and run the loop until it is filled. Mail is put in on the server's
// side through its mail desk, and the tests also use it to hand out the item that chatting costs.
// The server reads its time from a clock the fixture owns, so hours pass only when a test adds
// them.
class SocialWarLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("social-war-device",
                      [this](devserver::DevServerOptions& o)
                      {
                          // Two generals are needed for the escort test: the first is sent out,
                          // and the second shows that only the one sent is reported as away.
                          o.features.Of<devserver::PlayerStart>().starterGenerals = {
                              {"wujiang_guanyu", 10, 2, 0, 1, 3000}, {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
                          // The lambda holds its own copy of the shared pointer, so the clock
                          // lives as long as the server's options keep the function.
                          o.clock = [clock = clock] { return clock->load(); };
                      });
    }
    /// The listed personal mails' ids.
    std::vector<int64_t> ListedIds()
    {
        std::optional<std::vector<int64_t>> ids;
        ZevgetMailList(
            *wrapper,
            [&](const Ref<ZevPlayerMailInfo>& info)
            {
                // Filling the optional before the loop makes an empty list count as an answer;
                // otherwise the wait would run to its limit.
                ids.emplace();
                for (const auto& m : info->mails)
                    if (m->isPersonal) // the sample's system mail shares the id
                        ids->push_back(m->id);
            },
            nullptr);
        // gtest's fatal assertions need a void function, so a helper that returns a value records
        // the failure and goes on with an empty list.
        EXPECT_TRUE(RunUntil([&] { return ids.has_value(); }));
        return ids.value_or(std::vector<int64_t>{});
    }
    /// A small trumpet for the account, as the server's mail hands it: each zone line costs one.
    void GiveTrumpet(const char* account)
    {
        // The mail is collected through the current session, so the account has to be the one
        // logged in at that moment.
        devserver::MailToSend mail;
        mail.title = "trumpet";
        mail.itemId = "item_xiaohao_xiaolaba";
        mail.itemCount = 1;
        auto id = server->Service<devserver::MailDesk>()->Send(account, mail);
        ASSERT_TRUE(id);
        std::optional<int32_t> status;
        ZevclickMailAttachement(*wrapper, true, *id, [&](int32_t s) { status = s; }, nullptr);
        ASSERT_TRUE(RunUntil([&] { return status.has_value(); }));
    }
    // Returns the server's reply with the chat lines, or null when none came in time; callers
    // assert on it before reading the lines.
    Ref<ZevChatInfo> Chat(const char* content)
    {
        auto req = MakeRef<ZevDoChatReq>();
        req->content = Text(content);
        req->chatType = 1;
        Ref<ZevChatInfo> reply;
        ZevdoChat(
            *wrapper, req, [&](const Ref<ZevChatInfo>& r) { reply = r; }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return reply != nullptr; }));
        return reply;
    }
    std::shared_ptr<std::atomic<int64_t>> clock = std::make_shared<std::atomic<int64_t>>(5'000'000);
};
} // namespace

TEST_F(SocialWarLoopbackTest, AMailSentByTheServerIsListedCollectedOnceAndDeleted)
{
    ASSERT_TRUE(ConnectAndLogin("mail-reader"));
    ASSERT_TRUE(LoadMain());
    devserver::MailToSend mail;
    mail.title = "reward";
    mail.itemId = "item_gift_box";
    mail.itemCount = 2;
    auto sent = server->Service<devserver::MailDesk>()->Send("mail-reader", mail);
    ASSERT_TRUE(sent);
    const int64_t id = *sent;

    const auto listed = ListedIds();
    // Exactly one match is asked for, so a mail listed twice fails as well as a missing one.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), id), 1);

    std::optional<int32_t> status;
    ZevclickMailAttachement(
        *wrapper, true, id, [&](int32_t s) { status = s; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return status.has_value(); }));
    EXPECT_EQ(*status, ZevClickMailAttachementResp::Status_Success);
    const auto stack = wrapper->State().wuJCache->ZevFindPackageItem(Text("item_gift_box"));
    ASSERT_TRUE(stack);
    const int32_t held = stack->count;
    // At least 2, because the account may already hold some boxes; the exact count is kept to
    // compare after the second try.
    EXPECT_GE(held, 2);
    // Without the reset the next wait would end at once on the first reply's status.
    status.reset();
    ZevclickMailAttachement(
        *wrapper, true, id, [&](int32_t s) { status = s; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return status.has_value(); }));
    EXPECT_EQ(*status, ZevClickMailAttachementResp::Status_Fail);
    EXPECT_EQ(wrapper->State().wuJCache->ZevFindPackageItem(Text("item_gift_box"))->count, held);

    Ref<Mail> deleted;
    ZevdeleteOneMail(
        *wrapper, true, id, [&](const Ref<Mail>& m) { deleted = m; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return deleted != nullptr; }));
    const auto after = ListedIds();
    EXPECT_EQ(std::count(after.begin(), after.end(), id), 0);
    // The list leaves the mail out while the cache still finds it, so deleting changes its state
    // only.
    EXPECT_TRUE(wrapper->State().mailCache->ZevFindMail(true, id)); // hidden, not removed

    // The next start's main data carries the stored mail in its deleted state.
    wrapper->ZevClear();
    // No new login is needed here: clearing the wrapper drops the client's copy, and what is
    // loaded now comes from the server.
    ASSERT_TRUE(LoadMain());
    const auto reloaded = wrapper->State().mailCache->ZevFindMail(true, id);
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->status, Mail::Status_DontShow);
}

TEST_F(SocialWarLoopbackTest, TwoAccountsSeeEachOthersChatLines)
{
    ASSERT_TRUE(ConnectAndLogin("chat-one"));
    ASSERT_TRUE(LoadMain());
    GiveTrumpet("chat-one");
    ASSERT_TRUE(Chat("hello from one"));

    // Both accounts use the same wrapper one after the other, so the first one's data is cleared
    // before the second logs in.
    wrapper->ZevClear();
    ASSERT_TRUE(ConnectAndLogin("chat-two"));
    ASSERT_TRUE(LoadMain());
    GiveTrumpet("chat-two");
    const auto reply = Chat("hello from two");
    ASSERT_TRUE(reply);
    // The reply to the second account's line holds both lines, oldest first, and isMy is judged
    // from the account that asks.
    ASSERT_EQ(reply->detailList.Count(), 2u);
    EXPECT_EQ(reply->detailList[0]->context, Text("hello from one"));
    EXPECT_FALSE(reply->detailList[0]->isMy);
    EXPECT_TRUE(reply->detailList[1]->isMy);

    std::optional<std::size_t> ticker;
    ZevsyncMainChatInfo(
        *wrapper, true, [&](const List<Ref<ZevMainChatDetail>>& lines) { ticker = lines.Count(); }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return ticker.has_value(); }));
    // Two lines are stored by now, yet the main screen's sync hands out one.
    EXPECT_EQ(*ticker, 1u); // the newest line
}

TEST_F(SocialWarLoopbackTest, AnEscortStartsAndPaysOnceItsJourneyIsOver)
{
    ASSERT_TRUE(ConnectAndLogin("escort-rider"));
    ASSERT_TRUE(LoadMain());
    Ref<ZevHuBaoResp> escort;
    ZevLoadHuBao(
        *wrapper, [&](const Ref<ZevHuBaoResp>& r) { escort = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return escort != nullptr; }));
    EXPECT_EQ(escort, ZevGetHuBaoResp(*wrapper));

    auto req = MakeRef<ZevStartHuSongReq>();
    // The slot number has to match the 1 that collect asks for below.
    req->pos = 1;
    req->type = 0; // silver
    req->grade = 1;
    req->wuJiangs.Add(Text("wujiang_guanyu"));
    // An optional keeps a refused start, which is false, apart from no reply at all.
    std::optional<bool> started;
    ZevStartHuSong(
        *wrapper, req, [&](bool ok) { started = ok; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return started.has_value(); }));
    EXPECT_TRUE(ZevHuBaoWuJiangExist(*wrapper, Text("wujiang_guanyu")));
    EXPECT_FALSE(ZevHuBaoWuJiangExist(*wrapper, Text("wujiang_zhangfei")));

    // Asks for the reward of slot 1 and can be called repeatedly, as each call waits on a fresh
    // reference.
    auto collect = [&]
    {
        Ref<ZevHuBaoRewardResp> reward;
        ZevGetHuBaoReward(
            *wrapper, 1, [&](const Ref<ZevHuBaoRewardResp>& r) { reward = r; }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return reward != nullptr; }));
        return reward;
    };
    // Taken before the early try, so the later sum also proves that the refused collection paid
    // nothing.
    const int64_t silverBefore = wrapper->ZevPlayerInfo()->silver;
    const auto early = collect();
    ASSERT_TRUE(early);
    EXPECT_FALSE(early->success);
    // The early try has to come before this step, since moving the clock by four hours is what
    // ends the journey.
    clock->fetch_add(4 * devserver::escort::HourMs); // a grade-1 convoy's hours
    const auto paid = collect();
    ASSERT_TRUE(paid);
    EXPECT_TRUE(paid->success);
    // Type 0 and grade 1 are the values the escort was started with, so the expected reward is
    // looked up with the same pair.
    EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, silverBefore + devserver::escort::RewardVal(0, 1));
    EXPECT_FALSE(ZevHuBaoWuJiangExist(*wrapper, Text("wujiang_guanyu"))); // the slot is idle again
    // A third try finds the slot already paid out, so one journey pays once.
    EXPECT_FALSE(collect()->success);
}
} // namespace zev
