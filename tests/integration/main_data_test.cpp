// The main data over the wire: the development server's "syncMainInfo" reply, read by the client's
// transport, fills the player state's caches.
#include "core/crypto/session_keys.h"
#include "core/crypto/session_keys_testing.h"
#include "core/settings.h"
#include "devserver/server/dev_server.h"
#include "devserver/social/mail_chat_handlers.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "gamedata/state/player_state.h"
#include "loopback_testing.h"
#include "protocol/codec.h"
#include "protocol/messages/envelope.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/sys_info.h"
#include "protocol/requests/main_data.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/www_adapter.h"
#include "testing/scoped_data_root.h"
#include "testing/step_until.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// A record as bytes, so that a cache's copy and the record sent compare member by member.
template <class T> std::string Bytes(const Ref<T>& record)
{
    // A missing record becomes an empty string. The cache cases read an empty string on the sent
    // side as "the server sent nothing", so a null must not turn into some placeholder text.
    if (!record)
        return {};
    const std::vector<uint8_t> bytes = Serialize(*record);
    return {bytes.begin(), bytes.end()};
}

// Joins the records' bytes with each one's length in front, so the boundaries between records take
// part in the comparison. Two records of 3 and 12 bytes give "3:", the 3 bytes, "12:", the 12
// bytes; without the lengths a list split at other places could compare equal. An empty list gives
// an empty string.
template <class T> std::string Bytes(const List<Ref<T>>& records)
{
    std::string all;
    for (const auto& record : records)
    {
        // Calls the single-record overload, so a null entry inside a list adds "0:" and still
        // counts as an entry, unlike an empty list.
        const std::string one = Bytes(record);
        all += std::to_string(one.size()) + ":" + one;
    }
    return all;
}

/// One cache, what it holds and what the server sent for it.
struct CacheCase
{
    // Names the row in the failure output; the test loop puts it in a scoped trace.
    const char* cache;
    // Reads the player state after LoadMainData and gives the cached value as a string that can be
    // compared.
    std::function<std::string(const PlayerState&)> held;
    // Gives the same value from the reply, in the same form as held. It has to return an empty
    // string when the reply carries nothing, because the test fails a row on that before the
    // comparison can mean anything.
    std::function<std::string(const ZevMainPBRespExt&)> sent;
};

// The result is never empty: a zero becomes "0". A row built on this alone therefore passes the
// "server sent something" check even for zero, unless the row tests for zero itself, as the money
// limit does.
template <class T> std::string Number(T value)
{
    return std::to_string(value);
}

// Only the first entry is taken, to pair with a cache lookup by one name or index. That works
// because the test seeds a single general, so the first entry of a per-general list is the one
// looked up. An empty list gives an empty string rather than an access past the end.
std::string FirstOf(const auto& list)
{
    return list.Count() > 0 ? Bytes(list[0]) : std::string();
}

// The table that the cache test walks, one row for each cache or part of a cache. To cover a new
// field of the reply, add a row whose two functions build their strings the same way; if the reply
// can lack the field, the sent side must give an empty string then.
const std::vector<CacheCase>& CacheCases()
{
    using S = const PlayerState&;
    using R = const ZevMainPBRespExt&;
    // Built on the first call and kept for the whole run. The functions capture nothing, so the
    // rows hold no link to a particular state or reply and can be used with the ones passed in.
    static const std::vector<CacheCase> cases = {
        {"general: items", [](S s) { return Bytes(s.wuJCache->packageItems); },
         [](R r) { return Bytes(r.packageItems); }},
        {"general: details", [](S s) { return Bytes(s.wuJCache->ZevFindWuJiangDetail(Text("wujiang_zhaoyun"))); },
         [](R r) { return FirstOf(r.wuJiangDetails); }},
        {"general: biographies", [](S s) { return Bytes(s.wuJCache->ZevFindLieZhuanItem(Text("wujiang_zhaoyun"))); },
         [](R r) { return FirstOf(r.lieZhuans); }},
        {"general: legion techniques", [](S s) { return Bytes(s.wuJCache->legionInfos); },
         [](R r) { return Bytes(r.legionInfos); }},
        {"general: store refresh times", [](S s) { return Bytes(s.wuJCache->storeRefreshItems); },
         [](R r) { return Bytes(r.storeRefreshItems); }},
        {"general: potions", [](S s) { return Bytes(s.wuJCache->yaoshuis); }, [](R r) { return Bytes(r.yaoShuis); }},
        {"general: kill items", [](S s) { return Bytes(s.wuJCache->wuJiangKillItems); },
         [](R r) { return Bytes(r.wuJiangKillItems); }},
        {"campaign: chapter index", [](S s) { return Bytes(s.pveCache->daGuans); },
         [](R r) { return Bytes(r.pveDaGuanIndex); }},
        {"campaign: chapter details", [](S s) { return Bytes(s.pveCache->ZevFindDaGuanDetail(1)); },
         [](R r) { return FirstOf(r.pveDaGuanDetails); }},
        {"campaign: chapter rewards", [](S s) { return Bytes(s.pveCache->pveChapterRewardResps); },
         [](R r) { return Bytes(r.pvePassRewardResps); }},
        {"campaign: position",
         [](S s) { return Number(s.pveCache->currentDaGuanIndex) + "/" + Number(s.pveCache->currentXiaoGuanIndex); },
         [](R r) { return Number(r.currentDaGuanID) + "/" + Number(r.currentXiaoGuanID); }},
        {"campaign: next pass rewards",
         [](S s)
         {
             // The three levels are joined with slashes, so a value that lands in the wrong field
             // shows up: 5, 6, 7 reads "5/6/7", while a swap of the last two reads "5/7/6".
             return Number(s.ZevNextPassRewardLevelId) + "/" + Number(s.ZevNextHardPassRewardLevelId) + "/" +
                    Number(s.ZevNextHellPassRewardLevelId);
         },
         [](R r)
         {
             const auto& ids = r.nextPassRewardLevelId;
             // The reply carries the three levels as one list, in the order normal, hard, hell.
             // With fewer than three entries the row gives an empty string, which fails the test
             // without indexing past the end.
             return ids.Count() < 3 ? std::string() : Number(ids[0]) + "/" + Number(ids[1]) + "/" + Number(ids[2]);
         }},
        {"explore", [](S s) { return Bytes(s.exploreCache->resp); }, [](R r) { return Bytes(r.initExploreResp); }},
        {"pay: goods", [](S s) { return Bytes(s.payCache->gifts); }, [](R r) { return Bytes(r.gifts); }},
        {"pay: goods map",
         [](S s)
         {
             // Find gives a pointer that is null when the key is absent. The sent side of this row
             // does not read the map's value but expects the fixed text "goods_1" as soon as the
             // map has entries, so the row checks that "gold_60" leads to "goods_1" in the cache.
             const Text* goods = s.payCache->goodIdMap.Find(Text("gold_60"));
             return goods ? goods->str() : std::string();
         },
         [](R r) { return r.goodIdMap.IsNullOrEmpty() ? std::string() : std::string("goods_1"); }},
        {"pay: pay gift", [](S s) { return Bytes(s.payCache->payGiftResp); }, [](R r) { return Bytes(r.payGiftResp); }},
        {"pay: look-for gift", [](S s) { return Bytes(s.payCache->lookForGiftResp); },
         [](R r) { return Bytes(r.lookForGiftResp); }},
        {"pay: hunt-soul gift", [](S s) { return Bytes(s.payCache->huntSoulGiftResp); },
         [](R r) { return Bytes(r.huntSoulGiftResp); }},
        {"pay: pay-day gift", [](S s) { return Bytes(s.payCache->payDayGiftResp); },
         [](R r) { return Bytes(r.payDayGiftResp); }},
        {"pay: daily pay gift", [](S s) { return Bytes(s.payCache->dailyPayGiftResp); },
         [](R r) { return Bytes(r.dailyPayGiftResp); }},
        {"pay: spend-gold gift", [](S s) { return Bytes(s.payCache->spendgoldGiftResp); },
         [](R r) { return Bytes(r.spendGoldGiftResp); }},
        {"pay: online gift", [](S s) { return Bytes(s.payCache->onlineGiftResp); },
         [](R r) { return Bytes(r.onlineGiftResp); }},
        {"pay: buy power", [](S s) { return Bytes(s.payCache->buyPower); }, [](R r) { return Bytes(r.buyPower); }},
        {"pay: buy silver", [](S s) { return Bytes(s.payCache->buySilver); }, [](R r) { return Bytes(r.buySilver); }},
        {"pay: first pay", [](S s) { return Bytes(s.payCache->firstPayGift); },
         [](R r) { return Bytes(r.firstPayGift); }},
        {"pay: month card", [](S s) { return Bytes(s.payCache->monthCard); }, [](R r) { return Bytes(r.monthCard); }},
        {"pay: call-out gift", [](S s) { return Bytes(s.payCache->callOutGiftResp); },
         [](R r) { return Bytes(r.callOutGiftResp); }},
        {"pay: new role gift", [](S s) { return Bytes(s.payCache->createRoleRewardResp); },
         [](R r) { return Bytes(r.createRoleGiftResp); }},
        {"pay: lifetime card", [](S s) { return Bytes(s.payCache->lifeTimeCard); },
         [](R r) { return Bytes(r.lifeTimeCardResp); }},
        {"pay: vip gift", [](S s) { return Bytes(s.payCache->vipGiftResp); }, [](R r) { return Bytes(r.vipGiftResp); }},
        {"pay: vip level gift", [](S s) { return Bytes(s.payCache->vipLevelGiftResp); },
         [](R r) { return Bytes(r.vipLevelGiftResp); }},
        {"pay: growth funds", [](S s) { return Bytes(s.payCache->growthFundResps); },
         [](R r) { return Bytes(r.growthFundResps); }},
        {"pay: level gift", [](S s) { return Bytes(s.payCache->levelGiftResp); },
         [](R r) { return Bytes(r.levelGiftResp); }},
        {"pay: login gift", [](S s) { return Bytes(s.payCache->loginGiftResp); },
         [](R r) { return Bytes(r.loginGiftResp); }},
        {"pay: god of wealth", [](S s) { return Bytes(s.payCache->caiShenResp); },
         [](R r) { return Bytes(r.caiShenResp); }},
        {"pay: fight reward", [](S s) { return Bytes(s.payCache->fightRewardResp); },
         [](R r) { return Bytes(r.fightRewardResp); }},
        {"pay: small daily pay", [](S s) { return Bytes(s.payCache->dayPayLittleResp); },
         [](R r) { return Bytes(r.dayPayLittleResp); }},
        {"pay: soul hunt", [](S s) { return Bytes(s.payCache->huntSoulInitResp); },
         [](R r) { return Bytes(r.huntSoulInitResp); }},
        {"pay: horse hunt", [](S s) { return Bytes(s.payCache->huntHorseInitResp); },
         [](R r) { return Bytes(r.huntHorseInitResp); }},
        {"pay: login streak gift", [](S s) { return Bytes(s.payCache->leiJiLoginGiftResp); },
         [](R r) { return Bytes(r.leiJiLoginGiftResp); }},
        // The server's payment switch is not followed by the client; only the limit is kept.
        {"pay: money limit", [](S s) { return Number(s.payCache->microsoftPayMoneyLimit); },
         [](R r) { return r.microsoftPayMoneyLimit != 0 ? Number(r.microsoftPayMoneyLimit) : std::string(); }},
        {"arena", [](S s) { return Bytes(s.pvpCache->pvpInfo); }, [](R r) { return Bytes(r.pvpInfo); }},
        {"arena: rewards", [](S s) { return Bytes(s.pvpCache->rewards); }, [](R r) { return Bytes(r.rewards); }},
        {"king", [](S s) { return Bytes(s.wangZheCache->wangZheInfo); }, [](R r) { return Bytes(r.wangZheInfo); }},
        {"fight souls", [](S s) { return Bytes(s.fightSoulCache->soulItems); },
         [](R r) { return Bytes(r.fightSouls); }},
        {"mail", [](S s) { return Bytes(s.mailCache->mailInfo->mails); },
         [](R r) { return r.mails ? Bytes(r.mails->mails) : std::string(); }},
        {"sign-in", [](S s) { return Bytes(s.signCache->signInitResp); }, [](R r) { return Bytes(r.signInitResp); }},
        {"always attack", [](S s) { return Bytes(s.alwaysAttackCache->alwaysAttackInfo); },
         [](R r) { return Bytes(r.alwaysAttackInfo); }},
        {"always attack: chapters", [](S s) { return Bytes(s.alwaysAttackCache->daGuans); },
         [](R r) { return Bytes(r.alwaysAttackDaGuans); }},
        {"always attack: generals",
         [](S s)
         {
             // The cache keeps these records under the general's name while the reply has them as
             // a list, so the row looks up the one seeded general and compares it with the list's
             // first entry. A name that is not found gives an empty string and so a mismatch.
             const Ref<ZevAlwaysAttackWuJiang>* found = s.alwaysAttackCache->bloodWuJiangs.Find(Text("wujiang_zhaoyun"));
             return found ? Bytes(*found) : std::string();
         },
         [](R r) { return FirstOf(r.alwaysAttackWuJiangs); }},
        {"sweep", [](S s) { return Bytes(s.hengsaoCache->initPb); }, [](R r) { return Bytes(r.hengSaoInitPb); }},
        {"heroes", [](S s) { return Bytes(s.qunxiongCache->initPb); }, [](R r) { return Bytes(r.qunxiong); }},
        {"demon king", [](S s) { return Bytes(s.moWangCache->resp); }, [](R r) { return Bytes(r.mowang); }},
        {"demon king: rewards", [](S s) { return Bytes(s.moWangCache->rewards); },
         [](R r) { return Bytes(r.mowangRewards); }},
        {"immortal", [](S s) { return Bytes(s.xianRenCache->resp); }, [](R r) { return Bytes(r.xianren); }},
        {"escort", [](S s) { return Bytes(s.huBaoCache->resp); },
         [](R r) { return r.initHuBaoResp ? Bytes(r.initHuBaoResp->resp) : std::string(); }},
        {"escort: convoys", [](S s) { return Bytes(s.huBaoCache->huSongItems); },
         [](R r) { return r.initHuBaoResp ? Bytes(r.initHuBaoResp->items) : std::string(); }},
        {"tower", [](S s) { return Bytes(s.tongTianCache->info); },
         [](R r) { return r.tongTianInitResp ? Bytes(r.tongTianInitResp->info) : std::string(); }},
        {"tower: floors", [](S s) { return Bytes(s.tongTianCache->floorItems); },
         [](R r) { return r.tongTianInitResp ? Bytes(r.tongTianInitResp->floorItems) : std::string(); }},
    };
    return cases;
}
} // namespace

namespace
{
// Runs a real development server and the client's HTTP component in one process. A test logs in
// first, then seeds the server's database, then syncs: the seeding looks the account up by name
// and needs its row to exist, and the reply can only show what was stored before the request.
class MainDataOverTheWireTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The hooks are static and outlive a test, so they are emptied before the ones needed here
        // are set; TearDown empties them again for the next test.
        HttpHooks::Clear();
        HttpHooks::wwwPost = &Client::Library::WWWAdapter::WWWPost;
        testing::SignRequests();
        http = &engine.CreateObject("boot").AddComponent<HttpBehaviour>();
        // The client and the server below take the same fixture constants. They have to agree,
        // since the session's keys and the password digest depend on them.
        http->sessionConstants = testing::FixtureSessionConstants();
        http->deviceUniqueIdentifier = "main-data-device";

        devserver::DevServerOptions options;
        options.constants = testing::FixtureSessionConstants();
        // The seeding helpers open devserver.sqlite in this same folder, so a change of the path
        // here has to be made there too.
        options.dataFolder = dataRoot.Root() / "server";
        server = std::make_unique<devserver::DevServer>(std::move(options));
        // Start gives either a port or an error. The assertion leaves SetUp on an error, so the
        // client is not pointed at a server that did not start.
        auto port = server->Start();
        ASSERT_TRUE(port) << port.error().message;
        http->SetServer(server->Url());
    }

    void TearDown() override
    {
        HttpHooks::Clear();
        Settings::Reload();
    }

    // Each frame waits for network activity while an exchange runs; the bound only ends a hung test.
    bool RunUntil(bool& done)
    {
        // The flag is captured by reference, so a callback that sets it during a frame ends the
        // wait. The result is false when the bound is reached first.
        return engine.RunUntil([&done] { return done; }, 300);
    }

    // Connects, then logs in, and waits for each step, because the login needs the session that
    // the connection sets up. Calling it again with another name switches the same client to that
    // account, as the last test does.
    bool ConnectAndLogin(const std::string& account)
    {
        bool connected = false;
        // Starts as a non-null text because a null error means success. If it started null, a
        // missing answer could look like a good one.
        Text error = "unset";
        http->ConnectServer(
            [&](const Text& e, const Ref<ConnectServer>&)
            {
                connected = true;
                error = e;
            },
            false);
        // The wait is evaluated first, so the error is looked at only once the callback has run. A
        // time-out and a reported error both end the login here.
        if (!RunUntil(connected) || !error.IsNull())
            return false;
        bool loggedIn = false;
        Ref<UserLoginResponse> login;
        http->Login(account, PasswordDigest("secret", testing::FixtureSessionConstants().passwordSalt),
                    [&](const Text&, const Ref<UserLoginResponse>& r)
                    {
                        loggedIn = true;
                        login = r;
                    });
        // The login's error text is ignored; success is judged by whether a response record
        // arrived.
        return RunUntil(loggedIn) && login;
    }

    /// Writes the player's state into the server's database beside the running server.
    void SeedPlayer(const std::string& account, const devserver::PlayerState& state)
    {
        // Opens a connection of its own to the file the running server uses. The assertions in
        // this helper are the reason it returns void, which the fatal kind requires; a failed one
        // leaves only this helper, not the calling test.
        auto database = devserver::Database::Open(dataRoot.Root() / "server" / "devserver.sqlite");
        ASSERT_TRUE(database) << database.error().message;
        // The name is bound as a parameter, and exactly one row must match. No row means that the
        // account has not logged in yet.
        auto ids = (*database)->Query("SELECT id FROM accounts WHERE name = ?", {account});
        ASSERT_TRUE(ids && ids->size() == 1);
        devserver::PlayerStore players(**database);
        const int64_t accountId = devserver::SqlInt((*ids)[0][0]);
        // The state is stored by account and zone, so the zone the player is in has to be found
        // before saving; a state under another zone would not be the one the sync reads.
        auto zone = players.CurrentZone(accountId);
        ASSERT_TRUE(zone) << zone.error().message;
        auto saved = players.Save(accountId, *zone, state);
        ASSERT_TRUE(saved) << saved.error().message;
    }

    /// An always-attack run under way whose team carries the health given ("name,loss,dead" lines).
    void SeedAlwaysAttackRun(const std::string& account, const std::string& blood)
    {
        auto database = devserver::Database::Open(dataRoot.Root() / "server" / "devserver.sqlite");
        ASSERT_TRUE(database) << database.error().message;
        auto ids = (*database)->Query("SELECT id FROM accounts WHERE name = ?", {account});
        ASSERT_TRUE(ids && ids->size() == 1);
        devserver::PlayerStore players(**database);
        const int64_t accountId = devserver::SqlInt((*ids)[0][0]);
        auto zone = players.CurrentZone(accountId);
        ASSERT_TRUE(zone) << zone.error().message;
        // The statement names no columns, so its eight values must match the table in number and
        // order; a column added to the table breaks it. The three placeholders are the account,
        // the zone and the health text, while the values between them are fixed.
        auto saved = (*database)->Execute("INSERT INTO always_attack_runs VALUES (?, ?, 1, 1, 0, 1, 0, ?)",
                                          {accountId, *zone, blood});
        ASSERT_TRUE(saved) << saved.error().message;
    }

    /// The main data as the game asks for it: enciphered both ways, inside the reply envelope.
    Ref<ZevMainPBRespExt> SyncMainInfo(Text* errorOut)
    {
        bool done = false;
        Ref<ZevMainPBRespExt> reply;
        auto request = MakeRef<ZevMainPBReq>();
        request->channel = Text("dev");
        request->languagekey = Text("en");
        OnServerResponse<ZevObjPackage<ZevMainPBRespExt>> callback =
            [&](const Text& error, const Ref<ZevObjPackage<ZevMainPBRespExt>>& package)
        {
            // Set on failure as well as on success, so that an error ends the wait at once instead
            // of running to the bound.
            done = true;
            *errorOut = error;
            // An error may come without a package. The reply then stays null and the caller learns
            // the reason through errorOut, which is written without a check and so must not be
            // null.
            if (package)
                reply = package->obj;
        };
        http->Request<ZevMainPBReq, ZevObjPackage<ZevMainPBRespExt>>(std::string(Requests::SyncMainInfo.name), request,
                                                                     callback, RequestFlags{.showLoading = false, .retry = false, .includeOther = true});
        // The result of the wait is not needed: after a time-out the reply is still null and
        // errorOut still holds what the caller put there. A test that starts it as "unset" prints
        // that word in its failure message, which tells a time-out from a server error.
        RunUntil(done);
        return reply;
    }

    // Declared first and so destroyed last: the server keeps its database below this folder and
    // must be gone before the folder is.
    ScopedDataRoot dataRoot{"zev-main-data"};
    // Before the Engine, so that it stops after the client's connections closed with the Engine:
    // a connection kept alive would hold the server's worker until its keep-alive time-out.
    std::unique_ptr<devserver::DevServer> server;
    Engine engine;
    // Points to a component owned by the engine's "boot" object, so it is valid only while the
    // engine lives.
    HttpBehaviour* http = nullptr;
};

TEST_F(MainDataOverTheWireTest, TheServersReplyFillsThePlayerAndGeneralCaches)
{
    ASSERT_TRUE(ConnectAndLogin("caocao"));
    devserver::PlayerState stored;
    stored.level = 31;
    stored.gold = 640;
    // 3 << 32 is 12884901888, whose lower 32 bits are all zero. If the amount were cut to 32 bits
    // anywhere between the database and the cache, it would arrive as 0.
    stored.silver = int64_t{3} << 32;
    // Name, level and star. Both generals differ in each of them, so the checks below would notice
    // swapped records or swapped fields.
    stored.generals = {{"wj_xiahoudun", 20, 3}, {"wj_xuchu", 5, 1}};
    SeedPlayer("caocao", stored);

    Text error = "unset";
    const Ref<ZevMainPBRespExt> reply = SyncMainInfo(&error);
    ASSERT_TRUE(reply) << error.str();
    EXPECT_TRUE(error.IsNull());

    PlayerState state;
    state.LoadMainData(reply);
    EXPECT_TRUE(state.isInited);
    EXPECT_EQ(state.playerInfo->nickName, "caocao");
    EXPECT_EQ(state.playerInfo->Level, 31);
    EXPECT_EQ(state.playerInfo->gold, 640);
    EXPECT_EQ(state.playerInfo->silver, int64_t{3} << 32);
    // The cache holds the records that arrived, in the server's order, and indexes them by name.
    ASSERT_EQ(state.wuJCache->wuJiangs.Count(), 2u);
    EXPECT_EQ(state.wuJCache->wuJiangs[0], reply->wuJiangs[0]);
    EXPECT_EQ(state.wuJCache->wuJiangs[0]->level, 20);
    EXPECT_EQ(state.wuJCache->wuJiangs[0]->star, 3);
    EXPECT_EQ(state.wuJCache->wuJiangs[1]->name, "wj_xuchu");
    EXPECT_TRUE(state.wuJCache->formation);
    // The rule record is the reply's own, with the server's defaults.
    EXPECT_EQ(state.sysInfo, reply->sysInfo);
    ASSERT_TRUE(state.sysInfo);
    EXPECT_EQ(state.sysInfo->pveLevelId, -1);
}

TEST_F(MainDataOverTheWireTest, TheServersReplyFillsEveryOtherCacheWithWhatItSent)
{
    ASSERT_TRUE(ConnectAndLogin("zhugeliang"));
    // One general, for the details the server sends of each general it lists.
    devserver::PlayerState stored;
    // The name must be the one the cache cases look up; with another general those rows would find
    // nothing in the cache.
    stored.generals = {{"wujiang_zhaoyun", 10, 2}};
    SeedPlayer("zhugeliang", stored);
    // The line says a loss of 10 and not dead. The wrapper stops the test if the helper's own
    // assertions fail, since these alone would only leave the helper.
    ASSERT_NO_FATAL_FAILURE(SeedAlwaysAttackRun("zhugeliang", "wujiang_zhaoyun,10,0\n"));
    // A mail in his mailbox: the main data lists the mails the server holds.
    devserver::MailToSend mail;
    mail.title = "welcome";
    // The mail goes in through the running server's own service, not through a second database
    // connection as the other seeds do.
    ASSERT_TRUE(server->Service<devserver::MailDesk>()->Send("zhugeliang", mail));
    Text error = "unset";
    const Ref<ZevMainPBRespExt> reply = SyncMainInfo(&error);
    ASSERT_TRUE(reply) << error.str();

    PlayerState state;
    state.LoadMainData(reply);
    // Uses the expecting checks rather than the asserting ones, so a bad row does not hide the
    // rows after it.
    for (const CacheCase& c : CacheCases())
    {
        SCOPED_TRACE(c.cache);
        const std::string sent = c.sent(*reply);
        // Without this a row would also pass when both sides are empty, which would prove nothing
        // about the cache.
        EXPECT_FALSE(sent.empty()) << "the server sent nothing for this cache";
        EXPECT_EQ(c.held(state), sent);
    }
}

TEST_F(MainDataOverTheWireTest, ASecondAccountSeesNothingOfTheFirst)
{
    ASSERT_TRUE(ConnectAndLogin("liubei"));
    devserver::PlayerState stored;
    stored.level = 12;
    stored.generals = {{"wujiang_guanyu", 9, 2}};
    SeedPlayer("liubei", stored);
    Text error;
    PlayerState state;
    state.LoadMainData(SyncMainInfo(&error));
    // Shows that the first account's general did reach the cache. Without it, the count of zero at
    // the end could come from a first sync that loaded nothing.
    ASSERT_EQ(state.wuJCache->wuJiangs.Count(), 1u);

    ASSERT_TRUE(ConnectAndLogin("sunquan"));
    const Ref<ZevMainPBRespExt> second = SyncMainInfo(&error);
    ASSERT_TRUE(second) << error.str();
    // Loads into the same state on purpose: the lists have to be replaced, not appended to. The
    // count must go from 1 to 0 and the level from 12 to 1.
    state.LoadMainData(second);
    EXPECT_EQ(state.playerInfo->nickName, "sunquan");
    EXPECT_EQ(state.playerInfo->Level, 1);
    EXPECT_EQ(state.wuJCache->wuJiangs.Count(), 0u);
}
} // namespace
} // namespace zev
