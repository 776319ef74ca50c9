/*
 * Runs the main data reply through real requests and checks the storage beneath it. The sync
 * fixture starts a server on an empty temporary folder, and a small client connects, logs in and
 * syncs over loopback. Tests that need a particular player log in first, so that the account
 * exists, then write the state straight into the server's database file and sync again. The store
 * tests skip the server and work on an in-memory database with hand-made older tables, and the
 * last test calls the reply builder directly.
 */
#include "core/crypto/base64.h"
#include "core/crypto/request_sign.h"
#include "core/crypto/session_keys_testing.h"
#include "core/crypto/xxtea.h"
#include "core/utf8_lossy.h"
#include "devserver/city/main_data_sample.h"
#include "devserver/compose/main_data_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/wire.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "devserver/store/store.h"
#include "protocol/codec.h"
#include "protocol/messages/envelope.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/login.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/sys_info.h"
#include "testing/scoped_temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <httplib.h>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace zev::devserver
{
namespace
{
// Copies text byte by byte; nothing is re-encoded and no terminator is added.
std::vector<uint8_t> ToBytes(std::string_view text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

/// Just enough of the client to connect, log in and ask for the main data.
class SyncClient
{
public:
    explicit SyncClient(int port) : http("127.0.0.1", port)
    {
        // Bounds, not expectations: a loopback exchange takes milliseconds.
        http.set_connection_timeout(5);
        http.set_read_timeout(20);
    }

    /// The status byte as a server code (0 for a reply) and the deciphered reply.
    std::pair<int32_t, std::vector<uint8_t>> Post(std::string_view name, const std::vector<uint8_t>& body,
                                                  bool includeOther = false)
    {
        // Signed as the client's bridge signs: the first connect under the default key, the rest under the session's.
        const Digest16 signKey =
            name == "firstConnect" ? DefaultSessionKey(testing::FixtureSessionConstants().defaultKeyWord) : key;
        // The signature covers the cookie, so the cookie sent here and the one signed must be the
        // same string, including the initial "null".
        const httplib::Headers headers = {{"Session", cookie},
                                          {"URL", std::string(name)},
                                          {"IncludeOther", includeOther ? "True" : "False"},
                                          {"sign", RequestSign(cookie, "", Utf8Lossy(signKey))}};
        const auto result = http.Post("/", headers, std::string(body.begin(), body.end()), "application/x-protobuf");
        // -1 marks an exchange that gave no usable answer. It cannot collide with a server code,
        // since those start at 900 here.
        if (!result || result->status != 200 || result->body.empty())
            return {-1, {}};
        // Copied to unsigned bytes before the status is read: with a signed char a status of 128
        // or more would turn negative.
        const std::vector<uint8_t> bytes(result->body.begin(), result->body.end());
        // A non-zero first byte is an error code less 899 and its body is not read: byte 2 becomes
        // 901, the code the anonymous sync test expects.
        if (bytes[0] != 0)
            return {bytes[0] + 899, {}};
        // The first byte is the status and stays outside the cipher. The session key applies even
        // to the firstConnect reply, although that request was signed and sealed under the default
        // key, so key must be set before the first Post.
        auto plain = Xxtea::Decrypt(std::span(bytes).subspan(1), key);
        return {plain ? 0 : -1, plain ? *plain : std::vector<uint8_t>()};
    }

    // Opens a session and logs the user in, true only if both succeed. The cookie is kept as soon
    // as the connect succeeds, so after a refused login the client still holds an anonymous
    // session.
    bool ConnectAndLogin(std::string_view user)
    {
        const auto constants = testing::FixtureSessionConstants();
        // The key is derived from the device id, so deviceId has to be changed before this call,
        // not after it.
        key = SessionSecret(constants.keyPrefix, 1234567890, deviceId);
        const Digest16 iv = SessionSecret(constants.ivPrefix, 2147483647, deviceId);
        // The certificate seals the part that carries the session key. It is derived from the
        // device id and the iv, which both travel in the outer request, and from a salt, which
        // does not.
        const auto certificate = SessionCertificate(deviceId, constants.certificateSalt, iv);
        LoginRequestEncode encode;
        encode.certificate = std::vector<uint8_t>(certificate.begin(), certificate.end());
        encode.randomBytes = std::vector<uint8_t>(key.begin(), key.end());
        LoginRequest connect;
        connect.uniqueIdentifier = Text(deviceId);
        connect.randomBytes = std::vector<uint8_t>(iv.begin(), iv.end());
        connect.encodeBytes = Xxtea::Encrypt(Serialize(encode), certificate);
        // No session key is agreed yet, so this body is sealed under the default key; later bodies
        // use key.
        const auto connected =
            Post("firstConnect", Wire::SealRequest(Serialize(connect), DefaultSessionKey(constants.defaultKeyWord)));
        LoginResponse session;
        if (connected.first != 0 || !ParseInto(session, connected.second))
            return false;
        // Later requests send and sign this cookie. It must replace "null" before the login is
        // posted, or the login would not belong to the new session.
        cookie = session.sessionId.str();

        UserLoginRequest login;
        login.usr = Text(user);
        // The password travels as the Base64 text of its salted digest, not as the digest itself.
        // Every test user shares the one password.
        login.pwd = ToBytes(Base64Encode(ToBytes(PasswordDigest("secret", constants.passwordSalt))));
        return Post("newUserLogin", Wire::SealRequest(Serialize(login), key)).first == 0;
    }

    // Asks for the main data. With includeOther the reply comes wrapped in a ZevObjPackage,
    // without it as the bare record, so the caller must parse the matching type.
    std::pair<int32_t, std::vector<uint8_t>> Sync(bool includeOther = false)
    {
        ZevMainPBReq request;
        request.channel = Text("dev");
        request.languagekey = Text("en");
        return Post("syncMainInfo", Wire::SealRequest(Serialize(request), key), includeOther);
    }

    httplib::Client http;
    std::string deviceId = "device-0101";
    // Sent as it stands on the first connect. A value other than "null" therefore shows that a
    // connect has succeeded.
    std::string cookie = "null";
    Digest16 key{};
};

// Gives each test its own server, data folder and client. If a fatal assertion fails in SetUp,
// GoogleTest skips the test body, so the bodies may use client and port unchecked.
class MainDataSyncTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(temp.path().empty());
        folder = temp.path();
        DevServerOptions options;
        options.constants = testing::FixtureSessionConstants();
        options.dataFolder = folder;
        // Options are adjusted before the server is constructed from them. SetUp runs after
        // construction, so the call reaches a derived fixture's override.
        Adjust(options);
        server = std::make_unique<DevServer>(options);
        auto started = server->Start();
        ASSERT_TRUE(started) << started.error().message;
        port = *started;
        client = std::make_unique<SyncClient>(port);
    }

    void TearDown() override
    {
        // TearDown runs even when SetUp stopped early, so there may be no server yet.
        if (server)
            server->Stop();
    }
    // Hook for derived fixtures to change the options; the base leaves the defaults.
    virtual void Adjust(DevServerOptions&) {}

    /// Writes a player's state beside the running server, through a connection of its own.
    void SeedPlayer(std::string_view account, const PlayerState& state)
    {
        // Opens the same file the server has open, so the next sync shows whether the reply is
        // read from storage and not from memory kept since login.
        auto database = Database::Open(folder / "devserver.sqlite");
        ASSERT_TRUE(database) << database.error().message;
        // The account must have logged in already, since exactly one row is expected. A fatal
        // assertion here leaves only this helper, and the calling test goes on.
        auto ids = (*database)->Query("SELECT id FROM accounts WHERE name = ?", {std::string(account)});
        ASSERT_TRUE(ids && ids->size() == 1);
        PlayerStore players(**database);
        // Saves under the zone the store calls current, the one the sync reads; a state saved
        // under another zone would not appear in the reply.
        auto zone = players.CurrentZone(SqlInt((*ids)[0][0]));
        ASSERT_TRUE(zone) << zone.error().message;
        auto saved = players.Save(SqlInt((*ids)[0][0]), *zone, state);
        ASSERT_TRUE(saved) << saved.error().message;
    }

    ScopedTempDir temp{"zev-maindata"}; // before the server, so it goes after it
    std::filesystem::path folder;
    std::unique_ptr<DevServer> server;
    std::unique_ptr<SyncClient> client;
    int port = 0;
};

// Nothing is seeded and the options name no starter generals, so the reply shows the defaults,
// with the account name as nickname.
TEST_F(MainDataSyncTest, ANewPlayerSyncsAtLevelOneWithNothing)
{
    ASSERT_TRUE(client->ConnectAndLogin("sunquan"));
    const auto [code, bytes] = client->Sync();
    ASSERT_EQ(code, 0);
    ZevMainPBRespExt reply;
    ASSERT_TRUE(ParseInto(reply, bytes));
    ASSERT_TRUE(reply.resp && reply.resp->playerInfo);
    EXPECT_EQ(reply.resp->playerInfo->nickName, "sunquan");
    EXPECT_EQ(reply.resp->playerInfo->Level, 1);
    EXPECT_EQ(reply.resp->playerInfo->gold, 0);
    EXPECT_EQ(reply.wuJiangs.Count(), 0u);
    ASSERT_TRUE(reply.sysInfo);
    EXPECT_EQ(reply.sysInfo->pveLevelId, -1);
}

TEST_F(MainDataSyncTest, TheRuleRecordCarriesTheFightSeriesSettings)
{
    ASSERT_TRUE(client->ConnectAndLogin("lusu"));
    const auto [code, bytes] = client->Sync();
    ASSERT_EQ(code, 0);
    ZevMainPBRespExt reply;
    ASSERT_TRUE(ParseInto(reply, bytes));
    ASSERT_TRUE(reply.sysInfo);
    // Without a limit every opponent is too strong; at least 1 an equal one is fought, below 3 one three times as
    // strong is refreshed.
    EXPECT_GE(reply.sysInfo->searchFightLimit, 1.0f);
    EXPECT_LT(reply.sysInfo->searchFightLimit, 3.0f);
    EXPECT_GT(reply.sysInfo->searchOppWaitTime, 0.0f);
    // The limit lies above level 1, the level a new player starts at.
    EXPECT_GT(reply.sysInfo->hostingFightLimitLevel, 1);
}

TEST_F(MainDataSyncTest, TheReplyIsBuiltFromTheStoredPlayer)
{
    ASSERT_TRUE(client->ConnectAndLogin("caocao"));
    PlayerState state;
    state.nickName = "ignored: the name comes from the account or the role";
    state.level = 31;
    state.gold = 640;
    // 3 * 2^32 = 12884901888 has all its low 32 bits zero, so a cut to 32 bits anywhere between
    // the table and the reply would show as 0.
    state.silver = int64_t{3} << 32;
    // The second name holds both kinds of quote and a statement. It comes back unchanged only if
    // it reaches SQL as a bound value and not as part of the text.
    state.generals = {{"wj_xiahoudun", 20, 3}, {"wj_o'brien\"; DROP TABLE accounts; --", 5, 1}};
    SeedPlayer("caocao", state);

    // The wrapped form is asked for here and the bare one further down, so both forms are compared
    // for the same player.
    const auto [code, bytes] = client->Sync(true);
    ASSERT_EQ(code, 0);
    ZevObjPackage<ZevMainPBRespExt> package;
    ASSERT_TRUE(ParseInto(package, bytes));
    ASSERT_TRUE(package.obj);
    const auto& reply = *package.obj;
    ASSERT_TRUE(reply.resp && reply.resp->playerInfo);
    EXPECT_EQ(reply.resp->playerInfo->nickName, "caocao");
    EXPECT_EQ(reply.resp->playerInfo->Level, 31);
    EXPECT_EQ(reply.resp->playerInfo->gold, 640);
    EXPECT_EQ(reply.resp->playerInfo->silver, int64_t{3} << 32);
    ASSERT_EQ(reply.wuJiangs.Count(), 2u);
    EXPECT_EQ(reply.wuJiangs[0]->name, "wj_xiahoudun");
    EXPECT_EQ(reply.wuJiangs[0]->level, 20);
    EXPECT_EQ(reply.wuJiangs[0]->star, 3);
    EXPECT_EQ(reply.wuJiangs[1]->name, "wj_o'brien\"; DROP TABLE accounts; --");
    EXPECT_EQ(FormatMainSummary(reply),
              "caocao, level 31, gold 640, silver 12884901888, 2 generals: wj_xiahoudun (level 20), "
              "wj_o'brien\"; DROP TABLE accounts; -- (level 5)");

    // Another session of the same account sees the same player.
    SyncClient again(port);
    // Another device id derives another session key, so the second client shares only the account
    // with the first.
    again.deviceId = "device-0102";
    ASSERT_TRUE(again.ConnectAndLogin("caocao"));
    const auto [againCode, againBytes] = again.Sync();
    ASSERT_EQ(againCode, 0);
    ZevMainPBRespExt second;
    ASSERT_TRUE(ParseInto(second, againBytes));
    EXPECT_EQ(FormatMainSummary(second), FormatMainSummary(reply));
}

TEST_F(MainDataSyncTest, ASessionThatHasNotLoggedInIsRefused)
{
    EXPECT_FALSE(client->ConnectAndLogin("")); // the login fails; the session stays anonymous
    ASSERT_NE(client->cookie, "null");
    // The status byte is 2, and 2 + 899 = 901.
    EXPECT_EQ(client->Sync().first, 901);
}

// The same server, but with a starter team in its options for players who have no stored state.
class StarterTeamSyncTest : public MainDataSyncTest
{
protected:
    void Adjust(DevServerOptions& options) override
    {
        options.features.Of<PlayerStart>().starterGenerals = SampleStarterGenerals();
    }
};

TEST_F(StarterTeamSyncTest, ANewPlayerStartsWithTheTeamAndAStoredOneKeepsHisOwn)
{
    // The login creates the account but no player state, so this first sync answers with the
    // starter team.
    ASSERT_TRUE(client->ConnectAndLogin("liubei"));
    auto [code, bytes] = client->Sync();
    ASSERT_EQ(code, 0);
    ZevMainPBRespExt fresh;
    ASSERT_TRUE(ParseInto(fresh, bytes));
    ASSERT_EQ(fresh.wuJiangs.Count(), SampleStarterGenerals().size());
    EXPECT_EQ(fresh.wuJiangs[0]->fight, SampleStarterGenerals()[0].fight);
    // The sample destiny binds the first two and belongs to the first.
    ASSERT_EQ(fresh.sysInfo->destinyItems.Count(), 1u);
    EXPECT_EQ(fresh.sysInfo->destinyItems[0]->wuJiang, fresh.wuJiangs[0]->name);

    PlayerState stored;
    stored.generals = {{"wj_one", 3, 1}};
    SeedPlayer("liubei", stored);
    // The same session asks again. The stored state now exists, so its single general replaces the
    // starter team and is not added to it.
    std::tie(code, bytes) = client->Sync();
    ASSERT_EQ(code, 0);
    ZevMainPBRespExt known;
    ASSERT_TRUE(ParseInto(known, bytes));
    ASSERT_EQ(known.wuJiangs.Count(), 1u);
    EXPECT_EQ(known.wuJiangs[0]->name, "wj_one");
    EXPECT_TRUE(known.sysInfo->destinyItems.IsNullOrEmpty()); // one general binds nothing
}

TEST(PlayerStoreTest, SavingReplacesTheWholeStateGeneralsIncluded)
{
    // Only some of the tables are made by hand, so that accounts, zones and roles can be filled
    // without a login; the migration adds the others and must leave these rows alone.
    auto database = Database::OpenInMemory();
    ASSERT_TRUE(database);
    ASSERT_TRUE((*database)->ExecuteScript("CREATE TABLE accounts (id INTEGER PRIMARY KEY, name TEXT, last_zone TEXT);"
                                           "CREATE TABLE zones (zone_id INTEGER, name TEXT);"
                                           "CREATE TABLE players (account_id INTEGER, zone TEXT, nick_name TEXT);"
                                           "INSERT INTO accounts VALUES (1, 'machao', '');"
                                           "INSERT INTO zones VALUES (2, 's2'), (1, 's1');"
                                           "INSERT INTO players VALUES (1, 's1', 'Ma Chao');"));
    ASSERT_TRUE(MigrateSchema(**database)); // the tables this test did not make
    PlayerStore players(**database);
    auto zone = players.CurrentZone(1);
    ASSERT_TRUE(zone);
    // s2 was inserted first, so insertion order does not decide; s1 has the lower zone_id and the
    // account's only role.
    EXPECT_EQ(*zone, "s1");

    PlayerState first;
    first.level = 9;
    first.generals = {{"a", 1, 1}, {"b", 2, 2}, {"c", 3, 3}};
    ASSERT_TRUE(players.Save(1, "s1", first));
    PlayerState second;
    second.level = 10;
    second.silver = 77;
    // One general after three: if the save only overwrote by position, "b" and "c" would remain
    // behind the new first row and the count below would be 3.
    second.generals = {{"c", 4, 4}};
    ASSERT_TRUE(players.Save(1, "s1", second));

    auto loaded = players.Load(1, "s1");
    ASSERT_TRUE(loaded) << loaded.error().message;
    // Neither saved state set a nickname; the name comes from the role in the players table.
    EXPECT_EQ(loaded->nickName, "Ma Chao");
    EXPECT_EQ(loaded->level, 10);
    EXPECT_EQ(loaded->silver, 77);
    ASSERT_EQ(loaded->generals.size(), 1u);
    EXPECT_EQ(loaded->generals[0].name, "c");
    EXPECT_EQ(loaded->generals[0].level, 4);

    auto elsewhere = players.Load(1, "s2");
    ASSERT_TRUE(elsewhere);
    // The account has no role in s2, so its account name stands in, and the state is that of a new
    // player.
    EXPECT_EQ(elsewhere->nickName, "machao");
    EXPECT_EQ(elsewhere->level, 1);
    EXPECT_TRUE(elsewhere->generals.empty());
    // Account 2 does not exist, which is an error and not a default player.
    EXPECT_FALSE(players.Load(2, "s1"));
}
// An old player_generals table, without break level, equipment level or fight, must gain those
// columns and keep its rows.
TEST(PlayerStoreTest, ADatabaseOfAnEarlierServerGainsTheGeneralsGrowthColumns)
{
    auto database = Database::OpenInMemory();
    ASSERT_TRUE(database);
    ASSERT_TRUE((*database)->ExecuteScript(
        "CREATE TABLE accounts (id INTEGER PRIMARY KEY, name TEXT, last_zone TEXT);"
        "CREATE TABLE players (account_id INTEGER, zone TEXT, nick_name TEXT);"
        "INSERT INTO accounts VALUES (1, 'machao', 's1');"
        "CREATE TABLE player_state (account_id INTEGER, zone TEXT, level INTEGER, gold INTEGER, silver INTEGER,"
        " PRIMARY KEY (account_id, zone));"
        "CREATE TABLE player_generals (account_id INTEGER, zone TEXT, position INTEGER, name TEXT, level INTEGER,"
        " star INTEGER, PRIMARY KEY (account_id, zone, position));"
        "INSERT INTO player_state VALUES (1, 's1', 5, 0, 0);"
        "INSERT INTO player_generals VALUES (1, 's1', 0, 'wj_old', 7, 2);"));
    ASSERT_TRUE(MigrateSchema(**database));
    PlayerStore players(**database);
    auto loaded = players.Load(1, "s1");
    ASSERT_TRUE(loaded) << loaded.error().message;
    ASSERT_EQ(loaded->generals.size(), 1u);
    EXPECT_EQ(loaded->generals[0].level, 7);
    // The old row has no values for the new columns, so it reads the defaults: break level 0,
    // equipment level 1, fight 0.
    EXPECT_EQ(loaded->generals[0].breakLevel, 0);
    EXPECT_EQ(loaded->generals[0].equipLevel, 1);
    EXPECT_EQ(loaded->generals[0].fight, 0);

    // The added columns must also be written, not just read, so changed values make a round trip.
    loaded->generals[0].fight = 4321;
    loaded->generals[0].breakLevel = 2;
    ASSERT_TRUE(players.Save(1, "s1", *loaded));
    auto again = players.Load(1, "s1");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->generals[0].fight, 4321);
    EXPECT_EQ(again->generals[0].breakLevel, 2);
}

TEST(MainDataBuildTest, TheGeneralsGrowthTravelsInTheSummaryTheDetailAndTheTeam)
{
    PlayerState state;
    // The fields are name, level, star, break level, equipment level and fight. For i = 1 that
    // gives "wj_1", 11, 2, 1 + 1 % 2 = 2, 8 and 2000, the values checked below.
    for (int i = 0; i < 6; ++i)
        state.generals.push_back({"wj_" + std::to_string(i), 10 + i, 2, 1 + i % 2, 8, 1000 * (i + 1)});
    const auto ext = BuildMainData(state, "100001");
    ASSERT_EQ(ext->wuJiangs.Count(), 6u);
    const auto& summary = *ext->wuJiangs[1];
    EXPECT_EQ(summary.fight, 2000);
    EXPECT_EQ(summary.breakLevel, 2);
    // A record holds one equipment level and one break level for all its pieces, so the weapon
    // shows 8 and the accessory's break level 2.
    EXPECT_EQ(summary.weaponLevel, 8);
    EXPECT_EQ(summary.accBreakLevel, 2);
    ASSERT_EQ(ext->wuJiangDetails.Count(), 6u);
    const auto& detail = *ext->wuJiangDetails[1];
    EXPECT_EQ(detail.name, "wj_1");
    EXPECT_EQ(detail.detail->fight, 2000);
    EXPECT_EQ(detail.detail->level, 11);
    EXPECT_EQ(detail.cloth->detail->level, 8);
    EXPECT_EQ(detail.CurBreakLevel(), 2);
    // The first five make the battle team.
    ASSERT_EQ(ext->resp->formation->wuJiangs.Count(), 5u);
    EXPECT_EQ(ext->resp->formation->wuJiangs[4], "wj_4");
}
} // namespace
} // namespace zev::devserver
