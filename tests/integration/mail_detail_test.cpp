// The mail windows against the development server over loopback: a gold mail sent by the server's hook is
// collected in the detail (the gold rises and the gain is reported to the SDK) and then deleted from the same
// window; an expired mail's collect toasts and shows nothing received; the mailbox collects every mail at once.
#include "api/social/mail_chat_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "devserver/server/dev_server.h"
#include "devserver/social/mail_chat_handlers.h"
#include "engine/bridge/java_bridge.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/ui/label.h"
#include "gamedata/state/event_caches.h"
#include "gamedata/state/state_hooks.h"
#include "mode_loopback_testing.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/player_info.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "social/mail/maildetail_zev_ui_manager.h"
#include "social/mail/mailmain_zev_ui_manager.h"
#include "ui/ui_controller.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
using Mail = ZevPlayerMailDetail;

// Logs a player in and opens the city before each test, and records what the mail windows do to
// the outside: toasts in `toasts`, reported mail changes in `changed`, SDK calls in
// `BridgeRecorder`.
class MailDetailLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        // The grant changes nothing itself; its use is that a player the server does not know yet
        // is stored with one general.
        StartLoopback("mail-detail-device", {},
                      [](devserver::DevServer& s) { RegisterGrant(s, {{"wujiang_guanyu"}}, [](devserver::PlayerState&) {}); });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        // Hands back the name it is given, so a window opens under the name the test asked for.
        UIController::checkWindowHook = [](const Text& name) { return name; };
        // The hook captures the fixture, so `TearDown` clears it before the fixture is destroyed.
        StateHooks::showFloat = [this](const Text& text, float, float) { toasts.push_back(text.str()); };
        // The recorder is static; calls left from an earlier test would spoil the exact counts of
        // "give" below.
        BridgeRecorder::Clear();
        engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        // The order matters and `&&` keeps it: the grant needs the login's session, and the sync
        // has to read the player after the grant.
        ASSERT_TRUE(ConnectAndLogin("cao-cao") && Grant() && LoadMain());
        OpenCity();
    }

    void TearDown() override
    {
        StateHooks::Clear();
        ModeLoopbackTest::TearDown();
    }

    // The mail the server's hook sends, as the facade caches it after the mailbox's refresh.
    Ref<Mail> Send(const char* item, int32_t count, bool expired)
    {
        devserver::MailToSend mail;
        mail.title = "reward";
        mail.sender = "court";
        mail.itemId = item;
        mail.itemCount = count;
        mail.expired = expired;
        // Goes straight to the server's mail service, not through a request. The account must be
        // the one `SetUp` logs in.
        auto id = server->Service<devserver::MailDesk>()->Send("cao-cao", mail);
        // The checks here are `EXPECT`, since GoogleTest's `ASSERT` macros cannot be used in a
        // function that returns a value. A failure therefore goes on and ends in a null mail,
        // which callers check.
        EXPECT_TRUE(id);
        bool listed = false;
        // The client learns of the mail only by this refresh; the lookup below searches the
        // client's cache, not the server.
        ZevgetMailList(*wrapper, [&](const Ref<ZevPlayerMailInfo>&) { listed = true; }, [] {});
        EXPECT_TRUE(RunUntil([&] { return listed; }));
        return id ? wrapper->State().mailCache->ZevFindMail(true, *id) : Ref<Mail>();
    }

    // Opens the detail window with the mail first and the change callback second. Each report is
    // appended to `changed`, which the tests use as the sign that a collect or delete is done.
    maildetailZevUIManager* Open(const Ref<Mail>& mail)
    {
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(mail));
        pars.Add(maildetailZevUIManager::ChangePar([this](const Ref<Mail>& m) { changed.push_back(m); }));
        if (!OpenOver("ui_win_maildetail", pars))
            return nullptr;
        return Top<maildetailZevUIManager>();
    }

    // Reads the client's own copy of the player, so a rise shows that the reply was taken in, not
    // just that the server paid.
    int32_t Gold() const { return wrapper->ZevPlayerInfo()->gold; }

    ResManager* manager = nullptr;
    std::vector<std::string> toasts;
    std::vector<Ref<Mail>> changed;
};

TEST_F(MailDetailLoopbackTest, AGoldMailIsCollectedReportedAndThenDeleted)
{
    const Ref<Mail> mail = Send("gold", 50, false);
    ASSERT_TRUE(mail);
    maildetailZevUIManager* window = Open(mail);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->tempDetail, mail);
    // The starting gold is whatever the server gives a new player, so the tests compare
    // differences only.
    const int32_t before = Gold();

    window->onAttachZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return !changed.empty(); }));
    EXPECT_EQ(changed[0], mail);
    // `mail` is still the reference taken from the cache before the collect, so the window must
    // update that record in place.
    EXPECT_EQ(mail->status, Mail::Status_Rewarded);
    EXPECT_EQ(Gold(), before + 50);
    const auto gives = BridgeRecorder::CallsOf("give");
    ASSERT_EQ(gives.size(), 1u);
    std::string args;
    // Each argument gets a comma after it, so the search text matches whole arguments. With 100
    // gold before, it looks for ",50,RewardMail,150,"; an amount of 250 would not match.
    for (const Variant& a : gives[0].args)
        args += a.ToString() + ",";
    EXPECT_NE(args.find(",50,RewardMail," + std::to_string(before + 50) + ","), std::string::npos) << args;
    EXPECT_TRUE(window->viewObj); // the items-received popup came up
    EXPECT_TRUE(toasts.empty());

    // The same button now deletes, because the mail's status is rewarded. The wait needs both the
    // second report and the return to the main window.
    window->onAttachZevClick(Variant()); // now the delete
    ASSERT_TRUE(RunUntil([&] { return changed.size() == 2 && controller->currentWindow == "ui_win_main"; }));
    EXPECT_EQ(mail->status, Mail::Status_DontShow);
    // Still the one call from the collect: deleting reports no gain.
    EXPECT_EQ(BridgeRecorder::CallsOf("give").size(), 1u);
}

TEST_F(MailDetailLoopbackTest, AnExpiredMailToastsAndGrantsNothing)
{
    const Ref<Mail> mail = Send("gold", 50, true);
    ASSERT_TRUE(mail);
    maildetailZevUIManager* window = Open(mail);
    ASSERT_TRUE(window);
    const int32_t before = Gold();
    window->onAttachZevClick(Variant());
    // An expired mail is reported as changed too, so the wait ends here as it does for a collected
    // one.
    ASSERT_TRUE(RunUntil([&] { return !changed.empty(); }));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], "Mail_Expired"); // the test packs carry no text for it: the key shows
    EXPECT_FALSE(window->viewObj);
    EXPECT_EQ(Gold(), before);
    EXPECT_TRUE(BridgeRecorder::CallsOf("give").empty());
    EXPECT_NE(mail->status, Mail::Status_Rewarded);
}
TEST_F(MailDetailLoopbackTest, TheMailboxCollectsEveryMailAtOnceAndLeavesTheExpiredOneOut)
{
    // Three mails cover the three cases: gold that counts, an item that adds no gold, and expired
    // gold that must stay out of the sum.
    ASSERT_TRUE(Send("gold", 30, false));
    ASSERT_TRUE(Send("item_cailiao_1", 2, false));
    const Ref<Mail> late = Send("gold", 70, true);
    ASSERT_TRUE(late);
    const int32_t before = Gold();
    ASSERT_TRUE(OpenOver("ui_win_mailmain"));
    auto* box = Top<mailmainZevUIManager>();
    ASSERT_TRUE(box);
    ASSERT_TRUE(RunUntil([&] { return box->mails.Count() >= 3; })); // the new role's own mail may be there too
    // Adds up the gold to expect before the collect changes any status. With only the three mails
    // sent here it is 30 + 0 = 30; a further 20 gold in the role's own mail would make it 50.
    // Leaving out `late` relies on the box listing the same record the cache returned.
    int32_t gain = 0;
    for (const Ref<Mail>& m : box->mails)
        if (m != late && m->status != Mail::Status_Rewarded)
            for (const auto& a : m->attachements)
                gain += a->ItemId == Text("gold") ? a->ItemNum : 0;
    ASSERT_GE(gain, 30);
    box->OnallAttachZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return Gold() > before; }));
    // The condition never holds, so this just runs ten more frames. A second toast, report or
    // payment would then arrive before the exact checks below.
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(Gold(), before + gain);
    EXPECT_EQ(toasts, std::vector<std::string>{"Mail_Expired"});
    const auto gives = BridgeRecorder::CallsOf("give");
    // Collecting all reports the whole gain in one call, not one for each mail.
    ASSERT_EQ(gives.size(), 1u);
    std::string args;
    for (const Variant& a : gives[0].args)
        args += a.ToString() + ",";
    EXPECT_NE(args.find("," + std::to_string(gain) + ",RewardMail," + std::to_string(before + gain) + ","),
              std::string::npos)
        << args;
    EXPECT_NE(late->status, Mail::Status_Rewarded);
    EXPECT_TRUE(box->viewObj);
}
} // namespace
} // namespace zev
