// The shipped probe script "Logic.shopProbe" through the script facade against the development server over
// loopback: the mail listed, the month's next day signed and silver bought, each seen in the facade's caches.
#include "gamedata/state/event_caches.h"
#include "gamedata/state/zev_pay_cache.h"
#include "loopback_testing.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/signin.h"
#include "script_host_testing.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class ScriptShopProbeTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("script-shop-device");
        scripts = std::make_unique<testing::ScriptHost>(engine, *wrapper);
    }

    std::string Eval(const std::string& code) { return scripts->Eval(code); }
    std::string Log() { return Eval("return table.concat(shopProbe.log, '|')"); }
    // Counts the probe's finished steps; the waits below use it as their signal, one more line for
    // each reply.
    int LogLines() { return std::stoi(Eval("return #shopProbe.log")); }

    std::unique_ptr<testing::ScriptHost> scripts;
};

TEST_F(ScriptShopProbeTest, TheProbeListsTheMailSignsTheNextDayAndBuysSilver)
{
    ASSERT_TRUE(ConnectAndLogin("sun-shangxiang"));
    ASSERT_TRUE(LoadMain());
    ASSERT_EQ(Eval("require('Logic.shopProbe') return 0"), "0");

    // A zero here shows that the call only sent the request; the line comes with the reply in a
    // later frame.
    ASSERT_EQ(Eval("shopProbe.listMail() return #shopProbe.log"), "0") << "the mail is asked, not read";
    ASSERT_TRUE(RunUntil([this] { return LogLines() >= 1; }));
    const ZevPlayerInfo& player = *wrapper->State().playerInfo;
    // The expected count is worked out from the cached mails rather than fixed, so it follows what
    // the server holds for this player.
    const auto shown = wrapper->State().mailCache->ZevFindMails(
        [&player](const Ref<ZevPlayerMailDetail>& m)
        {
            if (!m || m->status == ZevPlayerMailDetail::Status_DontShow)
                return false;
            // The bound is inclusive: at level 10 a mail that needs 10 counts and one that needs
            // 11 does not.
            if (m->condType == ZevPlayerMailDetail::MailCond_PlayerLevel)
                return player.Level >= m->condValue;
            if (m->condType == ZevPlayerMailDetail::MailCond_VipLevel)
                return player.VipLevel >= m->condValue;
            // Mails with another condition type, or none, count as shown.
            return true;
        });
    EXPECT_EQ(Log(), "mail " + std::to_string(shown.Count()));

    const Ref<SignInitResp>& month = wrapper->State().signCache->signInitResp;
    // The day after those already signed: a total of 4 gives day 5, and no sign data gives day 1.
    // It is computed before the request, since `month` refers to the cache's field and may change
    // with the reply.
    const int32_t day = (month ? month->monthSignTotal : 0) + 1;
    ASSERT_EQ(Eval("shopProbe.sign(" + std::to_string(day) + ") return 0"), "0");
    ASSERT_TRUE(RunUntil([this] { return LogLines() >= 2; }));
    EXPECT_EQ(Log(), "mail " + std::to_string(shown.Count()) + "|signed true");
    // The total is compared only when the cache holds sign data; the log line above is checked
    // either way.
    if (const Ref<SignInitResp>& after = wrapper->State().signCache->signInitResp)
    {
        EXPECT_EQ(after->monthSignTotal, day);
    }

    // Read before the purchase, as the reply changes the cached record.
    const int64_t silverBefore = wrapper->State().playerInfo->silver;
    ASSERT_EQ(Eval("shopProbe.buySilver(1) return 0"), "0");
    ASSERT_TRUE(RunUntil([this] { return LogLines() >= 3; }));
    const std::string log = Log();
    const std::string prefix = "mail " + std::to_string(shown.Count()) + "|signed true|silver +";
    // rfind from position 0 can match only at the start, so this is a prefix test. The amount is
    // chosen by the server and is left open.
    ASSERT_EQ(log.rfind(prefix, 0), 0u) << log;
    // What follows the prefix is the amount: "...|silver +500" gives 500. The last checks tie it
    // to the cached silver, so the script's figure and the folded record must agree.
    const int64_t added = std::stoll(log.substr(prefix.size()));
    EXPECT_GT(added, 0);
    EXPECT_EQ(wrapper->State().playerInfo->silver, silverBefore + added) << "the reply's player record was folded";
    EXPECT_TRUE(wrapper->State().payCache->buySilver) << "the purchase state was folded";
}
} // namespace
} // namespace zev
