// The mail detail from its shipped template: the button by status, one cell per attachment, a collect that
// shows what came and reports a gold gain, an expired collect that shows nothing, and a delete that closes.

#include "boot/gen_sdk_helper.h"
#include "city/city_testing.h"
#include "engine/bridge/java_bridge.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "gamedata/state/event_caches.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/player_info.h"
#include "resources/atlas_manager.h"
#include "social/mail/mail_testing.h"
#include "social/mail/maildetail_zev_ui_manager.h"
#include "social/mail/zev_attachement_prop.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace zev::testing
{
namespace
{
using Mail = ZevPlayerMailDetail;

// Drives the real window against the fake server: `Cached` places a mail in the facade's cache,
// `Open` shows it, and `AnswerCollect` delivers the reply to a click. What the window tells its
// opener ends up in `changed`.
class MailDetailTest : public MailWindowTest
{
protected:
    static constexpr std::string_view Texts = "MailAttach_delete = Delete\n"
                                              "MailAttach_DoReward = Collect\n"
                                              "Mail_Expired = Too late\n";

    void SetUp() override
    {
        // Comes first because `StartMail` already uses the manager and the engine that the city
        // fixture provides.
        CityTest::SetUp();
        StartMail(
            "ui_win_maildetail,Sources/Product/UI/Windows/ui_win_maildetail.prefab\r\n"
            "ui_win_mail_attachement,Sources/Product/UI/Windows/ui_win_mail_attachement.prefab\r\n"
            "ui_win_receiveditemview,Sources/Product/UI/Popups/ui_win_receiveditemview.prefab\r\n"
            "ui_item_receiveditem,Sources/Product/UI/Popups/ui_item_receiveditem.prefab\r\n",
            [](const std::string& n) { return n == "ui_win_maildetail"; }, Texts);
    }

    // A mail as the facade caches it: the window must hold this very instance.
    Ref<Mail> Cached(int64_t id, int32_t status, std::initializer_list<std::pair<const char*, int32_t>> items)
    {
        auto mail = MakeRef<Mail>();
        mail->id = id;
        mail->isPersonal = true;
        mail->mailType = 2;
        mail->status = status;
        mail->title = Text("Gift");
        mail->sender = Text("Court");
        mail->content = Text("For your service.");
        for (auto [item, count] : items)
        {
            auto a = MakeRef<ZevAttachement>();
            a->ItemId = Text(item);
            a->ItemNum = count;
            mail->attachements.Add(a);
        }
        // Returns what the cache hands back, not the local object, so comparisons with
        // `tempDetail` are made against the cached instance. Tests use a new id per mail, which
        // keeps one case from updating the mail of another.
        return facade->State().mailCache->ZevUpdateMail(mail);
    }

    maildetailZevUIManager* Open(const Ref<Mail>& mail, bool withAction = true)
    {
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(mail));
        // Without the action the parameter list holds only the mail, which covers the window's
        // handling of a missing second parameter.
        if (withAction)
            pars.Add(maildetailZevUIManager::ChangePar([this](const Ref<Mail>& m) { changed.push_back(m); }));
        controller->ShowWindow(Current(), Text("ui_win_maildetail"), pars, false, nullptr);
        // Lets the pending opening work run before the window is looked up.
        Settle();
        return Window<maildetailZevUIManager>("ui_win_maildetail");
    }

    // The server's answer to a collect: the mail's new status and the player's gold after it.
    void AnswerCollect(const Ref<Mail>& mail, int32_t status, int32_t mailStatus, int32_t gold)
    {
        // Two statuses are involved: `status` is the outcome of the request, `mailStatus` the
        // state of the mail afterwards. An expired collect, for example, pairs `Status_expired`
        // with a mail that is still `Status_Read`.
        auto reply = MakeRef<ZevClickMailAttachementResp>();
        reply->status = status;
        // The reply carries a copy, so the cached mail changes only if the code under test applies
        // the reply to it.
        reply->mail->CopyFrom(mail);
        reply->mail->status = mailStatus;
        reply->playerInfo = MakeRef<ZevPlayerInfo>();
        // Copied from the current player so that gold is the only field that differs.
        reply->playerInfo->CopyFrom(facade->State().playerInfo);
        reply->playerInfo->gold = gold;
        server->Reply<ZevClickMailAttachementResp>("clickMailAttachement", reply);
        Settle();
    }

    static std::string Caption(const maildetailZevUIManager& w) { return w.buttonCaption->text(); }

    // Grows with each call of the change action; a test that opens several windows has to clear it
    // in between.
    std::vector<Ref<Mail>> changed;
};

TEST_F(MailDetailTest, TheButtonFollowsTheStatus)
{
    // One row per status. The `Status_Read` row has no item and still expects "Collect", as the
    // caption depends on the status alone. The last row's caption is never compared, because the
    // button is hidden.
    struct Case
    {
        int32_t status;
        bool withItem;
        bool shown;
        const char* caption;
    };
    int64_t id = 1;
    for (const Case& c :
         {Case{Mail::Status_New, true, true, "Collect"}, Case{Mail::Status_Read, false, true, "Collect"},
          Case{Mail::Status_Rewarded, true, true, "Delete"}, Case{Mail::Status_DontShow, true, false, ""}})
    {
        SCOPED_TRACE(c.status);
        const Ref<Mail> mail = c.withItem ? Cached(id++, c.status, {{"item_a", 1}}) : Cached(id++, c.status, {});
        maildetailZevUIManager* window = Open(mail);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->tempDetail, mail);
        EXPECT_EQ(window->title->text(), "Gift");
        EXPECT_EQ(window->sender->text(), "Court");
        EXPECT_EQ(window->content->text(), "For your service.");
        EXPECT_EQ(window->button->gameObject().activeSelf(), c.shown);
        if (c.shown)
        {
            EXPECT_EQ(Caption(*window), c.caption);
        }
        EXPECT_EQ(window->grid->gameObject().transform().childCount(), c.withItem ? 1 : 0);
        // The counts run on across the cases, so the check below compares with the value before
        // the click and not with zero.
        const int asked = server->Count("deleteMail") + server->Count("clickMailAttachement");
        if (!c.shown)
        {
            // Calls the handler directly although the button is hidden, to show that the handler
            // itself refuses to send anything.
            window->onAttachZevClick(Variant());
            EXPECT_EQ(server->Count("deleteMail") + server->Count("clickMailAttachement"), asked);
        }
        // Closing inside the loop makes the next case open the window anew, and checks the close
        // path for every status.
        window->OnCloseZevClick(Variant());
        Settle();
        EXPECT_FALSE(Window<maildetailZevUIManager>("ui_win_maildetail"));
    }
}

TEST_F(MailDetailTest, EachAttachmentGetsACellNamedWithItsIndexAndTheBadgeOfItsKind)
{
    // Two items that expect a badge and one that does not, each with its own count, so a mixed-up
    // order would show in the badge, the name or the count.
    maildetailZevUIManager* window =
        Open(Cached(7, Mail::Status_New, {{"soul_guanyu", 5}, {"chip_a", 2}, {"item_b", 9}}));
    ASSERT_TRUE(window);
    const Transform& grid = window->grid->gameObject().transform();
    ASSERT_EQ(grid.childCount(), 3);
    struct Cell
    {
        const char* item;
        bool badge;
        const char* count;
    };
    const Cell cells[] = {{"soul_guanyu", true, "x5"}, {"chip_a", true, "x2"}, {"item_b", false, "x9"}};
    for (int32_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        const GameObject& cell = grid.GetChild(i)->gameObject();
        // The suffix is the cell's position, so this checks the order of creation together with
        // the naming.
        EXPECT_EQ(cell.name, "ui_win_mail_attachement" + std::to_string(i));
        const auto* prop = cell.GetComponent<ZevAttachementProp>();
        ASSERT_TRUE(prop);
        EXPECT_EQ(prop->itemName, Text(cells[i].item));
        EXPECT_EQ(prop->badge->activeSelf(), cells[i].badge);
        EXPECT_EQ(prop->count->text(), cells[i].count);
    }
}

TEST_F(MailDetailTest, ACollectShowsTheItemsAndReportsOnlyAGoldGain)
{
    // The same mail contents both times; only the gold in the reply differs, so the report has to
    // come from the player's gold and not from the attachment list.
    for (const int32_t gain : {0, 50})
    {
        SCOPED_TRACE(gain);
        // These three records pile up over the loop and are emptied so that the sizes checked
        // below belong to one pass.
        BridgeRecorder::Clear();
        received.clear();
        changed.clear();
        const Ref<Mail> mail = Cached(20 + gain, Mail::Status_Read, {{"gold", 50}, {"item_a", 2}});
        maildetailZevUIManager* window = Open(mail);
        ASSERT_TRUE(window);
        window->onAttachZevClick(Variant());
        // The server's count is not cleared: the first pass sees 1, the second 2.
        ASSERT_EQ(server->Count("clickMailAttachement"), gain ? 2 : 1);
        // The player starts with 100 gold, so the passes end at 100 and 150.
        const int32_t after = Player().gold + gain;
        AnswerCollect(mail, ZevClickMailAttachementResp::Status_Success, Mail::Status_Rewarded, after);
        EXPECT_EQ(mail->status, Mail::Status_Rewarded);
        ASSERT_EQ(received.size(), 1u);
        // The popup lists the attachments in mail order even when the gold did not rise.
        EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"gold", 50}, {"item_a", 2}}));
        EXPECT_FALSE(received[0].isPause);
        const auto gives = BridgeRecorder::CallsOf("give");
        if (gain == 0)
        {
            EXPECT_TRUE(gives.empty());
        }
        else
        {
            ASSERT_EQ(gives.size(), 1u);
            std::string args;
            for (const Variant& a : gives[0].args)
                args += a.ToString() + ",";
            // The commas around the values pin whole arguments: in ",50,RewardMail,150," the
            // leading comma keeps an amount such as 150 from passing as 50. The role arguments in
            // front are not checked.
            EXPECT_NE(args.find(",50,RewardMail," + std::to_string(after) + ","), std::string::npos) << args;
        }
        ASSERT_EQ(changed.size(), 1u);
        EXPECT_EQ(changed[0], mail);
        ASSERT_TRUE(Window<maildetailZevUIManager>("ui_win_maildetail")); // stays open
        EXPECT_EQ(Caption(*window), "Delete");
        // The window has kept the popup handle that came through the callback.
        EXPECT_EQ(window->viewObj.Get(), popup);
        window->OnCloseZevClick(Variant());
        Settle();
    }
}

TEST_F(MailDetailTest, AnExpiredCollectToastsAndShowsNothingReceived)
{
    const Ref<Mail> mail = Cached(30, Mail::Status_New, {{"gold", 50}});
    maildetailZevUIManager* window = Open(mail, false);
    ASSERT_TRUE(window);
    window->onAttachZevClick(Variant());
    // Gold and mail status stay as a refused collect leaves them, so neither an amount nor a new
    // caption can come from the reply.
    AnswerCollect(mail, ZevClickMailAttachementResp::Status_expired, Mail::Status_Read, Player().gold);
    EXPECT_EQ(toasts, std::vector<std::string>{"Too late"});
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(BridgeRecorder::CallsOf("give").empty());
    // The mail is not rewarded, so the button goes on offering the collect.
    EXPECT_EQ(Caption(*window), "Collect");
    EXPECT_TRUE(Window<maildetailZevUIManager>("ui_win_maildetail")); // no change action: the window still works
}

TEST_F(MailDetailTest, DeletingARewardedMailTellsTheOpenerAndCloses)
{
    // Already rewarded at opening, so the first click is a delete and no collect request may be
    // sent.
    const Ref<Mail> mail = Cached(40, Mail::Status_Rewarded, {{"item_a", 1}});
    maildetailZevUIManager* window = Open(mail);
    ASSERT_TRUE(window);
    window->onAttachZevClick(Variant());
    ASSERT_EQ(server->Count("deleteMail"), 1);
    EXPECT_EQ(server->Count("clickMailAttachement"), 0);
    // A separate object with the new status: the cached mail can only reach `Status_DontShow`
    // through the merge checked below.
    auto reply = MakeRef<Mail>();
    reply->CopyFrom(mail);
    reply->status = Mail::Status_DontShow;
    server->Reply<Mail>("deleteMail", reply);
    Settle();
    EXPECT_EQ(mail->status, Mail::Status_DontShow); // merged into the cached mail itself
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], mail);
    // The change action here only records the mail, so it is the window that closed itself.
    EXPECT_FALSE(Window<maildetailZevUIManager>("ui_win_maildetail"));
}
} // namespace
} // namespace zev::testing
