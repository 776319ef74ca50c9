// The shipped probe script "Logic.shopProbe" through the script facade: the mail list, a day signed and silver
// bought, each reaching the script after the facade's caches hold the reply.
#include "api/state_testing.h"
#include "engine/platform/fs.h"
#include "gamedata/state/event_caches.h"
#include "gamedata/state/zev_pay_cache.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/signin.h"
#include "protocol/requests/mail.h"
#include "protocol/requests/shop.h"
#include "protocol/requests/signin.h"
#include "scripting/facade_script_testing.h"

#include <filesystem>

namespace zev
{
namespace
{
class ShopProbeTest : public testing::FacadeScriptTest
{
protected:
    // Each test starts with 100 silver, so the total after a purchase can be worked out.
    ShopProbeTest()
    {
        scripts["Logic.shopProbe"] =
            Fs::ReadAllText(std::filesystem::path(ZEV_RES_DIR) / "packs/lua/Logic.shopProbe.lua").value_or("");
        zev::testing::ReplacePlayer(*facade);
        testing::FoldPlayerReply(*facade, [&](ZevPlayerInfo& player) { player.silver = 100; });
    }

    std::string Log() { return Eval("return table.concat(shopProbe.log, '|')"); }
};

TEST_F(ShopProbeTest, TheProbeListsMailSignsTheDayAndBuysSilver)
{
    ASSERT_EQ(Eval("require('Logic.shopProbe') return 0"), "0");

    // Asking sends only the request; the log must stay empty until the reply below has been
    // handled.
    ASSERT_EQ(Eval("shopProbe.listMail() return #shopProbe.log"), "0");
    Frames(1);
    auto mails = MakeRef<ZevPlayerMailInfo>();
    for (int64_t id : {7, 8})
    {
        auto mail = MakeRef<ZevPlayerMailDetail>();
        mail->id = id;
        mails->mails.Add(mail);
    }
    auto hidden = MakeRef<ZevPlayerMailDetail>();
    hidden->id = 9;
    // Three mails arrive but the script must count two: the hidden status keeps mail 9 out of the
    // list it is given, while the cache still stores it.
    hidden->status = ZevPlayerMailDetail::Status_DontShow;
    mails->mails.Add(hidden);
    server->Reply<ZevPlayerMailInfo>(std::string(Requests::RefreshMail.name), mails);
    Frames(1);
    EXPECT_EQ(Log(), "mail 2");
    EXPECT_TRUE(facade->State().mailCache->ZevFindMail(false, 9)); // cached, not shown

    // The sign-in record must be cached before signing: the reply's monthly total is written into
    // it, and the check on signInitResp below reads it from there.
    facade->State().signCache->ZevUpdateSignInitResp(MakeRef<SignInitResp>());
    ASSERT_EQ(Eval("shopProbe.sign(3) return 0"), "0");
    Frames(1);
    // The trailing underscore is needed because signed is a C++ keyword.
    auto signed_ = MakeRef<SignResp>();
    signed_->success = true;
    signed_->monthSignTotal = 3;
    server->Reply<SignResp>(std::string(Requests::SignToday.name), signed_);
    Frames(1);
    // The log is never emptied between steps, so each comparison repeats the earlier entries and
    // would reveal one logged a second time.
    EXPECT_EQ(Log(), "mail 2|signed true");
    EXPECT_EQ(facade->State().signCache->signInitResp->monthSignTotal, 3);

    ASSERT_EQ(Eval("shopProbe.buySilver(1) return 0"), "0");
    Frames(1);
    auto bought = MakeRef<ZevBuySilverResp>();
    // The reply holds the gain as well as the player's new total, and they agree: 100 + 500 = 600.
    // The script logs the gain, and the total ends up in the cached player.
    bought->addSilver = 500;
    bought->resp = MakeRef<ZevBuySilver>();
    bought->resp->buyCount = 1;
    bought->playerInfo = MakeRef<ZevPlayerInfo>();
    bought->playerInfo->silver = 600;
    server->Reply<ZevBuySilverResp>(std::string(Requests::BuySilver.name), bought);
    Frames(1);
    EXPECT_EQ(Log(), "mail 2|signed true|silver +500");
    EXPECT_EQ(facade->State().playerInfo->silver, 600);
    // The purchase record goes into a cache of its own, apart from the player, so both are checked
    // after the one reply.
    ASSERT_TRUE(facade->State().payCache->buySilver);
    EXPECT_EQ(facade->State().payCache->buySilver->buyCount, 1);
}
} // namespace
} // namespace zev
