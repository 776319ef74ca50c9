// The mailbox from its shipped template: the first tab, the rows' marks and the tab dots, collect-all summing
// per item and leaving an expired mail out, delete-all sending only the rewarded mails, and the two toasts.

#include "boot/gen_sdk_helper.h"
#include "city/city_testing.h"
#include "engine/bridge/java_bridge.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/event_caches.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/player_info.h"
#include "resources/atlas_manager.h"
#include "social/mail/mail_testing.h"
#include "social/mail/mailmain_zev_ui_manager.h"
#include "social/mail/zev_mail_list.h"
#include "social/mail/zev_mail_row_prop.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zev::testing
{
namespace
{
using Mail = ZevPlayerMailDetail;

class MailMainTest : public MailWindowTest
{
protected:
    // The title pattern puts the mail's title at {0} and its sender at {1}, so a mail built by
    // MailOf with id 1 reads "T1 from Court".
    static constexpr std::string_view Texts = "mailmain_title = {0} from {1}\n"
                                              "mail_allattachdesp = Nothing to collect\n"
                                              "mail_nomailtodelete = Nothing to delete\n"
                                              "Mail_Expired = Too late\n";

    void SetUp() override
    {
        CityTest::SetUp();
        StartMail(
            "ui_win_mailmain,Sources/Product/UI/Windows/ui_win_mailmain.prefab\r\n"
            "ui_win_mail_content,Sources/Product/UI/Windows/ui_win_mail_content.prefab\r\n",
            [](const std::string& n) { return n == "ui_win_mailmain" || n == "ui_win_mail_content"; }, Texts);
    }

    // Leaves abs unset, so a row has to fall back to the content. The type picks the tab, 1 for
    // notices and 2 for rewards, and the id also goes into the title, which keeps the rows of
    // different mails apart.
    static Ref<Mail> MailOf(int64_t id, int32_t type, int32_t status,
                            std::initializer_list<std::pair<const char*, int32_t>> items = {})
    {
        auto mail = MakeRef<Mail>();
        mail->id = id;
        mail->isPersonal = true;
        mail->mailType = type;
        mail->status = status;
        mail->title = Text("T" + std::to_string(id));
        mail->sender = Text("Court");
        mail->content = Text("body");
        for (auto [item, count] : items)
        {
            auto a = MakeRef<ZevAttachement>();
            a->ItemId = Text(item);
            a->ItemNum = count;
            mail->attachements.Add(a);
        }
        return mail;
    }

    // Opens the mailbox and answers its refresh with these mails; the cached instances.
    mailmainZevUIManager* Open(std::vector<Ref<Mail>> mails)
    {
        // The window has to be shown and settled first, because the reply answers the RefreshMail
        // request that opening it sends. The second Settle lets the window take the reply in
        // before the caller looks at its rows. A missing window does not stop the helper, so each
        // test checks the result with ASSERT_TRUE.
        controller->ShowWindow(Current(), Text("ui_win_mailmain"), UIManager::Pars::New(), false, nullptr);
        Settle();
        auto info = MakeRef<ZevPlayerMailInfo>();
        for (const auto& m : mails)
            info->mails.Add(m);
        server->Reply<ZevPlayerMailInfo>("RefreshMail", info);
        Settle();
        return Window<mailmainZevUIManager>("ui_win_mailmain");
    }

    // Reads the mail from the facade's cache at the time of the call, so asserts made after a
    // reply see the state that the reply left there.
    Ref<Mail> CachedMail(int64_t id) const { return facade->State().mailCache->ZevFindMail(true, id); }

    // The pointers do not own the rows, so a test takes a new list after anything that binds the
    // rows again, such as a page change.
    static std::vector<ZevMailRowProp*> Rows(const mailmainZevUIManager& w)
    {
        std::vector<ZevMailRowProp*> rows;
        for (ZevMailRowProp* row : w.list->gameObject().GetComponentsInChildren<ZevMailRowProp>(false))
            rows.push_back(row);
        return rows;
    }
};

TEST_F(MailMainTest, AnEmptyMailboxOpensOnRewardsWithNothingLitAndBothButtonsToast)
{
    mailmainZevUIManager* window = Open({});
    ASSERT_TRUE(window);
    EXPECT_TRUE(Rows(*window).empty());
    EXPECT_FALSE(window->noticeHint->activeSelf());
    EXPECT_FALSE(window->rewardHint->activeSelf());
    window->OnallAttachZevClick(Variant());
    window->OnalldeleteZevClick(Variant());
    EXPECT_EQ(toasts, (std::vector<std::string>{"Nothing to collect", "Nothing to delete"}));
    // Adding the two counts is enough: a count is not negative, so a sum of 0 means that neither
    // request went out.
    EXPECT_EQ(server->Count("getAllMailAttachement") + server->Count("deleteAllMail"), 0);
}

TEST_F(MailMainTest, TheStatusMarkAndTheTabDotFollowStatusAndAttachments)
{
    struct Case
    {
        int32_t status;
        bool withItem;
        bool mark;
        const char* sprite;
    };
    // The mark depends on status and attachments together: a rewarded mail shows none even with an
    // item, a read one shows it only while it has an item, and a new one shows it without any
    // item. The sprite tells the last two apart.
    for (const Case& c : {Case{Mail::Status_Rewarded, true, false, ""}, Case{Mail::Status_Read, false, false, ""},
                          Case{Mail::Status_Read, true, true, "ui_yj_lingjiangli"},
                          Case{Mail::Status_New, false, true, "ui_yj_xinyoujian"}})
    {
        SCOPED_TRACE(std::to_string(c.status) + (c.withItem ? " with item" : ""));
        const Ref<Mail> mail = c.withItem ? MailOf(1, 2, c.status, {{"item_a", 1}}) : MailOf(1, 2, c.status);
        mailmainZevUIManager* window = Open({mail});
        ASSERT_TRUE(window);
        const auto rows = Rows(*window);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->titleLabel->text(), "T1 from Court");
        EXPECT_EQ(rows[0]->absLabel->text(), "body"); // no abstract: the body
        EXPECT_EQ(rows[0]->statusIcon->activeSelf(), c.mark);
        if (c.mark)
        {
            EXPECT_EQ(rows[0]->statusIcon->GetComponent<ui::Sprite>()->spriteName, c.sprite);
        }
        // The one mail is of type 2, so the reward dot must equal the row's mark while the notice
        // dot stays dark in each case.
        EXPECT_EQ(window->rewardHint->activeSelf(), c.mark);
        EXPECT_FALSE(window->noticeHint->activeSelf());
        window->OnCloseZevClick(Variant());
        Settle();
    }
}

TEST_F(MailMainTest, ANoticeOpensTheNoticeTabAndTheOtherTabShowsTheRewards)
{
    // The notice stands between two rewards, so a list that ignored the type would show three
    // rows, and the reward tab must skip over id 2.
    mailmainZevUIManager* window =
        Open({MailOf(1, 2, Mail::Status_New), MailOf(2, 1, Mail::Status_New), MailOf(3, 2, Mail::Status_New)});
    ASSERT_TRUE(window);
    auto rows = Rows(*window);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->val->id, 2);
    window->ZevOnPageChanged(mailmainZevUIManager::RewardPage, Handle<GameObject>());
    Settle();
    rows = Rows(*window);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->val->id, 1); // the server's order
    EXPECT_EQ(rows[1]->val->id, 3);
}

TEST_F(MailMainTest, CollectAllSumsPerItemLeavesAnExpiredMailOutAndReportsTheGold)
{
    // Mail 2 is already rewarded, so its 7 item_a must be neither requested nor counted. Mail 4 is
    // requested but comes back expired, so item_c must be missing from the sum.
    mailmainZevUIManager* window = Open({MailOf(1, 2, Mail::Status_New, {{"item_a", 5}, {"gold", 20}}),
                                         MailOf(2, 2, Mail::Status_Rewarded, {{"item_a", 7}}),
                                         MailOf(3, 2, Mail::Status_Read, {{"item_b", 1}, {"item_a", 5}}),
                                         MailOf(4, 2, Mail::Status_New, {{"item_c", 9}})});
    ASSERT_TRUE(window);
    window->OnallAttachZevClick(Variant());
    auto open = server->Open("getAllMailAttachement");
    ASSERT_TRUE(open);
    const auto& req = *std::static_pointer_cast<const ZevAllMailReq>(open->message);
    std::vector<int64_t> ids;
    for (const auto& one : req.listReq)
        ids.push_back(one->mailId);
    EXPECT_EQ(ids, (std::vector<int64_t>{1, 3, 4}));

    auto reply = MakeRef<ZevGetAllMailItemResp>();
    for (int64_t id : {1, 3, 4})
    {
        auto result = MakeRef<ZevMailResult>();
        result->mail = MakeRef<Mail>();
        // The reply carries copies, so the later identity check can tell merging into the cached
        // mail from replacing it.
        result->mail->CopyFrom(CachedMail(id));
        const bool late = id == 4;
        result->status = late ? ZevGetAllMailItemResp::Status_expired : ZevGetAllMailItemResp::Status_Success;
        result->mail->status = late ? Mail::Status_Read : Mail::Status_Rewarded;
        reply->result.Add(result);
    }
    reply->playerInfo = MakeRef<ZevPlayerInfo>();
    reply->playerInfo->CopyFrom(facade->State().playerInfo);
    reply->playerInfo->gold = 120;
    server->Reply<ZevGetAllMailItemResp>("getAllMailAttachement", reply);
    Settle();

    EXPECT_EQ(toasts, std::vector<std::string>{"Too late"});
    ASSERT_EQ(received.size(), 1u);
    // item_a is 5 from mail 1 plus 5 from mail 3, which makes 10; gold and item_b occur once. The
    // order is that of first appearance: item_a and gold from mail 1, then item_b from mail 3.
    EXPECT_EQ(received[0].items,
              (std::vector<std::pair<std::string, int32_t>>{{"item_a", 10}, {"gold", 20}, {"item_b", 1}}));
    const auto gives = BridgeRecorder::CallsOf("give");
    ASSERT_EQ(gives.size(), 1u);
    std::string args;
    for (const Variant& a : gives[0].args)
        args += a.ToString() + ",";
    // The joined arguments must hold these values side by side: 20 is the gold gained from the
    // mails and 120 the player's gold after the reply.
    EXPECT_NE(args.find(",20,RewardMail,120,"), std::string::npos) << args;
    EXPECT_EQ(window->mails[0], CachedMail(1)); // the cache's own instances, merged in place
    EXPECT_EQ(CachedMail(1)->status, Mail::Status_Rewarded);
    EXPECT_EQ(window->viewObj.Get(), popup);
}

TEST_F(MailMainTest, DeleteAllSendsTheRewardedMailsAndDropsWhatTheServerHid)
{
    // Mail 1 is a notice and mail 3 a reward, so the request has to cover both tabs, not just the
    // one on display.
    mailmainZevUIManager* window = Open({MailOf(1, 1, Mail::Status_Rewarded, {{"item_a", 1}}),
                                         MailOf(2, 2, Mail::Status_Read), MailOf(3, 2, Mail::Status_Rewarded)});
    ASSERT_TRUE(window);
    window->OnalldeleteZevClick(Variant());
    auto open = server->Open("deleteAllMail");
    ASSERT_TRUE(open);
    const auto& req = *std::static_pointer_cast<const ZevAllMailReq>(open->message);
    std::vector<int64_t> ids;
    for (const auto& one : req.listReq)
        ids.push_back(one->mailId);
    EXPECT_EQ(ids, (std::vector<int64_t>{1, 3})); // a read mail without attachments is not sent
    auto reply = MakeRef<ZevListPlayerMail>();
    for (int64_t id : {1, 3})
    {
        auto hidden = MakeRef<Mail>();
        hidden->CopyFrom(CachedMail(id));
        // Deletion is reported as a status on a copy of each mail; the window must drop those ids
        // from its list and keep mail 2, which the reply does not mention.
        hidden->status = Mail::Status_DontShow;
        reply->listMail.Add(hidden);
    }
    server->Reply<ZevListPlayerMail>("deleteAllMail", reply);
    Settle();
    ASSERT_EQ(window->mails.Count(), 1u);
    EXPECT_EQ(window->mails[0]->id, 2);
    const auto rows = Rows(*window); // both kinds are listed again
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->val->id, 2);
}
} // namespace
} // namespace zev::testing
